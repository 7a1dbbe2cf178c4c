"""The finished dishes as pictures, the marks of the dish board, and the small effects of making and eating."""
from art.dishes import cake, hamburger, ice_cream, pizza, shaved_ice
from art.dishes.common import *

DISHES = {"hamburger": hamburger, "pizza": pizza, "shaved_ice": shaved_ice, "ice_cream": ice_cream, "cake": cake}
MIDDLE = -106


def cloche():
    dome = shape(symmetric("M0,-50 C44,-50 72,-16 72,30 L0,30"), "#E6EAF5", "#BCC4DE", (-12, -3),
                 highlight("M-56,6 Q-50,-26 -22,-37", 8) + lettering("?", 0, 16, 52, LILAC_SHADE))
    return group(shape(oval(0, -56, 11), GOLD, GOLD_SHADE, (-2, -3)), dome,
                 shape(box(-86, 26, 172, 18, 9, 3), WHITE, PLATE_SHADE, (0, -5)), sparkle(70, -42, 13, GOLD),
                 sparkle(-76, -22, 9, GOLD))


def padlock():
    return tube("M-16,-8 L-16,-20 C-16,-42 16,-42 16,-20 L16,-8", "#E6EAF5", 7) + shape(
        box(-29, -12, 58, 48, 13, 3), GOLD, GOLD_SHADE,
        inner=dot(0, 7, 6.5) + line("M0,9 L0,21", width=6) + highlight("M-21,12 Q-23,-2 -14,-4", 4))


def chosen_mark():
    frame = box(-272, -112, 544, 224, 34, 3)
    tick = shape(oval(0, 0, 27), MINT, MINT_SHADE, (-3, -4), line("M-12,0 L-3,9 L12,-9", WHITE, 7))
    return line(frame, GOLD, 18) + line(frame, weight=1) + place(tick, 256, -98)


def doily():
    return shape(puff(ring(18, 88), 0.6), "#FFE3E8", inner=group(dot(x, y, 4, WHITE) for x, y in ring(18, 80, turn=10)),
                 weight=0.5, ink=ROSE_SHADE)


def lights():
    sags = [(x, 10 * (index % 2)) for index, x in enumerate(range(-300, 301, 40))]
    bulbs = group(glow(x, y + 13, 22, 0.6, GOLD)
                  + shape(oval(x, y + 13, 8, 11), (RED, GOLD, MINT)[index % 3], weight=0.6)
                  for index, (x, y) in enumerate(sags))
    return line(smooth(sags, closed=False), LEAF_SHADE, 5) + bulbs


def sprites(sheet):
    for name, dish in DISHES.items():
        sheet.add(f"dish/picture/{name}", place(dish.served(), 0, -MIDDLE * 0.8, 0.8, outline=4))
        sheet.add(f"dish/badge/{name}", place(dish.served(), 0, -MIDDLE * 0.29, 0.29, outline=2), density=2)
    sheet.add("dish/board/cloche", cloche())
    sheet.add("dish/board/lock", padlock())
    sheet.add("dish/board/chosen", chosen_mark(), frame=(-290, -130, 580, 260))
    sheet.add("dish/board/doily", doily())
    sheet.add("dish/board/lights", lights())
    sheet.add("dish/effect/sparkle", sparkle(0, 0, 24, GOLD) + sparkle(0, 0, 13, WHITE))
    sheet.add("dish/effect/steam", brush("M0,0 C-30,-36 28,-60 -2,-104", 15, WHITE, 0.9))
    sheet.add("dish/effect/flake", shape(puff(ring(6, 11), 0.6), WHITE, "#E3ECF7", (-2, -3), weight=0.4, ink="#C9B8C4"))
    sheet.add("dish/effect/crumb",
              shape(polygon([(-7, -4), (2, -8), (8, 1), (0, 7), (-6, 5)], 0.3), WHITE, weight=0.45))
