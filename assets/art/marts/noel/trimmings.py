"""The small festive things that the Christmas mart puts on everything: holly, bows, snow, bells and wrappings."""
import random

from art.marts.grocery import GLASS, GLASS_SHADE
from art.pen import *

PINE, PINE_SHADE = "#4DBB82", "#2F9570"
GINGER, GINGER_SHADE = "#E3A05C", "#C47C42"
SNOW, SNOW_SHADE = "#FFFFFF", "#DCE4FA"
CANDY_COLORS = (RED, GOLD, MINT, PINK, SKY, LILAC)


def ball(x, y, radius, color, weight=0.7):
    """A glossy berry, gumdrop or bauble."""
    gleam = ellipse(x - radius * 0.35, y - radius * 0.38, radius * 0.3, radius * 0.2, WHITE, 0.85, -40)
    return shape(oval(x, y, radius), color, shade_of(color), (-radius * 0.2, -radius * 0.25), gleam, weight=weight)


def holly(x=0, y=0, scale=1, rotate=0):
    blade = "M0,0 Q6,-6 6,-15 Q15,-10 22,-19 Q28,-10 41,-12 Q35,-3 36,7 Q27,4 20,12 Q12,3 0,0Z"
    leaf = shape(blade, PINE, PINE_SHADE, (-2, -4), line("M6,-1 L30,-6", lighten(PINE, 0.5), 2.5), weight=0.75)
    berries = (ball(left, top, 7.5, RED) for left, top in ((0, -9), (-7, 2), (7, 2)))
    return place(group(both_sides(leaf), berries), x, y, scale, rotate)


def bow(x=0, y=0, scale=1, color=RED, rotate=0):
    shade = shade_of(color, 1)
    tail = shape("M2,2 Q10,20 12,36 L21,28 L32,31 Q24,12 10,-2Z", shade, weight=0.8)
    loop = shape("M3,-2 C14,-24 42,-28 42,-6 C42,16 16,12 3,4Z", color, shade, (-2, -5),
                 brush("M10,0 Q18,-6 26,-5", 5, shade), weight=0.8)
    knot = shape(box(-9, -9, 18, 19, 7), color, shade, (-2, -3), weight=0.8)
    return place(group(both_sides(tail + loop), knot, highlight("M-35,-8 Q-34,-17 -24,-16", 4)), x, y, scale, rotate)


def bell(color=GOLD):
    """It hangs from its origin."""
    body = symmetric("M0,0 C16,0 19,14 20,26 Q21,35 28,40 Q30,47 22,47 L0,48")
    inner = highlight("M-12,26 Q-12,13 -6,8", 5) + line("M-26,37 Q0,42 26,37", shade_of(color, 1), 3)
    return ball(0, 50, 7, shade_of(color, 1)) + shape(body, color, shade_of(color), (-5, -3), inner, weight=0.85)


def snowflake(x, y, radius, color=WHITE, width=3, opacity=1):
    arm = f"M0,0 L0,{-radius} M{-radius * 0.26},{-radius * 0.8} L0,{-radius * 0.55} L{radius * 0.26},{-radius * 0.8}"
    return faded(group(place(line(arm, color, width), x, y, rotate=turn) for turn in range(0, 360, 60)), opacity)


def drips(left, right, y, count, depth):
    """Path text that goes on from (right, y) to (left, y) in rounded drips."""
    step = (right - left) / count
    path = ""
    for index in range(count):
        x = right - step * index
        low = y + depth * (1, 0.55, 1.25, 0.7)[index % 4]
        path += (f" C{x - step * 0.3},{y} {x - step * 0.1},{low} {x - step * 0.5},{low}"
                 f" C{x - step * 0.9},{low} {x - step * 0.7},{y} {x - step},{y}")
    return path


def icing(left, right, y, count, depth, color=WHITE, shade=CREAM_SHADE):
    """Everything above a dripping edge, to be clipped into a cake."""
    path = f"M{left},-600 L{right},-600 L{right},{y}{drips(left, right, y, count, depth)}Z"
    return shape(path, color, shade, (-4, -5), weight=0.7)


def mound(points, flatness=0.7):
    """The path of a heap that is puffy along the points, from left to right, and flat underneath."""
    return puff(points, flatness).rsplit(" A", 1)[0] + "Z"


def scatter(seed, left, top, width, height, count):
    """Points spread evenly across and at random down."""
    chance = random.Random(seed)
    return [(left + width * (index + 0.5) / count, top + height * chance.random()) for index in range(count)]


def sprinkles(left, top, width, height, count):
    spots = enumerate(scatter(count, left, top, width, height, count))
    return group(ellipse(x, y, 5, 2.3, CANDY_COLORS[index % 6], rotate=index * 67) for index, (x, y) in spots)


def stripes(color, width=13, spacing=34, slant=-35):
    """Slanted bands all over, to be clipped into something."""
    return place(group(rectangle(-400, y, 800, width, color) for y in range(-400, 400, spacing)), rotate=slant)


def plate(radius=96, rim=RED):
    depth = radius * 0.2
    edge = line(oval(0, -depth - 1, radius * 0.86, depth * 0.72), rim, 3.5)
    return shape(oval(0, -depth, radius, depth), WHITE, "#E9DDF0", (0, -5), edge)


def cellophane(width, height, ribbon):
    """The two scraps of a clear bag: its bow and the bag itself."""
    half = width / 2
    neck = -height + 26
    bag = symmetric(f"M0,{neck} L12,{neck} C{half},{neck + 4} {half + 4},{neck + 50} {half},-22 Q{half},2 {half - 22},2"
                    " L0,3")
    tuft = polygon([(-10, neck), (-32, -height + 3), (-13, -height + 7), (0, -height), (13, -height + 7),
                    (32, -height + 3), (10, neck)], 0.15)
    gleam = highlight(f"M{-half + 24},{neck + 36} Q{-half + 8},{neck + 64} {-half + 11},{neck + 104}", 8, 0.9)
    flakes = snowflake(half - 20, -30, 9, width=2.4) + snowflake(half - 24, neck + 52, 7, width=2.2)
    return (shape(tuft, GLASS, GLASS_SHADE, weight=0.7) + bow(0, neck, 0.72, ribbon),
            group(fill(bag, "#EAF8FF", 0.14), gleam, flakes, line(bag, weight=0.7)))


def cloche(width, height, ribbon):
    """The one scrap of a glass dome that stands on a plate."""
    half = width / 2
    dome = symmetric(f"M0,{-height} C{half * 0.8},{-height} {half},{-height * 0.7} {half},-24 Q{half * 0.7},-8 0,-8")
    gleam = highlight(f"M{-half + 13},{-height * 0.45} Q{-half + 16},{-height * 0.8} {-half * 0.4},{-height + 17}", 8,
                      0.9)
    return (group(fill(dome, "#EAF8FF", 0.14), gleam, line(dome, weight=0.75),
                  bow(0, -height - 2, width / 230, ribbon)),)


def window_box(width, height, color, ribbon):
    """The two scraps of a gift box with a window: its lid and its front."""
    half = width / 2
    window = box(-half + 13, -height + 30, width - 26, height - 52, 18)
    dots = group(dot(x, -11, 3, WHITE) for x in range(round(-half) + 16, round(half) - 8, 18))
    front = cut(shape(box(-half, -height + 8, width, height - 8, 10), color, shade_of(color), inner=dots), [window])
    glass = fill(window, "#EAF8FF", 0.14) + highlight(f"M{-half + 24},{-height + 72} L{-half + 46},{-height + 42}", 7)
    lid = shape(box(-half - 6, -height - 6, width + 12, 28, 9, 3), lighten(color, 0.2), shade_of(color), (-3, -5),
                rectangle(-11, -height - 10, 22, 40, ribbon))
    return lid + bow(0, -height - 12, 0.8, ribbon), glass + front


def wrapped(food, scraps):
    """The package: the food under its scraps."""
    return group(food, reversed(scraps))
