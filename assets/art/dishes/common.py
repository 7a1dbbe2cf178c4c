"""What the five dishes share. They are drawn at half size, standing on y = 0, and doubled for the counter."""
import random

from art.pen import *

SIZE = 2
BUN, BUN_SHADE = "#F7B45A", "#E08C3E"
PLATE_SHADE = "#E6DCEB"
CANDY = (PINK, GOLD, SKY, WHITE, MINT, LILAC)
RAINBOW = ("#FF8FA3", "#FFC46B", "#FFE97A", "#9BE3A5", "#8FD0F7", "#C3A8F5")


def add_layer(sheet, name, drawing, pivot=(0, 0), density=1.1, **options):
    """A part of a dish, at its size on the counter and turning about the pivot."""
    doubled = place(drawing, -pivot[0] * SIZE, -pivot[1] * SIZE, SIZE, outline=6.5)
    sheet.add(f"dish/{name}", doubled, density=density, **options)


def add_large_layer(sheet, name, drawing, pivot=(0, 0)):
    """The same on a page of its option's own, so that only the options that are chosen take up memory."""
    add_layer(sheet, name, drawing, pivot, group=name.partition("/")[0])


def add_icon(sheet, option, drawing, scale=1, middle=0):
    """The picture in an option's cell; `middle` is the height in the drawing that goes to the cell's centre."""
    sheet.add(f"dish/icon/{option}", place(drawing, 0, -middle * scale, scale, outline=3.6), density=1.5, group="icons")


def add_piece(sheet, option, piece, icon_scale=1.3):
    """One of the many pieces that an option scatters, and a heap of three for its cell."""
    add_layer(sheet, option, piece, density=1.4)
    heap = group(place(piece, x, y, icon_scale, turn) for x, y, turn in ((0, -18, 8), (-22, 16, -14), (22, 18, 16)))
    add_icon(sheet, option, heap)


def add_sauce(sheet, option, color, emblem=None):
    """The squeeze bottle of a sauce: upright in its cell, and nozzle down over a jet of it for pouring."""
    bottle = squeeze_bottle(color, emblem)
    add_icon(sheet, option, place(bottle, rotate=10))
    add_layer(sheet, f"{option}/bottle", place(bottle, 0, -52, rotate=180))
    jet = shape("M-3,0 L3,0 C3,20 6,40 6,52 Q0,60 -6,52 C-6,40 -3,20 -3,0Z", color, shade_of(color), (-3, 0),
                weight=0.6)
    add_layer(sheet, f"{option}/jet", jet)


def add_bites(sheet, dish, whole, bites, filling):
    """For each bite the mask that takes it away, and the inked rim of all that is gone by then."""
    gone = []
    for index, circles in enumerate(bites):
        paths = [bite_path(*circle) for circle in circles]
        gone += paths
        # The mask reaches a little further than the rim's inside, so that its hard edge lies under the ink.
        add_layer(sheet, f"{dish}/bite{index}", group(fill(path, WHITE) + line(path, WHITE, 3) for path in paths),
                  density=0.6)
        rim = within(whole, (line(path, filling, 17, 0.6) for path in gone), (line(path, weight=2.2) for path in gone))
        if index < len(bites) - 1:
            add_layer(sheet, f"{dish}/rim{index}", erase(rim, *gone), density=0.8)


def squeeze_bottle(color, emblem=None):
    body = symmetric("M0,-22 L16,-22 C24,-16 25,-6 24,8 L24,34 Q24,46 12,46 L0,46")
    drop = fill("M0,-9 C8,0 8,8 0,8 C-8,8 -8,0 0,-9Z", shade_of(color) if isinstance(color, str) else PINK)
    label = ellipse(1, 14, 15, 16, CREAM) + place(emblem or drop, 1, 14)
    return group(shape("M-8,-30 L-3,-50 Q0,-54 3,-50 L8,-30Z", CREAM, CREAM_SHADE, (-3, 0)),
                 shape(body, color, shade_of(color), (-7, -5), label + highlight("M-17,-8 Q-20,10 -18,30", 4.5)),
                 shape(box(-16, -33, 32, 13, 5, 1), WHITE, CREAM_SHADE, (-3, -4)))


def plate(color, radius=122):
    well = line(oval(0, -9, radius - 13, 21), color, 4) + ellipse(4, -8, radius - 30, 17, PLATE_SHADE)
    return shadow(4, 10, radius + 16, 30) + shape(oval(0, -6, radius, 31), WHITE, PLATE_SHADE, (0, -6), well)


def spots(count, radius, radius_y, seed, y=0):
    """(x, y, turn) spread evenly but not regularly over an ellipse."""
    chance = random.Random(seed)
    places = []
    for index in range(count):
        share = ((index + 0.5) / count) ** 0.5
        across, down = ring(1, radius * share, radius_y * share, y=y, turn=index * 137.5 + seed * 40)[0]
        places.append((across + chance.uniform(-2, 2), down + chance.uniform(-1, 1), chance.uniform(-70, 70)))
    return places


def specks(places, colors, length=3, width=2):
    """Seeds, crumbs or sprinkles, taking the colours in turn."""
    colors = [colors] if isinstance(colors, str) else colors
    return group(ellipse(x, y, length, width, colors[index % len(colors)], rotate=turn)
                 for index, (x, y, turn) in enumerate(places))


def frill(count, radius, radius_y, y=0, depth=0.07):
    """A wavy ellipse."""
    waves = (1 + depth * (-1) ** index for index in range(count))
    return smooth((x * wave, y + down * (2 * wave - 1))
                  for (x, down), wave in zip(ring(count, radius, radius_y), waves))


def drips(half_width, edge, lengths, width=0.3):
    """Path text that runs right to left along the height `edge(x)`, with a drip of each length hanging from it."""
    stride = 2 * half_width / len(lengths)
    path = f" L{half_width},{edge(half_width):.1f}"
    for index, length in enumerate(lengths):
        right = half_width - index * stride
        middle, left = right - stride / 2, right - stride
        tip = edge(middle) + length
        reach = stride * width
        path += (f" C{right - reach * 1.3:.1f},{edge(right):.1f}"
                 f" {middle + reach * 1.2:.1f},{tip:.1f} {middle:.1f},{tip:.1f}"
                 f" C{middle - reach * 1.2:.1f},{tip:.1f}"
                 f" {left + reach * 1.3:.1f},{edge(left):.1f} {left:.1f},{edge(left):.1f}")
    return path


def front_of(radius, radius_y, y):
    """The height of an ellipse's near edge, as a function of x."""
    return lambda x: y + radius_y * max(0, 1 - (x / radius) ** 2) ** 0.5
