"""The bottles of the liquids, and the emblem of each flavour. The poured colours are in content/tea.yaml."""
from art.pen import *
from art.tea.pieces import strawberry


def bottle(color):
    body = symmetric("M0,-34 L15,-34 C15,-22 31,-20 31,-4 L31,36 Q31,48 18,48 L0,48")
    label = shape(oval(0, 16, 16), CREAM, weight=0) + place(fill(HEART_PATH, shade_of(color, 1)), 0, 16, 0.36)
    glass = shape(body, color, shade_of(color), inner=label + highlight("M-22,-4 L-22,24", 5))
    return inked(glass + shape(box(-20, -48, 40, 16, 6, 1), darken(color, 0.12), weight=1), 4)


def leaf(color=LEAF, shade=LEAF_SHADE):
    blade = "M-30,26 C-38,-16 0,-36 34,-32 C38,4 12,38 -30,26Z"
    return shape(blade, color, shade, inner=brush("M-26,22 Q0,2 20,-18", 5, darken(color, 0.3)))


def _citrus(color, shade):
    segments = group(line(f"M0,0 L{x:.1f},{y:.1f}", CREAM, 3.5) for x, y in ring(7, 26))
    return shape(oval(0, 0, 35), shade, inner=dot(0, 0, 29, CREAM) + dot(0, 0, 25, color) + segments)


def _taro():
    flecks = group(line(f"M{x},{y} l7,2", LILAC_SHADE, 3)
                   for x, y in ((-14, -8), (4, -12), (-4, 4), (10, 6), (-14, 12)))
    return shape(oval(0, 0, 35, 31), COCOA, inner=ellipse(-2, -2, 27, 23, "#E6D8FA") + flecks)


def _chocolate():
    squares = group(fill(box(x, y, 20, 22, 4), "#A96848") for x in (-23, 3) for y in (-26, 3))
    return place(shape(box(-29, -32, 58, 64, 8, 1), COCOA_SHADE, inner=squares), rotate=14)


def _fizz():
    return group(shape(oval(x, y, radius), "#DDF3FF", SKY, (-3, -4),
                       dot(x - radius / 3, y - radius / 3, radius / 4, WHITE))
                 for x, y, radius in ((-10, 10, 25), (20, -18, 16)))


def _mango():
    fruit = shape("M4,-30 C42,-28 42,24 0,32 C-22,36 -38,28 -30,14 C-22,0 -26,-30 4,-30Z", "#FFC53D", "#F58A3A",
                  inner=highlight("M-14,-4 Q-12,-20 2,-22", 5))
    return fruit + place(leaf(), 20, -30, 0.42, 30)


def _grapes():
    spots = ((0, 24), (-11, 7), (11, 7), (-21, -11), (21, -11), (0, -11))
    bunch = group(shape(oval(x, y, 13), "#A56BD0", "#8050B4", (-2, -3)) for x, y in spots)
    return place(leaf(), 12, -28, 0.5) + bunch


# Each is the bottle's colour and the emblem.
LIQUIDS = {
    "milk_tea": ("#EDBE8A", leaf("#C98A52", EAR_SHADE)),
    "strawberry_milk": ("#FFA3BB", place(strawberry(), scale=0.85)),
    "matcha_latte": ("#A9D977", leaf()),
    "lemonade": ("#FFE866", _citrus("#FFE866", GOLD)),
    "taro_milk": ("#C5AAF2", _taro()),
    "cocoa_milk": ("#B07A58", _chocolate()),
    "lime_fizz": ("#7FE3B0", _citrus("#BDEB7A", LEAF_SHADE)),
    "blue_soda": ("#84D0F7", _fizz()),
    "mango_juice": ("#FFB347", _mango()),
    "grape_juice": ("#B871CC", _grapes()),
}
