"""The five plates of dog food that stand on the table at home, each drawn from the middle of its foot."""
from art.dog.effects import bone
from art.dog.fur import holly
from art.pen import *

_FOOT_BELOW_PIVOT = 44


def _dish(color, shade):
    return shape(oval(0, -14, 78, 22), WHITE, "#E6DCEB", (0, -5), line(oval(0, -16, 66, 15), color, 5)
                 + line(oval(0, -16, 58, 11), shade, 1.5))


def kibble():
    nuggets = (shape(oval(x, y, 13, 11), EAR, EAR_SHADE, (-2, -3), weight=0.7)
               for x, y in ((-14, -64), (12, -66), (-36, -54), (36, -54), (-12, -52), (14, -52)))
    bowl = shape("M-56,-52 Q0,-40 56,-52 C62,-40 70,-22 72,-10 C60,10 -60,10 -72,-10 C-70,-22 -62,-40 -56,-52Z", PINK,
                 PINK_SHADE, (-10, -5), place(paw_mark(WHITE), 0, -21, 0.66) + highlight("M-50,-38 Q-56,-28 -58,-16",
                                                                                         6))
    return group(place(bone(), 22, -76, rotate=-40), nuggets, bowl)


def biscuits():
    treats = (place(bone(color, shade_of(color)), x, y, 1.05, turn) for x, y, turn, color in
              ((-26, -66, 40, FUR), (30, -70, -48, ROSE), (2, -78, -80, CREAM), (0, -54, -8, FUR)))
    scallops = (dot(x, -50, 11, WHITE) for x in range(-66, 67, 22))
    bowl = shape("M-70,-54 Q0,-40 70,-54 C68,-18 42,-2 0,-2 C-42,-2 -68,-18 -70,-54Z", SKY, SKY_SHADE, (-9, -6),
                 place(fill(HEART_PATH, WHITE), 0, -22, 0.4) + scallops)
    return group(shape(box(-34, -12, 68, 16, 7, 3), SKY_SHADE), treats, bowl)


def roast():
    greens = shape(puff(ring(10, 56, 13, y=-22)), LEAF, LEAF_SHADE, (-2, -4), weight=0.8)
    marks = (brush(f"M{x},-20 Q{x + 8},-6 {x + 4},8", 5, COCOA) for x in (-6, 12))
    meat = shape(box(-40, -30, 80, 60, 27, 6), "#D9824A", "#B05E38",
                 inner=highlight("M-30,-4 Q-28,-20 -12,-23", 6) + marks)
    return group(_dish(MINT, MINT_SHADE), greens, place(place(bone(), scale=1.7) + meat, 0, -54, rotate=-14),
                 shape(oval(46, -20, 11), RED, RED_SHADE, (-2, -3), dot(43, -24, 3, WHITE), weight=0.8))


def pancakes():
    stack = (shape(box(-52 + shift, y, 104, 22, 11, 7), "#FBD08A", "#E8A35A", (0, -7))
             for shift, y in ((0, -38), (3, -55), (-2, -72)))
    syrup = shape("M-42,-72 C-30,-86 30,-86 40,-72 C40,-62 30,-64 28,-56 C26,-40 12,-42 12,-58 Q-4,-64 -16,-58"
                  " C-20,-46 -32,-50 -32,-62 Q-44,-64 -42,-72Z", "#D9824A", weight=0.7)
    berries = (shape(oval(x, y, 9), LILAC, LILAC_SHADE, (-2, -3), dot(x - 3, y - 3, 2, WHITE), weight=0.7)
               for x, y in ((-52, -16), (-36, -10), (50, -14)))
    return group(_dish(LILAC, LILAC_SHADE), stack, syrup, shape(puff(ring(6, 18, 8, y=-84)), WHITE, weight=0.8),
                 place(heart(RED, RED_SHADE), 2, -102, 0.5, 10, outline=4), berries)


def pudding():
    currants = (dot(x, y, 3.5, COCOA_SHADE) for x, y in ((-32, -32), (-8, -26), (18, -34), (36, -28)))
    icing = shape("M-60,-110 H60 V-58 Q42,-42 32,-58 Q22,-66 16,-52 Q4,-36 -6,-54 Q-14,-66 -24,-54 Q-40,-42 -60,-62Z",
                  WHITE, CREAM_SHADE, (0, -5), weight=0.7)
    dome = shape("M-50,-22 C-62,-120 62,-120 50,-22 Q0,-2 -50,-22Z", "#B06E48", COCOA, inner=icing + currants)
    return _dish(RED, LEAF_SHADE) + dome + place(holly(), 0, -98, 0.72, outline=4.5)


PLATES = {plate.__name__: plate() for plate in (kibble, biscuits, roast, pancakes, pudding)}


def sprites(sheet):
    for name, plate in PLATES.items():
        sheet.add(f"decor/plate/{name}", place(shadow(4, 0, 88, 17) + plate, 0, _FOOT_BELOW_PIVOT))
