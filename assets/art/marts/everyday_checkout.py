"""Before and after the everyday mart's aisle: its door, the receipt, the till and the eat-in corner."""
from art.marts.goods import PASTELS, TIMBER, TIMBER_LINE, awning, plant, soft
from art.marts.grocery import GLASS, face, zigzag
from art.pen import *

DOOR_WIDTH = 250
_DOOR_TOP, _DOOR_FOOT = -190, 404


def _bone(color):
    return shape("M-34,-9 C-46,-34 -74,-14 -56,0 C-74,14 -46,34 -34,9 L34,9 C46,34 74,14 56,0 C74,-14 46,-34 34,-9Z",
                 color,
                 shade_of(color), (-2, -4), weight=0.8)


def facade():
    bricks = group(fill(box(x + (45 if y % 100 else 0), y, 82, 42, 9), "#FFDCC8") for x in range(-560, 520, 90)
                   for y in range(-850, 440, 50))
    paving = group(line(f"M-500,{y} H500", "#E3CDBF", 4) for y in (530, 640, 770)) + group(
        line(f"M{x},440 L{x * 1.5},860", "#E3CDBF", 4) for x in range(-450, 500, 150))
    opening = box(-DOOR_WIDTH, _DOOR_TOP, 2 * DOOR_WIDTH, _DOOR_FOOT - _DOOR_TOP)
    walls = group(rectangle(-500, -860, 1000, 1300, "#FFCDB6"), bricks, rectangle(-500, 300, 1000, 140, "#A9DFC8"),
                  rectangle(-500, 288, 1000, 16, WHITE), soft(box(-274, -214, 548, 660, 16), MINT),
                  rectangle(-500, 440, 1000, 420, "#F6E7DA"), paving)
    bulbs = group(dot(x, y, 7, "#FFF3B0") for x in range(-240, 241, 48) for y in (-512, -338))
    sign = shape(box(-286, -532, 572, 214, 48, 5), PINK, PINK_SHADE, inner=bulbs)
    sign += lettering("Pup Mart", 0, -394, 92, WHITE, edge=INK)
    mat = soft(polygon([(-200, 462), (200, 462), (236, 570), (-236, 570)], 0.14), "#FF9FB6",
               [place(paw_mark(CREAM), x, 514, (1.3, 0.95), x / 8) for x in (-110, 0, 110)])
    step = soft(box(-290, _DOOR_FOOT, 580, 46, 12), WHITE)
    return group(erase(walls, opening), step, awning(400, -300, 104, MINT, 11), sign,
                 both_sides(place(_bone(CREAM), 262, -520, 0.9, 32)),
                 mat, both_sides(shadow(330, 486, 70, 14) + place(plant(PASTELS[4]), 330, 486, 1.9, outline=4)))


def door():
    """The right leaf, from the middle of the doorway."""
    pane = box(8, _DOOR_TOP + 8, DOOR_WIDTH - 12, _DOOR_FOOT - _DOOR_TOP - 12, 10)
    gleams = line("M50,-20 L190,-140 M50,40 L130,-30 M110,380 L210,290", WHITE, 14, 0.6)
    badge = clip(box(0, 0, 200, 300), shape(oval(0, 130, 78), CREAM, weight=0.8), place(paw_mark(PINK), 0, 128, 2.2))
    return group(fill(pane, lighten(SKY, 0.5), 0.66), gleams, rectangle(8, 108, DOOR_WIDTH - 12, 44, PINK, 0.85),
                 line(pane, MINT_SHADE, 18), line(pane, WHITE, 10), badge)


def receipt():
    paper = polygon(zigzag(-256, 256, -400, 14, 14) + zigzag(256, -256, 384, 14, -14))
    rules = group(line(f"M-216,{y} H216", SOFT_INK, 4, dash="12 12") for y in (-202, 128))
    bars = group(rectangle(-150 + 12 * index, 232, 3 + index * 7 % 8, 58, INK, 0.8) for index in range(25))
    emblem = group(dot(0, -326, 42, ROSE), place(paw_mark(PINK_SHADE), 0, -327, 1.2),
                   both_sides(sparkle(74, -330, 14, GOLD) + sparkle(104, -314, 8, MINT)))
    return shape(paper, WHITE, CREAM_SHADE, (-9, 0), group(rules, bars, emblem))


def till():
    keys = group(shape(box(x, y, 36, 22, 8), color, weight=0.6)
                 for y in (-6, 26) for x, color in zip((-88, -42, 4, 50), (CREAM, CREAM, CREAM, GOLD)))
    return group(shadow(0, 122, 190, 20), shape(box(-16, -60, 32, 40), GREY),
                 shape(box(-96, -146, 192, 100, 24, 3), MINT, MINT_SHADE),
                 shape(box(-76, -130, 152, 68, 16), GLASS, weight=0.8),
                 face(0, -98, 1.6), shape(polygon([(-112, -28), (112, -28), (140, 68), (-140, 68)], 0.14), MINT,
                                          MINT_SHADE,
                                          inner=highlight("M-104,-12 L-120,42")), keys,
                 shape(box(-152, 64, 304, 58, 16), MINT_SHADE))


def drawer():
    return shape(box(-134, 74, 268, 42, 12), PINK, PINK_SHADE, (-3, -5)) + shape(oval(0, 95, 11), GOLD, weight=0.7)


def paid_stamp():
    seal = shape(puff(ring(14, 92), 0.62), MINT, MINT_SHADE, inner=line(oval(0, 0, 74), WHITE, 4, dash="9 10"))
    return seal + tube("M-38,2 L-10,32 L40,-30", WHITE, 18)


def dining_room():
    stripes = group(rectangle(x, -640, 36, 700, "#FFF3E2") for x in range(-342, 360, 72))
    houses = group(soft(polygon([(x, 0), (x, top), (x + 52, top - 44), (x + 104, top), (x + 104, 0)], 0.05), color,
                        [fill(box(x + across, top + down, 22, 28, 6), WHITE, 0.8) for across in (20, 62)
                         for down in (16, 64)])
                   for x, top, color in zip(range(-320, 320, 108), (-210, -170, -230, -180, -220, -190), PASTELS))
    clouds = group(fill(puff(ring(7, 46, 14, x, y)), WHITE) for x, y in ((-30, -372), (216, -334)))
    pane = box(-312, -450, 624, 440, 30)
    view = clip(pane, rectangle(-320, -460, 640, 460, gradient("#BFE6FA", "#F0FAFF")), dot(130, -376, 34, "#FFE88F"),
                clouds, houses)
    panels = group(line(f"M{x},70 V640", "#A9DFC8", 4) for x in range(-330, 360, 60))
    return group(rectangle(-360, -640, 720, 1280, "#FFE9D2"), stripes, view, line(pane, TIMBER_LINE, 22),
                 line(pane, WHITE, 15),
                 line("M-104,-450 V-10 M104,-450 V-10", WHITE, 11), awning(352, -530, 84, "#FF9FB6", 11),
                 rectangle(-360, 50, 720, 600, "#C2E9D6"), panels, rectangle(-360, 40, 720, 16, WHITE),
                 soft(box(-340, -14, 680, 20, 9), TIMBER), both_sides(place(plant(PASTELS[5]), 296, -14, 0.85)))


def sprites(sheet):
    sheet.add("mart/facade", facade(), frame=(-490, -850, 980, 1700), density=0.9, group="facade")
    sheet.add("mart/door", door(), density=1)
    sheet.add("mart/receipt", receipt(), density=1)
    for drawing in (till, drawer, paid_stamp):
        sheet.add(f"mart/{drawing.__name__}", drawing())
    sheet.add("mart/dining_room", dining_room(), frame=(-360, -640, 720, 1280), density=1, group="room")
