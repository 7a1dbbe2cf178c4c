"""The viewers' avatars: eight animals, each around its centre."""
from art.pen import *

FRAME = (-48, -48, 96, 96)
HEAD = oval(0, 9, 34, 29, 0.6)


def _eyes(color=INK):
    return both_sides(ellipse(14, 8, 4.2, 5, color) + dot(13, 6, 1.5, WHITE) + blush(23, 19, 9, 6, 0.9))


def _snout(color=INK):
    return ellipse(0, 15, 3.8, 2.8, color) + line("M-7,21 Q-3,25 0,18 Q3,25 7,21", width=2.2)


def _head(color, *markings):
    return shape(HEAD, color, shade_of(color), (-3, -4), group(markings))


def _round_ears(color, inside, radius=11):
    return both_sides(shape(oval(24, -16, radius), color, inner=dot(24, -16, radius / 2, inside)))


def _pointed_ears(color, inside):
    return both_sides(shape(polygon([(6, -16), (32, -38), (33, 2)], 0.15), color,
                            inner=fill(polygon([(17, -14), (28, -25), (28, -6)]), inside)))


def bunny():
    ears = both_sides(place(shape(oval(0, 0, 9, 19), ROSE, inner=ellipse(0, 0, 3.5, 11, PINK)), 15, -25, rotate=10))
    return ears + _head(ROSE, _eyes(), _snout(PINK_SHADE))


def cat():
    stripes = line("M0,-20 V-9 M-9,-19 V-12 M9,-19 V-12", SKY_SHADE, 4)
    return _pointed_ears(SKY, ROSE) + _head(SKY, stripes, _eyes(), _snout())


def bear():
    return _round_ears(FUR_SHADE, CREAM) + _head(FUR_SHADE, ellipse(0, 20, 12, 10, CREAM), _eyes(), _snout())


def panda():
    patches = both_sides(ellipse(15, 8, 9, 11, "#7A5A5C", rotate=-25) + dot(14, 8, 5.4, WHITE))
    return _round_ears("#7A5A5C", "#7A5A5C") + _head(WHITE, patches, _eyes(), _snout())


def frog():
    eyes = both_sides(shape(oval(18, -16, 13), LEAF, inner=dot(18, -17, 8, WHITE) + dot(17, -16, 4.5, INK)))
    smile = brush("M-16,12 Q0,27 16,12", 4) + both_sides(blush(24, 15, 9, 6, 0.9))
    return _head(LEAF, ellipse(0, 36, 28, 14, "#E6F8C8"), smile) + eyes


def chick():
    tuft = shape("M-8,-16 Q-16,-32 -4,-28 Q2,-42 6,-28 Q18,-30 8,-16Z", GOLD)
    beak = shape(polygon([(-9, 17), (0, 10), (9, 17), (0, 25)], 0.2), "#FF9A4D", weight=0.6)
    return tuft + _head(GOLD, _eyes()) + beak


def fox():
    cheeks = both_sides(fill("M0,16 Q14,12 40,6 V44 H0Z", CREAM))
    return _pointed_ears("#FF9A5C", CREAM) + _head("#FF9A5C", cheeks, _eyes(), _snout())


def koala():
    nose = ellipse(0, 16, 6.5, 9, INK) + dot(-2, 12, 2, WHITE, 0.6)
    return _round_ears(LILAC, "#F0E6FF", 16) + _head(LILAC, _eyes(), nose)


def sprites(sheet):
    for index, animal in enumerate((bunny, cat, bear, panda, frog, chick, fox, koala)):
        sheet.add(f"viewer/{index}", inked(animal(), 4), frame=FRAME, density=2)
