"""Eyes, brows, nose and mouths. Eyes are drawn around their middles; the nose and the mouths around the muzzle."""
from art.pen import *

THROAT, THROAT_SHADE = "#8C3443", "#6D2737"
TONGUE, TONGUE_SHADE = "#FF8FA0", "#F06A88"
TEAR = "#CDEFFF"

# These point towards the nose. The others keep their catchlights on the left.
MIRRORED_EYES = ("tight", "dizzy")


def _eyeball(iris, size=1):
    deep, bright = iris
    colours = ellipse(0, 24, 25, 19, deep) + ellipse(0, 31, 17, 11, bright) + ellipse(0, -3, 19, 21)
    return place(ellipse(0, 0, 31.5, 35.5) + clip(oval(0, 0, 26.5, 30.5), colours) + ellipse(-9, -13, 11, 12, WHITE),
                 scale=size)


def eyes(iris):
    """Every eye by its key."""
    plain = _eyeball(iris) + dot(12, 11, 5, WHITE)
    welling = shape("M-30,24 C-18,16 -8,26 2,22 C14,16 32,16 32,27 C30,42 -32,42 -30,24Z", TEAR, SKY, (-2, -4),
                    weight=0.6, ink=SKY_SHADE)
    return {
        "open": plain,
        "eager": _eyeball(iris, 1.06) + sparkle(11, 10, 13) + dot(-14, 11, 3.2, WHITE),
        "teary": plain + dot(13, -16, 4, WHITE) + welling,
        "happy": brush("M-30,12 C-22,-21 22,-21 30,12", 13, tip=0.55),
        "shut": brush("M-30,2 C-18,24 18,24 30,2", 12, tip=0.55),
        "tight": line("M24,-20 Q2,-12 -22,4 Q4,6 26,20", width=11),
        "drowsy": clip("M-40,-4 Q0,-34 40,-4 V50 H-40Z", place(plain, 0, 6, (1, 0.86)))
                  + brush("M-35,-4 Q0,-32 35,-4", 9, tip=0.6),
        "startled": shape(oval(0, 0, 31, 35), WHITE, "#E9E2F2", (0, 5)) + dot(0, 2, 12) + dot(-4, -3, 4, WHITE),
        "dizzy": line("M2,2 C-8,6 -12,-10 0,-12 C20,-14 22,16 0,18 C-32,18 -30,-28 0,-28 C20,-28 32,-14 32,2", width=7),
        "heart": place(heart("#FF5C86"), 0, 0, 1.36),
        "star": place(star(), 0, 2, 1.36),
    }


def brow(color):
    return place(fill("M-19,4 C-20,-9 -2,-14 10,-9 C22,-4 22,7 12,9 C2,11 -18,15 -19,4Z", color), scale=0.9)


def cheek():
    return blush(0, 0, 37, 25) + (brush(f"M{x + 3},-6 L{x - 2},5", 3.6, WHITE, 0.85, 0.7) for x in (-12, 0, 12))


def nose(color):
    path = symmetric("M0,-14 C12,-14 23,-12 23,-3 C23,7 9,16 0,16")
    button = shape(path, color, weight=0.4 if color == INK else 0.9) + highlight("M-13,-5 Q-6,-9 4,-8", 6, 0.7)
    return place(button, scale=1 if color == INK else 1.2)


def _philtrum(length=27):
    return line(f"M0,12 L0,{length}")


def _lips():
    return _philtrum() + both_sides(brush("M0,27 C4,43 30,47 42,28", 7.2, tip=0.6))


def _gape(half, tongue_y, tongue_width):
    height = tongue_width * 0.8
    top = tongue_y - height
    tongue = (ellipse(0, tongue_y, tongue_width, height, TONGUE)
              + brush(f"M0,{top + 6} L0,{tongue_y - height / 4}", 4, PINK_SHADE)
              + ellipse(-tongue_width * 0.45, top + height * 0.45, tongue_width * 0.17, 4, WHITE, 0.55, -20))
    return _philtrum() + shape(symmetric(half), THROAT, inner=ellipse(0, 26, 80, 30, THROAT_SHADE) + tongue)


def _cheek_creases():
    return both_sides(brush("M50,12 C28,24 26,52 46,68", 7))


def tongue():
    """Hangs from its origin."""
    return shape("M-23,6 C-19,-5 -6,-4 0,0 C8,-5 20,-5 24,6 C32,34 22,54 1,54 C-21,54 -30,34 -23,6Z", TONGUE,
                 TONGUE_SHADE, (-5, -6), brush("M0,4 L1,34", 5, PINK_SHADE) + highlight("M-15,14 Q-18,26 -14,36", 6,
                                                                                        0.6))


def mouths():
    """Every mouth by its key."""
    tip = shape(symmetric("M0,27 Q7,38 19,40 C21,58 12,68 0,68"), TONGUE, TONGUE_SHADE, (-3, -5),
                brush("M0,36 L0,55", 4, PINK_SHADE))
    teeth = shape(symmetric("M0,29 C12,38 28,34 42,30 C58,30 54,68 34,68 L0,68"), WHITE, "#E9E2F2", (0, -5),
                  line("M-52,51 H52 M-22,34 V68 M0,30 V68 M22,34 V68", weight=0.6))
    return {
        "blep": tip + _lips(),
        "smile": _lips(),
        "laugh": _gape("M0,27 C6,39 22,39 34,31 C44,25 48,30 47,40 C44,66 26,84 0,84", 80, 33),
        "wide": _gape("M0,25 C8,36 24,36 38,30 C52,24 59,34 60,52 C62,96 38,126 0,126", 114, 46),
        "pant": _gape("M0,29 C10,36 24,32 34,34 C56,42 50,84 0,84", 92, 30),
        "round": _gape("M0,30 C15,30 23,42 23,55 C23,70 13,79 0,79", 80, 18),
        "pucker": _philtrum(32) + shape(oval(0, 47, 17, 15), TONGUE, TONGUE_SHADE, (-2, -3), ellipse(0, 47, 7, 6)),
        "chew": group(_philtrum(30), brush("M-26,36 Q-12,46 0,31 Q12,46 26,36", 6.5, tip=0.7), _cheek_creases()),
        "munch": group(_gape("M0,30 C8,38 22,32 23,42 C23,56 10,60 0,60", 64, 17), _cheek_creases()),
        "wobbly": group(_philtrum(38), shape("M-4,46 L22,44 C30,72 2,80 -4,46Z", TONGUE, TONGUE_SHADE, (-3, -3)),
                        line("M-38,48 Q-29,32 -19,44 Q-10,56 0,40 Q10,54 19,44 Q29,32 38,48", weight=1.15)),
        "teeth": _philtrum() + teeth,
        "pout": _philtrum(34) + brush("M-30,54 C-20,30 20,30 30,54", 7.2, tip=0.6),
    }
