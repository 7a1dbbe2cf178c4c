"""The launch picture in its two looks: the sky, the logo and the bank of clouds that the dogs lean on."""
from art.covers.doodles import ORNAMENTS, bone, bubble_tea, cupcake, hamburger, ice_cream, pizza
from art.pen import *
from art.ui.icons import gift, santa_hat

SCREEN = (-360, -640, 720, 1280)
BANK_FRAME = (-560, -70, 1120, 780)
# Each letter's x, y and tilt: the name bounces along an arch.
LETTERS = (("P", -232, 16, -9), ("u", -140, 4, -5), ("p", -52, -4, -2), ("c", 34, -5, 1), ("a", 112, -2, 3),
           ("s", 189, 5, 6), ("t", 258, 14, 9))
LETTER_SIZE = 146
TEAS = {"1": (ROSE, ROSE_SHADE), "2": (LILAC, LILAC_SHADE), "3": (LEAF, LEAF_SHADE)}


def sky(top, middle, bottom):
    return rectangle(-400, -680, 800, 1360, gradient(top, middle, bottom))


def word(color_of, edge=None, swell=1):
    return group(place(lettering(letter, 0, 0, LETTER_SIZE, color_of(index), edge=edge), x, y + 40, swell, tilt)
                 for index, (letter, x, y, tilt) in enumerate(LETTERS))


def logo(first, second):
    rim = word(lambda _: WHITE, WHITE)
    halo = group(place(rim, x, y) for x, y in ring(14, 11))
    shadow_of_halo = place(silhouette(halo, SHADOW), 0, 10, opacity=0.18)
    letters = word(lambda index: gradient(lighten((first, second)[index > 2], 0.45), (first, second)[index > 2],
                                          (first, second)[index > 2]))
    waves = both_sides(tube("M52,-26 Q66,0 52,26", WHITE, 8) + tube("M80,-40 Q101,0 80,40", WHITE, 8))
    beacon = shape(oval(0, 0, 38), RED, RED_SHADE, (-3, -6)) + place(paw_mark(WHITE), 0, -2, 1.05)
    return group(shadow_of_halo, halo, word(lambda _: INK, INK), letters, place(waves + beacon, 40, -134, 0.9, 4),
                 sparkle(-306, -72, 20, GOLD), sparkle(300, -66, 15, WHITE))


def bank(color, shade, line_color):
    """Level at y = 0, where the dogs rest their paws; billows below."""
    top = shape(box(-600, 0, 1200, 800), color, inner=rectangle(-600, 0, 1200, 16, WHITE, 0.6), ink=line_color)
    checks = group((rectangle(x, 3, 50, 260, shade, 0.45) for x in range(-575, 600, 100)),
                   (rectangle(-600, y, 1200, 44, shade, 0.45) for y in (40, 128, 216)))
    crests = [(x, 250 + 26 * (index % 2) - abs(x) * 0.06) for index, x in enumerate(range(-660, 661, 132))]
    clouds = puff(crests + [(660, 900), (-660, 900)], 0.62)
    return top + checks + shape(clouds, WHITE, "#FFEDEF", (0, 26), ink="#F3C6CC")


def feast():
    dishes = ((bubble_tea(), -268, 84, 1.9), (hamburger(), -112, 134, 1.9), (cupcake(), 112, 130, 1.7),
              (bubble_tea(LILAC, LILAC_SHADE), 268, 84, 1.9), (pizza(), 430, 120, 1.7), (ice_cream(), -430, 100, 1.7))
    return group(shadow(x, 200 if abs(x) < 200 else 170, 76, 14) + place(dish, x, y, scale)
                 for dish, x, y, scale in dishes)


def presents():
    green = recolor(gift(), {PINK: LEAF, PINK_SHADE: LEAF_SHADE, "#FF9DB5": lighten(LEAF)})
    return group(place(gift(), -268, 116, 2.1), place(green, 268, 116, 2.1, flip=True),
                 place(ORNAMENTS["bauble"](), -112, 150, 1.6), place(ORNAMENTS["candy_cane"](), 116, 146, 1.4, 50),
                 place(bone(), 430, 130, 1.4, -12), place(cupcake(), -430, 120, 1.7))


def sprites(sheet):
    looks = {"normal": (sky("#FFC9D6", "#FFE6D8", "#FFF3D6"), logo(PINK, GOLD),
                        bank("#F4FFF9", MINT, MINT_SHADE) + feast()),
             "christmas": (sky("#7FA8E8", "#B9DCFA", "#EAF6FF"),
                           logo(RED, LEAF) + place(santa_hat(), -244, -72, 2.1, -16, flip=True),
                           bank("#FFF6F2", RED, RED_SHADE) + presents())}
    for look, (backdrop, name, table) in looks.items():
        sheet.add(f"launch/sky_{look}", backdrop, frame=SCREEN, density=0.125, group=look)
        sheet.add(f"launch/logo_{look}", name, density=1.25, group=look)
        sheet.add(f"launch/table_{look}", table, frame=BANK_FRAME, density=1, group=look)
    for skin, colors in TEAS.items():
        sheet.add(f"launch/tea_{skin}", place(bubble_tea(*colors), scale=3), group="teas")
