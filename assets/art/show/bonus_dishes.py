"""The three bonus dishes. Each is a vessel, drawn from the middle of its foot, and morsels that leave it one by one."""
from collections import namedtuple

from art.pen import *

# `morsels` are (name, x, y, turn) in the order they are eaten; `stacking` is their order from back to front.
Dish = namedtuple("Dish", "back front morsels stacking")

CRISP, CRISP_SHADE = "#F4AC4E", "#D67F35"
BATTER, BATTER_SHADE = "#F8C878", "#E39A4B"
SAUCE = "#8F4A30"
WOOD, WOOD_SHADE = "#F7DDAE", "#E5B97E"
NORI = "#4C5F4A"
FINE = 0.8


def omelette():
    swirl = line("M-11,8 C-16,-12 12,-14 12,0 C12,10 -3,9 -2,0", GOLD_SHADE, 3.5)
    return shape(box(-21, -19, 42, 38, 14, 3), "#FFE37A", "#F9C445", (-3, -4),
                 swirl + highlight("M-15,-6 Q-14,-13 -7,-14", 3.5), weight=FINE)


def sausage():
    body = ("M-15,2 C-19,-30 19,-30 15,2 Q17,10 23,14 Q20,23 10,16 Q8,25 0,19 Q-8,25 -10,16 Q-20,23 -23,14"
            " Q-17,10 -15,2Z")
    face = both_sides(dot(6, -4, 2.2, INK)) + dot(0, 3, 3, RED_SHADE) + highlight("M-11,-9 Q-9,-17 -2,-18", 3.5)
    return shape(body, "#FF8468", RED, (-3, -3), face, weight=FINE)


def broccoli():
    florets = group(dot(x, y, 2.4, "#C5EE8E") for x, y in ((-11, -12), (0, -18), (9, -9), (-2, -6)))
    return (shape(box(-8, 0, 16, 24, 6), "#C5EE8E", weight=FINE)
            + shape(puff(ring(7, 20, 15, y=-8)), "#74C257", "#4E9E4B", (-3, -4), florets, weight=FINE))


def _crumbs(*spots):
    return group(brush(f"M{x - 4},{y} Q{x},{y + 4} {x + 4},{y}", 3, CRISP_SHADE) + dot(x - 3, y - 6, 1.8, "#FFE3A6")
                 for x, y in spots)


def prawn():
    tail = shape("M0,-20 Q-18,-30 -14,-46 Q-4,-44 0,-36 Q4,-44 14,-46 Q18,-30 0,-20Z", "#FF8468", RED, (-2, -3),
                 weight=FINE)
    return tail + shape(puff(ring(10, 14, 30, y=4), 0.75), CRISP, CRISP_SHADE, (-3, -3),
                        _crumbs((-1, -8), (2, 8), (-2, 22)), weight=FINE)


def rice_pup():
    ears = both_sides(shape("M22,-30 C38,-36 50,-12 42,2 C34,6 28,-12 22,-30Z", EAR, EAR_SHADE, (-2, -3), weight=FINE))
    face = group(both_sides(ellipse(15, -4, 4, 5, NORI) + blush(24, 8, 9, 6, 0.9)), ellipse(0, 4, 5.5, 4, NORI),
                 line("M-8,11 Q-4,16 0,9 Q4,16 8,11", NORI, 2.6),
                 (line(f"M{x},{y} l5,-2", "#E9DFE0", 2.5) for x, y in ((-12, -22), (4, -25), (12, 22), (-20, 20))))
    return shape(puff(ring(14, 37, 32), 0.95), WHITE, "#EDE3E6", (-4, -5), face, weight=FINE) + ears


def _fried(path, *spots):
    return shape(path, CRISP, CRISP_SHADE, (-5, -6), _crumbs(*spots) + highlight("M-19,-14 Q-15,-27 -4,-29", 5, 0.6),
                 weight=0.9)


def drumstick():
    bone = shape("M-7,10 L7,10 L7,42 C21,44 16,64 0,55 C-16,64 -21,44 -7,42Z", CREAM, CREAM_SHADE, (-2, -3), weight=0.9)
    meat = puff([(0, -40), (18, -36), (29, -21), (28, -3), (19, 14), (9, 27), (-9, 27), (-19, 14), (-28, -3),
                 (-29, -21), (-18, -36)], 0.8)
    return bone + _fried(meat, (8, -20), (-8, -4), (12, 0), (0, 15))


def wing():
    meat = puff([(-10, -34), (10, -34), (26, -22), (36, -4), (38, 16), (24, 24), (12, 10), (0, 24), (-18, 24),
                 (-29, 8), (-27, -16)], 0.8)
    glaze = brush("M-18,2 Q-8,-20 -2,-6 Q4,6 12,-8 Q20,-18 26,4", 6, RED)
    return _fried(meat, (-10, 12), (8, -22), (27, 13)) + glaze


def nugget():
    seeds = group(ellipse(x, y, 3, 1.7, CREAM, rotate=x * 5) for x, y in ((-4, -16), (10, -12), (3, -4)))
    return _fried(puff(ring(9, 28, 27, y=-5), 0.8), (-10, 2), (10, 8)) + seeds


def takoyaki(garnish):
    glaze = fill("M-32,-32 H32 V-2 Q24,8 17,-1 Q10,-4 7,6 Q0,14 -6,3 Q-12,-4 -18,3 Q-26,8 -32,-4Z", SAUCE)
    mayonnaise = line("M-19,-6 Q-14,-26 -9,-12 T1,-13 T11,-12 T20,-8", CREAM, 4)
    toasted = (dot(x, y, 2.2, BATTER_SHADE) for x, y in ((-12, 13), (2, 19), (13, 10)))
    return shape(oval(0, 0, 28, 27), BATTER, BATTER_SHADE, (-4, -5), group(toasted, glaze, mayonnaise),
                 weight=0.9) + garnish


def _scallions():
    return group(shape(oval(x, y, 5.5, 4.5), LEAF, inner=dot(x, y, 2, "#E6F8C8"), weight=0.5)
                 for x, y in ((-8, -23), (8, -21), (0, -9)))


def _flakes():
    flake = shape("M-8,4 Q-12,-10 2,-12 Q0,-6 9,-5 Q4,0 6,6Z", "#FBD5B4", "#EFA98A", (-2, -2), weight=0.55)
    return place(flake, -7, -25, rotate=-20) + place(flake, 9, -22, 0.85, 40)


def _ginger():
    return tube("M-9,-24 L3,-28", "#FF6F7F", 4, weight=0.5) + tube("M2,-18 L13,-23", "#FF6F7F", 4, weight=0.5)


MORSELS = {"omelette": omelette(), "sausage": sausage(), "broccoli": broccoli(), "prawn": prawn(),
           "rice_pup": rice_pup(), "drumstick": drumstick(), "wing": wing(), "nugget": nugget(),
           "ball_scallion": takoyaki(_scallions()), "ball_flakes": takoyaki(_flakes()),
           "ball_ginger": takoyaki(_ginger())}


def bento():
    tray = shape("M-86,-108 Q0,-114 86,-108 Q98,-106 100,-92 L104,-36 H-104 L-100,-92 Q-98,-106 -86,-108Z", RED,
                 inner=fill(box(-90, -99, 180, 70, 12), "#9E3440") + line("M4,-100 V-30", RED, 7))
    lettuce = (shape(puff(ring(12, 42, 24, x, -72)), LEAF, LEAF_SHADE, (-2, -5), weight=0.6) for x in (-46, 48))
    pattern = group(place(paw_mark(GOLD), 0, -20, 0.55),
                    (sparkle(x, y, 6, ROSE) for x, y in ((-62, -20), (-36, -14), (36, -14), (62, -20))),
                    rectangle(-110, -50, 220, 15, "#FF8A7A"), highlight("M-94,-28 Q-94,-16 -86,-10", 5, 0.6))
    wall = shape("M-105,-44 Q0,-34 105,-44 L100,-14 Q98,-1 82,0 Q0,6 -82,0 Q-98,-1 -100,-14Z", RED, RED_SHADE,
                 (-8, -6), pattern)
    morsels = [("omelette", 28, -54, -6), ("omelette", 72, -56, 8), ("sausage", -74, -54, -10),
               ("sausage", -24, -52, 8), ("broccoli", 28, -96, -8), ("prawn", 72, -98, 24), ("rice_pup", -46, -96, -6)]
    return Dish(group(shadow(0, 0, 122, 16), tray, lettuce), wall, morsels, (6, 5, 4, 0, 1, 2, 3))


def chicken():
    checks = group([rectangle(x, -150, 13, 130, RED, 0.45) for x in range(-110, 110, 26)],
                   [rectangle(-120, y, 240, 13, RED, 0.45) for y in range(-140, -20, 26)])
    paper = shape(polygon([(-80, -40), (-104, -104), (-56, -98), (-30, -128), (6, -104), (52, -126), (64, -96),
                           (104, -98), (80, -40)], 0.12), WHITE, inner=checks, weight=0.9)
    weave = group(line(f"M{x + 9 * row % 18},{y} h11", EAR, 4) for row, y in enumerate((-36, -24, -12))
                  for x in range(-94, 94, 22))
    basket = shape("M-90,-56 H90 Q86,-18 68,-3 Q0,8 -68,-3 Q-86,-18 -90,-56Z", "#F0C287", "#DCA066", (-9, -5), weave)
    rim = tube("M-90,-58 Q0,-42 90,-58", WOOD, 11)
    segments = group(line(f"M0,0 L{x},{y}", CREAM, 2.5) for x, y in ((-13, 9), (0, 16), (13, 9)))
    lemon = shape("M-24,-2 H24 C22,30 -22,30 -24,-2Z", GOLD, inner=ellipse(0, 0, 18, 17, "#FFE98A") + segments,
                  weight=FINE)
    morsels = [("nugget", 4, -62, 0), ("wing", -50, -68, -14), ("nugget", 54, -68, 30), ("drumstick", 26, -100, 212),
               ("drumstick", -28, -104, 156)]
    return Dish(shadow(0, 0, 108, 15) + paper, basket + rim + place(lemon, 76, -20, rotate=-28), morsels,
                (4, 3, 1, 2, 0))


def takoyaki_boat():
    stains = group(dot(x, y, size, SAUCE, 0.55) for x, y, size in ((-40, -58, 7), (16, -66, 5), (52, -52, 6)))
    hull = shape("M-110,-76 Q0,-100 110,-76 L84,-20 H-84Z", WOOD_SHADE, inner=stains)
    flag = (tube("M84,-70 L98,-150", WOOD, 4, weight=0.7)
            + shape("M98,-152 Q76,-158 54,-142 Q72,-128 93,-122Z", SKY, SKY_SHADE, (0, -4), dot(82, -140, 5, WHITE),
                    weight=FINE))
    grain = group(brush(path, 2.5, WOOD_SHADE) for path in ("M-84,-32 Q-56,-22 -28,-22", "M30,-12 Q54,-12 74,-20"))
    side = shape("M-114,-80 Q-90,-38 0,-36 Q90,-38 114,-80 Q106,-24 78,-4 Q0,8 -78,-4 Q-106,-24 -114,-80Z", WOOD,
                 WOOD_SHADE, (-6, -6), grain + place(fill(HEART_PATH, PINK), 0, -18, 0.36))
    morsels = [("ball_scallion", 0, -52, 0), ("ball_ginger", -56, -60, -12), ("ball_flakes", 56, -60, 12),
               ("ball_flakes", -30, -82, -6), ("ball_scallion", 30, -82, 8)]
    return Dish(group(shadow(0, 0, 112, 15), flag, hull), side, morsels, (3, 4, 1, 2, 0))


DISHES = {"bento": bento(), "chicken": chicken(), "takoyaki": takoyaki_boat()}


def in_chopsticks(morsel):
    def stick(path):
        return tube(path, RED, 8, weight=FINE)

    return stick("M-14,-14 L128,62") + place(morsel, scale=1.25) + stick("M-14,24 L118,84")


def on_a_pick(morsel):
    return tube("M0,0 L66,84", WOOD, 6, weight=FINE) + place(morsel, scale=1.25)


def steam():
    return brush("M0,26 C-14,12 14,-4 0,-28", 9, WHITE, 0.85)


def sticker():
    rosette = shape(puff(ring(12, 40), 0.7), GOLD, GOLD_SHADE, (-3, -5))
    face = group(both_sides(line("M7,-6 Q13,-14 19,-6", width=4) + blush(21, 5, 9, 6, 0.9)),
                 shape("M3,9 C2,22 15,22 14,7Z", PINK, weight=0.6), brush("M-12,4 Q0,17 15,4", 5))
    return place(line(oval(0, 0, 42), WHITE, 20) + rosette + dot(0, 0, 30, "#FFF0B0") + face, rotate=-10)


def sprites(sheet):
    for name, dish in DISHES.items():
        sheet.add(f"bonus/{name}_back", dish.back)
        sheet.add(f"bonus/{name}_front", dish.front)
    for name, morsel in MORSELS.items():
        sheet.add(f"bonus/{name}", morsel)
    for name, hold in (("bento", in_chopsticks), ("chicken", lambda morsel: place(morsel, scale=1.25, rotate=-30)),
                       ("takoyaki", on_a_pick)):
        for morsel in dict.fromkeys(morsel for morsel, *_ in DISHES[name].morsels):
            sheet.add(f"bonus/held_{morsel}", hold(MORSELS[morsel]))
    sheet.add("bonus/steam", steam())
    sheet.add("show/sticker", sticker())
