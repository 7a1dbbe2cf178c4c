"""The pattern on each breed's face, around the middle of the head."""
from art.pen import *


def blaze(breed):
    return fill(symmetric("M0,-96 C20,-96 22,-72 25,-44 C28,-8 36,32 68,48 C108,68 160,56 206,10"
                          " L240,10 L240,200 L0,200"), breed.light)


def pale_cheeks(breed):
    return fill(symmetric("M0,6 C22,6 34,26 48,42 C70,62 104,58 124,34 C146,10 190,6 240,30 L240,200 L0,200"),
                breed.light)


def spots(breed):
    patch = fill(smooth([(38, 10), (48, -50), (84, -92), (170, -90), (190, 10), (132, 52), (76, 66)]), "#C3B2BC")
    freckles = ((-52, -96, 17), (-14, -70, 9), (26, -108, 11), (-128, -26, 12), (-86, 112, 8), (96, 116, 7))
    return patch + (ellipse(x, y, size, size * 0.85, breed.ear, rotate=x) for x, y, size in freckles)


def pale_muzzle(breed):
    curls = (place(brush("M-10,-2 C-7,10 10,9 10,-4", 4.5, breed.shade), x, y, rotate=x / 5)
             for x, y in ((-116, -50), (118, -44), (0, -52)))
    return fill(smooth([(0, 6), (52, 34), (88, 92), (64, 190), (-64, 190), (-88, 92), (-52, 34)]), breed.light) + curls


def goggles(breed):
    mask = symmetric("M0,4 C14,4 20,-14 26,-38 C36,-84 104,-88 128,-40 C140,-14 160,14 240,20 L240,200 L0,200")
    return fill(mask, breed.light) + fill(symmetric("M0,-112 Q12,-84 9,-66 Q6,-50 0,-38"), breed.light)


def dapples(breed):
    mask = symmetric("M0,-14 C26,-14 30,30 62,50 C96,70 150,44 240,70 L240,200 L0,200")
    flecks = ellipse(34, -92, 9, 11, breed.light) + ellipse(58, -76, 6, 7, breed.light)
    return fill(mask, breed.light) + both_sides(flecks) + ellipse(0, -72, 8, 10, breed.light)
