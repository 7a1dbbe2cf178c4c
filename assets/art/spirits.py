"""The five companion spirits as cut-out parts, each around its middle. They share one set of faces."""
from typing import NamedTuple

from art.dog.effects import PARTICLES, flame
from art.dog.face import THROAT, TONGUE
from art.dog.fur import holly
from art.pen import *

# Where the parts join the body. The limb is the one on the right.
TOPPER = (0, -50)
LIMB = (46, 4)
TAIL = (30, 36)
MOUTH = (0, 16)


class Spirit(NamedTuple):
    """Its limbs and tail lie behind the body, and its topper in front."""
    name: str
    body: Drawing
    limb: Drawing
    topper: Drawing
    tail: Drawing = None


def _sprout():
    body = shape("M0,-52 C34,-52 54,-26 54,2 C54,34 34,52 6,58 C-14,62 -34,72 -52,62 C-62,56 -64,46 -62,40"
                 " Q-52,46 -45,36 C-52,24 -54,14 -54,2 C-54,-26 -34,-52 0,-52Z", "#E6DBFF", "#C5B0F5", (-7, -9),
                 highlight("M-38,-18 Q-32,-36 -14,-41", 8, 0.95))
    wing = shape("M0,-6 C8,-30 30,-38 40,-30 C42,-22 38,-16 32,-14 C38,-6 30,2 22,1 C22,12 8,14 0,8Z", WHITE,
                 "#E2D8FA", (-2, -5))
    shoot = group(line("M0,-2 Q0,-12 4,-18"),
                  shape("M4,-16 C4,-36 24,-42 38,-36 C36,-18 20,-10 4,-16Z", LEAF, LEAF_SHADE, (-2, -4)),
                  shape("M1,-13 C-4,-28 -16,-30 -26,-26 C-22,-12 -10,-8 1,-13Z", LEAF, LEAF_SHADE, (-2, -3)))
    return Spirit("sprout", body, wing, shoot)


def _ember():
    """A fox cub with a flame for a tail."""
    coat, shade = "#FFAE6B", "#F58A4E"
    ear = shape("M14,-44 Q32,-76 52,-76 Q62,-50 48,-20Z", coat, shade, (-3, -3),
                fill("M28,-44 Q38,-62 47,-63 Q51,-48 45,-32Z", COCOA))
    bib = fill(symmetric("M0,4 C12,4 16,18 30,18 Q48,18 70,0 L70,70 L0,70"), CREAM)
    body = shape(symmetric("M0,-50 C34,-50 52,-30 55,-4 Q60,6 68,12 Q64,20 56,22 C50,46 28,54 0,54"), coat, shade,
                 (-5, -6), bib + highlight("M-40,-18 Q-34,-34 -18,-39"))
    paw = shape(oval(-8, 44, 13, 15), COCOA, COCOA_SHADE, (-2, -3))
    return Spirit("ember", both_sides(ear) + body, paw, place(flame(), 0, -10, 0.55), place(flame(), 42, -12, 1.1, 44))


def _puff():
    """A lamb made of cloud, who trails a rainbow."""
    fleece = shape(puff(ring(10, 56, 50, y=2, turn=18), 0.58), WHITE, "#CFE6FA", (-6, -8))
    muzzle = shape(oval(0, 8, 41, 31, 0.62), "#FFEBDD", "#FAD5C2", (0, 5), weight=0.7)
    ear = shape("M4,-22 C22,-32 42,-20 44,-2 C28,4 10,0 4,-10Z", "#FFEBDD", ROSE, (0, -7))
    forelock = shape(puff(ring(6, 22, 11, y=22), 0.55), WHITE, "#CFE6FA", (-2, -4), weight=0.7)
    horn = shape(oval(32, 0, 14), GOLD, GOLD_SHADE, (-2, -3), brush("M40,6 C42,-8 26,-8 29,2", 3.5), weight=0.9)
    bow = "M-10,-10 C0,30 26,36 44,22"
    rainbow = tube(bow, SKY, 24) + line(bow, GOLD, 16) + line(bow, PINK, 7)
    return Spirit("puff", fleece + muzzle, ear, both_sides(horn) + forelock, rainbow)


def _twinkle():
    """A falling star in a crown."""
    body = shape(star_path(88, 50), "#FFE070", "#FBB93F", (-6, -8), highlight("M-54,-16 Q-30,-18 -22,-34", 7))
    wing = shape("M-4,4 C14,-6 40,0 46,14 C40,22 32,22 28,20 C26,32 8,34 -4,22Z", "#FFF0F5", ROSE, (-2, -5))
    crown = shape(symmetric("M0,-46 L9,-32 L22,-40 L17,-14 Q8,-11 0,-11"), PINK, PINK_SHADE, (-3, -3),
                  dot(0, -22, 4, WHITE), weight=0.9)
    trail = group(brush("M-30,-4 Q-26,44 -66,52", 20, LILAC), brush("M-22,4 Q-14,44 -36,62", 13, SKY),
                  sparkle(-80, 46, 11, GOLD))
    return Spirit("twinkle", place(body, 0, 4), wing, place(crown, 4, 0, rotate=10), trail)


def _flurry():
    """A snowball in a bobble hat."""
    snow = "#CFE6FA"
    scarf = shape("M-46,30 Q0,52 46,30 Q52,40 44,48 Q0,68 -44,48 Q-52,40 -46,30Z", MINT, MINT_SHADE, (0, -5),
                  line("M-24,40 l-4,20 M0,42 v20 M24,40 l4,20", WHITE, 6))
    body = group(shape(oval(0, 54, 34, 24), WHITE, snow), shape(oval(0, 0, 55, 50), WHITE, snow, (-7, -8)), scarf,
                 shape("M-4,4 Q4,1 15,8 Q4,13 -4,11Z", "#FF9A4D", weight=0.5))
    mitten = tube("M-4,18 L20,12", COCOA, 4, weight=0.7) + shape(
        "M18,6 C14,-8 24,-10 27,-2 C44,-10 48,16 24,21Z", RED, RED_SHADE, (-2, -3), weight=0.9)
    hat = group(shape(puff(ring(6, 11, y=-32)), WHITE, snow, (-2, -3)),
                shape("M-40,14 C-38,-38 38,-38 40,14Z", RED, RED_SHADE, (-6, -3)),
                shape("M-46,8 Q0,-8 46,8 Q50,18 46,26 Q0,10 -46,26 Q-50,18 -46,8Z", CREAM, CREAM_SHADE, (0, -4)),
                place(holly(), 26, 6, 0.42, 14, outline=3))
    return Spirit("flurry", body, mitten, hat, shape("M0,0 L34,16 L24,34 L-6,14Z", MINT, MINT_SHADE))


SPIRITS = (_sprout(), _ember(), _puff(), _twinkle(), _flurry())

EYES = {
    "open": group(ellipse(x, 2, 7, 8.5) + dot(x - 2, -1, 2.8, WHITE) for x in (-20, 20)),
    "eager": group(ellipse(x, -1, 9, 10.5) + sparkle(x - 1, -2, 7) for x in (-21, 21)),
    "happy": both_sides(brush("M12,5 Q20,-8 28,5", 5, tip=0.6)),
    "shut": both_sides(brush("M12,1 Q20,11 28,1", 5, tip=0.6)),
}
MOUTHS = {
    "smile": shape("M-7,-2 Q0,1 7,-2 C7,12 -7,12 -7,-2Z", TONGUE, weight=0.6),
    "wide": shape("M-14,-3 Q0,1 14,-3 C18,26 -18,26 -14,-3Z", THROAT, inner=ellipse(0, 18, 11, 9, TONGUE), weight=0.7),
    "chew": line("M-9,1 Q-4,7 0,1 Q4,7 9,1", weight=0.7),
}
CHEEKS = both_sides(blush(32, 17, 13, 9, 0.8))


def still_spirit(spirit):
    return group(spirit.tail and place(spirit.tail, *TAIL), both_sides(place(spirit.limb, *LIMB)), spirit.body,
                 CHEEKS, EYES["open"], place(MOUTHS["smile"], *MOUTH), place(spirit.topper, *TOPPER))


def sprites(sheet):
    for spirit in SPIRITS:
        for part in ("body", "limb", "topper", "tail"):
            if getattr(spirit, part):
                sheet.add(f"spirit/{spirit.name}/{part}", inked(getattr(spirit, part), 4.5))
    for feature, drawings in (("eyes", EYES), ("mouth", MOUTHS)):
        for key, drawing in drawings.items():
            sheet.add(f"spirit/{feature}_{key}", drawing)
    sheet.add("spirit/cheeks", CHEEKS)
    sheet.add("spirit/halo", glow(0, 0, 105, 0.8), density=0.5)
    # The dog's particles again, so that a spirit is drawn from one page.
    for name, drawing in PARTICLES.items():
        sheet.add(f"spirit/effect/{name}", drawing)
