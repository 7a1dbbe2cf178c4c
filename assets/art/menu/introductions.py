"""The pictures that introduce the mart and delivery: a backdrop each, and the dog who stars in it."""
from art.decor import furniture
from art.dog.breeds import BREEDS
from art.dog.still import still_dog
from art.pen import *

WINDOW = box(-240, -190, 480, 380, 30, 3)
TINTED_LINE = "#D9A394"


def _backdrop(*drawings):
    return shape(WINDOW, WHITE, inner=inked(group(drawings), 3, TINTED_LINE))


def _carton(color):
    return shape("M-15,0 V-34 L-9,-46 H9 L15,-34 V0Z", WHITE, CREAM_SHADE, (-4, 0),
                 rectangle(-16, -27, 32, 16, color) + dot(0, -19, 4, WHITE)) + shape(box(-10, -52, 20, 7, 2), color)


def _bottle(color):
    return shape(symmetric("M0,-52 L6,-52 L6,-42 C16,-36 13,-20 13,-6 Q13,0 7,0 L0,0"), color, shade_of(color), (-4, 0),
                 rectangle(-14, -26, 28, 13, CREAM)) + shape(box(-7, -58, 14, 8, 3), WHITE)


def _pouch(color):
    return shape("M-19,-48 H19 Q15,-42 20,-24 Q22,-8 18,0 H-18 Q-22,-8 -20,-24 Q-15,-42 -19,-48Z", color,
                 shade_of(color), (-4, 0), ellipse(0, -23, 13, 11, CREAM) + place(paw_mark(color), 0, -24, 0.34))


def aisle():
    colors = [lighten(color, 0.25) for color in (PINK, GOLD, SKY, LEAF, LILAC)]
    goods = (_carton, _pouch, _bottle)

    def stocked_shelf(row):
        things = (goods[(index // 2 + row) % len(goods)](colors[(index + row * 2) % len(colors)])
                  for index in range(10))
        return place(furniture.shelf(480, *things), 0, row * 84 - 52)

    scallops = (shape(f"M{x},-196 h60 v52 c0,34 -60,34 -60,0Z", WHITE if index % 2 else "#FF8F86")
                for index, x in enumerate(range(-240, 240, 60)))
    tiles = (rectangle(x, 140 + row * 26, 48, 26, "#CDF0E0")
             for row in range(2) for x in range(-240 + row * 48, 240, 96))
    return _backdrop(rectangle(-250, -200, 500, 340, "#FFF1D8"), map(stocked_shelf, range(3)), tiles,
                     line("M-250,140 H250"), scallops)


def shopper():
    """The dog in a trolley, from between its wheels."""
    slots = (fill(box(x, -98, 13, 52, 6), MINT_SHADE) for x in range(-100, 100, 31))
    basket = shape("M-132,-120 H132 L112,-40 Q109,-28 96,-28 H-96 Q-109,-28 -112,-40Z", MINT, MINT_SHADE, (-5, -6),
                   group(slots))
    wheel = shape(oval(78, -12, 17), COCOA, COCOA_SHADE, (-2, -3)) + dot(78, -12, 6, CREAM)
    dog = place(still_dog(BREEDS[0], eyes="star", mouth="laugh"), 0, -122, 0.46, outline=4)
    return group(shadow(0, 4, 140, 14), tube("M-128,-118 L-150,-160 H-176", GREY, 7),
                 place(_pouch(RED), -104, -112, 1.3, -14, outline=4),
                 place(_bottle(SKY), 112, -112, 1.3, 16, outline=4),
                 dog, basket, shape(box(-140, -128, 280, 20, 10), CREAM, CREAM_SHADE, (0, -4)), both_sides(wheel))


def _house(color, height):
    panes = (shape(box(x, y, 24, 28, 7), furniture.BUTTER) for x in (-34, 10) for y in range(20 - height, -40, 48))
    roof = furniture.soft(polygon([(-64, 4 - height), (0, -48 - height), (64, 4 - height)], 0.12), shade_of(color))
    return furniture.soft(box(-52, -height, 104, height, 6), color, panes) + roof


def street():
    houses = ((-196, furniture.BLOSSOM, 150), (-88, furniture.HEATHER, 112), (110, "#CDF0E0", 120),
              (216, "#FFD9C0", 160))
    return _backdrop(rectangle(-250, -200, 500, 300, gradient("#BFE6FB", "#EFFAFE")), glow(170, -140, 80),
                     dot(170, -140, 27, "#FFE9A3"), place(furniture.cloud(), -130, -146, 0.8),
                     place(furniture.cloud(), 96, -112, 0.6),
                     (place(_house(color, height), x, 84) for x, color, height in houses),
                     shape(box(-260, 80, 520, 130), "#DCD2E6"), shape(box(-260, 78, 520, 18), furniture.PAINT),
                     line("M-230,160 H250", WHITE, 6, dash="36 34"))


def rider():
    """The dog on a scooter, from between its wheels."""
    def wheel(x):
        return shape(oval(x, -30, 32), COCOA, COCOA_SHADE, (-3, -4)) + shape(oval(x, -30, 14), CREAM, weight=0.7)

    parcel = shape(box(-186, -196, 92, 90, 14, 2), GOLD, GOLD_SHADE,
                   inner=line("M-190,-172 H-90", weight=0.7) + place(paw_mark(COCOA), -141, -142, 0.85))
    body = shape("M-166,-42 C-176,-96 -130,-108 -70,-106 H30 C44,-100 34,-70 62,-70 C92,-70 92,-120 88,-172 L116,-176"
                 " C130,-130 130,-96 128,-80 C156,-74 166,-56 160,-42 Q110,-54 80,-32 H-60Z", SKY, SKY_SHADE, (-4, -9),
                 highlight("M-150,-66 Q-144,-90 -110,-93", 7) + place(fill(HEART_PATH, WHITE), -50, -66, 0.55))
    dog = place(still_dog(BREEDS[0], eyes="happy", mouth="pant"), -14, -112, 0.44, -3, outline=4)
    gusts = (brush(f"M{x},{y} L{x - 34},{y}", 6, WHITE) for x, y in ((-182, -84), (-190, -60), (-176, -36)))
    return group(shadow(0, 2, 170, 12), gusts, wheel(-112), wheel(118), parcel, dog,
                 tube("M102,-174 L74,-186", COCOA, 7), body, shape(oval(118, -176, 17), CREAM, GOLD, (-3, -3)))


def sprites(sheet):
    for name, picture in {"aisle": aisle, "shopper": shopper, "street": street, "rider": rider}.items():
        sheet.add(f"introduction/{name}", picture())
