"""The pale goods and plants that fill the everyday mart's scenery, each standing on y = 0."""
import random

from art.pen import *

PASTELS = ("#FFC2CE", "#FFE39A", "#B5E8D2", "#BFE0F8", "#D9C8F7", "#FFCFA8")
TIMBER, TIMBER_LINE = "#F6CFA0", "#D9A06E"


def soft(path, color, inner=None, offset=(-4, -4)):
    """A shape of the scenery: a tinted line in place of the ink."""
    return shape(path, color, shade_of(color, 0.35), offset, inner, weight=0.7, ink=darken(shade_of(color), 0.12))


def tin(color):
    return soft(box(-21, -54, 42, 54, 7), color, rectangle(-24, -40, 48, 24, CREAM) + dot(0, -28, 7, shade_of(color)))


def carton(color):
    return soft(box(-25, -84, 50, 84, 5, 1), color, dot(0, -48, 17, CREAM) + place(paw_mark(shade_of(color)), 0, -48,
                                                                                   0.5))


def jar(color):
    sweets = group(dot(x, y, 7, color) for x, y in ((-12, -10), (3, -9), (15, -14), (-5, -23), (9, -28), (-14, -33)))
    return soft(box(-24, -56, 48, 56, 13), "#F8FCFF", sweets) + soft(box(-20, -66, 40, 13, 5), color)


def bottle(color):
    body = symmetric("M0,-88 L8,-88 L8,-68 Q19,-60 19,-46 L19,-7 Q19,0 12,0 L0,0")
    return soft(body, color, rectangle(-20, -40, 40, 22, CREAM) + rectangle(-10, -90, 20, 12, CREAM))


def plant(color):
    leaf = soft("M0,0 C-20,-22 -14,-54 0,-72 C14,-54 20,-22 0,0Z", "#A8DDA8", line("M0,-6 L0,-52", "#7FC48F", 3))
    pot = soft(polygon([(-26, -36), (26, -36), (19, 0), (-19, 0)], 0.15), color) + soft(box(-31, -46, 62, 14, 6), color)
    return group([place(leaf, 0, -36, rotate=turn) for turn in (-56, 56, -28, 28, 0)], pot)


def row_of_goods(left, right, y, seed, scale=1):
    """Things in pairs, as a shop stacks them."""
    chance = random.Random(seed)
    count = round((right - left) / (56 * scale))
    things = []
    for index in range(count):
        if index % 2 == 0:
            thing = chance.choice((tin, carton, jar, bottle))(chance.choice(PASTELS))
        things.append(place(thing, left + (right - left) * (index + 0.5) / count, y, scale))
    return group(things)


def wall_shelf(half, y, seed):
    bracket = soft(polygon([(half - 44, y), (half - 28, y), (half - 28, y + 40)], 0.2), TIMBER)
    return group(both_sides(bracket), row_of_goods(-half + 8, half - 8, y, seed),
                 soft(box(-half, y, 2 * half, 15, 7), TIMBER))


def awning(half, top, height, color, stripes):
    """A striped roof with a scalloped edge, wider at its foot."""
    strips = []
    for index in range(stripes):
        left, right = (half * (2 * edge / stripes - 1) for edge in (index, index + 1))
        foot = top + height
        strips.append(shape(f"M{left * 0.9},{top} L{right * 0.9},{top} L{right},{foot - 14} C{right},{foot + 22}"
                            f" {left},{foot + 22} {left},{foot - 14}Z", CREAM if index % 2 else color,
                            CREAM_SHADE if index % 2 else shade_of(color), (0, -9), weight=0.7, ink=darken(color, 0.3)))
    return group(strips)
