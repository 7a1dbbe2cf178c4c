"""What is dropped into the cup: pearls and toppings, each around its middle."""
from art.pen import *

PEARL_RADIUS = 26


def _pearl(color, shade, inner=None):
    gloss = ellipse(-9, -11, 8, 5.5, WHITE, 0.9, -35) + brush("M-4,18 Q12,16 18,2", 4, lighten(color, 0.4), 0.8)
    return shape(oval(0, 0, PEARL_RADIUS - 1), color, shade, (-4, -5), group(inner, gloss), weight=0.8)


def _rainbow_pearl():
    bands = group(rectangle(-30, -26 + 13 * index, 60, 14, color)
                  for index, color in enumerate((PINK, GOLD, MINT, SKY)))
    return _pearl(PINK, PINK_SHADE, place(bands, rotate=-28))


PEARLS = {
    "black_pearls": _pearl("#74402F", "#4E2A28"),
    "honey_pearls": _pearl(GOLD, GOLD_SHADE),
    "berry_pearls": _pearl("#FF93AE", PINK_SHADE),
    "matcha_pearls": _pearl(LEAF, LEAF_SHADE),
    "crystal_pearls": _pearl("#F2FBFF", "#BFE0F4", sparkle(6, 5, 9, SKY)),
    "heart_pearls": _pearl(RED, RED_SHADE, place(fill(HEART_PATH, CREAM), 2, 3, 0.42)),
    "rainbow_pearls": _rainbow_pearl(),
    "galaxy_pearls": _pearl("#7A66CC", "#4F4098", sparkle(7, 4, 10, GOLD) + dot(-9, 10, 2, WHITE)
                            + dot(9, -13, 2, SKY)),
}


def heap(pearl):
    """Six pearls in a pile, for the option's icon."""
    spots = ((0, -25), (-15, 0), (15, 0), (-30, 25), (0, 25), (30, 25))
    return group(place(pearl, x, y, 0.64, outline=4) for x, y in spots)


def _pudding():
    body = "M-44,-30 C-42,-48 42,-48 44,-30 L60,28 C60,50 -60,50 -60,28Z"
    caramel = "M-70,-60 H70 V-14 Q40,-18 36,-4 Q28,6 20,-8 Q6,-16 -2,0 Q-12,12 -20,-6 Q-34,-18 -70,-10Z"
    gleams = highlight("M-32,-28 Q-18,-37 2,-36", 6) + highlight("M-44,6 L-48,26", 6)
    return shape(body, "#FFE28A", "#F7C45A", (-8, -6), fill(caramel, "#B86A38") + gleams)


def _cube(color, shade):
    return shape(box(-29, -29, 58, 58, 15, 4), color, shade, (-6, -7), highlight("M-18,2 Q-19,-18 0,-19", 6, 0.9),
                 weight=0.8)


def _cubes(color, shade):
    return group(place(_cube(color, shade), x, y, rotate=turn)
                 for x, y, turn in ((2, -24, 14), (-33, 20, -12), (33, 22, 9)))


def strawberry():
    seeds = group(ellipse(x, y, 2, 3.2, "#FFE9A8")
                  for x, y in ((-18, -6), (0, -8), (18, -4), (-9, 10), (10, 12), (0, 26)))
    berry = shape(symmetric("M0,-28 C20,-36 38,-22 35,-2 C32,20 12,42 0,42"), RED, RED_SHADE,
                  inner=seeds + highlight("M-27,-4 Q-28,-18 -18,-22", 5))
    leaves = polygon([(0, -44), (7, -34), (25, -36), (17, -21), (0, -16), (-17, -21), (-25, -36), (-7, -34)], 0.25)
    return berry + shape(leaves, LEAF, LEAF_SHADE, (-2, -3), weight=0.8)


def _cookie():
    chips = group(fill(box(x - 7, y - 6, 14, 12, 5), COCOA_SHADE)
                  for x, y in ((-22, -16), (8, -28), (26, -2), (-2, 4), (-26, 18), (10, 29)))
    edge = smooth((x * wobble, y * wobble) for (x, y), wobble in zip(ring(10, 52), (1, 0.95) * 5))
    return shape(edge, "#F0B672", "#D9944E", inner=chips + highlight("M-40,-10 Q-36,-32 -16,-40", 5))


def _gummy_bear():
    color, shade = "#FF8FB0", PINK_SHADE
    limbs = both_sides(group(shape(oval(x, y, 15), color, shade, (-2, -3)) for x, y in ((26, -44), (37, 12), (27, 44))))
    belly = shape(oval(0, 22, 34, 32), color, shade, inner=ellipse(0, 26, 17, 15, ROSE))
    face = both_sides(dot(13, -24, 3.5)) + ellipse(0, -13, 10, 8, ROSE) + ellipse(0, -16, 4, 3)
    return limbs + belly + shape(oval(0, -22, 35, 28), color, shade, inner=face
                                 + highlight("M-26,-26 Q-22,-40 -10,-43", 5))


def _star_jelly():
    face = both_sides(dot(13, 0, 4) + blush(23, 10, 9, 6)) + line("M-6,9 Q0,16 6,9", weight=0.6)
    return shape(star_path(68, 38), LILAC, LILAC_SHADE, inner=face + highlight("M-38,-12 Q-17,-16 -9,-36", 7))


TOPPINGS = {
    "egg_pudding": _pudding(),
    "ice_cubes": _cubes("#EAF8FF", "#B9E0F6"),
    "grass_jelly": _cubes("#56705A", "#3E5046"),
    "mango_chunks": _cubes("#FFC53D", "#F59A2E"),
    "twin_berries": place(strawberry(), -28, -2, 1.05, -20) + place(strawberry(), 28, 6, 1.05, 18),
    "dunked_cookie": _cookie(),
    "gummy_bear": _gummy_bear(),
    "star_jelly": _star_jelly(),
}
