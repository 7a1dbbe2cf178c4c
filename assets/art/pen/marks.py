"""The small emblems that turn up everywhere, each around its centre."""
from .drawing import both_sides
from .palette import GOLD, GOLD_SHADE, PINK, PINK_SHADE, WHITE
from .paths import between, ring, symmetric
from .shapes import ellipse, fill, highlight, shape

HEART_PATH = symmetric("M0,-13 C7,-28 29,-25 29,-6 C29,9 12,19 3,25 Q1.5,26 0,26")


def star_path(radius=36, waist=19, points=5):
    """A star with blunt tips."""
    valleys = ring(points, waist, turn=180 / points)
    arms = []
    for index, tip in enumerate(ring(points, radius)):
        corners = (between(tip, valleys[index - 1], 0.38), tip, between(tip, valleys[index], 0.38), valleys[index])
        arms.append("{} Q{} {} L{}".format(*(f"{x:.2f},{y:.2f}" for x, y in corners)))
    return "M" + " L".join(arms) + "Z"


def heart(color=PINK, shade=PINK_SHADE):
    return shape(HEART_PATH, color, shade, (-3, -5), ellipse(-15, -10, 6, 4, WHITE, 0.85, -40))


def star(color=GOLD, shade=GOLD_SHADE):
    return shape(star_path(), color, shade, (-3, -5), highlight("M-20,-6 Q-9,-8 -5,-19", 4))


def paw_mark(color=None):
    pad = fill(symmetric("M0,-3 C8,-3 10,3 14,7 C20,14 14,22 7,20 Q3,18.5 0,18.5"), color)
    return pad + both_sides(ellipse(7.5, -14, 5.6, 7.6, color, rotate=12) + ellipse(19, -3, 5, 6.8, color, rotate=30))


def sparkle(x, y, radius, color=WHITE, opacity=1):
    pinch = radius * 0.16
    wing = radius * 0.8
    return fill(f"M{x},{y - radius} Q{x + pinch},{y - pinch} {x + wing},{y} Q{x + pinch},{y + pinch} {x},{y + radius}"
                f" Q{x - pinch},{y + pinch} {x - wing},{y} Q{x - pinch},{y - pinch} {x},{y - radius}Z", color, opacity)
