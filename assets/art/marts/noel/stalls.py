"""The wooden stalls of the Christmas mart. Their origin is on the camera's height."""
from art.marts.noel.street import WARM_LIGHT
from art.marts.noel.trimmings import *

_HALF = 286
_WOOD, _WOOD_SHADE = "#E6AE7E", "#CF9166"
_WOOD_LINE = "#9C6650"
_COUNTER = 130


def _board(y):
    return group(rectangle(-_HALF, y + 14, 2 * _HALF, 16, SHADOW, 0.12),
                 shape(box(-_HALF, y - 8, 2 * _HALF, 24, 6), lighten(_WOOD, 0.3), _WOOD, (0, -8)))


def _garland(y):
    swags = [points_along(f"M{x},{y} Q{x + 95},{y + 44} {x + 190},{y}", 10) for x in (-285, -95, 95)]
    tufts = [point for swag in swags for point in swag]
    return group((dot(x, top, 15, PINE_SHADE) for x, top in tufts), (dot(x - 2, top - 3, 11, PINE) for x, top in tufts),
                 (ball(x, top, 6, (RED, GOLD)[index % 2], 0) for index, (x, top) in enumerate(tufts[2::3])))


def _roof(color):
    scallops = group(shape(f"M{x},-430 h62 v34 a31,24 0 0 1 -62,0Z", color if index % 2 else CREAM)
                     for index, x in enumerate(range(-310, 310, 62)))
    slope = "M-322,-420 L-262,-512 L262,-512 L322,-420Z"
    shingles = group(line(f"M{-330 + row % 2 * 22},{-476 + row * 24}" + " q22,24 44,0" * 15, shade_of(color, 1), 4)
                     for row in range(3))
    snow = f"M-284,-494 Q-290,-530 -244,-532 Q0,-548 244,-532 Q290,-530 284,-494{drips(-284, 284, -494, 9, 18)}Z"
    sign = shape(box(-186, -500, 372, 78, 26, 5), darken(color, 0.12), shade_of(color, 1),
                 inner=line(box(-176, -491, 352, 60, 20, 5), CREAM, 3, dash="2 9"))
    return group(scallops, shape(slope, color, inner=shingles), shape(snow, SNOW, SNOW_SHADE, ink="#A9A6DC"), sign,
                 both_sides(holly(186, -486, 0.95, 30)))


def stall(color, wall, boards, dressing=None):
    """`boards` are the heights that foods stand at, besides the counter's."""
    planks = group(line(f"M{x},-420 V300", shade_of(wall, 0.45), 3) for x in range(-228, 229, 57))
    room = shape(box(-_HALF, -420, 2 * _HALF, 560), wall, inner=group(
        planks, glow(0, -130, 330, 0.85), rectangle(-_HALF, -420, 2 * _HALF, 66, SHADOW, 0.13), dressing))
    slats = group(line(f"M{x},140 V300", shade_of(color, 1), 4) for x in range(-240, 241, 60))
    counter = shape(box(-_HALF - 6, _COUNTER, 2 * _HALF + 12, 166, 10), color, shade_of(color), (0, -14), slats)
    posts = both_sides(shape(box(_HALF - 12, -420, 26, 556, 6), WHITE,
                             inner=place(stripes(color, 17, 40), _HALF, -140)))
    drift = shape(mound([(x, 294 + (x / 84) ** 2) for x in range(-320, 321, 64)], 0.8), SNOW, weight=0)
    top = shape(box(-_HALF - 22, _COUNTER - 8, 2 * _HALF + 44, 28, 10), lighten(_WOOD, 0.3), _WOOD_SHADE, (0, -8))
    whole = group(room, (_board(y) for y in boards), posts, counter, _garland(_COUNTER + 20), top, _roof(color))
    return group(shadow(0, 306, 350, 26, 0.14), inked(whole, 4, _WOOD_LINE), drift)


def _mobile():
    """Stars and snowflakes on threads."""
    hung = ((-228, -300), (-214, -176), (-140, -250), (140, -290), (170, -178), (228, -262))
    return group(line(f"M{x},-420 V{y}", WHITE, 3) + glow(x, y, 62, 0.9, WARM_LIGHT)
                 + (place(star(), x, y, 0.85, x / 9) if index % 2 else snowflake(x, y, 34, SKY_SHADE, 6))
                 for index, (x, y) in enumerate(hung))


STALLS = {
    "giant": stall("#5CC08F", "#FFEFCB", [-130]),
    "normal": stall("#F4736C", "#FFE8CF", [-230, -50]),
    "spirit": stall("#A992EC", "#E3E4FF", [-110], _mobile()),
}
