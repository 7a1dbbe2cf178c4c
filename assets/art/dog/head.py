"""The head without its features, around its middle."""
from art.dog import joints
from art.pen import *

HEAD_SHAPES = ("rest", "gaping", "stuffed")
FLUSHES = {"hot": "#FF6F61", "sour": "#C4E560", "cold": "#7CC4FA", "shy": "#FF9DB5"}

_SKULL = "M0,-140 C92,-141 154,-104 170,-30 "
_STUFFED_CHEEKS = "Q172,-18 176,-6 C222,16 226,96 172,128 C140,146 100,146 72,139 Q38,147 0,147"


def head_path(breed, kind="rest"):
    if kind == "stuffed":
        return symmetric(_SKULL + _STUFFED_CHEEKS)
    chin = 174 if kind == "gaping" else 142
    return symmetric(_SKULL + breed.cheeks.format(chin=chin, jaw=chin - 13))


def head(breed, kind="rest"):
    path = head_path(breed, kind)
    coat = fill(path, breed.coat) + breed.marking(breed)
    shaded = recolor(coat, lambda color: {breed.coat: breed.shade, CREAM: CREAM_SHADE}.get(color, shade_of(color, 0.5)))
    ear_shadow = not breed.upright_ears and both_sides(
        place(silhouette(breed.draw_ear(breed), breed.shade), joints.EAR_ROOT[0] - 6, joints.EAR_ROOT[1] + 10,
              rotate=-4, opacity=0.8))
    lit = transformed(clip(path, transformed(coat + ear_shadow, "translate(9 14)")), "translate(-9 -14)")
    return shape(path, breed.shade, inner=shaded + lit + highlight("M-72,-104 Q-58,-116 -36,-119", 10, 0.6))


def flush(color):
    """A colour that rises over the forehead. It fits every breed, since they share the top of the skull."""
    forehead = symmetric("M0,-137.5 C90,-138.5 152,-102 167.5,-29 L173,10 L0,10")
    return fill(forehead, gradient((color, 0.6), (color, 0.9), (color, 0.55), (color, 0)))
