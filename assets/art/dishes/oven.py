"""The pizza's oven, standing on the origin."""
from art.dishes.common import *

WINDOW = (0, -92)
BUTTON = (0, -206)


def body():
    dial = shape(oval(0, 0, 16), CREAM, CREAM_SHADE, (-3, -3), line("M0,0 L6,-10", PINK_SHADE, 4))
    racks = group(line(f"M-100,{y} L100,{y}", "#8A5A54", 3) for y in (-66, -54))
    coil = line(smooth(((x, -142 + 5 * (-1) ** index) for index, x in enumerate(range(-84, 85, 14))), False),
                "#B5665A", 4)
    panel = shape(box(-128, -238, 256, 62, 24, 3), "#B4EED8", weight=0)
    return group(shadow(4, 14, 176, 30),
                 both_sides(shape(box(84, -10, 38, 28, 9), COCOA, COCOA_SHADE)),
                 shape(box(-148, -254, 296, 256, 44, 9), MINT, MINT_SHADE, (-10, -9),
                       panel + highlight("M-136,-196 Q-138,-236 -104,-244", 8)),
                 place(dial, -92, -207), place(dial, 92, -207, rotate=-80),
                 shape(box(-112, -160, 224, 132, 24, 3), "#6B403C", "#4F2A2A", (0, 9), racks + coil))


def door():
    """Hinged at the origin, along its lower edge."""
    outer, glass = box(-122, -148, 244, 148, 30, 4), box(-104, -122, 208, 108, 20, 3)
    shine = clip(glass, fill(glass, "#DDF3FF", 0.16), line("M-96,-50 L-50,-126", WHITE, 16, 0.22),
                 line("M-78,-40 L-28,-126", WHITE, 5, 0.22))
    return group(shine, erase(shape(outer, CREAM, CREAM_SHADE, (-4, -5)), glass), line(glass),
                 tube("M-46,-136 L46,-136", GOLD, 8, weight=0.8))


def button(color):
    return shape(oval(0, 3, 33), CREAM, CREAM_SHADE) + shape(
        oval(0, 0, 26), color, shade_of(color, 1), (-3, -5),
        place(paw_mark(WHITE), 0, 0, 0.66) + highlight("M-20,-7 Q-16,-18 -5,-21", 4))


def sprites(sheet):
    add_layer(sheet, "oven/body", body(), density=1)
    add_layer(sheet, "oven/door", door(), density=1)
    add_layer(sheet, "oven/heat", fill(box(-108, -64, 216, 128, 22), radial((0, GOLD, 0.35), (1, "#FF7A3D", 0.75))),
              density=0.3)
    add_layer(sheet, "oven/button", button(RED))
    add_layer(sheet, "oven/button_lit", button(GOLD))
