"""Little snacks that float over the covers, each around its centre."""
from art.pen import *


def bone(color=CREAM, shade=CREAM_SHADE):
    path = symmetric("M0,-10 L20,-11 C24,-30 50,-24 42,-5 Q41,0 42,5 C50,24 24,30 20,11 L0,10")
    return shape(path, color, shade, (-2, -5))


def bubble_tea(color=ROSE, shade=ROSE_SHADE):
    spots = ((-12, 35), (0, 37), (12, 35), (-16, 24), (-5, 26), (7, 26), (17, 23), (1, 15))
    pearls = (dot(x, y, 5.4, COCOA) + dot(x - 1.6, y - 1.8, 1.5, WHITE, 0.8) for x, y in spots)
    milk = fill("M-32,2 Q-14,-8 0,2 Q14,10 32,0 L32,50 L-32,50Z", "#EBC396")
    return group(tube("M4,-30 L11,-58", MINT, 7),
                 shape("M-24,-22 C-22,-48 22,-48 24,-22Z", WHITE, CREAM_SHADE, (-4, -2)),
                 shape("M-27,-20 L27,-20 L22,36 Q21,44 12,44 L-12,44 Q-21,44 -22,36Z", color, shade, (-5, 0),
                       group(milk, pearls, highlight("M-20,-10 L-18,14", 4))),
                 shape(box(-31, -26, 62, 10, 5), WHITE))


def hamburger():
    seeds = (ellipse(x, y, 3.2, 1.8, CREAM, rotate=x) for x, y in ((-18, -18), (-2, -25), (15, -19), (2, -13)))
    frill = "M-38,-4 H38 Q44,8 30,7 Q22,14 13,7 Q0,15 -11,7 Q-22,14 -30,7 Q-44,8 -38,-4Z"
    return group(shape(box(-35, 14, 70, 19, 9, 2), FUR, FUR_SHADE, (0, -5)),
                 shape(box(-38, 2, 76, 18, 9, 2), COCOA, COCOA_SHADE, (0, -4)),
                 shape(frill, LEAF),
                 shape("M-37,-4 C-38,-44 38,-44 37,-4 Q0,3 -37,-4Z", FUR, FUR_SHADE, (-4, -4), seeds))


def pizza():
    slices = (dot(x, y, 6.5, RED) for x, y in ((-10, -10), (11, -6), (-1, 13)))
    return (shape("M-30,-24 Q0,-36 30,-24 L4,38 Q0,44 -4,38Z", GOLD, GOLD_SHADE, (-4, 0), slices)
            + tube("M-29,-26 Q0,-38 29,-26", FUR, 9))


def ice_cream():
    waffle = line("M-20,6 L6,34 M-6,2 L12,22 M20,6 L-6,34 M6,2 L-12,22", FUR_SHADE, 2.5)
    scoop = "M-25,-8 C-32,-46 32,-46 25,-8 Q32,6 17,6 Q9,14 0,6 Q-9,14 -17,6 Q-32,6 -25,-8Z"
    return group(shape("M-21,0 L21,0 L4,44 Q0,50 -4,44Z", FUR, inner=waffle),
                 shape(scoop, MINT, MINT_SHADE, (-4, -4), highlight("M-18,-16 Q-15,-28 -4,-30", 4)),
                 shape(oval(3, -39, 7), RED))


def cupcake():
    pleats = line("M-12,8 L-9,36 M0,8 V36 M12,8 L9,36", LILAC_SHADE, 3)
    cream = "M-28,8 C-40,4 -34,-14 -22,-13 C-24,-28 -6,-26 2,-38 C16,-32 24,-24 22,-13 C36,-14 40,6 28,8 Q0,14 -28,8Z"
    return (shape("M-27,4 L27,4 L21,32 Q20,37 14,37 L-14,37 Q-20,37 -21,32Z", LILAC, inner=pleats)
            + shape(cream, ROSE, ROSE_SHADE, (-4, -4), brush("M-20,-11 Q0,-4 18,-12", 3.5, ROSE_SHADE)))


def snowflake():
    arm = line("M0,0 V-32 M-9,-26 L0,-18 L9,-26", WHITE, 6)
    return group(place(arm, rotate=turn) for turn in range(0, 360, 60))


def candy_cane():
    path = "M10,40 L10,-18 C10,-42 -22,-42 -22,-18"
    return tube(path, WHITE, 13) + line(path, RED, 13, dash="1 24")


def bauble():
    band = line("M-30,2 Q0,16 30,2", GOLD, 8) + highlight("M-19,-4 Q-16,-17 -5,-20", 4)
    return shape(box(-7, -33, 14, 12, 3), GOLD) + shape(oval(0, 2, 27), RED, RED_SHADE, (-4, -5), band)


SNACKS = {"bone": bone, "tea": bubble_tea, "hamburger": hamburger, "pizza": pizza, "ice_cream": ice_cream,
          "cupcake": cupcake}
ORNAMENTS = {"snowflake": snowflake, "candy_cane": candy_cane, "bauble": bauble}
