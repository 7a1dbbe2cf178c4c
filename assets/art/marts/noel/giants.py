"""The Christmas mart's giant foods."""
from art.marts.grocery import Food, bite_by_bite, crumbs, liquid, steam
from art.marts.noel.sweets import cane
from art.marts.noel.trimmings import *

GIANT_FRAME = (-200, -332, 400, 340)
_ROAST, _ROAST_SHADE = "#E8964A", "#C56C33"


def _drumstick():
    """Its meat lies around the origin, and its bone points up."""
    frill = shape(puff([(-17, -92), (-20, -112), (0, -120), (20, -112), (17, -92)], 0.6), WHITE, CREAM_SHADE)
    meat = shape(symmetric("M0,-66 L12,-64 C18,-40 48,-26 48,10 C48,40 24,52 0,52"), _ROAST, _ROAST_SHADE, (-7, -7),
                 highlight("M-34,12 Q-34,-12 -16,-28", 8, 0.55)
                 + group(dot(x, y, 2.6, COCOA) for x, y in ((12, 4), (22, 18), (4, 22))))
    return group(tube("M0,-50 L0,-96", CREAM, 16), frill, meat, bow(0, -80, 0.45))


def roast_turkey(name):
    marks = group(place(brush("M0,0 Q16,18 14,44", 6, _ROAST_SHADE), x, -172) for x in (-36, -4, 28))
    bird = shape(symmetric("M0,-212 C70,-212 122,-160 122,-100 C122,-56 70,-44 0,-44"), _ROAST, _ROAST_SHADE,
                 (-12, -10),
                 marks + highlight("M-84,-150 Q-66,-186 -28,-196", 12, 0.6)) + holly(0, -212, 1.3)
    salad = shape(puff(ring(15, 150, 24, y=-52), 0.6), LEAF, LEAF_SHADE)
    orange = shape(oval(0, 0, 22), "#FFB347", inner=snowflake(0, 0, 15, CREAM, 2.5) + line(oval(0, 0, 17), CREAM, 3),
                   weight=0.7)
    garnish = group((place(orange, x, -44) for x in (-66, 66)),
                    (ball(x, -34 - abs(x) / 9, 11, RED) for x in (-108, -22, 0, 22, 108)))
    left, right = (place(_drumstick(), 92 * side, -108, rotate=34 * side) for side in (-1, 1))
    carved = [bitten(bird, bites, "#FFE8C8", 14)
              for bites in ([(56, -196, 70), (-10, -236, 50)], [(56, -196, 70), (-44, -186, 84), (40, -140, 56)])]
    wishbone = tube("M-34,-60 Q-26,-96 0,-104 Q26,-96 34,-60 M0,-104 V-118", CREAM, 10)
    birds = (group(bird, left, right, steam(-66, -222)), bird + left, bird, *carved, wishbone)
    stages = [group(plate(186), salad, meat, garnish) for meat in birds]
    cutlet = shape(oval(0, 0, 58, 42), _ROAST, inner=shape(oval(-3, 4, 48, 32), "#FFE8C8", CREAM_SHADE, weight=0)
                   + line("M-26,-6 q22,-10 44,0 M-22,12 q20,-8 40,0", CREAM_SHADE, 4)) + ball(24, -22, 10, RED)
    leg = place(_drumstick(), rotate=150)
    scraps = cloche(350, 286, RED)
    return Food(name, wrapped(stages[0], scraps), stages, scraps, [leg, leg, cutlet, cutlet, cutlet])


def gingerbread_house(name):
    def window(x, y):
        return shape(box(x - 21, y - 21, 42, 42, 12), GOLD, ink=WHITE,
                     inner=line(f"M{x},{y - 22} v44 M{x - 22},{y} h44", WHITE, 4))

    door = shape("M-28,0 L-28,-58 C-28,-96 28,-96 28,-58 L28,0Z", RED, RED_SHADE, inner=dot(15, -38, 4, GOLD),
                 weight=0.8)
    mint = shape(oval(0, -178, 25), WHITE, weight=0.7,
                 inner=group(place(fill("M0,0 Q-4,-18 -12,-28 L8,-30Z", RED), 0, -178, rotate=turn)
                             for turn in range(0, 360, 60)))
    piping = line("M-120,-122" + " q12,16 24,0" * 10, WHITE, 5)
    walls = shape("M-118,-2 L-118,-140 L0,-268 L118,-140 L118,-2Z", GINGER, GINGER_SHADE, (-10, -4),
                  group(piping, window(-68, -66), window(68, -66), door, mint))
    chimney = (shape(box(62, -286, 42, 90, 6), RED, RED_SHADE, inner=faded(stripes(WHITE, 3, 18, 0), 0.7))
               + shape(box(54, -298, 58, 22, 11, 4), SNOW, SNOW_SHADE))
    gable = "M-148,-128 L0,-280 L148,-128"
    eaves = [between((0, -286), (150 * side, -132), step / 5) for side in (-1, 1) for step in range(1, 6)]
    roof = group(tube("M-142,-116 L0,-262 L142,-116", COCOA, 22), tube(gable, SNOW, 30),
                 (ball(x, y + 5, 11, CANDY_COLORS[index % 6], 0.6) for index, (x, y) in enumerate(eaves)),
                 place(star(), 0, -292, 0.85))
    drift = shape(mound([(-150, 0), *((x, -14) for x in range(-126, 127, 42)), (150, 0)]), SNOW, SNOW_SHADE)
    canes = both_sides(place(cane(RED), 128, -8, 0.56))
    whole = group(chimney, walls, roof, canes, drift, holly(0, -98, 0.7))
    mouthfuls = [[(84, -266, 66)], [(-4, -280, 82), (-84, -206, 52)], [(100, -168, 88), (0, -176, 60)],
                 [(-116, -130, 88), (-10, -110, 62), (124, -84, 56)]]
    stages = bite_by_bite(whole, mouthfuls, "#F8CF94")
    return Food(name, whole, stages)


def _roll_end():
    """The cut face of the log, around its middle."""
    spiral = "M2,2 C14,-4 12,-24 -4,-24 C-28,-22 -28,26 0,32 C36,36 40,-38 4,-48 C-20,-52 -36,-30 -38,-6"
    return shape(oval(0, 0, 52, 70), COCOA, inner=fill(oval(0, 0, 44, 61), "#D99A62") + line(spiral, CREAM, 10))


def _log(end):
    bark = group(place(brush("M0,0 Q30,-8 70,0", 5, COCOA_SHADE), x, y) for y in (-96, -70, -50)
                 for x in range(-150 + y % 37, 120, 96))
    trunk = shape(f"M-118,-174 L{end},-174 L{end},-34 L-118,-34 C-176,-34 -176,-174 -118,-174Z", "#A5623F", COCOA_SHADE,
                  (0, -12), bark + icing(-180, 140, -142, 8, 24))
    toadstool = (shape(box(-9, -26, 18, 30, 7), CREAM, CREAM_SHADE, weight=0.8)
                 + shape("M-28,-22 C-28,-60 28,-60 28,-22 Q0,-14 -28,-22Z", RED, RED_SHADE, weight=0.85,
                         inner=dot(-11, -34, 5, WHITE) + dot(10, -39, 4, WHITE) + dot(17, -26, 3, WHITE)))
    fir = group(shape(polygon([(0, y - 50), (half, y), (-half, y)], 0.15), PINE, PINE_SHADE, weight=0.85)
                for y, half in ((0, 40), (-26, 32), (-50, 23))) + place(star(), 0, -100, 0.45, outline=3.5)
    toppers = ((-108, fir), (-40, toadstool), (22, holly(0, -8, 1.15)), (78, place(toadstool, scale=0.75)))
    return group(trunk, (place(topper, x, -172) for x, topper in toppers if x < end - 20),
                 place(_roll_end(), end, -104))


def yule_log(name):
    board = plate(188, PINE)
    stages = [board + _log(end) for end in (112, 48, -16, -80)] + [board + crumbs(0, -38, COCOA, 8, (100, 10))]
    scraps = cloche(356, 296, GOLD)
    return Food(name, wrapped(stages[0], scraps), stages, scraps, [place(_roll_end(), rotate=12)] * 4)


def _strawberry(x, y, scale=1):
    seeds = group(ellipse(left, top, 1.6, 2.6, CREAM) for left, top in ((-8, -2), (6, -8), (9, 6), (-2, 9), (-3, -14)))
    return place(shape(symmetric("M0,-28 C12,-26 23,-2 22,8 Q20,22 0,22"), RED, RED_SHADE, inner=seeds, weight=0.85), x,
                 y, scale)


def trifle(name):
    bowl = "M-140,-222 L140,-222 L132,-100 Q128,-52 70,-50 L-70,-50 Q-128,-52 -132,-100Z"
    layers = group(icing(-150, 150, -98, 8, 10, FUR, FUR_SHADE), icing(-150, 150, -132, 7, 10, "#FFE680", GOLD),
                   icing(-150, 150, -180, 8, 10, ROSE, ROSE_SHADE),
                   (_strawberry(x, -74, 0.75) for x in range(-88, 89, 44)),
                   (ball(x, -152, 10, LILAC_SHADE, 0.5) for x in range(-104, 105, 52)))
    foot = shape("M-22,-54 L22,-54 Q22,-22 78,-12 Q84,0 66,0 L-66,0 Q-84,0 -78,-12 Q-22,-22 -22,-54Z", "#DDF1FC",
                 "#B5D9F2")
    front = group(highlight("M-120,-196 L-114,-104", 11, 0.65), shape(box(-148, -230, 296, 16, 8), "#EAF7FF"),
                  bow(0, -46, 0.9))
    cream = group(shape(mound([(-132, -222), (-104, -252), (-56, -266), (0, -274), (56, -266), (104, -252),
                               (132, -222)], 0.62),
                        WHITE, CREAM_SHADE, (-6, -8), sprinkles(-104, -258, 208, 24, 14)),
                  _strawberry(-78, -272), _strawberry(78, -272), _strawberry(0, -290, 1.25))
    stages = [group(foot, liquid(bowl, "#F2607C", level, layers), front) for level in (-220, -204, -150, -100, None)]
    stages[0] = cream + stages[0]
    dollop = shape(puff(ring(7, 30, 22, 52, -2), 0.7), ROSE, ROSE_SHADE) + _strawberry(54, -28, 0.75)
    spoon = group(tube("M-104,-34 L24,14", GOLD, 13), shape(oval(54, 18, 42, 22), GOLD, GOLD_SHADE), dollop)
    return Food(name, stages[0], stages, pieces=[spoon])
