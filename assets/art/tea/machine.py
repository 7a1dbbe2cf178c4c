"""The pouring machine, a puppy that hangs from the ceiling. Its body is drawn around the tip of its spout."""
from art.pen import *

_STEEL, _STEEL_SHADE = "#EEF2F8", "#C3CEDF"
_GAUGE = box(-19, -38, 38, 76, 18)
GAUGE_AT = (122, -116)


def body():
    spout = shape("M-40,-50 L40,-50 L26,-6 Q0,4 -26,-6Z", _STEEL, _STEEL_SHADE, (-9, 0),
                  highlight("M-22,-36 L-16,-14", 5))
    muzzle = ellipse(0, -72, 62, 44, CREAM) + ellipse(0, -140, 19, 70, CREAM)
    mouth = shape("M-14,-78 Q0,-42 14,-78Z", PINK, weight=0.7) + both_sides(line("M0,-92 Q4,-70 26,-80", weight=0.9))
    face = muzzle + mouth + ellipse(0, -98, 16, 11) + ellipse(-5, -102, 5, 3, WHITE, 0.8)
    face += both_sides(blush(76, -82, 24, 14))
    shell = shape(box(-166, -192, 332, 152, 52, 12), MINT, MINT_SHADE, (-10, -12),
                  face + highlight("M-146,-160 Q-132,-182 -92,-186", 8))
    gauges = both_sides(place(fill(_GAUGE, WHITE), *GAUGE_AT))
    return spout + shell + gauges


def gauges():
    """White, for the game to tint."""
    return both_sides(place(clip(_GAUGE, rectangle(-20, -20, 40, 60, WHITE)), *GAUGE_AT))


def gauge_glass():
    marks = group(line(f"M6,{y} h11", weight=0.5) for y in (-14, 0, 14))
    return both_sides(place(line(_GAUGE, weight=0.9) + marks + highlight("M-9,-22 L-9,16", 5), *GAUGE_AT))


def eyes(happy):
    if happy:
        return both_sides(brush("M42,-118 Q58,-142 74,-118", 8))
    return group(ellipse(x, -124, 13, 15) + dot(x - 4, -130, 5, WHITE) + dot(x + 5, -118, 2.5, WHITE)
                 for x in (-58, 58))


def ear():
    """The right one, around its hinge."""
    flap = shape("M-14,-14 C30,-34 78,10 76,70 C74,112 30,116 18,76 Q8,30 -14,-14Z", PINK, PINK_SHADE,
                 inner=highlight("M22,-4 Q48,12 56,44", 7))
    return flap + shape(oval(0, -4, 13), GOLD, GOLD_SHADE, (-2, -3), weight=0.8)


def pipe():
    """Long enough for the tallest screen."""
    collar = shape(box(-46, -216, 92, 34, 10, 2), GOLD, GOLD_SHADE)
    return shape(box(-28, -700, 56, 510), _STEEL, _STEEL_SHADE, (-13, 0), line("M-14,-690 V-230", WHITE, 7)) + collar


def stream():
    """White, for the game to tint. It hangs from its top."""
    flow = ("M-17,0 C-19,120 -12,220 -15,330 C-17,420 -13,500 -14,540 Q0,556 14,540"
            " C15,440 18,380 14,280 C12,180 19,90 17,0Z")
    return shape(flow, WHITE, "#E4D6D8", (-7, 0), weight=0.7, ink="#A08484")


def splash():
    """White, for the game to tint."""
    drop = shape("M0,-15 C12,0 10,11 0,11 C-10,11 -12,0 0,-15Z", WHITE, weight=0.6, ink="#A08484")
    return line(oval(0, 0, 50, 9), WHITE, 5) + both_sides(place(drop, 44, -30, 1, 210) + place(drop, 72, -14, 0.7, 240))
