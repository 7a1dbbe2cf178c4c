"""The hamburger, layer by layer. Each layer has a top face, since it is the uppermost for a while."""
from art.dishes.common import *
from art.dishes.garnish import flame

BUNS = {"golden": BUN, "grain": "#CE9058", "beet": "#FF93AE", "spinach": "#A5D96A", "charcoal": "#6F6280"}
SAUCES = {"ketchup": RED, "chili": "#FF7A3D", "mustard": "#FFC829", "mayo": "#FFF3D2", "volcano": "#C92F4B"}
CHEESES = {"cheddar": (GOLD, None), "swiss": ("#FFEB9E", specks(spots(13, 84, 22, 3, -64), "#EDC25C", 6, 4)),
           "brie": ("#FFF6DC", None),
           "blue": ("#F4F3E6", specks(spots(30, 88, 24, 6, -62), ("#7FB2C9", "#9CCBC2"), 4, 2))}
PIVOTS = {"bun": (0, 0), "patty": (0, -34), "cheese": (0, -60), "greens": (0, -70), "sauce": (-78, -92),
          "extra": (0, -88), "crown": (0, -104)}
BITES = [[(66, -160, 60), (34, -222, 46)], [(-34, -166, 72), (62, -84, 52), (4, -116, 44)], [(0, -70, 140)]]
DOME = symmetric("M0,-192 C48,-192 92,-168 92,-124 C92,-104 50,-98 0,-98")


def bun(color):
    crumb = mix(color, CREAM, 0.62)
    face = shape(oval(0, -42, 85, 19), crumb, inner=specks(spots(16, 72, 14, 1, -42), mix(color, crumb), 2.6, 1.3),
                 weight=0.7)
    return shape("M-86,-42 L86,-42 C92,-12 66,0 0,0 C-66,0 -92,-12 -86,-42Z", color, shade_of(color, 1), (-9, -6),
                 highlight("M-76,-24 Q-68,-13 -50,-10", 4.5, 0.55)) + face


def patty(color, marks, lumpiness=0.8):
    outline = puff([(-88, -68), (-60, -80), (-20, -85), (20, -85), (60, -80), (88, -68), (92, -46), (70, -33),
                    (42, -27),
                    (14, -25), (-14, -25), (-42, -27), (-70, -33), (-92, -46)], lumpiness)
    top = ellipse(-2, -67, 84, 17, lighten(color, 0.12))
    return shape(outline, color, shade_of(color, 1), (-4, -8), top + marks)


def grill(color, side):
    bars = group(brush(f"M{x},-77 L{x + 22},-57", 6, color) for x in (-62, -36, -10, 16, 42))
    return bars + group(brush(f"M{x},{y} L{x + 10},{y + 1}", 4, side)
                        for x, y in ((-82, -50), (-60, -41), (-12, -37), (14, -42), (66, -45)))


def cheese(color, marks):
    outline = ("M-92,-76 Q-50,-88 0,-89 Q50,-88 92,-76 Q102,-62 86,-58 C72,-56 66,-52 60,-40 C56,-31 46,-33 43,-42"
               " C38,-54 10,-52 -4,-49 C-16,-46 -24,-32 -32,-32 C-42,-32 -52,-55 -86,-58 Q-102,-62 -92,-76Z")
    return shape(outline, color, shade_of(color, 1), (-3, -5), group(marks, highlight("M-52,-56 Q-42,-51 -35,-42", 4)))


def leaves(color, veins):
    ribs = group(brush(f"M{x * 0.3},-86 Q{x * 0.7},-84 {x},{y}", 3.4, veins)
                 for x, y in ((-84, -78), (-52, -69), (-16, -66), (20, -66), (54, -69), (86, -79)))
    return shape(puff(ring(17, 94, 20, y=-80, turn=10), 0.56), color, shade_of(color), (-2, -5), ribs)


def rounds(piece, y, places=((-40, -9), (40, -9), (-62, 2), (62, 2), (-22, 9), (24, 9))):
    return group(place(piece, x, y + down) for x, down in places)


def disc(radius, rim, flesh, marks, thickness=7):
    return group(shape(oval(0, thickness / 2, radius, radius * 0.3 + thickness / 2, 0.68), rim, weight=0.85),
                 ellipse(0, -0.5, radius - 4, radius * 0.3 - 2, flesh), marks)


def spinach():
    blade = "M-36,0 C-24,-18 22,-18 36,2 C22,18 -24,16 -36,0Z"
    return shape(blade, "#63BF62", "#3F9A55", (-2, -4), brush("M-30,0 Q0,-3 26,1", 3, "#C4EBA0"), weight=0.85)


def cheese_slice(color, marks):
    """Laid flat, for its cell."""
    return shape(box(-38, -34, 76, 68, 10, 4), color, shade_of(color, 1), inner=group(
        place(marks, 0, 92, (0.62, 1.5)), highlight("M-28,-4 Q-30,-24 -10,-25", 5)))


def sauce(color):
    outline = "M-78,-92 C-78,-112 78,-112 78,-92" + drips(78, front_of(82, 12, -90), (7, 20, 4, 9, 17), 0.38) + "Z"
    return shape(outline, color, shade_of(color, 1), (-3, -4),
                 highlight("M-62,-94 Q-40,-103 -10,-102", 4.5) + highlight("M-45,-72 L-43,-60", 3))


def tomato():
    pulp = group(ellipse(x, y, 9, 2.8, "#FFB27A") + dot(x, y, 1.3, GOLD) for x, y in ring(5, 26, 6.5, y=-0.5))
    return rounds(disc(50, RED_SHADE, RED, pulp, 11), -103, ((0, -9), (-42, 4), (42, 4)))


def onion():
    hoop = tube(oval(0, 0, 30, 10), "#C58BE0", 7, weight=0.8) + line(oval(0, -1.5, 29, 9), "#FBEFFF", 3)
    return rounds(hoop, -99)


def egg():
    white = "M-94,-104 C-84,-128 84,-128 94,-104" + drips(94, front_of(96, 18, -100), (3, 9, 2, 7), 0.4) + "Z"
    yolk = "M-14,-98 C-16,-124 46,-124 44,-98 C42,-90 34,-92 32,-76 C30,-64 18,-64 17,-76 C16,-92 -12,-86 -14,-98Z"
    return shape(white, WHITE, CREAM_SHADE, (-3, -4)) + shape(yolk, "#FFC23A", GOLD_SHADE, (-4, -2),
                                                              highlight("M-5,-103 Q0,-112 12,-112", 4), weight=0.8)


def bacon():
    wave = "M-92,-4 Q-72,-12 -52,0 Q-34,10 -16,3 Q2,-4 20,4 Q38,10 56,0 Q74,-12 92,-3"
    rasher = tube(wave, "#D9575A", 17) + line(wave, "#FFC9B8", 4.5)
    return place(rasher, 0, -112, 0.9) + place(rasher, 0, -90, flip=True)


def avocado():
    wedge = shape("M-30,-8 Q0,2 30,-8 Q28,14 0,15 Q-28,14 -30,-8Z", "#D5EE8A", LEAF_SHADE, (0, -5), weight=0.85)
    return rounds(wedge, -100, ((-36, -16), (36, -16), (0, -10), (-66, -1), (66, -1), (-26, 7), (26, 7)))


def crown(color, marks, flag=PINK):
    lip = brush("M-86,-114 Q-10,-94 74,-110", 9, lighten(color, 0.4))
    dome = shape(DOME, color, shade_of(color, 1), (-10, -6),
                 group(lip, marks, highlight("M-74,-144 Q-64,-168 -38,-177", 9, 0.6)))
    pennant = shape("M14,-230 Q32,-234 56,-218 Q34,-206 11,-205Z", flag, shade_of(flag), (0, -4), weight=0.85)
    return dome + line("M8,-186 L14,-228") + pennant


def strewn(emblem, scale):
    return group(place(emblem, x + 6, y, scale, turn / 2) for x, y, turn in spots(9, 66, 30, 3, -148))


def face(muzzle):
    eye = dot(36, -146, 7.5) + dot(34, -149, 2.6, WHITE) + ellipse(58, -130, 11, 6, PINK, 0.6)
    return both_sides(eye) + muzzle


def puppy_face():
    ear = shape("M50,-186 C84,-186 104,-150 90,-122 C66,-126 62,-160 50,-186Z", EAR, EAR_SHADE, weight=0.8)
    muzzle = ellipse(0, -128, 27, 18, CREAM) + ellipse(0, -138, 8,
                                                       5.5) + both_sides(line("M0,-134 Q2,-121 14,-126", weight=0.8))
    return face(muzzle) + both_sides(ear)


def layers():
    """By step, the drawing of each option."""
    gherkin = disc(31, LEAF_SHADE, "#CBE58A", specks(spots(5, 17, 4, 2), CREAM, 2.4, 1.2))
    seeds = spots(13, 64, 28, 5, -150)
    return {
        "bun": {name: bun(color) for name, color in BUNS.items()},
        "patty": {"beef": patty(COCOA, grill(COCOA_SHADE, "#B87650")),
                  "chicken": patty("#EFA447", specks(spots(54, 88, 28, 2, -55), ("#FFD892", "#D9802F")), 0.56),
                  "veggie": patty("#A9A04A", specks(spots(34, 86, 26, 4, -55), (LEAF, "#FF9A3C", GOLD), 3.6, 3)),
                  "salmon": patty("#FF9776", grill("#FFDCC8", "#FFDCC8"), 1.6)},
        "cheese": {name: cheese(*look) for name, look in CHEESES.items()},
        "greens": {"lettuce": leaves(LEAF, "#D3F29C"),
                   "pickles": rounds(gherkin, -80),
                   "cabbage": leaves("#B878D8", "#F1DCFA"),
                   "spinach": rounds(spinach(), -80)},
        "sauce": {name: sauce(color) for name, color in SAUCES.items()},
        "extra": {"tomato": tomato(), "onion": onion(), "egg": egg(), "bacon": bacon(), "avocado": avocado()},
        "crown": {"sesame": crown(BUN, specks(seeds, CREAM, 5.5, 2.8)),
                  "oat": crown(BUNS["grain"], specks(spots(24, 70, 30, 2, -150), ("#F8E3BC", COCOA), 4.5, 3), MINT),
                  "heart": crown(BUNS["beet"], strewn(fill(HEART_PATH, CREAM), 0.24), GOLD),
                  "frog": crown(BUNS["spinach"], face(line("M-20,-134 Q0,-116 20,-134"))),
                  "starry": crown(BUNS["charcoal"], strewn(fill(star_path(), GOLD), 0.23), SKY),
                  "puppy": crown(FUR, puppy_face(), MINT)},
    }


def whole():
    return group(next(iter(options.values())) for options in layers().values())


def served():
    return plate(SKY) + whole()


def sprites(sheet):
    for step, options in layers().items():
        for name, drawing in options.items():
            option = f"{step}_{name}"
            add_large_layer(sheet, option, drawing, PIVOTS[step])
            if step == "sauce":
                add_sauce(sheet, option, SAUCES[name], flame() if name in ("chili", "volcano") else None)
            elif step == "cheese":
                add_icon(sheet, option, place(cheese_slice(*CHEESES[name]), rotate=-12))
            elif step == "crown":
                add_icon(sheet, option, drawing, 0.52, -158)
            else:
                add_icon(sheet, option, place(drawing, scale=(0.5, 0.8)), middle=(PIVOTS[step][1] - 16) * 0.8)
    add_layer(sheet, "hamburger/plate", plate(SKY))
    add_bites(sheet, "hamburger", whole(), BITES, "#FFE9BF")
