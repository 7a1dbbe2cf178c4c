"""The card of a viewer's order, in its everyday and its Christmas look."""
from art.dog.fur import holly
from art.pen import *
from art.ui.buttons import drop_shadow

# The card's colour and shade, the colour of its stripes, and that of its coin frame.
LOOKS = {"plain": ("#D9C8FB", LILAC, "#E6DAFD", "#FFF0B0"), "christmas": ("#5FBF8C", "#3F9E74", "#74CC9D", RED)}


def card(color, shade, stripe):
    path = box(-314, -110, 628, 216, 38, 3)
    stripes = (line(f"M{x},130 l120,-260", stripe, 20) for x in range(-440, 340, 56))
    lip = rectangle(-330, 96, 660, 30, shade)
    glint = highlight("M-303,-64 Q-302,-94 -276,-100", 6)
    return drop_shadow(path, 8) + shape(path, color, inner=group(stripes, lip, glint))


def speech(tint):
    return inked(shape(box(-220, -80, 440, 160, 26, 3), WHITE, tint, (0, -6)), 4.5)


def coin_frame(color):
    path = box(-60, -46, 120, 92, 24, 3)
    return inked(shape(path, color, shade_of(color), (0, -7), highlight("M-51,-18 Q-50,-35 -36,-38", 5)), 4.5)


def stamp():
    seal = shape(puff(ring(14, 62), 0.7), MINT, MINT_SHADE, (-5, -7), line(oval(0, 0, 48), WHITE, 3.5, dash="2 9"))
    tails = both_sides(shape("M8,40 L44,30 L62,88 L40,80 L28,100Z", PINK, PINK_SHADE))
    return tails + seal + tube("M-24,2 L-7,20 L25,-19", WHITE, 13, weight=0.8)


def snow():
    drift = ("M-316,-76 Q-324,-118 -276,-118 Q0,-126 276,-118 Q324,-118 316,-76 Q302,-66 294,-88 Q276,-76 258,-96"
             " Q130,-88 0,-99 Q-130,-88 -250,-96 Q-272,-74 -290,-88 Q-300,-62 -316,-76Z")
    return shape(drift, WHITE, "#DCEEFB", (0, -5), weight=0.8) + place(holly(), -292, 92, 0.9, -20, outline=4)


def sprites(sheet):
    for look, (color, shade, stripe, coins) in LOOKS.items():
        sheet.add(f"order/card_{look}", card(color, shade, stripe), frame=(-322, -118, 644, 240), group=look)
        sheet.add(f"order/speech_{look}", speech(lighten(color, 0.5)), frame=(-228, -88, 456, 176), group=look)
        sheet.add(f"order/coins_{look}", coin_frame(coins), frame=(-66, -52, 132, 104), group=look)
    sheet.add("order/stamp", stamp())
    sheet.add("order/snow", snow(), group="christmas")
