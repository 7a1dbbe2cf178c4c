"""The cantina's dishes: a taco, nachos, churros and grilled corn."""
from art.delivery.tableware import *
from art.marts.grocery import bite_by_bite, crumbs, one_by_one
from art.pen import *

SHELL, SHELL_SHADE = "#FFD877", "#F2B04C"
MINCE = "#A35D3C"
CHEESE = "#FFB53C"


def taco():
    lettuce = shape(puff(ring(17, 88, 92, y=-30), 0.56), LEAF, LEAF_SHADE, weight=0.85)
    mince = shape(puff(ring(19, 78, 80, y=-28, turn=9), 0.56), MINCE, COCOA_SHADE, weight=0.8)
    tomatoes = (place(shape(box(-10, -10, 20, 20, 5), RED, RED_SHADE, (-3, -3), dot(-4, -4, 2.5, WHITE)), x, y,
                      rotate=x,
                      outline=3.5) for x, y in ((-66, -82), (-26, -112), (22, -114), (62, -88)))
    cheese = (place(tube("M0,-9 L0,9", YOLK, 5, weight=0.55), x, y, rotate=x + 20)
              for x, y in ((-47, -98), (-2, -112), (43, -102), (-78, -56), (76, -62)))
    front = shape("M-90,-10 C-88,-124 88,-124 90,-10 Q90,0 78,0 L-78,0 Q-90,0 -90,-10Z", SHELL, SHELL_SHADE, (-8, -9),
                  specks(CRUST_SHADE, ((-50, -26), (-30, -58), (4, -30), (30, -66), (52, -34), (-8, -72), (28, -18)), 3)
                  + highlight("M-72,-30 Q-64,-64 -38,-76"))
    whole = place(clip(box(-110, -160, 220, 146), lettuce, mince) + tomatoes + cheese + front, 2, -16, 1.02, -9)
    mouthfuls = [[(70, -102, 46)], [(14, -132, 42), (70, -36, 46)], [(-34, -118, 38), (8, -56, 52)]]
    return Dish("taco", bite_by_bite(whole, mouthfuls, MINCE, crumb=SHELL))


def _chip(topping):
    cheese = shape("M-18,-8 Q-4,-30 8,-22 Q20,-10 18,2 Q14,16 8,4 Q2,-2 -2,12 Q-8,20 -11,6 Q-22,4 -18,-8Z", CHEESE,
                   inner=highlight("M-10,-10 Q-6,-18 2,-18", 3), weight=0)
    return shape(polygon(((0, -48), (44, 32), (-44, 32)), 0.13), SHELL, SHELL_SHADE, (-4, -5),
                 group(specks(CRUST_SHADE, ((-22, 20), (18, 18), (2, 22))), cheese, topping), weight=0.85)


def nachos():
    pepper = shape(oval(0, -8, 10), LEAF_SHADE, inner=dot(0, -8, 5.5, "#E2F3B5"), weight=0.5)
    salsa = shape(box(-8, -16, 16, 15, 4), RED, weight=0.5)
    chips = [_chip(topping) for topping in (salsa, pepper, pepper, salsa, pepper)]
    spots = ((-50, -82, 1, -28), (52, -84, 1, 26), (0, -122, 1, 4), (-30, -74, 1, -10), (26, -76, 1, 14))
    back = shape(oval(0, -62, 98, 24), "#3FA58F")
    trim = line("M-90,-36 " + " ".join(f"L{x},{-22 - 12 * (index % 2) - x * x / 700:.0f}"
                                      for index, x in enumerate(range(-75, 91, 15))), GOLD, 5)
    bowl = shape("M-98,-62 C-60,-38 60,-38 98,-62 C96,-20 62,0 0,0 C-62,0 -96,-20 -98,-62Z", MINT, MINT_SHADE, (-8, -6),
                 trim)
    heap = [place(chip, *spot) for chip, spot in zip(chips, spots)]
    # The top chip leans on the others, so it goes first.
    stages = one_by_one(heap[:2] + heap[3:] + heap[2:3], back, bowl, crumbs(0, -56, SHELL))
    return Dish("nachos", stages, tuple(place(chips[index], 0, 14, rotate=-8) for index in (2, 4, 3, 1, 0)))


def _churro(bitten_off=False):
    """From its tip downwards."""
    length = 78 if bitten_off else 132
    ridges = group(line(f"M{x},0 V{length}", TOASTED, 3.2) for x in (-6, 6))
    sugar = specks(WHITE, ((x, y) for x, y in zip((-11, 1, 10, -2, -10, 9, 0), range(14, length, 17))), 1.7)
    tip = (ellipse(0, 0, 20, 10, CREAM) if bitten_off else
           fill("M-20,-6 H20 V30 Q13,44 7,32 Q0,26 -4,38 Q-11,48 -14,34 L-20,30Z", COCOA)
           + highlight("M-8,8 L-8,24", 4, 0.5))
    return shape(box(-17, 0, 34, length, 7 if bitten_off else 14), CRUST, CRUST_SHADE, (-6, 0), ridges + sugar + tip,
                 weight=0.9)


def churros():
    stripes = group(fill(f"M{x - 9},-100 h18 L{x * 0.72 + 7},4 h-14Z", WHITE) for x in (-40, 0, 40))
    cup = group(shape("M-60,-88 Q0,-72 60,-88 L44,-8 Q42,0 32,0 H-32 Q-42,0 -44,-8Z", PINK, PINK_SHADE, (-8, 0),
                      stripes),
                shape(oval(0, -40, 23), GOLD, inner=place(paw_mark(TOASTED), 0, -41, 0.62), weight=0.7))
    inside = shape(oval(0, -88, 60, 14), PINK_SHADE)
    leans = (-17, 1, 18)
    stages = []
    for bites_left in range(2 * len(leans), -1, -1):
        sticks = (place(place(_churro(half), 0, -126 if half else -176), lean * 0.5, -6, rotate=lean)
                  for index, lean in enumerate(leans) if 2 * index < bites_left
                  for half in [2 * index + 1 == bites_left])
        stages.append(group(inside, sticks, cup, bites_left < 3 and crumbs(72, -6, CRUST, 2, (16, 3))))
    return Dish("churros", stages, tuple(place(place(_churro(half), 0, -14), rotate=-24) for half in (False, True)))


def corn():
    outline = "M-36,50 C-44,0 -36,-84 0,-88 C36,-84 44,0 36,50 Q0,66 -36,50Z"
    kernels = (shape(box(x - 8, y - 7 + abs(x) / -7, 16, 15, 5), TOASTED if (x * 3 + y * 5) % 11 == 0 else YOLK,
                     ink=GOLD_SHADE, weight=0.45) for y in range(-82, 66, 15) for x in range(-32, 33, 16))
    cream = "M-34,-52 L32,-38 L-36,-16 L36,0 L-34,22"
    cob = shape(outline, GOLD, inner=group(kernels, line(cream, WHITE, 8), highlight("M-27,-26 Q-26,-58 -12,-74", 5),
                                           specks(RED, ((-14, -46), (12, -34), (-8, -20), (18, -4), (-4, 10),
                                                        (4, -64))),
                                           specks(LEAF_SHADE, ((2, -44), (-20, -12), (8, 4), (-18, 20)), 3)))
    leaf = shape("M0,66 C30,68 58,44 62,8 C36,14 10,34 0,66Z", LEAF, LEAF_SHADE,
                 inner=brush("M10,58 Q34,44 52,20", 3, LEAF_SHADE))

    def tilted(drawing):
        return place(drawing, 2, -94, rotate=32)

    core = shape(box(-13, -70, 26, 130, 13), CREAM, CREAM_SHADE,
                 inner=specks(CREAM_SHADE, ((x, y) for y in range(-56, 50, 14) for x in (-5, 4))), weight=0.8)
    under = tilted(tube("M0,50 V98", WOOD, 11) + core)
    mouthfuls = [[(50, -160, 44)], [(-6, -138, 34), (46, -106, 34)], [(-26, -102, 30), (22, -76, 30), (4, -104, 26)]]
    return Dish("corn", bite_by_bite(tilted(cob), mouthfuls, YOLK, under, tilted(both_sides(leaf))))


DISHES = (taco(), nachos(), churros(), corn())
