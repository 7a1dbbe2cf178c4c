"""The balloons, the confetti and the seal of a spirit's certificate."""
from art.pen import *

BALLOON_COLORS = {"pink": PINK, "mint": MINT, "gold": GOLD, "sky": SKY, "lilac": LILAC}


def balloon(color):
    """From the end of its string."""
    skin = shape(symmetric("M0,-262 C66,-262 66,-166 0,-142"), color, shade_of(color), (-7, -6),
                 highlight("M-34,-206 Q-34,-238 -10,-246", 9))
    knot = shape(polygon([(0, -148), (10, -130), (-10, -130)], 0.25), color, weight=0.8)
    return line("M0,-132 C-16,-92 14,-52 0,0", WHITE, 3.5) + knot + skin


def seal():
    tail = shape("M-4,10 L22,4 L40,66 L22,58 L12,74Z", PINK, PINK_SHADE, (-3, -2), weight=0.8)
    rosette = shape(puff(ring(12, 38), 0.55), GOLD, GOLD_SHADE, (-3, -4), weight=0.8)
    stamp = line(oval(0, 0, 28), GOLD_SHADE, 3) + place(paw_mark(GOLD_SHADE), 0, -1, 0.8)
    return both_sides(tail) + rosette + stamp


def add_to(sheet):
    for name, color in BALLOON_COLORS.items():
        sheet.add(f"certificate/balloon_{name}", balloon(color), density=1)
    sheet.add("certificate/confetti", fill("M-11,-7 Q0,-2 11,-7 L11,5 Q0,10 -11,5Z", WHITE))
    sheet.add("certificate/seal", seal())
