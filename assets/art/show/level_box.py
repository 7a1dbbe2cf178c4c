"""The gift box of a level-up, the medal that springs from it, and its confetti."""
from art.pen import *

LEVELS = range(1, 13)
CONFETTI = (PINK, GOLD, MINT, SKY, LILAC, WHITE)


def _band(left, top, width, height):
    return shape(box(left, top, width, height), GOLD, GOLD_SHADE, (-7, 0), weight=0.8)


def body():
    paws = (place(paw_mark(ROSE), x, y, 0.8, turn)
            for x, y, turn in ((-82, -112, -20), (-64, -44, 15), (76, -104, 20), (84, -40, -12)))
    wrapping = group(paws, _band(-25, -200, 50, 220), rectangle(-140, -176, 280, 30, PINK_SHADE, 0.45),
                     highlight("M-108,-126 Q-112,-80 -106,-44", 8, 0.55))
    return shape(box(-120, -168, 240, 168, 22, 6), PINK, PINK_SHADE, (-14, -10), wrapping)


def lid():
    loop = shape("M6,-54 C18,-136 118,-134 100,-80 C90,-54 40,-50 6,-54Z", GOLD, GOLD_SHADE, (-5, -8),
                 fill("M20,-60 C40,-96 80,-100 72,-78 Q56,-62 20,-60Z", GOLD_SHADE))
    top = shape(box(-138, -52, 276, 58, 18, 5), "#FF9DB5", PINK, (-8, -9),
                _band(-28, -70, 56, 90) + highlight("M-124,-22 Q-122,-40 -90,-42", 7))
    knot = shape(box(-24, -82, 48, 38, 16, 3), GOLD, GOLD_SHADE, (-4, -6), highlight("M-15,-62 Q-14,-73 -3,-75", 5))
    return both_sides(loop) + top + knot


def medal():
    shine = highlight("M-74,-22 Q-36,-28 -28,-36 Q-18,-56 -6,-80", 9)
    face = place(fill(star_path(88, 52), "#FFE68C"), -2, -3)
    return shape(star_path(118, 68), GOLD, GOLD_SHADE, (-8, -12), face + shine)


def sprites(sheet):
    sheet.add("level/body", body())
    sheet.add("level/lid", lid())
    sheet.add("level/medal", medal())
    for level in LEVELS:
        sheet.add(f"level/number_{level}", lettering(str(level), 0, 26, 76 if level < 10 else 64, WHITE, edge=INK))
    for index, color in enumerate(CONFETTI):
        streamer = line("M-16,0 Q-8,-14 0,0 T16,0", color, 7)
        sheet.add(f"level/confetti_{index}", streamer if index % 2 else fill(box(-11, -7, 22, 14, 3), color))
