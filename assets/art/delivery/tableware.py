"""What the delivered dishes are served on and eaten with.

A dish stands on y = 0, at most 210 wide and 185 tall. A portion is drawn around the spot that the dog bites next.
"""
from typing import NamedTuple

from art.marts.grocery import liquid, straw
from art.pen import *

CHINA, CHINA_SHADE = "#FFFFFF", "#E6E2F5"
STEEL, STEEL_SHADE = "#E9EEF7", "#BFC8DE"
WOOD, WOOD_SHADE = "#F3C98F", "#DBA166"
CRUST, CRUST_SHADE = "#F7B45A", "#E08C3E"
YOLK, YOLK_SHADE = "#FFDF6B", "#F7B93E"
TOASTED = "#C9743A"


class Dish(NamedTuple):
    """`stages` go from whole to finished. `portions` are what the player carries, if not the dish itself."""
    name: str
    stages: list
    portions: tuple = ()


def sprite_name(dish, part):
    """The parts are the stages 1, 2... and "portion1", "portion2"..."""
    return f"delivery/{dish.name}/{part}"


def plate(band):
    return group(shape(oval(0, -28, 102, 33), CHINA, CHINA_SHADE, (-2, -7)), line(oval(0, -31, 86, 23), band, 4))


def smear(x, y, color):
    """What sauce leaves on an empty plate."""
    return group(brush(f"M{x - 36},{y} Q{x - 8},{y + 10} {x + 22},{y - 2}", 10, color, 0.85),
                 ellipse(x + 38, y - 6, 6, 3.5, color, 0.85), ellipse(x - 6, y - 11, 8, 3.5, color, 0.85))


def herb(x, y, turn=0, size=1):
    leaf = shape("M0,0 C-13,-8 -11,-24 0,-32 C11,-24 13,-8 0,0Z", LEAF, LEAF_SHADE, (-4, 0),
                 brush("M0,-4 L0,-22", 2.5, LEAF_SHADE))
    return place(leaf, x, y, size, turn, outline=3.5)


def sprig(x, y, size=0.8):
    return herb(x, y, -42, size) + herb(x, y, 34, size * 1.1)


def specks(color, spots, radius=2.4):
    return group(ellipse(x, y, radius * 1.3, radius, color, rotate=x * 7) for x, y in spots)


def citrus(x, y, radius, color, turn=0):
    spokes = (line(f"M0,0 L{across:.1f},{down:.1f}", CREAM, 2.6) for across, down in ring(8, 22))
    wheel = shape(oval(0, 0, 28), color, inner=dot(0, 0, 22, CREAM) + dot(0, 0, 19, lighten(color, 0.15)) + spokes)
    return place(wheel, x, y, radius / 28, turn, outline=4)


def strand(path, color, width=7):
    """A noodle, edged in its own shade."""
    return line(path, darken(shade_of(color), 0.2), width + 4) + line(path, color, width)


def on_fork(morsel):
    tines = group(tube(f"M{x},12 L{x},44", STEEL, 4, weight=0.7) for x in (-11, 0, 11))
    neck = shape("M-16,40 L16,40 Q16,60 5,64 L5,84 L-5,84 L-5,64 Q-16,60 -16,40Z", STEEL, STEEL_SHADE, (-3, 0),
                 weight=0.8)
    return place(tines + neck + _handle(MINT), rotate=-38) + morsel


def on_spoon(morsel):
    bowl = shape(oval(0, 12, 38, 24), STEEL, STEEL_SHADE, (-2, -6))
    return place(tube("M0,30 L0,84", STEEL, 9, weight=0.8) + _handle(PINK), rotate=-58) + bowl + morsel


def in_chopsticks(morsel):
    return group(tube("M-22,-16 L128,-66", RED, 6, weight=0.8), morsel, tube("M-26,-4 L134,-36", RED, 6, weight=0.8),
                 line("M112,-31.6 L132,-35.6", GOLD, 6), line("M108,-59.3 L126,-65.3", GOLD, 6))


def _handle(color):
    return shape(box(-9, 78, 18, 58, 9), color, shade_of(color), (-4, 0), highlight("M-3,88 L-3,108", 3), weight=0.8)


def ice(x, y, turn):
    cube = shape(box(-15, -15, 30, 30, 8, 2), lighten(SKY, 0.85), ink=WHITE, weight=0.6)
    return place(cube + highlight("M-8,2 Q-8,-8 2,-8", 3, 1), x, y, rotate=turn, opacity=0.7)


def seen_through(vessel, path, color):
    """The part of a straw that is inside the glass."""
    return clip(vessel, faded(straw(path, color), 0.3))


def sinking(vessel, color, surfaces, inner=None, floating=None):
    """A glass at each of those levels, then empty. What is `floating` is drawn from the surface."""
    filled = [liquid(vessel, color, surface, group(inner, floating and place(floating, 0, surface)))
              for surface in surfaces]
    return filled + [liquid(vessel, color, None)]
