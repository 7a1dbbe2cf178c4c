"""Signs and tokens: arrows, ticks, coins, stars, hearts and badges."""
from art.pen import *
from art.ui.icons import add_icons

HEARTS = {"berry": (PINK, PINK_SHADE), "gold": (GOLD, GOLD_SHADE), "lilac": (LILAC, LILAC_SHADE),
          "mint": (MINT, MINT_SHADE), "sky": (SKY, SKY_SHADE), "rose": (ROSE, ROSE_SHADE)}


def coin():
    face = group(shape(oval(0, 0, 29), "#FFC23A", GOLD_SHADE, (2.5, 3.5), weight=0),
                 place(paw_mark("#E58E26"), 1, 1, 0.86), place(paw_mark("#FFF3B8"), 0, -1.5, 0.86),
                 highlight("M-33,-10 Q-27,-29 -8,-34", 5, 0.95))
    return place(shape(oval(3, 3, 40), GOLD_SHADE) + shape(oval(0, 0, 40), GOLD, inner=face), -1.5, -1.5)


def coin_heap():
    spots = ((-84, 34, 0.9, -20), (86, 36, 0.86, 24), (-46, -14, 1, -10), (50, -16, 1, 14), (2, -54, 1.02, 4),
             (-38, 48, 1, 8), (42, 50, 1, -12), (0, 14, 1.25, 0))
    return group(shadow(0, 86, 140, 20), (place(coin(), *spot) for spot in spots),
                 sparkle(-104, -42, 17, GOLD), sparkle(100, -62, 13, GOLD), sparkle(30, -8, 13))


def arrow():
    path = "M-22,-9 L0,-9 L0,-19 Q1,-26 7,-21 L26,-4 Q30,0 26,4 L7,21 Q1,26 0,19 L0,9 L-22,9 Q-29,0 -22,-9Z"
    return shape(path, WHITE, CREAM_SHADE, (0, -4))


def stroke_sign(path):
    return tube(path, WHITE, 10)


def tick():
    return shape(oval(0, 0, 30), MINT, MINT_SHADE, (0, -6)) + line("M-13,-2 L-3,9 L13,-12", WHITE, 9)


def again():
    head = shape(polygon([(4, -8), (30, -32), (32, -2)], 0.15), WHITE)
    bow = "M20,10 C12,30 -22,26 -22,0 C-22,-22 6,-29 20,-13"
    return tube(bow, WHITE, 10) + head + line("M10,-20 Q16,-18 21,-12", WHITE, 10)


def paper_plane():
    wings = shape("M-24,-2 L22,-22 Q26,-23 25,-18 L14,22 L0,12 L-8,22 L-10,6Z", WHITE, CREAM_SHADE, (-2, -3))
    return place(wings + line("M-9,6 L12,-11", weight=0.7), -2, 0, 1.15)


def share():
    knots = (shape(oval(x, y, 10), WHITE, CREAM_SHADE, (0, -3)) for x, y in ((16, -19), (-18, 0), (16, 19)))
    return group(line("M16,-19 L-18,0 L16,19", weight=1.5), knots)


SIGNS = {"coin": lambda: place(coin(), scale=0.86), "star": lambda: place(star(), 0, 2, 1.15),
         "heart": lambda: place(heart(), scale=1.1), "tick": tick, "again": again, "send": paper_plane,
         "share": share, "forward": arrow, "back": lambda: mirrored(arrow()),
         "next": lambda: stroke_sign("M-7,-17 L11,0 L-7,17"), "previous": lambda: stroke_sign("M7,-17 L-11,0 L7,17"),
         "close": lambda: stroke_sign("M-15,-15 L15,15 M15,-15 L-15,15"),
         "plus": lambda: stroke_sign("M-18,0 H18 M0,-18 V18"), "minus": lambda: stroke_sign("M-18,0 H18"),
         "check": lambda: stroke_sign("M-19,1 L-6,15 L19,-15"),
         "skip": lambda: stroke_sign("M-20,-14 L-6,0 L-20,14 M6,-14 L20,0 L6,14"),
         "paw": lambda: place(paw_mark(WHITE), scale=1.4)}


def add_to(sheet):
    add_icons(sheet, SIGNS)
    sheet.add("ui/coin", place(coin(), scale=0.72, outline=4), frame=(-34, -34, 68, 68))
    sheet.add("ui/coin_heap", coin_heap(), group="prizes")
    sheet.add("ui/badge", inked(shape(oval(0, 0, 18), RED, RED_SHADE, (0, -4)), 4), frame=(-21, -21, 42, 42))
    for name, colors in HEARTS.items():
        sheet.add(f"emoji/heart_{name}", place(heart(*colors), scale=0.85, outline=4), frame=(-30, -30, 60, 60))
    sheet.add("emoji/star", place(star(), scale=0.8, outline=4), frame=(-30, -30, 60, 60))
