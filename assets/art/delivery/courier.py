"""The courier on the scooter, heading right, in parts for the rig. The origin is on the road between the wheels."""
from art.delivery.parcel import closed_box
from art.dog.breeds import BREEDS
from art.dog.still import still_head
from art.pen import *

RIDER = next(breed for breed in BREEDS if breed.name == "pepper")
TYRE, TYRE_SHADE = "#7D6A78", "#655463"


def wheel():
    bolts = (dot(x, y, 4.5, GREY_SHADE) for x, y in ring(5, 17))
    return shape(oval(0, 0, 54), TYRE, inner=line(oval(0, 0, 46), TYRE_SHADE, 7, dash="8 16")) + shape(
        oval(0, 0, 30), CREAM, inner=group(bolts))


def _helmet():
    shell = shape("M-134,62 C-140,-74 140,-74 134,62 Q0,22 -134,62Z", RED, RED_SHADE, (-10, -8),
                  rectangle(-22, -70, 44, 140, CREAM) + highlight("M-108,20 Q-94,-14 -52,-26", 12))
    goggle = shape(oval(44, 26, 38, 28), GOLD) + shape(oval(44, 26, 26, 17), lighten(SKY), weight=0.7,
                                                       inner=highlight("M30,30 L44,16", 6, 1))
    return shell + both_sides(goggle)


def head():
    """From the neck."""
    return place(still_head(RIDER, _helmet(), eyes="eager", mouth="laugh"), 0, -72, 0.58)


def scarf():
    """Flies from its origin."""
    return shape("M0,-10 C-30,-30 -56,0 -92,-22 L-78,2 L-96,20 C-56,34 -34,4 0,14Z", GOLD, GOLD_SHADE, (0, -6))


def scooter():
    rear = shape("M-206,-66 C-212,-150 -150,-166 -96,-166 H-14 Q-30,-100 10,-86 H74 Q104,-120 92,-232 L132,-238"
                 " Q166,-150 132,-70 Q118,-48 90,-48 H-190 Q-206,-48 -206,-66Z", MINT, MINT_SHADE, (-6, -10),
                 highlight("M-186,-92 Q-180,-138 -130,-146", 10) + place(paw_mark(WHITE), -112, -100, 1.1))
    mudguard = shape("M84,-62 C86,-140 206,-136 212,-64 Q150,-84 84,-62Z", CREAM, CREAM_SHADE)
    lamp = group(shape(box(96, -282, 60, 50, 22), MINT, MINT_SHADE),
                 shape(oval(156, -257, 14, 22), GOLD, GOLD_SHADE, (-2, -3)))
    jacket = shape("M-84,-180 C-96,-250 -66,-300 -20,-300 C26,-300 44,-240 30,-180Z", RED, RED_SHADE, (-9, -4),
                   rectangle(-100, -222, 160, 14, CREAM))
    leg = tube("M-30,-186 Q34,-186 36,-116", RIDER.coat, 40) + shape(oval(48, -102, 34, 19), RIDER.coat, RIDER.shade)
    arm = tube("M-14,-260 Q26,-226 70,-254", RED, 32) + shape(oval(86, -262, 21), RIDER.coat, RIDER.shade)
    return group(tube("M-232,-176 H-110", GREY, 8), place(closed_box(), -172, -182, 0.5),
                 rear, mudguard, shape(box(-116, -190, 126, 32, 16), COCOA, COCOA_SHADE), lamp, jacket, leg, arm)


def sprites(sheet):
    for name, drawing in (("wheel", wheel()), ("head", head()), ("scarf", scarf()), ("scooter", scooter()),
                          ("shadow", shadow(0, 0, 250, 24)),
                          ("puff", fill(puff(ring(7, 24), 0.6), WHITE, 0.9))):
        sheet.add(f"delivery/courier/{name}", drawing)
