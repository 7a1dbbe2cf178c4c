"""The straws, upright, each around the point where it passes the cup's rim."""
from art.pen import *
from art.tea.lids import daisy

_WIDTH = 30
_STRAIGHT = "M0,0 L0,-205"


def _straw(color, path=_STRAIGHT, stripe=None, charm=None, width=_WIDTH):
    """The part over the rim, and the part that shows through the drink."""
    stripes = stripe and within(line(path, WHITE, width),
                                group(line(f"M-120,{y + 50} l240,-100", stripe, 13) for y in range(-260, 60, 38)))
    gleam = transformed(line(path, WHITE, width / 6, 0.55), f"translate({-width / 4} 0)")
    sunk = fill(box(-width / 2, 0, width, 330, 6), gradient((color, 0.85), (color, 0.5), (color, 0)))
    return tube(path, color, width) + stripes + gleam + (charm and place(charm, 0, -158)), sunk


def _parasol():
    canopy = "M-74,14 Q-50,-36 0,-38 Q50,-36 74,14 Q50,2 26,18 Q0,4 -26,18 Q-50,2 -74,14Z"
    panel = fill("M0,-38 Q20,-16 26,22 L-26,22 Q-20,-16 0,-38Z", CREAM)
    return shape(canopy, RED, RED_SHADE, inner=panel)


def _bone():
    knobs = both_sides(dot(38, -13, 17, CREAM) + dot(38, 13, 17, CREAM))
    casing = both_sides(dot(38, -13, 22) + dot(38, 13, 22)) + rectangle(-38, -19, 76, 38)
    return place(casing + knobs + rectangle(-38, -14, 76, 28, CREAM) + brush("M-22,8 L30,8", 6, CREAM_SHADE),
                 rotate=-16)


STRAWS = {
    "mint_straw": _straw(MINT, stripe=WHITE),
    "berry_straw": _straw(PINK, charm=place(heart(RED, RED_SHADE), scale=1.25)),
    "bendy_straw": _straw(GOLD, "M0,0 L0,-150 Q0,-182 28,-194 L66,-210", stripe=RED),
    "curly_straw": _straw(SKY, "M0,0 L0,-110 C0,-190 84,-190 74,-146 C62,-104 -20,-130 -8,-225", width=20),
    "parasol_straw": _straw("#FFAE63", charm=_parasol()),
    "daisy_straw": _straw(LEAF, charm=place(daisy(), scale=1.2)),
    "star_straw": _straw(LILAC, stripe=WHITE, charm=place(star(), scale=1.4)),
    "bone_straw": _straw(EAR, stripe=FUR, charm=_bone()),
}
