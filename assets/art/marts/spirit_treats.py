"""What the everyday mart sells for the companion spirits. Each function draws a shape in the flavour it is given."""
from art.marts.grocery import *
from art.marts.savoury import WOOD
from art.pen import *


def _cork(y, width):
    return shape(polygon([(-width, y - 28), (width, y - 28), (width - 5, y), (5 - width, y)], 0.2), WOOD, "#E2AC6C",
                 (-5, -3), dot(-6, y - 18, 2.5, EAR) + dot(7, y - 12, 2, EAR))


def star_jar(name, color):
    jar = symmetric("M0,-152 L44,-152 L44,-140 Q74,-132 74,-96 L74,-30 Q74,0 42,0 L0,0")
    glass = shape(jar, GLASS, GLASS_SHADE, (-7, -4), glow(0, -64, 80, 0.7, lighten(color, 0.3)))
    front = group(highlight("M-60,-70 Q-64,-112 -42,-124", 8, 0.9),
                  shape(box(-52, -160, 104, 16, 8), GLASS, GLASS_SHADE),
                  sparkle(52, -112, 10, GOLD), sparkle(-2, -14, 7, GOLD))
    candy = star(color, shade_of(color)) + face(0, 2, 0.62)
    stars = [place(candy, x, y, 1.06, turn, outline=4) for x, y, turn in ((-33, -40, -14), (34, -42, 16), (0, -96, 4))]
    cork = _cork(-158, 42)
    return Food(name, group(glass, stars, cork, front), one_by_one(stars, glass, front), (cork,),
                (glow(0, 0, 64) + place(candy, scale=1.3),))


def cloud_floss(name, color, streak):
    wisps = group(ellipse(44, -104, 60, 30, streak, 0.8, -24), brush("M-54,-150 Q-44,-174 -18,-170", 7, WHITE, 0.8),
                  brush("M22,-172 Q44,-172 52,-156", 5, WHITE, 0.7), face(0, -132, 1.15))
    cloud = shape(puff(ring(9, 70, 52, y=-136, turn=8), 0.58), color, shade_of(color, 0.5), inner=wisps)
    cone = shape(polygon([(-24, -100), (24, -100), (5, 0), (-5, 0)], 0.1), WHITE,
                 inner=group(line(f"M-30,{y} L30,{y - 22}", shade_of(streak), 8) for y in (-62, -36, -10)))
    bag = polygon([(-92, -208), (92, -208), (96, -92), (14, -62), (-14, -62), (-96, -92)], 0.3)
    cover = group(fill(bag, GLASS, 0.15), line(bag, weight=0.7), place(star(), 0, -62, 0.5, outline=3.5))
    stages = bite_by_bite(cloud, [[(48, -176, 46)], [(-46, -170, 52), (58, -122, 40), (4, -186, 44)]],
                          lighten(color, 0.6), cone,
                          crumb=color)
    return Food(name, group(cone, cloud, cover), stages, (cover,))


def dew_flask(name, color):
    flask = symmetric("M0,-160 L19,-160 L19,-128 C52,-118 70,-96 70,-64 C70,-24 44,0 18,0 L0,0")
    glitter = group(sparkle(x, y, size) for x, y, size in ((-36, -36, 9), (40, -74, 8), (24, -22, 6)))
    leaf = shape("M20,-134 C36,-166 66,-158 72,-146 C60,-122 36,-122 20,-134Z", LEAF, LEAF_SHADE, (-2, -4),
                 line("M24,-135 L58,-145", LEAF_SHADE, 3), weight=0.8)
    front = group(face(0, -60, 1.15), highlight("M-56,-66 Q-54,-98 -28,-111", 8, 0.9), leaf,
                  shape(box(-27, -166, 54, 13, 6), GLASS, weight=0.9), tube("M-19,-133 L19,-133", GOLD, 4, weight=0.7))
    cork = _cork(-162, 22)
    sipper = straw("M0,-162 L-3,-192 Q-5,-202 -15,-204 L-36,-208", shade_of(color))
    stages = [group(sipper, liquid(flask, color, level, glitter), front) for level in (-104, -74, -38, None)]
    return Food(name, group(cork, liquid(flask, color, -104, glitter), front), stages, (cork,))


def dango(name, colors):
    stick = tube("M0,-176 L0,-6", WOOD, 6)
    balls = [shape(oval(0, y, 38, 30), color, shade_of(color),
                   inner=highlight(f"M-28,{y - 4} Q-24,{y - 20} -8,{y - 22}", 6))
             + face(0, y + 2, 0.8) for y, color in zip((-66, -118, -170), colors)]
    veins = group(line(f"M0,{y} l-50,-36 M0,{y} l50,-36", LEAF_SHADE, 3.5) for y in (-16, -46))
    leaf = shape("M0,0 C-56,-10 -76,-70 -62,-122 Q-26,-104 0,-84 Q26,-104 62,-122 C76,-70 56,-10 0,0Z", LEAF,
                 LEAF_SHADE,
                 inner=veins + line("M0,-84 L0,0", LEAF_SHADE, 4))
    wrap = group(leaf, tube("M-52,-44 Q0,-30 52,-44", CREAM, 6, weight=0.7), place(star(), 0, -38, 0.48, outline=3.5))
    tilted = [place(stage, -10, 0, rotate=7) for stage in one_by_one(balls, stick)]
    return Food(name, group(stick, balls, wrap), tilted, (sparkle(30, -120, 16, GOLD), wrap))
