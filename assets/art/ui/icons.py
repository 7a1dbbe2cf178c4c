"""Pictures of things and places, about 66 pixels across, each around its centre."""
from art.pen import *

ICON_FRAME = (-42, -42, 84, 84)
ICON_OUTLINE = 4
BISCUIT = "#FFE7B8"


def missions():
    board = shape(box(-24, -28, 48, 60, 9, 2), EAR, EAR_SHADE, (-3, -4)) + fill(box(-17, -20, 34, 44, 4), WHITE)
    clasp = shape(box(-12, -35, 24, 14, 6), GOLD, GOLD_SHADE, (0, -3))
    rows = line("M-12,-7 l4,4 l6,-8 M-12,10 l4,4 l6,-8", MINT_SHADE, 4) + line("M4,-6 h8 M4,11 h8", GREY_SHADE, 4)
    return place(board + clasp + rows, rotate=-8)


def gift():
    bow = both_sides(shape("M0,-16 C4,-38 28,-38 24,-24 C22,-16 10,-15 0,-16Z", GOLD, GOLD_SHADE, (0, -4)))
    wrapping = rectangle(-6, -8, 12, 44, GOLD) + rectangle(-26, -6, 52, 10, PINK_SHADE, 0.6)
    body = shape(box(-24, -6, 48, 36, 7, 2), PINK, PINK_SHADE, (-5, -3), wrapping)
    lid_band = rectangle(-7, -20, 14, 24, GOLD) + highlight("M-23,-10 L-13,-11", 3.4)
    return place(bow + body + shape(box(-29, -17, 58, 17, 6, 2), "#FF9DB5", inner=lid_band), rotate=6)


def wheel():
    rim = ring(8, 40, y=2, turn=22)
    colors = (PINK, CREAM, SKY, CREAM, MINT, CREAM, LILAC, CREAM)
    sectors = (fill(polygon([(0, 2), rim[index], rim[index - 1]]), color) for index, color in enumerate(colors))
    return group(shape(oval(0, 2, 33), GOLD, GOLD_SHADE, (-2, -3)),
                 shape(oval(0, 2, 25), WHITE, inner=sectors, weight=0.6),
                 shape(oval(0, 2, 6), GOLD, weight=0.7),
                 shape("M0,-18 C-16,-32 -6,-38 0,-38 C6,-38 16,-32 0,-18Z", RED, weight=0.85))


def armchair():
    tufts = dot(-8, -13, 2.2, LILAC_SHADE) + dot(7, -13, 2.2, LILAC_SHADE) + highlight("M-18,-12 Q-18,-22 -9,-24", 3.4)
    arm = shape("M18,2 C16,-12 36,-12 34,2 C33,14 32,24 24,24 C17,24 18,12 18,2Z", LILAC, LILAC_SHADE, (-3, -3))
    return group(line("M-19,22 l-3,9 M19,22 l3,9", width=7),
                 shape("M-23,8 C-30,-22 -18,-30 0,-30 C18,-30 30,-22 23,8Z", LILAC, LILAC_SHADE, (-5, 0), tufts),
                 shape(box(-22, 2, 44, 21, 7, 2), "#D9C8FB", LILAC, (0, -7)),
                 both_sides(arm))


def shop(stripe=RED, door=MINT):
    front = shape(box(3, 8, 15, 26, 5), door, weight=0.7) + shape(box(-19, 9, 15, 12, 3), SKY, weight=0.7)
    awning = ("M-24,-28 Q0,-31 24,-28 L33,-6 C33,6 18,6 16.5,-3 C15,7 1,7 0,-3 C-1,7 -15,7 -16.5,-3"
              " C-18,6 -33,6 -33,-6Z")
    stripes = fill("M-26,-32 L-12,-32 L-17,8 L-40,8Z M0,-32 L12,-32 L17,8 L0,8Z", stripe)
    return shape(box(-26, -8, 52, 37, 5), BISCUIT, FUR, (-4, 0), front) + shape(awning, WHITE, inner=stripes)


def santa_hat():
    cone = shape("M-20,4 C-18,-18 -2,-28 12,-24 C22,-21 27,-12 28,-4 L18,-8 L20,4Z", RED, RED_SHADE, (-3, -2))
    return cone + shape(box(-25, -2, 50, 14, 7, 2), WHITE) + shape(oval(28, -2, 7), WHITE)


def christmas_shop():
    return place(shop(LEAF_SHADE, RED), 0, 7, 0.92) + place(santa_hat(), -6, -21, 0.72, -12)


def scooter():
    wheels = (shape(oval(x, 22, 10), COCOA) + dot(x, 22, 3.6, CREAM) for x in (-19, 24))
    parcel = shape(box(-32, -26, 27, 25, 5, 1), GOLD, GOLD_SHADE, (-3, -3), place(paw_mark(COCOA), -19, -15, 0.32))
    body = ("M-33,18 C-36,0 -20,-3 -4,-1 C0,2 -2,10 5,10 C14,10 14,-6 13,-20 L22,-22 C26,-10 26,0 26,6"
            " C34,8 37,14 36,18 Q20,14 12,21Z")
    return group(wheels, parcel, line("M17,-22 L8,-26"), shape(body, SKY, SKY_SHADE, (-1, -5)),
                 shape(oval(23, -22, 6.5), CREAM, weight=0.85))


def gear():
    profile = [ring(7, radius, turn=turn) for turn, radius in ((-17, 22), (-10, 30), (10, 30), (17, 22))]
    teeth = smooth(point for tooth in zip(*profile) for point in tooth)
    return shape(teeth, SKY, SKY_SHADE, (-3, -4)) + shape(oval(0, 0, 9), CREAM)


def home():
    door = fill("M-7,30 L-7,14 C-7,4 7,4 7,14 L7,30Z", COCOA)
    walls = shape("M-21,-2 L0,-20 L21,-2 L21,20 Q21,27 14,27 L-14,27 Q-21,27 -21,20Z", BISCUIT, FUR, (-4, 0), door)
    roof = "M-31,-4 L-6,-28 Q0,-33 6,-28 L31,-4 C36,4 27,10 21,4 L0,-14 L-21,4 C-27,10 -36,4 -31,-4Z"
    return walls + shape(roof, PINK)


def lock():
    body = shape(box(-22, -8, 44, 36, 10, 2), GOLD, GOLD_SHADE, (-4, -5), highlight("M-15,8 Q-16,-1 -8,-2", 3.6))
    shackle = tube("M-12,-4 L-12,-14 C-12,-31 12,-31 12,-14 L12,-4", GREY, 6)
    return shackle + body + dot(0, 6, 5) + line("M0,8 v8", width=4.5)


def video():
    play = "M-13,-10 L5,-1 L-13,8Z"
    return group(shape("M14,-5 L28,-15 Q33,-17 33,-11 L33,11 Q33,17 28,15 L14,5Z", CREAM_SHADE),
                 shape(box(-30, -20, 48, 40, 11, 2), WHITE, CREAM_SHADE, (0, -5)),
                 fill(play, PINK), line(play, PINK, 4))


def on_air():
    """The mark of going live: a record dot in a ring, sending waves out to either side."""
    waves = both_sides(tube("M27,-11 Q33,0 27,11 M32.5,-20 Q39,0 32.5,20", WHITE, 4.5))
    glint = highlight("M-7.5,-1 Q-7.5,-7.5 -1,-8.5", 3.8)
    light = shape(oval(0, 0, 12.5), RED, RED_SHADE, (-2, -3), glint, weight=0.8)
    return waves + shape(oval(0, 0, 20), WHITE, CREAM_SHADE, (-2, -3)) + light


def camera():
    glass = shape(oval(0, 4, 10), SKY, SKY_SHADE, (-2, -3), dot(-3, 0, 3, WHITE), weight=0.7)
    return group(shape(box(-14, -28, 28, 18, 6), CREAM, CREAM_SHADE, (0, -3)),
                 shape(box(-32, -18, 64, 44, 11, 2), PINK, PINK_SHADE, (-3, -5)),
                 shape(oval(0, 4, 17), CREAM), glass, dot(22, -9, 3.5, GOLD))


def music():
    stems = shape("M-14,16 L-14,-21 Q-14,-25 -10,-26 L21,-32 Q26,-32 26,-27 L26,10 L18,10 L18,-16 L-6,-11 L-6,16Z",
                  PINK, PINK_SHADE, (-2, -3))
    heads = (shape(oval(x, y, 12, 10), PINK, PINK_SHADE, (-2, -4), dot(x - 4, y - 3, 2.6, WHITE, 0.85))
             for x, y in ((-18, 19), (14, 13)))
    return group(stems, heads)


def speaker():
    horn = "M-26,-11 L-15,-11 L0,-25 Q7,-29 7,-20 L7,20 Q7,29 0,25 L-15,11 L-26,11 Q-35,0 -26,-11Z"
    waves = line("M16,-9 Q22,0 16,9 M24,-18 Q36,0 24,18", weight=1.2)
    return shape(horn, GOLD, GOLD_SHADE, (-2, -5), highlight("M-13,-4 L-1,-16", 3.6)) + waves


def globe():
    lands = fill(smooth([(-26, -16), (-10, -24), (-2, -14), (-10, -4), (-4, 8), (-12, 18), (-18, 2)]), LEAF)
    lands += fill(smooth([(8, -20), (24, -18), (30, 2), (20, 20), (10, 14), (14, 2), (6, -8)]), LEAF)
    return shape(oval(0, 0, 29), SKY, SKY_SHADE, (-3, -4), lands + highlight("M-22,-8 Q-18,-20 -7,-23", 4))


def shield():
    path = symmetric("M0,-31 Q12,-23 26,-23 C29,4 20,22 0,32")
    return shape(path, MINT, MINT_SHADE, (-4, -4)) + place(paw_mark(WHITE), 0, -1, 0.62)


def chat():
    behind = shape("M2,-8 Q34,-12 34,10 Q34,20 26,24 L28,33 L16,27 Q-6,28 -6,10Z", GOLD, GOLD_SHADE, (-2, -4))
    before = "M-8,-30 Q20,-30 20,-9 Q20,12 -10,11 L-26,20 L-23,7 Q-34,2 -34,-9 Q-34,-30 -8,-30Z"
    return behind + shape(before, SKY, SKY_SHADE, (-2, -4)) + place(fill(HEART_PATH, WHITE), -7, -10, 0.4)


def television():
    screen = shape(box(-23, -10, 46, 32, 8, 1), CREAM, weight=0.7) + place(paw_mark(PINK), 0, 5, 0.5)
    aerial = line("M-13,-30 L0,-18 L14,-31") + dot(-13, -30, 4) + dot(14, -31, 4)
    return aerial + shape(box(-32, -18, 64, 48, 13, 2), LILAC, LILAC_SHADE, (-3, -4)) + screen


def envelope():
    paper = shape(box(-32, -22, 64, 46, 8, 2), WHITE, CREAM_SHADE, (0, -5), line("M-32,-20 L0,5 L32,-20", weight=0.8))
    return place(paper + place(heart(), 0, 4, 0.42, outline=3.6), rotate=-7)


def profile():
    ear = shape("M12,-24 C28,-30 38,-8 32,6 C26,12 18,2 16,-8Z", EAR, EAR_SHADE, (-2, -3))
    muzzle = fill(symmetric("M0,-18 C5,-18 4,-2 9,3 C20,8 18,28 0,28"), CREAM)
    face = both_sides(dot(11, 0, 3.4)) + ellipse(0, 8, 4.6, 3.4) + line("M-6,15 Q-2,18 0,12 Q2,18 6,15", weight=0.6)
    return shape(oval(0, 0, 27, 25), FUR, FUR_SHADE, (-2, -3), muzzle) + both_sides(ear) + face


def clock():
    bells = both_sides(shape(oval(19, -22, 10), GOLD, GOLD_SHADE, (-2, -2)) + line("M16,24 L21,31", weight=1.4))
    dial = shape(oval(0, 2, 20), WHITE, weight=0.6) + line("M0,-10 V2 L9,7")
    return bells + shape(oval(0, 2, 28), PINK, PINK_SHADE, (-2, -3)) + dial


def pencil():
    wood = shape("M-10,16 L0,36 L10,16Z", BISCUIT, inner=rectangle(-10, 28, 20, 10))
    rubber = shape(box(-10, -35, 20, 20, 7), PINK, PINK_SHADE, (-3, 0))
    return place(wood + rubber + shape(box(-10, -21, 20, 38, 1), GOLD, GOLD_SHADE, (-6, 0)), rotate=42)


def cart():
    bars = line("M-6,-12 L-4,8 M6,-12 V8 M18,-12 L15,8", WHITE, 3.5, 0.7)
    basket = shape("M-21,-18 L28,-18 Q34,-18 32,-11 L26,9 Q25,14 19,14 L-13,14Z", MINT, MINT_SHADE, (-2, -4), bars)
    wheels = (shape(oval(x, 25, 6), GOLD) for x in (-7, 19))
    return group(line("M-34,-27 H-25 L-21,-18", weight=1.5), basket, wheels)


def bulb():
    glass = symmetric("M0,-30 C26,-30 29,-4 17,7 Q11,12 11,19 L0,19")
    inside = highlight("M-15,-7 Q-14,-20 -3,-23", 4.5, 0.9) + line("M-5,18 V4 L0,8 L5,4 V18", GOLD_SHADE, 3)
    rays = both_sides(line("M29,-26 l5,-4 M32,-8 h5", GOLD_SHADE, 4))
    return rays + shape(box(-10, 15, 20, 17, 6), GREY) + shape(glass, GOLD, GOLD_SHADE, (-4, -3), inside)


def eye():
    white = "M-30,0 Q0,-34 30,0 Q0,34 -30,0Z"
    return shape(white, WHITE) + dot(0, 0, 11) + dot(-4, -4, 3.6, WHITE)


ICONS = {"missions": missions, "bonus": gift, "wheel": wheel, "decor": armchair, "mart": shop,
         "christmas_mart": christmas_shop, "delivery": scooter, "settings": gear, "home": home, "lock": lock,
         "video": video, "on_air": on_air, "camera": camera, "music": music, "effects": speaker, "language": globe,
         "privacy": shield, "group": chat, "channel": television, "invite": envelope, "profile": profile,
         "clock": clock, "pencil": pencil, "cart": cart, "hint": bulb, "eye": eye}


def add_icons(sheet, icons):
    for name, draw in icons.items():
        sheet.add(f"icon/{name}", inked(draw(), ICON_OUTLINE), frame=ICON_FRAME)


def add_to(sheet):
    add_icons(sheet, ICONS)
    sheet.add("ui/gift", place(gift(), scale=2.8), group="prizes")
    sheet.add("ui/santa_hat", place(santa_hat(), scale=1.8))
