"""The breakfast café's dishes: pancakes, omelette rice, a croissant and lemonade."""
from art.delivery.tableware import *
from art.marts.grocery import GLASS, bite_by_bite, crumbs, straw
from art.pen import *

SYRUP = "#D9792E"
SPONGE = "#FFE7B0"
FRIED_RICE = "#FA9560"
LEMONADE = "#FFEC85"


def _strawberry(x, y, turn):
    berry = shape("M0,18 C-22,6 -22,-16 0,-15 C22,-16 22,6 0,18Z", RED, RED_SHADE, (-3, -3),
                  specks(CREAM, ((-8, -4), (5, -5), (-1, 5), (9, 2)), 1.5), weight=0.75)
    return place(sprig(0, -11, 0.5) + berry, x, y, rotate=turn)


def _blueberry(x, y):
    return shape(oval(x, y, 10), "#8F86E0", "#6C60C0", (-2, -3), dot(x - 3, y - 4, 2.6, WHITE), weight=0.65)


def _pancake(y, radius=74):
    side = (f"M{-radius},{y} C{-radius - 6},{y + 18} {-radius + 4},{y + 38} 0,{y + 40}"
            f" C{radius - 4},{y + 38} {radius + 6},{y + 18} {radius},{y}"
            f" C{radius - 4},{y - 28} {-radius + 4},{y - 28} {-radius},{y}Z")
    return shape(side, SPONGE, "#F5C98A", (-6, -5), ellipse(0, y - 3, radius, 23, CRUST), weight=0.9)


def pancakes():
    syrup = shape("M-52,-2 C-50,-20 50,-20 54,-2 Q54,6 44,9 V24 Q37,35 30,24 V14 Q14,18 -4,17 V38 Q-13,50 -22,38 V15"
                  " Q-50,11 -52,-2Z", SYRUP, inner=highlight("M-40,-2 Q-32,-10 -18,-10", 4)
                  + highlight("M-16,22 L-16,36", 3), weight=0.6)
    butter = shape(box(-19, -24, 38, 24, 7), "#FFF3A8", YOLK, (-4, -7), weight=0.7)
    berries = _blueberry(-66, -26) + _blueberry(-48, -18)
    stages = []
    for left in range(4, 0, -1):
        top = -38 - 23 * left
        stack = (place(_pancake(-38 - 23 * level), 3 * (-1) ** level) for level in range(1, left + 1))
        stages.append(group(plate(PINK), stack, place(syrup, 0, top - 3, 0.6 + left / 10),
                            left > 2 and place(butter, -10, top, rotate=-6), left > 3 and _strawberry(30, top - 18, 18),
                            left > 1 and berries))
    stages.append(group(plate(PINK), smear(0, -30, SYRUP), crumbs(0, -34, SPONGE, 3)))
    small = place(_pancake(-8) + place(syrup, 0, -11), scale=0.62, rotate=-10)
    extras = (_strawberry(4, -26, 10), place(butter, 0, -8, 0.8, -12), None, _blueberry(-10, -16) + _blueberry(9, -19))
    return Dish("pancakes", stages, tuple(on_fork(group(small, extra)) for extra in extras))


def omelette():
    ketchup = "M-52,-78 Q-44,-112 -32,-92 T-10,-92 T14,-92 T38,-86 T56,-70"
    dome = shape("M-84,-38 C-84,-92 -44,-122 0,-122 C44,-122 84,-92 84,-38 C70,-10 -70,-10 -84,-38Z", YOLK, YOLK_SHADE,
                 (-8, -9), group(line(ketchup, RED_SHADE, 13), place(line(ketchup, RED, 9), -1, -2),
                                 highlight("M-72,-52 Q-70,-72 -62,-84", 6), ellipse(-20, -54, 4, 5),
                                 ellipse(20, -54, 4, 5),
                                 brush("M-7,-48 Q0,-39 7,-48", 4), both_sides(blush(36, -45, 12, 8))))
    flag = tube("M-26,-112 L-32,-176", WOOD, 3, weight=0.6) + shape(
        "M-32,-178 Q-8,-184 16,-176 L18,-146 Q-6,-152 -29,-146Z", SKY, inner=place(paw_mark(WHITE), -7, -164, 0.45),
        weight=0.75)
    tomato = shape(oval(-74, -30, 14), RED, RED_SHADE, (-3, -3), dot(-79, -35, 3.5, WHITE), weight=0.75)
    garnish = sprig(-80, -36, 0.75) + tomato
    scoops = [[(74, -62, 46)], [(30, -96, 42), (32, -36, 40)], [(-6, -100, 36), (-4, -42, 36)]]
    stages = []
    for eaten in range(len(scoops) + 1):
        taken = [scoop for mouthful in scoops[:eaten] for scoop in mouthful]
        stages.append(group(plate(SKY), eaten and smear(30, -32, FRIED_RICE), eaten < 3 and flag,
                            bitten(dome, taken, FRIED_RICE, 16), garnish))
    stages.append(group(plate(SKY), smear(4, -30, RED), crumbs(0, -34, FRIED_RICE, 4), sprig(-66, -26, 0.7)))
    rice = shape(puff(ring(9, 27, 14, y=6)), FRIED_RICE, inner=specks(LEAF, ((-14, 12), (12, 12)), 3.6), weight=0.7)
    egg = shape("M-30,2 C-28,-28 26,-30 30,0 Q0,10 -30,2Z", YOLK, YOLK_SHADE, (-3, -4),
                line("M-14,-8 Q-6,-22 0,-10 T14,-10", RED, 7), weight=0.8)
    return Dish("omelette", stages, (on_spoon(rice + egg),))


def croissant():
    def roll(x, y, turn, size):
        layers = group(brush(f"M{across},-44 Q{across * 1.5},0 {across * 0.7},40", 3.4, TOASTED, 0.7)
                       for across in (-14, 14))
        lobe = shape("M-32,-40 Q0,-62 32,-40 C40,-10 32,24 18,44 Q0,54 -18,44 C-32,24 -40,-10 -32,-40Z", CRUST,
                     CRUST_SHADE,
                     (-5, -9), ellipse(0, -26, 26, 20, "#EE9C44") + layers + highlight("M-22,-30 Q-14,-42 2,-43", 6))
        return place(lobe, x, y, size, turn)

    horn = group(roll(78, -28, 96, 0.5), roll(70, -52, 66, 0.72), roll(42, -78, 32, 0.94))
    drizzle = line("M-40,-112 Q-30,-128 -20,-106 T2,-112 T24,-110 T44,-106", COCOA, 6)
    whole = group(both_sides(horn), roll(0, -88, 0, 1.12), drizzle, specks(WHITE, ((-54, -84), (58, -80), (-6, -84))))
    return Dish("croissant", bite_by_bite(whole, [[(78, -92, 46), (86, -34, 40)], [(22, -124, 44), (22, -58, 44)]],
                                          SPONGE, crumb=CRUST))


def lemonade():
    jar = symmetric("M0,-140 L38,-140 L38,-126 C56,-120 56,-104 56,-90 L56,-22 Q56,0 34,0 L0,0")
    handle = tube("M52,-102 C100,-110 100,-30 52,-36", GLASS, 11)
    fizz = group(line(oval(x, y, 3.5), WHITE, 2) for x, y in ((-34, -30), (34, -60), (20, -18), (-10, -14)))
    levels = sinking(jar, LEMONADE, (-112, -60), fizz + faded(inked(citrus(8, -42, 24, GOLD, 12), ink=GOLD_SHADE), 0.9),
                     ice(-26, 20, -16) + ice(20, 18, 14))
    lid = shape(box(-44, -150, 88, 22, 7), PINK, PINK_SHADE, (0, -5),
                group(line(f"M{x},-146 v13", ROSE, 3) for x in range(-32, 33, 16)))
    sipper = "M-18,-18 L24,-186"
    behind = group(handle, straw(sipper, PINK), citrus(-42, -148, 27, GOLD), sprig(-8, -148, 0.7))
    front = group(seen_through(jar, sipper, PINK), highlight("M-44,-98 L-44,-44", 7), lid)
    return Dish("lemonade", [group(behind, level, front) for level in levels])


DISHES = (pancakes(), omelette(), croissant(), lemonade())
