"""What text and pictures lie on: panels, cards, pills, ribbons, bubbles and bars. Nearly all are nine-slices."""
from art.pen import *
from art.ui.buttons import drop_shadow

STITCH = "#EBC9A2"
PILLS = {"cream": (CREAM, CREAM_SHADE), "white": (WHITE, CREAM_SHADE), "gold": (GOLD, GOLD_SHADE),
         "butter": ("#FFF0B0", "#FBDC8A"), "lilac": ("#E6DAFD", LILAC), "mint": (MINT, MINT_SHADE),
         "berry": (PINK, PINK_SHADE), "red": (RED, RED_SHADE), "grey": (GREY, GREY_SHADE)}
RIBBONS = {"berry": (PINK, PINK_SHADE), "mint": (MINT, MINT_SHADE), "gold": (GOLD, GOLD_SHADE),
           "lilac": (LILAC, LILAC_SHADE), "sky": (SKY, SKY_SHADE), "red": (RED, RED_SHADE)}
BAR_FILLS = {"mint": (MINT, MINT_SHADE), "berry": (PINK, PINK_SHADE), "gold": (GOLD, GOLD_SHADE)}
# The reward bars' bands from left to right, as (multiplier, colours).
BANDS = ((2, (SKY, SKY_SHADE)), (3, (MINT, MINT_SHADE)), (5, (PINK, PINK_SHADE)), (3, (MINT, MINT_SHADE)),
         (2, (SKY, SKY_SHADE)))


def panel():
    crust = box(-114, -114, 228, 220, 44, 3)
    page = box(-99, -99, 198, 183, 32, 2)
    return group(drop_shadow(crust, 9),
                 shape(crust, FUR, FUR_SHADE, (0, -9), highlight("M-106,-70 Q-104,-100 -76,-106", 5)),
                 shape(page, CREAM, CREAM_SHADE, (0, 5), weight=0))


def tray():
    """The sheet that rises from the foot of the screen; it is cut off at both sides and below."""
    edge = "M-130,-36 Q-60,-44 0,-44 Q60,-44 130,-36 L130,80 L-130,80Z"
    return shape(edge, CREAM, FUR, (0, 15), place(line(edge, FUR_SHADE, 4), 0, 15))


def card(color, shade):
    path = box(-56, -56, 112, 107, 26, 2)
    return drop_shadow(path) + inked(shape(path, color, shade, (0, -7)), 4.5)


def pill(color, shade):
    path = box(-57, -27, 114, 52, 26)
    return drop_shadow(path, 3) + shape(path, color, shade, (0, -5))


def ribbon(color, shade):
    tail = shape("M140,-18 L204,-12 Q194,4 188,15 Q196,28 202,44 L140,38Z", shade)
    fold = shape("M140,22 L166,27 L140,38Z", darken(shade, 0.35), weight=0.8)
    band = "M-165,-32 Q0,-48 165,-32 Q172,-2 165,27 Q0,14 -165,27 Q-172,-2 -165,-32Z"
    return both_sides(tail + fold) + shape(band, color, shade, (0, -7), highlight("M-154,-20 Q-138,-26 -116,-27", 6))


def bubble():
    """Its tail lies within the lower left corner, so that stretching leaves it whole."""
    path = ("M-40,-52 Q0,-54 40,-52 Q66,-51 66,-26 L66,6 Q66,31 40,32 L-22,32 Q-32,48 -52,52 Q-44,42 -45,31"
            " Q-66,28 -66,6 L-66,-26 Q-66,-51 -40,-52Z")
    return drop_shadow(path, 4) + inked(shape(path, WHITE, CREAM_SHADE, (0, -5)), 4.5)


def bar_fill(color, shade, width):
    left = -width / 2
    stripes = (line(f"M{x},20 l30,-40", WHITE, 10, 0.22) for x in range(int(left) - 20, int(-left), 28))
    gleam = line(f"M{left + 14},-6 H{-left - 14}", WHITE, 3.5, 0.7)
    return shape(box(left, -14, width, 28, 14), color, shade, (0, -6), group(stripes, gleam), weight=0)


def multiplier_bar(inner, outer):
    """The middle band reaches `inner` to either side, and the next two `outer`."""
    edges = (-200, -outer, -inner, inner, outer, 200)
    spans = [(left, right - left, *band) for left, right, band in zip(edges, edges[1:], BANDS)]
    path = box(-204, -32, 408, 64, 30, 2)
    bands = (rectangle(left - 6 * (left == -200), -40, width + 12, 80, shade)
             + rectangle(left - 6 * (left == -200), -40, width + 12, 62, color)
             + line(f"M{left},-40 V40", weight=0.7 * (left > -200) or 0.001)
             for left, width, _, (color, shade) in spans)
    numbers = (lettering(f"×{times}", left + width / 2, 8 + times / 2, 25 + times * 2, WHITE, edge=INK)
               for left, width, times, _ in spans)
    sheen = rectangle(-210, -40, 420, 26, WHITE, 0.2)
    return group(drop_shadow(path), shape(path, WHITE, inner=group(bands, sheen)), numbers)


def photo_frame():
    path = box(-66, -66, 132, 128, 12)
    return drop_shadow(path, 7) + shape(path, WHITE, CREAM_SHADE, (0, -5))


def tape():
    path = "M-56,-17 L56,-17 L51,-9 L57,0 L51,9 L56,17 L-56,17 L-51,9 L-57,0 L-51,-9Z"
    dots = (dot(x, 7 if x % 28 else -7, 3.5, WHITE, 0.8) for x in range(-42, 43, 14))
    return inked(shape(path, ROSE, inner=dots), 3)


def switch(color, shade, side):
    track = shape(box(-54, -26, 108, 52, 26), color, shade, (0, 6))
    knob = shape(oval(26 * side, -2, 28), WHITE, CREAM_SHADE, (0, -6))
    return inked(track + knob, 4.5) + place(paw_mark(shade), 26 * side, -5, 0.62)


def add_to(sheet):
    sheet.add("ui/panel", panel(), frame=(-120, -120, 240, 240), border=70)
    sheet.add("ui/stitch", line("M-4,0 H4", STITCH, 3), frame=(-9, -3, 18, 6))
    sheet.add("ui/tray", tray(), frame=(-120, -50, 240, 100), border=(0, 44, 0, 8))
    square = {"frame": (-60, -60, 120, 120), "border": 38}
    for name, colors in {"card": (WHITE, CREAM_SHADE), "card_cream": (CREAM, CREAM_SHADE),
                         "card_gold": ("#FFF0B0", GOLD)}.items():
        sheet.add(f"ui/{name}", card(*colors), **square)
    sheet.add("ui/well", shape(box(-58, -58, 116, 116, 26), "#FBEBD3", "#F0D5B2", (0, 5), weight=0), **square)
    sheet.add("ui/rounded", fill(box(-58, -58, 116, 116, 26), WHITE), **square)
    for name, colors in PILLS.items():
        sheet.add(f"ui/pill_{name}", pill(*colors), frame=(-60, -30, 120, 60), border=(32, 29, 32, 29))
    for name, colors in RIBBONS.items():
        sheet.add(f"ui/ribbon_{name}", ribbon(*colors), frame=(-210, -50, 420, 100), border=(100, 0, 100, 0))
    sheet.add("ui/bubble", bubble(), frame=(-70, -58, 140, 118), border=(52, 34, 34, 56))
    track = inked(shape(box(-57, -19, 114, 38, 19), "#8E5A4C", COCOA_SHADE, (0, 5)), 4.5)
    sheet.add("ui/bar", track, frame=(-60, -22, 120, 44), border=(24, 21, 24, 21))
    for name, colors in BAR_FILLS.items():
        sheet.add(f"ui/bar_{name}", bar_fill(*colors, 340), frame=(-170, -14, 340, 28), border=(15, 13, 15, 13))
    for name, reaches in {"multiplier_bar": (40, 120), "stream_multiplier_bar": (58, 130)}.items():
        sheet.add(f"ui/{name}", multiplier_bar(*reaches), frame=(-210, -42, 420, 84), group="prizes")
    pointer = "M0,-24 Q4,-24 7,-19 L23,10 Q27,21 15,21 L-15,21 Q-27,21 -23,10 L-7,-19 Q-4,-24 0,-24Z"
    sheet.add("ui/multiplier_arrow", shape(pointer, GOLD, GOLD_SHADE, (-3, -5), highlight("M-14,9 L-3,-12", 4)))
    sheet.add("ui/photo_frame", photo_frame(), frame=(-72, -72, 144, 144), border=30)
    sheet.add("ui/tape", tape())
    sheet.add("ui/switch_on", switch(MINT, MINT_SHADE, 1), frame=(-60, -34, 120, 68))
    sheet.add("ui/switch_off", switch(GREY, GREY_SHADE, -1), frame=(-60, -34, 120, 68))
