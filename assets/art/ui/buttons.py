"""Buttons, cells and tabs, each around its centre. The long ones are nine-slices."""
from art.pen import *

GREY_INK = "#A8928B"
SLABS = {"berry": (PINK, PINK_SHADE), "mint": (MINT, MINT_SHADE), "gold": (GOLD, GOLD_SHADE),
         "sky": (SKY, SKY_SHADE), "lilac": (LILAC, LILAC_SHADE), "cream": (CREAM, CREAM_SHADE),
         "red": (RED, RED_SHADE)}
DISCS = {"cream": (CREAM, CREAM_SHADE), "berry": (PINK, PINK_SHADE), "mint": (MINT, MINT_SHADE),
         "gold": (GOLD, GOLD_SHADE), "sky": (SKY, SKY_SHADE), "lilac": (LILAC, LILAC_SHADE),
         "red": (RED, RED_SHADE), "christmas": ("#FFE3E0", "#F9B4B0"),
         "pale_mint": ("#DDF6EA", "#A9E3CC"), "pale_lilac": ("#EEE4FF", "#CDB9F5"),
         "pale_sky": ("#DFF2FE", "#AAD9F6"), "pale_gold": ("#FFF3C4", "#FBDC8A"), "pale_rose": ("#FFE3EA", ROSE)}
SLAB_PATH = box(-116, -45, 232, 86, 38, 3)
CELL_PATH = box(-58, -58, 116, 116, 28, 4)


def drop_shadow(path, drop=6):
    return place(fill(path, SHADOW, 0.18), 0, drop)


def slab(color, shade, trim=None):
    sheen = fill(box(-130, -70, 260, 64, 30, 6), WHITE, 0.17)
    glint = highlight("M-102,-11 Q-99,-32 -78,-34", 7.5, 0.85) + ellipse(-68, -34.5, 4, 3, WHITE, 0.85)
    return drop_shadow(SLAB_PATH) + shape(SLAB_PATH, color, shade, (0, -11), group(sheen, trim or glint))


def snow_cap():
    drifts = ("M-125,-60 L125,-60 L125,-10 Q108,-4 102,-18 Q92,-12 84,-25 Q70,-22 60,-31 Q0,-26 -60,-31"
              " Q-70,-20 -82,-25 Q-90,-8 -102,-16 Q-110,0 -125,-8Z")
    return place(fill(drifts, RED_SHADE), 0, 4) + shape(drifts, WHITE, "#DCEEFB", (0, -4), weight=0)


def disc(color, shade):
    glint = highlight("M-36,-12 Q-30,-32 -12,-37", 6, 0.9)
    return dot(0, 6, 47, SHADOW, 0.18) + shape(oval(0, 0, 46), color, shade, (0, -8), glint)


def chosen_ring():
    return line(CELL_PATH, WHITE, 20) + line(CELL_PATH, GOLD, 13)


def cells():
    chosen = shape(CELL_PATH, "#FFF0B0", GOLD, (0, -9), glow(0, -4, 56))
    return {"cell": drop_shadow(CELL_PATH) + shape(CELL_PATH, WHITE, CREAM_SHADE, (0, -9)),
            "cell_chosen": chosen_ring() + chosen,
            "cell_locked": drop_shadow(CELL_PATH) + shape(CELL_PATH, GREY, GREY_SHADE, (0, -9), ink=GREY_INK),
            "cell_ring": chosen_ring() + line(CELL_PATH)}


def tab(color, shade):
    path = "M-56,42 L-54,-12 Q-53,-36 -28,-37 Q0,-39 28,-37 Q53,-36 54,-12 L56,42Z"
    return shape(path, color, shade, (0, -8), highlight("M-44,-8 Q-43,-26 -28,-28", 5, 0.8))


def add_to(sheet):
    slab_options = {"frame": (-120, -50, 240, 100), "border": (58, 49, 58, 49)}
    for name, colors in SLABS.items():
        sheet.add(f"ui/button_{name}", slab(*colors), **slab_options)
    sheet.add("ui/button_christmas", slab(RED, RED_SHADE, snow_cap()), **slab_options)
    grey = drop_shadow(SLAB_PATH) + shape(SLAB_PATH, GREY, GREY_SHADE, (0, -11), ink=GREY_INK)
    sheet.add("ui/button_grey", grey, **slab_options)
    for name, colors in DISCS.items():
        sheet.add(f"ui/round_{name}", disc(*colors), frame=(-54, -54, 108, 108))
    sheet.add("ui/round_grey", inked(disc(GREY, GREY_SHADE), ink=GREY_INK), frame=(-54, -54, 108, 108))
    for name, drawing in cells().items():
        sheet.add(f"ui/{name}", drawing, frame=(-71, -71, 142, 142), border=48)
    for name, colors in {"tab": (FUR, FUR_SHADE), "tab_chosen": (CREAM, CREAM)}.items():
        sheet.add(f"ui/{name}", tab(*colors), frame=(-60, -42, 120, 80), border=(38, 40, 38, 12))
