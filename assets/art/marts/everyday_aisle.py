"""The everyday mart's aisle. The origin of each section is at the height of the screen's middle."""
from art.marts.cart import add_cart
from art.marts.goods import PASTELS, TIMBER, TIMBER_LINE, awning, plant, row_of_goods, soft, wall_shelf
from art.marts.grocery import GLASS, face
from art.marts.savoury import kernel
from art.pen import *

FLOOR = 300
FOOT = 346
_TILE = 490
_BOARDS = (-110, 146)


def wall():
    """One repeat of the wall and the floor."""
    stripes = group(rectangle(x, -850, 35, 1000, "#FFF3E2") for x in range(0, _TILE, 70))
    tiles = group(fill(box(x + (35 if y % 100 else 0) + 3, y + 3, 64, 44, 8), "#D9F3E6")
                  for x in range(-70, _TILE, 70) for y in range(0, FLOOR, 50))
    checks = group(rectangle(column * 122.5, FLOOR + row * 92, 122.5, 92, "#FFDCCB")
                   for column in range(4) for row in range(6) if (row + column) % 2)
    frieze = group(place(paw_mark("#FFE6E6"), x + (61 if y == -720 else 0), y, 0.9, rotate=y)
                   for x in (-92, 30.5, 153, 275.5, 398) for y in (-800, -720, -644))
    flags = group(soft(polygon([(x - 24, y), (x + 24, y), (x, y + 52)], 0.14), color)
                  for x, y, color in zip(range(41, _TILE, 82), (-566, -541, -529, -529, -541, -566), PASTELS))
    paws = group(place(paw_mark("#FBD9C0"), x, y, 0.6, rotate=x)
                 for x, y in ((52, -380), (262, -250), (402, -120), (122, -660)))
    return group(rectangle(-9, -850, _TILE + 18, 1700, "#FFE9D2"), stripes, paws,
                 rectangle(-9, 0, _TILE + 18, FLOOR, "#C2E9D6"), tiles, rectangle(-9, -16, _TILE + 18, 18, WHITE),
                 rectangle(-9, -850, _TILE + 18, 262, "#FFD3D6"), frieze,
                 rectangle(-9, -600, _TILE + 18, 14, WHITE),
                 line(f"M0,-582 Q{_TILE / 2},-476 {_TILE},-582", TIMBER_LINE, 3), flags,
                 rectangle(-9, FLOOR, _TILE + 18, 560, "#FFF4E6"), checks,
                 rectangle(-9, FLOOR, _TILE + 18, 70, gradient((SHADOW, 0.16), (SHADOW, 0))),
                 rectangle(-9, FLOOR - 20, _TILE + 18, 22, "#9FD8BF"))


def _signboard(half, color, y=-392):
    return soft(box(-half, y - 40, 2 * half, 80, 30, 4), color,
                line(box(-half + 10, y - 30, 2 * half - 20, 60, 22), WHITE, 3, 0.7, dash="9 9"))


def shelf(color, emblem, seed):
    pale = lighten(color, 0.5)
    bays = []
    for y in _BOARDS:
        stock = faded(row_of_goods(-268, 268, y - 14, seed + y, 1.1), 0.4)
        bays += [fill(box(-276, y - 198, 552, 204, 4), lighten(color, 0.8)),
                 rectangle(-276, y - 198, 552, 60, gradient((shade_of(color), 0.4), (color, 0))), stock,
                 rectangle(-276, y - 16, 552, 22, lighten(color, 0.62)),
                 [shadow(x, y, 70, 11, 0.22) for x in (-178, 0, 178)], soft(box(-290, y + 6, 580, 48, 12), color)]
    body = soft(box(-298, -350, 596, 350 + FOOT, 22), pale, offset=(-8, 0))
    plinth = line(box(-276, 216, 552, 108, 20), WHITE, 3, 0.8, dash="10 10")
    return group(shadow(0, FOOT, 340, 26), body, bays, plinth, awning(312, -384, 62, color, 9),
                 _signboard(184, shade_of(color)),
                 both_sides(place(emblem, 232, -410, rotate=10)))


def _bowl():
    noodles = soft(puff([(-36, -4), (-24, -26), (4, -32), (28, -22), (36, -4)]), "#FFE39A")
    return group(line("M10,-16 L46,-58 M18,-12 L56,-50", TIMBER_LINE, 5), noodles,
                 soft("M-46,-6 L46,-6 Q42,30 16,36 L-16,36 Q-42,30 -46,-6Z", WHITE, line("M-46,8 H46", RED, 6, 0.6)))


def _sweet():
    twist = soft(polygon([(20, 0), (54, -22), (46, 0), (54, 22)], 0.2), "#FFE39A")
    return both_sides(twist) + soft(oval(0, 0, 30, 25), WHITE, line("M-26,16 L-4,-28 M2,28 L24,-16", PINK, 9, 0.7))


def _moon():
    return soft("M10,-38 A38,38 0 1 0 38,14 A30,30 0 0 1 10,-38Z", "#FFE39A") + sparkle(32, -20, 15, GOLD)


def popcorn_cart():
    red = lighten(RED, 0.22)
    spokes = group(place(line("M-48,0 H48", GOLD_SHADE, 4), rotate=turn) for turn in range(0, 180, 45))
    wheel = group(spokes, line(oval(0, 0, 50), darken(red, 0.2), 13), line(oval(0, 0, 50), GOLD, 7),
                  soft(oval(0, 0, 12), red))
    heap = group(kernel(x, y, "#FFF3C4") for y, start in ((-78, -120), (-62, -134)) for x in range(start, 136, 27))
    case = soft(box(-150, -320, 300, 276, 14), GLASS, glow(0, -190, 150, 0.7, "#FFE9A8") + inked(heap, ink=TIMBER_LINE)
                + line("M-128,-220 L-84,-276 M-128,-186 L-96,-226", WHITE, 8))
    posts = both_sides(soft(box(144, -330, 18, 430, 8), GOLD))
    stripes = group(rectangle(x, 100, 26, 200, CREAM) for x in range(-143, 150, 52))
    return group(shadow(0, FOOT, 190, 20), fill(box(-150, -44, 300, 140, 0), "#FFF0D4"), case, posts,
                 soft(box(-168, -52, 336, 20, 9), red), soft(box(-164, 104, 328, 184, 20), red, stripes),
                 soft(box(-180, 88, 360, 28, 12), GOLD), both_sides(place(wheel, 112, FOOT - 52)),
                 awning(182, -376, 62, red, 7), _signboard(126, red, -384))


_WINDOW = box(-134, -110, 200, 176, 22)


def microwave():
    door = soft(box(-158, 138, 152, 186, 14), lighten(SKY, 0.6)) + soft(oval(-26, 286, 8), GOLD)
    cupboard = group(soft(box(-172, 110, 344, FOOT - 110, 14), lighten(SKY, 0.35)), both_sides(door),
                     soft(box(-184, 94, 368, 28, 12), TIMBER))
    waiting = group(ellipse(-34, 44, 78, 13, WHITE, 0.3), fill(box(-92, -58, 116, 100, 10), WHITE, 0.22),
                    lettering("?", -34, 16, 66, GOLD), line("M-116,-46 L-76,-94 M-116,-14 L-94,-40", WHITE, 8, 0.35))
    panel = group(shape(box(86, -108, 64, 36, 8), "#4F6F66", weight=0.7), lettering("0:30", 118, -82, 21, MINT),
                  [shape(oval(118, y, 19), CREAM, CREAM_SHADE, (-3, -3), line(f"M118,{y} l7,-12"), weight=0.8)
                   for y in (-36, 10)],
                  shape(box(92, 44, 52, 20, 9), PINK, weight=0.8))
    oven = group(both_sides(shape(box(104, 78, 36, 20, 7), COCOA)),
                 shape(box(-160, -134, 328, 222, 30, 3), lighten(MINT, 0.25), MINT_SHADE,
                       inner=highlight("M-148,-84 Q-148,-122 -110,-124")), shape(_WINDOW, "#7A5A62", inner=waiting),
                 panel)
    return group(shadow(0, FOOT, 200, 20), line("M-90,-420 V-590 M90,-420 V-590", TIMBER_LINE, 4),
                 _signboard(138, SKY_SHADE),
                 wall_shelf(168, -214, 5), cupboard, oven)


def microwave_open():
    inside = shape(_WINDOW, "#FFE9A8", inner=glow(-34, -40, 130) + shape(oval(-34, 52, 84, 13), WHITE, weight=0.6))
    door = shape(polygon([(-136, -124), (-192, -150), (-192, 106), (-136, 80)], 0.12), lighten(MINT, 0.25), MINT_SHADE,
                 inner=shape(polygon([(-148, -100), (-180, -116), (-180, 72), (-148, 58)], 0.12), "#7A5A62",
                             weight=0.7))
    return group(inside, door, sparkle(50, -92, 14, GOLD))


def _fruit_crate(color, half=88):
    fruit = group(soft(oval(x, y, 21), color, dot(x - 7, y - 7, 4, WHITE, 0.8))
                  + line(f"M{x},{y - 19} l5,-8", "#7FC48F", 5)
                  for y, start in ((-84, 42 - half), (-62, 24 - half)) for x in range(start, half - 16, 42))
    return fruit + soft(box(-half, -58, 2 * half, 58, 8), TIMBER, line(f"M{-half},-29 H{half}", TIMBER_LINE, 3))


def fruit_stand():
    tiers = zip((FOOT - 10, 190, 44, -102), ("#A8DDA8", "#FFB27A", "#FFE07A", "#FF9A96"))
    return group(shadow(0, FOOT, 120, 18), both_sides(soft(box(74, -280, 14, 280 + FOOT, 6), TIMBER)),
                 [place(_fruit_crate(color), 0, y) for y, color in tiers], awning(102, -320, 56, lighten(LEAF, 0.2), 5))


def baskets():
    def basket(color):
        slots = group(fill(box(x, -48, 12, 32, 6), WHITE, 0.6) for x in range(-54, 50, 24))
        sides = soft(polygon([(-76, -66), (76, -66), (62, 0), (-62, 0)], 0.14), color, slots)
        return sides + soft(box(-82, -74, 164, 16, 8), color)

    pile = group(place(basket(PASTELS[index % 5]), 0, FOOT - 40 * (4 - index)) for index in range(5))
    return group(shadow(0, FOOT, 110, 16), place(plant(PASTELS[5]), 0, 132, 1.2), pile)


def balloons():
    def balloon(x, y, color):
        return line(f"M0,0 Q{x * 0.3},{y / 2} {x},{y}", TIMBER_LINE, 2.5) + soft(
            oval(x, y - 50, 42, 52), color, highlight(f"M{x - 30},{y - 54} Q{x - 28},{y - 82} {x - 8},{y - 90}"))

    return group(balloon(-34, -400, PASTELS[3]), balloon(36, -330, PASTELS[1]), balloon(-26, -250, PASTELS[0]))


def lamp():
    return group(glow(0, 400, 90, 0.9), line("M0,0 V340", TIMBER_LINE, 4), soft(oval(0, 384, 16), "#FFF3B0"),
                 soft("M-50,382 C-48,320 48,320 50,382Z", PASTELS[2]))


def mobile():
    tag = soft(puff(ring(12, 40, y=362)), PASTELS[1]) + lettering("%", 0, 377, 42, PINK)
    return line("M0,0 V330", TIMBER_LINE, 4) + tag


def crate():
    """Fresh stock, for the restock popup."""
    goods = inked(row_of_goods(-112, 112, -72, 3, 1.35), ink=INK)
    slats = line("M-130,-34 H130 M-130,-68 H130", EAR, 4)
    front = shape(box(-124, -102, 248, 102, 12, 2), FUR, FUR_SHADE, inner=slats)
    return group(shadow(0, 0, 150, 16), goods, front, shape(oval(0, -52, 46, 32), CREAM, weight=0.8),
                 face(0, -53, 1.15))


def sprites(sheet):
    sheet.add("mart/wall", wall(), frame=(0, -850, _TILE, 1700), density=1, group="wall")
    for name, color, emblem in (("noodles", "#FFB27A", _bowl()), ("candy", "#FF9FB6", _sweet()),
                                ("spirit", LILAC, _moon())):
        sheet.add(f"mart/shelf_{name}", shelf(color, emblem, len(name)), density=1)
    for drawing in (popcorn_cart, microwave, microwave_open, fruit_stand, baskets, balloons, lamp, mobile):
        sheet.add(f"mart/{drawing.__name__}", drawing(), density=1)
    sheet.add("mart/kernel", inked(kernel(0, 0, "#FFF3C4"), ink=TIMBER_LINE))
    sheet.add("mart/crate", crate(), group="crate")
    add_cart(sheet, "mart/cart", MINT, PINK)
