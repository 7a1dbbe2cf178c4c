"""The sleeves, each around its own middle."""
from art.pen import *

_BAND = "M-184,-50 Q0,-18 184,-50 L175,36 Q0,72 -175,36Z"


def _band(color, pattern):
    light = rectangle(132, -60, 60, 130, SHADOW, 0.13) + highlight("M-160,-28 L-154,24", 10, 0.6)
    return shape(_BAND, color, inner=group(pattern, light))


def _arc(y, color, width, **options):
    return line(f"M-190,{y} Q0,{y + 34} 190,{y}", color, width, **options)


def _badge(color, emblem):
    return shape(oval(0, 10, 52), color, shade_of(color), (-4, -5), emblem)


def _along(drawing, spots):
    return group(place(drawing, x, 10 - x * x / 2000 + lift, rotate=-x / 12) for x, lift in spots)


def _kraft():
    stitches = group(_arc(y, CREAM, 3.5, dash="10 10") for y in (-37, 22))
    return _band("#DDA56C", stitches) + _badge(CREAM, place(paw_mark(EAR), 0, 10, 1.45))


def _candy():
    return _band(WHITE, group(line(f"M{x},70 l50,-130", PINK, 24) for x in range(-220, 200, 54)))


def _hearts():
    spots = ((x, 14 if index % 2 else -14) for index, x in enumerate(range(-150, 151, 50)))
    pattern = _along(place(fill(HEART_PATH, WHITE), scale=0.55), spots)
    return _band(ROSE, pattern) + place(heart(RED, RED_SHADE), 0, 10, 1.4)


def _picnic():
    checks = group([rectangle(x, -60, 24, 140, MINT, 0.55) for x in range(-180, 190, 48)],
                   [_arc(y, MINT, 22, opacity=0.55) for y in (-30, 16)])
    loop = shape("M0,10 C30,-42 82,-36 78,10 C82,56 30,60 0,10Z", PINK, PINK_SHADE,
                 inner=brush("M16,10 L46,6", 6, PINK_SHADE))
    return _band(WHITE, checks) + both_sides(loop) + shape(box(-17, -8, 34, 36, 12, 2), PINK, PINK_SHADE, (-3, -4))


def _night():
    stars = _along(fill(star_path(14, 7), GOLD), ((-140, 8), (-104, -18), (-70, 16), (72, -16), (108, 16), (146, -10)))
    moon = shape("M12,-34 C-50,-36 -56,52 8,54 Q34,54 44,32 C0,40 -14,-10 12,-34Z", GOLD, GOLD_SHADE)
    return _band("#6C62C0", stars) + moon


def _rainbow():
    stripes = group(_arc(-42 + 18 * index, color, 19) for index, color in enumerate((PINK, "#FFAE63", GOLD, MINT, SKY)))
    face = both_sides(dot(17, 10, 4.5) + blush(32, 20, 11, 7)) + line("M-7,18 Q0,26 7,18", weight=0.7)
    return _band(SKY, stripes) + shape(puff(ring(7, 54, 26, 0, 12), 0.56), WHITE, "#DDE6F2", inner=face)


SLEEVES = {
    "kraft_sleeve": _kraft(),
    "candy_sleeve": _candy(),
    "heart_sleeve": _hearts(),
    "picnic_sleeve": _picnic(),
    "night_sleeve": _night(),
    "rainbow_sleeve": _rainbow(),
}
