"""Fruit, sweets and ornaments that several dishes wear, each around its centre."""
from art.dishes.common import BUN, BUN_SHADE
from art.pen import *


def leaf():
    return shape("M0,0 C-2,-18 14,-30 32,-28 C34,-10 20,4 0,0Z", LEAF, LEAF_SHADE, (-2, -5),
                 brush("M4,-4 Q12,-14 24,-21", 2.6, LEAF_SHADE), weight=0.8)


def strawberry():
    seeds = group(ellipse(x, y, 1.6, 2.6, "#FFE9A8")
                  for x, y in ((2, -16), (-4, -2), (10, -3), (-14, 10), (2, 11), (15, 11)))
    return shape(symmetric("M0,-30 C14,-30 26,-4 25,8 C24,22 10,24 0,24"), RED, RED_SHADE, (-5, -4),
                 seeds + highlight("M-16,-2 Q-14,-14 -7,-21", 5))


def cherry():
    fruit = shape(symmetric("M0,-12 C14,-20 22,-4 16,7 C13,13 6,15 0,15"), RED, RED_SHADE, (-4, -4),
                  ellipse(-8, -4, 3.5, 5, WHITE, 0.9, 25))
    return line("M0,-12 Q2,-30 16,-38") + fruit


def dollop(color=WHITE):
    outline = ("M-24,4 C-30,-8 -18,-14 -12,-16 C-8,-24 2,-24 2,-34 C14,-28 18,-20 16,-14 C28,-10 30,2 22,8"
               " C10,14 -14,14 -24,4Z")
    fold = mix(color, "#D9A888", 0.5)
    folds = brush("M-12,-14 Q0,-8 14,-14", 3, fold) + brush("M-2,-6 Q-2,4 -8,10", 3, fold)
    return shape(outline, color, mix(color, "#E8C0A4", 0.4), (-4, -4), folds, weight=0.85)


def cube(color=GOLD):
    return shape(box(-13, -13, 26, 26, 7, 2), color, shade_of(color, 1), (-4, -5),
                 highlight("M-7,-2 Q-7,-7 -1,-7", 3.4), weight=0.8)


def blueberry():
    marks = ellipse(-5, -5, 3, 2.4, WHITE, 0.8) + place(fill(star_path(), "#4F4596"), 4, -1, 0.13)
    return shape(oval(0, 0, 13), "#8F86E0", "#6E62C4", (-3, -3), marks, weight=0.8)


def kiwi():
    seeds = group(dot(x, y, 1.1) for x, y in ring(10, 8.5))
    return shape(oval(0, 0, 16), LEAF_SHADE, inner=dot(0, 0, 12.5, "#BDE870") + dot(0, 0, 5, CREAM) + seeds, weight=0.8)


def mochi(color=ROSE):
    face = both_sides(dot(5.5, 0, 1.5) + ellipse(10, 4, 2.6, 1.6, PINK, 0.7)) + line("M-2,3 Q0,5.5 2,3", width=1.2)
    return shape(symmetric("M0,-14 C11,-14 17,-4 17,4 C17,12 8,13 0,13"), color, shade_of(color), (-3, -3),
                 face + highlight("M-11,-4 Q-9,-9 -4,-10", 2.6), weight=0.8)


def orange_slice():
    segments = group(fill(polygon([between((0, 0), between(a, b), 0.14), between(a, b, 0.08), between(a, b, 0.92)],
                                  0.25),
                          "#FFB23E") for a, b in zip(ring(8, 27), ring(8, 27, turn=45)))
    return shape(oval(0, 0, 32), "#FF9A3C", inner=dot(0, 0, 27, "#FFF0C8") + segments)


def bone_biscuit():
    half = "M0,-8 L18,-8 C20,-24 42,-22 38,-6 Q37,-2 34,0 Q37,2 38,6 C42,22 20,24 18,8 L0,8"
    holes = group(dot(x, -1, 1.7, BUN_SHADE) for x in (-10, 0, 10))
    return shape(symmetric(half), "#FBCB7E", BUN, (-2, -4), holes + highlight("M-34,-9 Q-32,-15 -26,-14", 3))


def striped_stick(color, stripe, length, width=14):
    """Stands on the origin."""
    stripes = group(line(f"M-12,{-y} l24,-11", stripe, width * 0.38) for y in range(4, length, 16))
    return shape(box(-width / 2, -length, width, length, 4), color, inner=stripes, weight=0.85)


def flame():
    return shape("M1,-13 C10,-3 9,9 0,9 C-9,9 -9,-1 1,-13Z", GOLD, "#FF9A3C", (-1, -2),
                 ellipse(0, 3, 2.6, 4, CREAM), weight=0.6)


def macaron(color):
    shell = shape(symmetric("M0,-15 C12,-15 19,-10 19,-4 Q19,-1 0,-1"), color, shade_of(color), (-3, -2),
                  highlight("M-13,-7 Q-10,-11 -3,-11", 2.6), weight=0.7)
    return shape(box(-16, -4, 32, 8, 4), CREAM, weight=0.7) + place(shell, 0, 1, (1, -0.85)) + place(shell, 0, -1)


def parasol():
    ribs = group(fill(polygon([(0, -62), (x, -20), (x + 18, -20)]), CREAM) for x in (-45, -9, 27))
    canopy = symmetric("M0,-62 Q28,-54 46,-30 Q36,-32 28,-25 Q18,-30 9,-23 Q4,-26 0,-26")
    return tube("M0,26 L0,-66", CREAM, 2.5, weight=0.7) + shape(canopy, PINK, inner=ribs, weight=0.85)


def crown():
    outline = symmetric("M0,-30 L16,-6 L36,-22 L30,20 Q16,26 0,26")
    jewels = group(shape(oval(x, y, 5), color, weight=0.5)
                   for x, y, color in ((-17, 11, SKY), (0, 13, PINK), (17, 11, MINT)))
    tips = group(shape(oval(x, y, 5.5), CREAM, weight=0.8) for x, y in ((-36, -24), (0, -32), (36, -24)))
    return shape(outline, GOLD, GOLD_SHADE, (-6, -4), jewels + highlight("M-29,-10 L-26,6", 4)) + tips


def paw_biscuit():
    return shape(puff(ring(12, 31), 0.62), "#FBCB7E", BUN, (-4, -4), place(paw_mark(COCOA), 0, 0, 0.85))
