"""The sitting body and the forelegs. Clothes reuse these outlines, so they always fit."""
from art.pen import *

TORSO = symmetric("M0,-170 C50,-170 76,-156 94,-112 C106,-76 122,-44 122,-14 Q122,12 84,14 Q40,18 0,18")

# A foreleg's outline stays open at the shoulder, so the joint never shows.
LEG_EDGE = "M-36,72 C-42,90 -45,110 -46,128 C-50,154 -30,166 0,166 C30,166 50,154 47,124 C46,78 34,24 6,-12"
LEG = LEG_EDGE + " C-20,0 -30,40 -36,72Z"
ARM_EDGE = "M12,36 C74,48 128,24 137,-20 C142,-52 118,-70 94,-67 C70,-64 60,-48 50,-38 C38,-28 22,-28 0,-34"
ARM = ARM_EDGE + " Q-26,10 12,36Z"


def _spots(breed, *spots):
    return breed.body_spots and group(ellipse(x, y, size, size * 0.85, breed.body_spots) for x, y, size in spots)


def _pale(breed, path, offset):
    return shape(path, breed.light, CREAM_SHADE if breed.light == CREAM else "#EADCDC", offset, weight=0)


def body(breed):
    haunch = shape("M90,-66 C136,-76 168,-40 160,-4 Q156,12 130,12 L90,12Z", breed.coat, breed.shade, (4, -9),
                   _spots(breed, (140, -42, 10)))
    toes = brush("M158,20 Q162,12 158,5", 4, tip=0.6) + brush("M142,22 Q145,14 142,7", 4, tip=0.6)
    hind_paw = _pale(breed, oval(146, 5, 32, 18), (-2, -5)) + line(oval(146, 5, 32, 18)) + toes
    chest = _pale(breed, oval(0, -30, 66, 96), (0, 30)) + ellipse(0, -140, 130, 40, breed.shade)
    return both_sides(haunch + hind_paw) + shape(TORSO, breed.coat, breed.shade, (-10, -4), chest)


def leg(breed):
    """A foreleg that rests on the table, hanging from the shoulder."""
    sock = _pale(breed, "M-56,118 Q-36,102 -22,114 Q-4,98 12,112 Q32,100 56,116 L50,130 C52,154 30,168 0,168"
                        " C-30,168 -52,154 -56,118Z", (-5, -8))
    shading = brush("M6,-12 C34,24 46,78 47,124", 22, breed.shade, tip=0.8) + ellipse(-10, -2, 70, 38, breed.shade)
    inner = group(shading, _spots(breed, (12, 72, 10), (-14, 92, 6)), sock)
    toes = both_sides(brush("M15,165 Q18,154 15,143", tip=0.6))
    return shape(LEG, breed.coat, inner=inner, weight=0) + line(LEG_EDGE) + toes


def arm(breed):
    """A foreleg held up to show its pads, reaching out from the shoulder."""
    mitten = fill(puff([(34, -94), (154, -94), (138, 26), (106, 18), (80, 4), (62, -18), (46, -46)], 0.75), breed.light)
    inner = group(brush("M12,36 C74,48 128,24 137,-20", 22, breed.shade), _spots(breed, (40, 4, 9)), mitten,
                  place(paw_mark("#FF9FAE"), 96, -29, 1.1, 16))
    return shape(ARM, breed.coat, inner=inner, weight=0) + line(ARM_EDGE)
