"""The ordering panel's pictures: a card for each store, and what lies over shut stores and evening dishes."""
from art.decor.furniture import BLOSSOM
from art.delivery.storefronts import STOREFRONTS
from art.delivery.street import cloud
from art.pen import *

_FRONT_FRAME = (-280, -94, 560, 188)
_FRONT = box(-275, -88, 550, 174, 30, 2)
NIGHT = "#5F58A8"


def front(building, sky):
    hills = fill("M-280,60 V10 Q-200,-30 -100,14 Q0,50 90,20 Q200,-16 280,24 V60Z", WHITE, 0.35)
    pavement = group(rectangle(-280, 58, 560, 40, "#FBE6CF"), line("M-280,58 H280", WALL_LINE, 3),
                     (line(f"M{x},60 l-10,26", "#EFCDB2", 3) for x in range(-230, 280, 64)))
    scenery = group(glow(-160, -10, 150), hills, place(cloud(), -30, -60, 0.4), place(cloud(), 240, -70, 0.5), pavement,
                    shadow(-158, 70, 116, 10))
    return shape(_FRONT, sky, inner=scenery) + place(building, -158, 72, 0.83, outline=4)


def closed_sign():
    """Hangs from its origin."""
    return group(line("M-46,34 L0,0 L46,34", weight=0.8), shape(oval(0, 0, 6), GOLD, weight=0.7),
                 shape(box(-76, 30, 152, 58, 16, 2), RED, RED_SHADE, (-3, -6)))


def evening():
    moon = shape("M8,-24 C-30,-26 -34,26 4,26 Q18,26 26,12 C0,18 -10,-8 8,-24Z", GOLD, GOLD_SHADE, (-2, -3), weight=0.8)
    stars = (sparkle(x, y, size, GLOW) for x, y, size in ((-104, -44, 10), (-88, -8, 6), (104, -30, 8), (52, -102, 6)))
    veil = fill(box(-131, -119, 262, 130, 24), gradient((NIGHT, 0.62), (NIGHT, 0.45), (NIGHT, 0)))
    return group(veil, stars, place(moon, 98, -86))


def bag():
    body = shape("M-38,-26 H38 L44,36 Q44,46 34,46 H-34 Q-44,46 -44,36Z", FUR, FUR_SHADE, (-7, -4),
                 place(paw_mark(PINK_SHADE), -1, 12, 0.82), weight=0.85)
    return body + tube("M-17,-18 C-20,-58 20,-58 17,-18", PINK, 5, weight=0.7)


def sprites(sheet):
    for name, (building, sky) in STOREFRONTS.items():
        sheet.add(f"delivery/store/{name}", front(building, sky), frame=_FRONT_FRAME)
    sheet.add("delivery/shut", fill(_FRONT, GREY, 0.72), frame=_FRONT_FRAME, density=1)
    sheet.add("delivery/closed_sign", closed_sign())
    sheet.add("delivery/evening", evening(), frame=(-137, -125, 274, 250))
    sheet.add("delivery/dish_halo", fill(puff(ring(14, 88, 52), 0.7), BLOSSOM, 0.45))
    sheet.add("delivery/bag", bag())
