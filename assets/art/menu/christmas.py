"""What the Christmas look adds to the menu and to the shop."""
from art.marts.noel.trimmings import holly, snowflake
from art.pen import *

PINE, PINE_SHADE, PINE_LINE = "#7CC88A", "#5BAE78", "#4A9468"


def fairy_lights():
    """Two swags that repeat every 240 pixels."""
    def light(color):
        glass = shape("M0,6 C13,10 15,34 0,36 C-15,34 -13,10 0,6Z", color, shade_of(color), (-2, -2),
                      highlight("M-5,25 Q-6,18 -3,15", 3), weight=0.65)
        return glow(0, 22, 24, 0.9) + glass + shape(box(-6, -2, 12, 10, 3), LEAF_SHADE, weight=0.6)

    wire = line("M-120,0 Q-60,30 0,0 Q60,30 120,0 Q180,30 240,0 Q300,30 360,0", "#3F8A55", 4)
    return wire + group(place(light(color), x, 11, 0.85, turn)
                        for color, x, turn in ((RED, 30, 14), (GOLD, 90, -14), (SKY, 150, 14), (PINK, 210, -14)))


def garland():
    """A swag of pine between two bows, which repeats every 240 pixels."""
    hooks = points_along("M0,0 Q120,76 240,0", 10)
    tufts = (place(shape(puff(ring(7, 17), 0.55), PINE, PINE_SHADE, (-2, -5)), x, y, 1, x * 7) for x, y in hooks)
    baubles = (line(f"M{x},{y} v24") + shape(oval(x, y + 36, 12), color, shade_of(color), (-2, -3),
                                             dot(x - 4, y + 32, 3, WHITE), ink=darken(color))
               for (x, y), color in ((hooks[2], GOLD), (hooks[5], RED), (hooks[8], SKY)))
    loop = shape("M0,0 L-13,30 L-2,25 L4,32Z M0,0 C14,-24 36,-16 31,2 C28,16 12,10 0,0Z", RED, RED_SHADE, (-1, -3))
    bow = inked(both_sides(loop) + shape(oval(0, 0, 7), RED), 3, darken(RED))
    snow = (brush(f"M{x - 10},{y - 8} Q{x},{y - 17} {x + 10},{y - 8}", 6, WHITE) for x, y in hooks)
    return inked(group(baubles, tufts, snow), 3, PINE_LINE) + bow + place(bow, 240, 0)


def _present(color, ribbon):
    loop = shape("M0,-54 C4,-78 30,-76 25,-62 C22,-54 10,-53 0,-54Z", ribbon, shade_of(ribbon), (0, -3))
    band = rectangle(-7, -60, 14, 62, ribbon)
    return group(both_sides(loop), shape(box(-30, -44, 60, 44, 7, 2), color, shade_of(color), (-5, -3), band),
                 shape(box(-35, -56, 70, 17, 6, 2), color, inner=band + highlight("M-28,-48 L-15,-49", 3.4)))


def presents():
    return inked(group(shadow(8, 0, 72, 13), place(_present(RED, GOLD), -12, -4),
                       place(_present(MINT, WHITE), 38, 5, 0.66, 5)), 4)


def add_to(sheet):
    sheet.add("menu/fairy_lights", fairy_lights(), frame=(0, -6, 240, 60))
    sheet.add("menu/holly", holly(scale=1.2))
    sheet.add("menu/garland", garland(), frame=(0, -30, 240, 130))
    sheet.add("menu/snowflake", snowflake(0, 0, 17, "#B9DDF5", 7) + snowflake(0, 0, 17, width=3.5))
    sheet.add("menu/presents", presents())
