"""The noodle bar's dishes: ramen, sushi, taiyaki and iced matcha."""
from art.delivery.tableware import *
from art.marts.grocery import bite_by_bite, one_by_one, steam, straw
from art.pen import *

NOODLE = "#FFE596"
BROTH = "#F0AE62"
NORI = "#4E6B55"
SALMON = "#FF9868"
MATCHA = "#A6D674"
BEAN = "#8E4650"


def _ramen_toppings():
    """In the order they are drawn, which is the reverse of the order they are eaten in."""
    egg = shape(oval(0, 0, 25, 19), WHITE, CREAM_SHADE, (-2, -4),
                dot(1, 0, 11, GOLD_SHADE) + dot(0, -1, 8.5, "#FFC23E") + dot(-3, -4, 2.5, WHITE), weight=0.75)
    pork = shape(oval(0, 0, 28, 21), "#F9CDBB", inner=line(oval(0, 0, 25, 18), TOASTED, 7)
                 + brush("M-12,4 C-10,-12 14,-10 10,2 Q6,8 0,4", 4, "#E9A391"), weight=0.75)
    swirl = shape(puff(ring(9, 17, 14)), WHITE,
                  inner=brush("M0,0 C6,-2 6,7 -1,7 C-12,6 -9,-9 2,-8 Q9,-7 11,-1", 4, PINK),
                  weight=0.7)
    nori = shape(box(-22, -34, 44, 60, 5), NORI, darken(NORI), (-5, 0), brush("M-12,-24 L-12,0", 3, "#7C9A7C"),
                 weight=0.8)
    return [place(nori, 50, -134, rotate=16), place(pork, -50, -118, rotate=-22), place(egg, 44, -102, rotate=-14),
            place(pork, -42, -102, rotate=-8), place(swirl, 2, -128)]


def ramen():
    bites = 6
    rim = oval(0, -106, 99, 36)
    pattern = group(place(line("M-9,7 V-7 H9 V7 H-2 V0", CREAM, 3.4), x, -52 - x * x / 370, rotate=-x / 4)
                    for x in range(-66, 67, 33))
    bowl = group(shape(box(-42, -18, 84, 18, 7), RED_SHADE),
                 shape("M-99,-106 C-99,-44 -62,-10 0,-10 C62,-10 99,-44 99,-106Z", RED, RED_SHADE, (-10, -8),
                       pattern + highlight("M-84,-72 Q-76,-50 -60,-38", 6, 0.5)))
    stages = []
    for eaten in range(bites + 1):
        left = bites - eaten
        waves = (strand(f"M{-6 * left - 30},{y} q{3 * left + 15},-20 {6 * left + 30},-6 t{6 * left + 30},2", NOODLE)
                 for y in range(-102 - 3 * left, -84, 9))
        onions = (place(line(oval(0, 0, 5, 3.5), LEAF_SHADE, 3.4), x, y)
                  for x, y in ((-6, -98), (8, -90), (-14, -86), (12, -104), (-76, -100), (76, -104))[:left + 1])
        soup = group(ellipse(0, -102, 96, 28, BROTH), left and waves, onions)
        inside = shape(rim, CREAM, CREAM_SHADE, (6, 8),
                       place(place(soup, 0, 102), 0, eaten * 3 - 102, 1 - eaten * 0.07))
        toppings = place(_ramen_toppings()[:max(0, left - 1)], -eaten * 3, eaten * 5)
        stages.append(group(bowl, inside, toppings, eaten < 3 and steam(-22, -146)))

    def hanging(length):
        paths = [f"M{x},-14 C{x - 8},{length * 0.3} {x + 10},{length * 0.6} {x},{length - abs(x)}"
                 for x in (-16, 16, -6, 6)]
        return in_chopsticks(group((line(path, width=16) for path in paths), (strand(path, NOODLE) for path in paths)))

    return Dish("ramen", stages, (hanging(104), hanging(50)))


def _nigiri(color, markings, belt=False):
    rice = shape(puff(ring(13, 37, 17, y=10), 0.7), WHITE, CHINA_SHADE, (-2, -5),
                 specks(CHINA_SHADE, ((-20, 14), (-4, 18), (14, 14))), weight=0.85)
    slab = shape("M-46,4 C-46,-18 -20,-26 0,-26 C20,-26 46,-18 46,4 Q44,11 35,8 Q0,-2 -35,8 Q-44,11 -46,4Z", color,
                 shade_of(color), (-2, -5), group(markings, highlight("M-34,-8 Q-26,-18 -12,-19", 4)), weight=0.85)
    return group(rice, slab, belt and shape(box(-9, -27, 18, 55, 4), NORI, weight=0.7))


def sushi():
    stripes = group(brush(f"M{x},6 Q{x + 2},-12 {x + 14},-26", 4, "#FFE3CF") for x in (-28, -10, 8, 24))
    roe = group(shape(oval(x, y, 8), "#FF7A45", inner=dot(x - 2, y - 3, 2.4, WHITE), weight=0.5)
                for x, y in ((-8, -26), (9, -26), (-21, -18), (22, -18), (-7, -14), (8, -14)))
    roll = group(shape("M-32,-16 V16 C-32,32 32,32 32,16 V-16Z", NORI, darken(NORI), (-8, 0),
                       highlight("M-22,0 L-22,16", 4, 0.35), weight=0.85),
                 shape(oval(0, -16, 32, 13), WHITE, weight=0.85), roe)
    pieces = [_nigiri(YOLK, None, belt=True), _nigiri("#F76A78", faded(stripes, 0.4)), roll, _nigiri(SALMON, stripes)]
    spots = ((-42, -100), (46, -100), (50, -60), (-40, -58))
    board = group(both_sides(shape(box(48, -24, 26, 24, 5), WOOD_SHADE)),
                  shape(box(-103, -40, 206, 24, 8), WOOD_SHADE),
                  shape(polygon(((-90, -92), (90, -92), (104, -30), (-104, -30)), 0.08), WOOD,
                        inner=brush("M-84,-46 Q-20,-52 40,-44", 3, WOOD_SHADE)),
                  herb(-56, -76, -34, 1.9), herb(-50, -76, 4, 2))
    wasabi = shape("M-4,-34 Q-8,-48 6,-56 Q8,-48 16,-44 Q22,-32 6,-32Z", MATCHA, LEAF_SHADE, (-2, -2), weight=0.6)
    stages = one_by_one([place(piece, *spot) for piece, spot in zip(pieces, spots)], board, wasabi,
                        specks(WHITE, ((-40, -58), (-28, -50), (44, -66), (56, -52)), 3.4))
    return Dish("sushi", stages, tuple(in_chopsticks(place(piece, 0, 10)) for piece in reversed(pieces)))


def taiyaki():
    scales = (brush(f"M{x},{y - 11} Q{x + 13},{y} {x},{y + 11}", 4, TOASTED)
              for x, y in ((0, -22), (0, 0), (0, 22), (18, -11), (18, 11), (36, 0)))
    features = group(ellipse(-20, -4, 50, 28, "#FBCB7C"), scales, brush("M-30,-38 Q-10,0 -30,38", 5, TOASTED),
                     dot(-56, -12, 8), dot(-58.5, -15, 3, WHITE), blush(-48, 10, 14, 9),
                     brush("M-86,10 Q-76,20 -66,14", 4), highlight("M-74,-22 Q-62,-40 -42,-43", 6))
    ribs = group(brush(f"M64,{y / 3} L94,{y}", 4, TOASTED) for y in (-26, 0, 26))
    fish = group(shape("M-34,-44 Q-16,-76 12,-64 Q34,-62 38,-30Z", CRUST, CRUST_SHADE, (-3, -3),
                       group(brush(f"M{x},-44 L{x + 6},-60", 4, TOASTED) for x in (-14, 2, 17))),
                 shape("M-14,44 Q4,72 26,58 L26,34Z", CRUST, CRUST_SHADE),
                 shape("M46,-12 Q72,-50 98,-46 Q108,-22 98,0 Q108,22 98,46 Q72,50 46,12Z", CRUST, CRUST_SHADE,
                       inner=ribs),
                 shape("M-92,2 C-88,-62 22,-70 62,-12 Q66,0 62,12 C22,68 -84,62 -92,2Z", CRUST, CRUST_SHADE,
                       inner=features))
    whole = place(fish, -2, -76, 0.98, 28)
    mouthfuls = [[(-72, -120, 44)], [(-24, -128, 44), (-56, -66, 44)], [(18, -112, 42), (-8, -52, 44)]]
    return Dish("taiyaki", bite_by_bite(whole, mouthfuls, BEAN, crumb=CRUST))


def matcha():
    glass = "M-52,-142 L52,-142 C56,-90 52,-40 42,-14 Q38,0 24,0 L-24,0 Q-38,0 -42,-14 C-52,-40 -56,-90 -52,-142Z"
    milk = fill("M-60,-46 Q-30,-70 -4,-48 T60,-56 V10 H-60Z", CREAM)
    beans = group(ellipse(x, y, 8, 6, BEAN, rotate=x * 5)
                  for x, y in ((-24, -10), (-7, -8), (10, -11), (26, -10), (0, -20)))
    cream = group(shape(puff(((-48, -140), (-30, -160), (0, -170), (30, -160), (48, -140)), 0.62), WHITE, CREAM_SHADE,
                        inner=specks(LEAF_SHADE, ((-24, -156), (-6, -164), (10, -154), (26, -152)))),
                  sprig(-14, -166, 0.6))
    levels = sinking(glass, MATCHA, (-128, -92, -52), milk + beans, ice(-20, 22, -14) + ice(18, 30, 20))
    front = group(highlight("M-41,-122 Q-43,-80 -37,-48", 7),
                  shape(box(-58, -148, 116, 13, 6), WHITE, CHINA_SHADE, (0, -4)))
    sipper = "M-12,-22 L30,-186"
    return Dish("matcha", [group(straw(sipper, LEAF_SHADE), index == 0 and cream, level,
                                 seen_through(glass, sipper, LEAF_SHADE), front) for index, level in enumerate(levels)])


DISHES = (ramen(), sushi(), taiyaki(), matcha())
