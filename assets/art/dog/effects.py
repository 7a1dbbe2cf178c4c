"""The small things that fly about the dog and the spirits, and the props of the dog's meals."""
from art.dog.face import TEAR
from art.pen import *


def drop():
    return shape("M0,-22 C6,-8 15,-1 15,9 C15,28 -15,28 -15,9 C-15,-1 -6,-8 0,-22Z", "#BFE9FF", SKY, (-3, -4),
                 ellipse(-5, 7, 3, 5, WHITE), weight=0.8)


def flame():
    return shape("M0,30 C-28,30 -34,2 -20,-16 Q-16,-6 -10,-4 C-14,-22 -4,-38 10,-44 C8,-26 28,-16 28,6"
                 " C28,20 16,30 0,30Z", "#FF8A3D", RED, (-4, -4),
                 fill("M0,28 C-16,26 -14,8 2,-8 C4,4 16,8 13,18 Q10,28 0,28Z", GOLD))


def snowflake(color=WHITE, width=4.5):
    spoke = line("M0,0 V-26 M-6,-22 L0,-16 L6,-22", color, width)
    return group(place(spoke, rotate=turn) for turn in range(0, 360, 60))


def flower(color=ROSE):
    petals = [oval(x, y, 11.5) for x, y in ring(5, 15)]
    return group((line(petal, weight=1.4) for petal in petals), (fill(petal, color) for petal in petals),
                 dot(0, 0, 8, GOLD))


def _note():
    stem = "M8,14 L8,-26 Q14,-12 26,-12"
    return tube(stem, LILAC, 5, weight=0.8) + shape(oval(-2, 16, 13, 10), LILAC, LILAC_SHADE, (-2, -3), weight=0.8)


def bone(color=CREAM, shade=CREAM_SHADE):
    return shape("M-20,-6 C-26,-20 -44,-10 -34,0 C-44,10 -26,20 -20,6 L20,6 C26,20 44,10 34,0 C44,-10 26,-20 20,-6Z",
                 color, shade, (0, -3), weight=0.8)


def _daydream():
    bubbles = shape(oval(-50, 66, 11), WHITE, weight=0.8) + shape(oval(-66, 90, 6), WHITE, weight=0.8)
    return bubbles + shape(puff(ring(9, 66, 46)), WHITE, "#E9E2F2") + place(bone(FUR, FUR_SHADE), 0, 0, 1.25, -18)


def _fire_breath():
    """Blows to the right from its origin."""
    tongues = ("M0,0 C40,-34 90,-62 150,-66 Q138,-50 136,-40 Q186,-52 226,-26 Q200,-18 190,-6 Q220,6 232,34"
               " Q196,26 168,32 Q176,48 172,66 C110,66 44,36 0,0Z")
    core = place(fill(tongues, GOLD), 6, 0, 0.7) + place(fill(tongues, CREAM), 10, 0, 0.36)
    return shape(tongues, "#FF8A3D", RED, (-8, -6), core)


PARTICLES = {
    "heart": heart(),
    "sparkle": sparkle(0, 0, 36, WHITE) + sparkle(0, 0, 28, GOLD),
    "star": place(star(), scale=0.75, outline=4),
    "drop": drop(),
    "flame": flame(),
    "crumb": shape(polygon([(-13, -7), (5, -12), (13, 4), (-5, 11)], 0.25), GOLD_SHADE, EAR, (-2, -4), weight=0.5),
    "squiggle": tube("M0,-30 Q-16,-18 0,-6 Q16,6 0,18 Q-8,24 -4,32", LEAF, 5, weight=0.6),
    "snowflake": place(snowflake(SKY_SHADE, 9) + snowflake(WHITE, 4), scale=1.3),
    "steam": shape(puff(ring(6, 24, 18, turn=15), 0.52), WHITE, "#E9E2F2", (-3, -5), weight=0.7, ink=SOFT_INK),
    "bubble": shape(oval(0, 0, 17), "#E6F7FF", "#BFE4FA", (-2, -3), dot(-6, -6, 4, WHITE), weight=0.6, ink=SKY_SHADE),
    "note": _note(),
    "flower": flower(),
    "rumble": line("M-26,0 Q-17,-14 -9,0 Q0,14 9,0 Q17,-14 26,0", weight=1.1),
    "daydream": _daydream(),
}

# Held in the mouth, and drawn from there.
PROPS = {
    "noodles": group(tube(f"M{x / 3},0 C{x + 14},40 {x - 18},70 {x},104 Q{x + 10},124 {x},{length}", "#FFE7A0", 8,
                          weight=0.7) for x, length in ((-14, 140), (14, 132), (0, 156))),
    "fire": _fire_breath(),
}


def tears():
    """Runs from under the right eye."""
    return shape("M8,0 C20,-6 34,-6 37,6 C40,18 40,26 44,40 C48,60 20,62 23,42 Q25,22 8,14Z", TEAR, SKY, (-2, -4),
                 weight=0.6, ink=SKY_SHADE)


def sprites(sheet):
    for name, drawing in {**PARTICLES, **PROPS}.items():
        sheet.add(f"dog/effect/{name}", drawing)
