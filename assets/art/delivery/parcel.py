"""The delivery box and the table that it is opened on. The box stands on y = 0."""
from art.decor import furniture
from art.pen import *

CARD, CARD_SHADE = "#F6C98C", "#E3A566"
LID_HEIGHT = 168
_ORNAMENT_INK = "#C08F84"


def box_body():
    badge = shape(puff(ring(12, 46, y=-76), 0.7), CREAM, inner=place(paw_mark(PINK), 0, -77, 1.3), weight=0.8)
    label = place(shape(box(-28, -20, 56, 40, 6), WHITE,
                        inner=line("M-17,-8 H17 M-17,2 H6 M-17,11 H12", GREY_SHADE, 3.4),
                        weight=0.6), 92, -44, rotate=-7)
    return shape(box(-138, -LID_HEIGHT - 6, 276, LID_HEIGHT + 6, 20, 5), CARD, CARD_SHADE, (-14, -8),
                 group(rectangle(-22, -190, 44, 200, PINK), rectangle(-150, -190, 300, 50, SHADOW, 0.14),
                       highlight("M-120,-120 L-120,-50", 8, 0.55), badge, label))


def box_lid():
    """From the middle of the box's rim."""
    loop = shape("M0,-38 C20,-104 96,-100 84,-54 Q70,-30 0,-38Z", PINK, PINK_SHADE,
                 inner=fill("M14,-44 C34,-72 62,-72 56,-54 Q44,-44 14,-44Z", PINK_SHADE))
    lid = shape(box(-152, -38, 304, 56, 18, 4), lighten(CARD, 0.2), CARD_SHADE, (-8, -8),
                rectangle(-22, -50, 44, 80, PINK) + highlight("M-132,-18 Q-110,-27 -60,-27", 7))
    return group(both_sides(loop), lid, shape(box(-19, -62, 38, 32, 13), PINK, PINK_SHADE, (-3, -4)))


def closed_box():
    return box_body() + place(box_lid(), 0, -LID_HEIGHT)


def doily():
    lace = shape(puff(ring(22, 102, 36), 0.62), WHITE, ink=WALL_LINE, weight=0.6)
    return group(shadow(0, 6, 116, 44, 0.16), lace, line(oval(0, 0, 88, 28), ROSE, 3.5, dash="1 9"),
                 shadow(0, 4, 78, 20, 0.14))


def done_mark():
    return group(shape(puff(ring(11, 36), 0.7), MINT, MINT_SHADE), tube("M-16,0 L-4,13 L17,-13", WHITE, 8, weight=0.6),
                 sparkle(-52, -22, 13, GOLD), sparkle(50, -34, 10, GOLD))


def ornaments():
    """By the table that each stands on."""
    return {"diner": place(furniture.kettle(), scale=1.1), "daisy": place(furniture.plant(), scale=1.1),
            "wafer": place(furniture.jar(PINK), scale=1.5), "christmas": place(furniture.fir_tree(), scale=0.3)}


def sprites(sheet):
    sheet.add("delivery/box/body", box_body())
    sheet.add("delivery/box/lid", box_lid())
    sheet.add("delivery/box/shadow", shadow(0, -4, 176, 28))
    for name, color in (("berry", PINK), ("mint", MINT), ("gold", GOLD)):
        sheet.add(f"delivery/box/confetti_{name}", tube("M-12,4 Q-6,-12 0,0 T12,-4", color, 7, weight=0.5))
    sheet.add("delivery/doily", doily())
    sheet.add("delivery/done", done_mark())
    for table, ornament in ornaments().items():
        sheet.add(f"delivery/ornament/{table}", shadow(0, 0, 50, 10, 0.2) + inked(ornament, 3.5, _ORNAMENT_INK),
                  density=1)
