"""The four stores as they stand in the street, each from the middle of its foot and about 230 by 180."""
from art.delivery import bella_bone, noodle_nook, taco_tails
from art.delivery.tableware import WOOD, WOOD_SHADE
from art.marts.grocery import face
from art.pen import *

LAMPLIGHT = "#FFF0B8"
BRICK = "#F5A98C"
SLATE, SLATE_SHADE = "#8E9BD8", "#7079BD"


def _wall(color, width, height, inner=None):
    return shape(box(-width / 2, -height, width, height, 6), color, shade_of(color), (-7, 0), inner)


def _awning(left, top, width, color, stripes):
    step = width / stripes
    hem = "".join(f" a{step / 2},{step / 2.4} 0 0 1 {-step},0" for _ in range(stripes))
    bands = (rectangle(left + step * index, top, step, 60, WHITE) for index in range(1, stripes, 2))
    return shape(f"M{left + 10},{top} h{width - 20} l10,22{hem}Z", color,
                 inner=group(bands, rectangle(left, top + 22, width, 20, SHADOW, 0.12)))


def _window(path, *inner):
    return shape(path, LAMPLIGHT, "#FBD98C", (4, 5), group(inner), weight=0.85)


def _flower_box(x, y):
    blooms = (shape(puff(ring(5, 6, x=x + across, y=y - 9)), color, inner=dot(x + across, y - 9, 2.5, GOLD), weight=0.5)
              for across, color in ((-24, PINK), (-8, WHITE), (8, LILAC), (24, PINK)))
    return group(blooms, shape(box(x - 36, y - 4, 72, 14, 5), WOOD, WOOD_SHADE, (0, -4), weight=0.8))


def noodle_bar():
    lantern = line("M0,-24 V-12") + shape(oval(0, 4, 14, 18), RED, RED_SHADE, (-3, -2),
                                          line("M-14,-2 H14 M-14,9 H14", GOLD, 2), weight=0.8)
    curtain = (shape(box(x, -98, 34, 36, 4), SLATE, inner=place(paw_mark(WHITE), x + 17, -77, 0.36), weight=0.7)
               for x in (-68, -34, 0, 34))
    stools = (tube(f"M{x},-12 V-4", WOOD_SHADE, 6, weight=0.7) + shape(box(x - 15, -22, 30, 11, 5), RED, weight=0.8)
              for x in (-48, 0, 48))
    tiles = group(line(f"M{x * 0.8},-134 L{x},-94", SLATE_SHADE, 3) for x in range(-90, 91, 20))
    roof = shape(symmetric("M0,-130 L72,-130 Q88,-106 116,-110 Q114,-92 96,-92 L0,-92"), SLATE, inner=tiles)
    return group(_wall(WOOD, 176, 100, group(line(f"M{x},-36 V0", WOOD_SHADE, 3) for x in range(-72, 80, 24))),
                 _window(box(-70, -96, 140, 58, 4)), curtain, shape(box(-80, -42, 160, 10, 5), WOOD_SHADE, weight=0.8),
                 stools, both_sides(place(lantern, 100, -70)), roof,
                 place(noodle_nook.DISHES[0].stages[0], 0, -116, 0.4, outline=3.5))


def cafe():
    egg = group(shape(smooth(((-42, 2), (-30, -22), (-2, -24), (26, -28), (44, -6), (34, 18), (4, 22), (-24, 24))),
                      WHITE,
                      CREAM_SHADE), shape(oval(0, -2, 18, 17), GOLD, GOLD_SHADE, (-2, -3), weight=0.7),
                face(0, -2, 0.46))
    door = _window("M32,0 V-56 C32,-82 76,-82 76,-56 V0Z", rectangle(30, -36, 50, 40, SKY), dot(41, -26, 3.4))
    return group(_wall(ROSE, 190, 128), shape(box(-102, -136, 204, 16, 7), WHITE, CREAM_SHADE, (0, -4)),
                 _window(box(-80, -90, 96, 62, 8), line("M-32,-90 V-28", WHITE, 4), highlight("M-70,-48 L-56,-66", 5)),
                 _flower_box(-32, -26), door, _awning(-108, -112, 216, GOLD, 9), place(egg, 0, -148, rotate=-6))


def taco_truck():
    wheel = shape(oval(0, -17, 17), "#7D6A78") + shape(oval(0, -17, 7), CREAM, weight=0.6)
    flags = (fill(f"M{x},-46 h16 l-8,15Z", color) for x, color in zip(range(-94, 30, 20), (PINK, GOLD, WHITE) * 3))
    body = shape("M-106,-104 Q-106,-120 -90,-120 H50 Q70,-120 78,-102 L90,-72 Q108,-68 108,-50 V-28 Q108,-16 96,-16"
                 " H-94 Q-106,-16 -106,-28Z", MINT, MINT_SHADE, (-5, -9), group(flags, dot(104, -50, 9, GOLD)))
    bottles = (shape(box(x, -72, 11, 24, 4), color, weight=0.5) for x, color in ((-76, RED), (-61, GOLD), (4, LEAF)))
    return group(place(taco_tails.DISHES[0].stages[0], -22, -110, 0.46, 8, outline=3.5), body,
                 _window(box(-88, -100, 114, 52, 5), bottles), shape(box(-96, -53, 130, 9, 4), WOOD, weight=0.7),
                 shape("M46,-104 H58 Q64,-104 67,-96 L76,-72 H46Z", lighten(SKY, 0.5), weight=0.8),
                 _awning(-100, -112, 140, PINK, 7), place(wheel, -62), place(wheel, 62))


def trattoria():
    bricks = group(fill(box(x, y, 20, 8, 3), shade_of(BRICK))
                   for x, y in ((-84, -20), (-62, -12), (58, -16), (-40, -108), (44, -110), (66, -26)))
    window = _window("M36,-30 V-76 H80 V-30Z", line("M58,-76 V-30", WHITE, 3.5)) + _awning(28, -92, 62, LEAF_SHADE, 3)
    door = shape("M-21,0 V-54 C-21,-82 21,-82 21,-54 V0Z", COCOA, COCOA_SHADE, (-4, 0),
                 dot(0, -52, 10, LAMPLIGHT) + dot(11, -28, 3, GOLD), weight=0.85)
    roof = shape(polygon(((-112, -106), (-84, -146), (84, -146), (112, -106)), 0.08), RED, RED_SHADE, (0, -6),
                 group(line(f"M{x},{y} q10,12 20,0", RED_SHADE, 3) for y in (-136, -122) for x in range(-110, 100, 20)))
    bone = shape(symmetric("M0,-11 L28,-11 C34,-30 60,-18 48,0 C60,18 34,30 28,11 L0,11"), CREAM, CREAM_SHADE, (-2, -4),
                 weight=0.85)
    return group(shape(box(52, -170, 26, 40, 4), BRICK, shade_of(BRICK)), _wall(BRICK, 192, 116, bricks),
                 both_sides(window), door, roof, place(bella_bone.DISHES[0].stages[1], 0, -122, 0.4, outline=3.5),
                 place(bone, 0, -112, 0.9), place(heart(), 0, -112, 0.28, outline=2))


# By the store's name: its building, and the colour of the sky behind it.
STOREFRONTS = {"noodle_nook": (noodle_bar(), "#FFD3C4"), "sunny_side": (cafe(), "#C5E8FA"),
               "taco_tails": (taco_truck(), "#FFE9A8"), "bella_bone": (trattoria(), "#DDCFF8")}
