"""The everyday mart's savoury foods and fizzy drinks. Each function draws a shape in the flavour it is given."""
from art.marts.grocery import *
from art.pen import *

NOODLE, NOODLE_SHADE = "#FFE08A", "#F2B650"
BREAD, BREAD_SHADE = "#F7B45A", "#E08C3E"
NORI = "#3F5E4C"
WOOD = "#F3CF98"


def _noodle_heap(top, topping):
    heap = puff([(-62, -112), (-52, top + 16), (-20, top), (22, top + 2), (54, top + 18), (62, -112)], 0.75)
    curls = group(line(f"M{x},{top + y} q8,-12 16,0 t16,0 t16,0", NOODLE_SHADE, 4.5)
                  for x, y in ((-48, 22), (2, 14), (-22, 34), (16, 36), (-60, 42)))
    return shape(heap, NOODLE, NOODLE_SHADE, inner=curls) + topping


def _egg(x, y):
    return place(shape(oval(0, 0, 19, 24), WHITE, CREAM_SHADE, (-3, -3),
                       dot(0, 4, 11, GOLD_SHADE) + dot(-3, 1, 3, CREAM),
                       weight=0.8), x, y, rotate=20)


def _fish_cake(x, y):
    swirl = line("M0,0 q5,-3 5,3 q-2,8 -10,3 q-6,-9 4,-14 q10,-3 13,5", PINK, 3.5)
    return place(shape(puff(ring(9, 18)), WHITE, inner=swirl, weight=0.8), x, y)


def cup_noodles(name, color, broth):
    cup = "M-70,-120 L-52,-10 Q-50,0 -38,0 L38,0 Q50,0 52,-10 L70,-120 Q0,-100 -70,-120Z"
    label = group(fill("M-80,-92 Q0,-72 80,-92 L80,-36 Q0,-16 -80,-36Z", color),
                  line("M-80,-27 Q0,-7 80,-27", GOLD, 5), shape(oval(0, -55, 37, 24), CREAM, weight=0.6),
                  face(0, -56, 0.9), highlight("M-56,-98 L-46,-34", 7, 0.6))
    front = shape(cup, WHITE, CREAM_SHADE, (-9, -3), label) + tube("M-71,-120 Q0,-100 71,-120", CREAM, 6)
    soup = shape(oval(0, -121, 72, 17), CREAM_SHADE, inner=ellipse(0, -113, 62, 15, broth))
    lid = group(shape("M50,-134 Q86,-156 90,-136 Q84,-124 66,-120Z", GOLD, weight=0.8),
                shape(oval(0, -124, 77, 21), color, shade_of(color), (-4, -4), ellipse(0, -126, 46, 11, CREAM)),
                place(paw_mark(color), 0, -127, (0.7, 0.36)))
    sticks = tube("M-62,-150 L66,-136", WOOD, 5, weight=0.8) + tube("M-66,-136 L62,-152", WOOD, 5, weight=0.8)
    scallions = group(line(oval(x, y, 4.5, 3.5), LEAF_SHADE, 3.5) for x, y in ((-4, -132), (12, -124), (-22, -122)))
    heaps = (_noodle_heap(-160, _egg(36, -144) + _fish_cake(-32, -150) + scallions) + steam(0, -170),
             _noodle_heap(-146, _fish_cake(-28, -138) + scallions), _noodle_heap(-130, None), None)
    strands = group(tube(f"M{x},-30 q10,-14 12,4 q-10,18 0,34 q8,16 -2,{length}", NOODLE, 7, weight=0.7)
                    for x, length in ((-34, 22), (10, 18), (-20, 38), (-5, 32)))
    mouthful = group(tube("M-56,-34 L92,-10", WOOD, 6, weight=0.8), strands,
                     tube("M-56,-18 L90,8", WOOD, 6, weight=0.8))
    return Food(name, group(front, lid, sticks), [group(soup, heap, front) for heap in heaps], (lid,), (mouthful,))


def onigiri(name, color):
    outline = polygon([(0, -186), (108, 0), (-108, 0)], 0.26)
    grains = group(ellipse(x, y, 5, 2.6, CREAM_SHADE, rotate=x * 3)
                   for x, y in ((-34, -92), (36, -96), (-56, -40), (54, -46), (-48, -62), (58, -20), (-58, -16)))
    filling = shape(puff(ring(6, 20, 14, y=-138)), color, shade_of(color), (-3, -3), weight=0.7)
    wrap = shape(box(-34, -54, 68, 62, 8), NORI, inner=line("M-22,-42 L-22,-16", "#6B8F78", 4), weight=0.8)
    rice = shape(outline, WHITE, "#EFE0D6", (-8, -6), group(grains, filling, wrap, face(0, -82)))
    film = shape(polygon([(0, -196), (116, 2), (-116, 2)], 0.2), NORI, "#304A3D", (-8, -4),
                 group(rectangle(-8, -200, 16, 210, color), highlight("M-24,-128 L-70,-44", 8, 0.55)))
    sticker = shape(oval(0, -58, 42, 34), CREAM, CREAM_SHADE, (-3, -4), face(0, -58), weight=0.8)
    tab = shape(box(-11, -186, 22, 30, 6), color, weight=0.8)
    package = group(film, sticker, tab)
    stages = bite_by_bite(rice, [[(24, -146, 46)], [(-30, -104, 50), (40, -84, 44)]], CREAM, crumb=WHITE)
    return Food(name, package, stages, torn(package, -104))


def _chip(color):
    ridges = group(line(f"M{x},-40 q-8,40 4,80", shade_of(color), 4) for x in (-22, -6, 10, 26))
    return shape("M-40,-4 C-36,-34 -6,-26 12,-32 C42,-38 46,-2 34,16 C20,36 -2,22 -18,28 C-36,32 -42,12 -40,-4Z",
                 color, inner=ridges + highlight("M-30,-6 Q-26,-18 -12,-19", 5))


def chips(name, color, chip_color):
    chip = _chip(chip_color)
    emblem = group(fill("M-90,-44 Q0,-76 90,-44 L90,0 L-90,0Z", lighten(color, 0.3)), dot(0, -92, 50, CREAM),
                   place(chip, 0, -92, 0.95, -14, outline=3.5), face(0, -93, 0.8), sparkle(48, -144, 11, CREAM))
    package = pouch(150, 192, color, emblem)
    top, bag = torn(package, -146)
    inside = shape(oval(0, -142, 70, 13), GREY, GREY_SHADE, (0, 6))
    heap = [place(chip, x, y, 0.82, turn) for x, y, turn in ((2, -172, 10), (-38, -154, -30), (36, -152, 40))]
    stages = one_by_one(heap, inside, bag)
    stages[-1] += crumbs(0, -4, chip_color)
    return Food(name, package, stages, (top,), (place(chip, scale=1.2, rotate=-12),))


def soda(name, color, label):
    bottle = symmetric("M0,-176 L17,-176 L17,-160 C22,-138 50,-134 50,-102 C50,-84 44,-76 44,-62 C44,-46 52,-36 51,-16"
                       " Q50,0 34,0 L0,0")
    bubbles = group(line(oval(x, y, size), lighten(color, 0.65), 2.5)
                    for x, y, size in ((-20, -20, 5), (14, -28, 7), (30, -14, 3), (16, -110, 5), (-10, -118, 3.5)))
    band = group(clip(bottle, shape("M-60,-94 Q0,-82 60,-94 L60,-48 Q0,-36 -60,-48Z", label, weight=0.7),
                      (dot(x, y, 4, WHITE, 0.8) for x, y in ((-36, -54), (36, -80), (34, -54)))),
                 line(bottle), face(0, -70, 0.9), highlight("M-22,-136 Q-38,-124 -39,-104", 7),
                 shape(box(-22, -180, 44, 11, 5), GLASS, weight=0.8))
    cap = shape(polygon([(-20, -198), (20, -198)] + zigzag(26, -26, -178, 4, 6), 0.2), label, shade_of(label), (-4, -3))
    sipper = straw("M0,-182 L2,-200 Q4,-208 12,-210 L30,-214", label)
    stages = [group(sipper, liquid(bottle, color, level, bubbles), line("M0,-166 L-4,-98", WHITE, 9, 0.55), band)
              for level in (-138, -104, -34, None)]
    return Food(name, group(liquid(bottle, color, -138, bubbles), band, cap), stages, (cap,))


def corn_dog(name, color, sauce):
    speckles = group(dot(x, y, 2.6, BREAD_SHADE) for x,
                     y in ((-24, -150), (22, -128), (-22, -96), (20, -72), (8, -180)))
    drizzle = tube("M-14,-176 Q34,-168 0,-152 Q-36,-138 0,-124 Q36,-110 0,-96 Q-32,-84 10,-72", sauce, 8, weight=0.6)
    batter = shape(box(-36, -196, 72, 148, 36, 5), BREAD, BREAD_SHADE, (-9, -6),
                   speckles + highlight("M-27,-146 Q-29,-172 -14,-184")) + drizzle
    stick = tube("M0,-130 L0,-8", WOOD, 9)
    stripes = group(rectangle(x, -130, 15, 140, color) for x in range(-52, 60, 30))
    sleeve = shape(polygon(zigzag(-54, 54, -112, 6, 7) + [(48, 0), (-48, 0)], 0.1), WHITE, CREAM_SHADE,
                   inner=stripes + shape(oval(0, -52, 36, 27), CREAM, weight=0.7) + face(0, -53, 0.9))
    stages = bite_by_bite(batter, [[(8, -190, 44)], [(-6, -146, 50)]], "#F08A78", stick, crumb=BREAD)
    return Food(name, batter + sleeve, stages, (sparkle(30, -120, 16, GOLD), sleeve))


def _dumpling(color):
    body = symmetric("M0,-52 Q3,-52 5,-46 Q13,-50 11,-38 C22,-28 46,-18 42,6 Q38,26 0,26")
    pleats = group(brush(f"M{x / 4},-37 Q{x * 0.8},-30 {x},-19", 3.5, darken(color, 0.35)) for x in (-20, 0, 20))
    return shape(body, color, shade_of(color), inner=pleats) + face(0, 2, 0.8)


def dumplings(name, color):
    slats = group(line(f"M-100,{y} Q0,{y + 22} 100,{y}", BREAD_SHADE, 3.5) for y in (-48, -26))
    wall = shape("M-94,-66 Q0,-42 94,-66 L92,-22 Q88,0 0,2 Q-88,0 -92,-22Z", WOOD, "#E2AC6C", (-10, -3),
                 slats + line("M-50,-46 v36 M50,-46 v36", EAR, 5, dash="4 7"))
    floor = shape(oval(0, -68, 94, 24), "#E2AC6C", inner=fill(puff(ring(12, 76, 13, y=-62)), LEAF))
    weave = group(line(f"M{x},-150 l50,90 M{x + 50},-150 l-50,90", BREAD_SHADE, 3) for x in range(-125, 100, 25))
    lid = group(tube("M-18,-136 Q0,-172 18,-136", EAR, 7),
                shape("M-96,-80 C-84,-156 84,-156 96,-80 Q0,-56 -96,-80Z", WOOD, "#E2AC6C", inner=weave),
                shape("M-97,-86 Q0,-62 97,-86 L97,-66 Q0,-40 -97,-66Z", "#FBE3B4"))
    bun = _dumpling(color)
    buns = [place(bun, x, y) for x, y in ((0, -102), (-42, -78), (42, -78))]
    sticker = shape(box(-44, -118, 88, 84, 16, 2), CREAM, weight=0.8) + place(bun, 0, -66, 0.76, outline=3.5)
    stages = one_by_one(buns, floor, wall)
    stages[0] += steam(0, -164)
    return Food(name, group(wall, lid, sticker), stages, (lid,), (place(bun, 0, 12, 1.15),))


def sandwich(name, color, filling):
    def slice_of(x, y):
        return place(shape(polygon([(-78, 0), (-62, -176), (84, 0)], 0.12), "#FFF3D6", BREAD, (9, -10),
                           ink=None), x, y)

    lettuce = shape(puff([(-52, -166), (-18, -158), (8, -128), (36, -98), (62, -66), (84, -34), (66, -14), (30, -30),
                          (-10, -70), (-40, -120)]),
                    LEAF, LEAF_SHADE, weight=0.8)
    slices = group(shape(oval(x, y, 24), filling, shade_of(filling), (-3, -3), weight=0.8)
                   for x, y in ((-26, -124), (8, -84), (42, -44)))
    whole = group(slice_of(12, -14), lettuce, slices, slice_of(-12, 0), face(-28, -48))
    carton = polygon([(-96, 2), (-80, -204), (104, -22), (100, 2)], 0.1)
    window = polygon([(-68, -56), (-60, -160), (50, -56)], 0.16)
    package = group(shape(carton, color, shade_of(color), inner=face(-4, -28)),
                    clip(window, rectangle(-99, -210, 200, 200, GLASS), place(whole, -22, 8, outline=3.5),
                         highlight("M-54,-84 L-28,-116", 8)), line(window, weight=0.8))
    stages = bite_by_bite(whole, [[(-46, -168, 56)], [(-50, -112, 52), (16, -98, 52)]], CREAM, crumb=BREAD)
    return Food(name, package, stages, torn(package, -90))


def kernel(x, y, color, size=1):
    return place(shape(puff(ring(5, 14, turn=x * 7), 0.52), color, shade_of(color, 0.6), (-3, -4),
                       dot(1, 3, 3.5, darken(color, 0.18)), weight=0.7), x, y, size)


def popcorn(name, color, glaze):
    tub = polygon([(-70, -118), (70, -118), (50, 0), (-50, 0)], 0.08)
    stripes = group(fill(polygon([(x - 10, -130), (x + 10, -130), (x * 0.7 + 7, 0), (x * 0.7 - 7, 0)]), color)
                    for x in (-60, -20, 20, 60))
    front = group(shape(tub, WHITE, CREAM_SHADE, (-9, -2), stripes), shape(box(-76, -128, 152, 18, 9), color),
                  shape(puff(ring(12, 36, 27, y=-58)), CREAM, weight=0.7), face(0, -59, 0.9))
    rows = (((-54, -134), (-20, -132), (18, -134), (52, -132)), ((-38, -156), (0, -154), (38, -156)),
            ((-18, -178), (20, -176)))

    def filled(count):
        return group([kernel(x, y, glaze) for row in reversed(rows[:count]) for x, y in row], front)

    dome = "M-76,-126 C-80,-226 80,-226 76,-126Z"
    lid = group(fill(dome, GLASS, 0.15), line(dome, weight=0.8), highlight("M-60,-146 Q-54,-178 -26,-188"))
    handful = group(kernel(x, y, glaze, 1.25) for x, y in ((0, -20), (-22, 12), (22, 12)))
    return Food(name, filled(3) + lid, [filled(count) for count in (3, 2, 1, 0)], (lid,), (handful,))


def _pizza_slice(topping):
    cheese = shape("M0,0 L-68,-52 Q0,-104 68,-52Z", GOLD, GOLD_SHADE, (-3, -4), line("M-64,-52 Q0,-98 64,-52", RED, 22))
    return group(cheese, tube("M-70,-56 Q0,-106 70,-56", BREAD, 12), topping)


def pizza(name):
    def pepperoni(x, y):
        return shape(oval(x, y, 12), RED, RED_SHADE, (-2, -2), dot(x - 3, y - 3, 2.2, CREAM), weight=0.6)

    basil = place(shape("M-12,0 Q0,-14 12,0 Q0,12 -12,0Z", LEAF, weight=0.6), 0, -24, rotate=-30)
    mushrooms = group(place(shape("M-11,0 C-11,-15 11,-15 11,0 L4,1 L4,9 L-4,9 L-4,1Z", CREAM, weight=0.6), x, -48)
                      for x in (-20, 22))
    olives = group(line(oval(x, y, 6), COCOA_SHADE, 5) for x, y in ((-24, -48), (24, -48)))
    wedges = [_pizza_slice(group(topping, basil))
              for topping in (olives + pepperoni(0, -52), mushrooms, pepperoni(-20, -48) + pepperoni(20, -48))]
    plate = shape(oval(0, -62, 100, 62), WHITE, GLASS_SHADE, inner=line(oval(0, -64, 86, 50), SKY, 4))
    laid = [place(place(wedge, rotate=turn), 0, -62, (1, 0.68)) for wedge, turn in zip(wedges, (0, -120, 120))]
    checks = group(rectangle(x, y, 16, 16, RED) for y in (-24, -164) for x in range(-96, 100, 32))
    package = group(shape(box(-92, -164, 184, 162, 14, 3), CREAM, CREAM_SHADE, inner=checks),
                    dot(0, -86, 56, lighten(MINT)), place(wedges[2], 0, -38, 0.95, outline=4))
    pieces = tuple(place(wedge, 0, -44, 1.05, 180) for wedge in reversed(wedges))
    return Food(name, package, one_by_one(laid, plate, crumb=crumbs(0, -60, BREAD)), torn(package, -90), pieces)
