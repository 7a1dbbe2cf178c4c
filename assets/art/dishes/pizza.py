"""The pizza around its centre: raw, baked, and cut into slices."""
from art.dishes.common import *
from art.dishes.garnish import leaf

RADIUS = 116
TILT = 0.6
THICKNESS = 9
SLICES = 6
CRUSTS = {"classic": (BUN, BUN_SHADE), "rustic": ("#CE9058", CREAM), "herb": ("#E9BE62", LEAF_SHADE),
          "pink": ("#FF9DB0", WHITE)}
SPREADS = {"tomato": RED, "cream": "#FFF6E4", "pesto": "#86C552", "barbecue": "#A2513B"}
MELTS = {"gouda": ("#FFDF6B", "#F9B93E"), "mozzarella": ("#FFF7DE", "#F3CF8E"), "red": ("#FFB84D", "#F08F36"),
         "four": ("#FFE99A", "#9CCBC2", "#FFB84D", WHITE)}
# Where the pieces of a topping lie in every slice: (share of the radius, degrees from the slice's middle).
PIECE_PLACES = {"slices": ((0.58, -7),), "herbs": ((0.65, 19), (0.3, 4))}


def point(share, degrees):
    return ring(1, RADIUS * share, RADIUS * share * TILT, turn=degrees)[0]


def slice_angle(index):
    """The slices go from the farthest to the nearest, which is their order of drawing."""
    return (0, 60, -60, 120, -120, 180)[index]


def slice_middle(index):
    return point(0.58, slice_angle(index))


def piece_places(step, index):
    return [point(share, slice_angle(index) + turn) for share, turn in PIECE_PLACES[step]]


def wedge(index):
    return polygon([(0, 0)] + [point(1, slice_angle(index) + turn) for turn in range(-30, 31, 5)])


def disc(share, y=0):
    return oval(0, y, RADIUS * share, RADIUS * share * TILT)


def crust_top(color, fleck, weight=1):
    flecks = specks([(*point(0.92, turn), turn) for turn in range(5, 360, 17)], fleck, 2.6, 1.3)
    well = shape(disc(0.84, -1), lighten(color, 0.45), shade_of(color), (1, 4), weight=0.55)
    return shape(disc(1), color, shade_of(color), (-3, -4),
                 flecks + well + highlight("M-104,-16 Q-92,-46 -52,-57", 5, 0.65), weight=weight)


def crust(color, fleck):
    return shape(disc(1, THICKNESS), shade_of(color, 1)) + crust_top(color, fleck)


def spread(color):
    swirl = smooth((point(0.08 + step * 0.021, step * 40) for step in range(31)), closed=False)
    return shape(frill(22, 95, 56, -1, 0.012), color, shade_of(color), (1, 3), brush(swirl, 4.5, shade_of(color)),
                 weight=0.5)


def shreds(colors, places):
    tints = colors[:1] if len(colors) == 2 else colors
    strands = [inked(tube("M-8,1 Q0,-2 8,1", tint, 4.2, weight=0.3), ink=darken(shade_of(tint), 0.12))
               for tint in tints]
    return group(place(strands[index % len(strands)], x, y, rotate=turn * 0.7)
                 for index, (x, y, turn) in enumerate(places))


def melted(colors):
    patches = specks(spots(22, 78, 44, 2), colors[1:], 6, 3.2)
    return shape(frill(20, 85, 49, -1, 0.04), colors[0], shade_of(colors[0]), (-2, -3),
                 faded(patches, 0.7) + highlight("M-68,-10 Q-60,-28 -36,-36", 4), weight=0)


def pieces():
    fat = specks([(-5, 3, 0), (6, -3, 0), (4, 6, 0)], ROSE, 2.2, 1.8) + highlight("M-11,-4 Q-8,-10 -2,-10", 3.4)
    mushroom = symmetric("M0,-15 C14,-15 20,-4 17,2 Q12,6 6,3 L7,14 Q4,16 0,16")
    gills = both_sides(brush("M4,-2 Q9,-5 13,-1", 3.4, COCOA))
    rays = group(line(f"M0,0 L{x:.1f},{y:.1f}", GOLD_SHADE, 1.2) for x, y in ring(10, 13))
    bands = group(brush(path, 2.6, CREAM) for path in ("M-5,-14 L-3,-4", "M7,-13 L3,-3", "M16,-3 L6,1", "M12,10 L4,5"))
    shrimp = "M-16,-2 C-16,-20 18,-20 17,2 C16,12 6,15 -1,14 L-10,18 L-8,11 L-11,5 L0,7 C8,4 4,-6 -4,-2 Q-12,4 -16,-2Z"
    kernel = shape(box(-4, -4, 8, 8, 3, 1), GOLD, GOLD_SHADE, (-1, -1.5), weight=0.45)
    return {
        "slices": {"pepperoni": shape(oval(0, 0, 17), RED, RED_SHADE, (-3, -4), fat, weight=0.7),
                   "mushroom": shape(mushroom, "#F6E3C8", "#D2A982", (-2, -3), gills, weight=0.7),
                   "pineapple": shape(puff(ring(10, 16), 0.7), "#FFE45E", inner=rays, weight=0.7)
                   + shape(oval(0, 0, 4.5), GOLD_SHADE, weight=0.5),
                   "ham": place(heart("#FFA9B4", "#F0808F"), scale=0.62, outline=3.5),
                   "shrimp": shape(shrimp, "#FF9776", "#F0705A", (-2, -2), bands, weight=0.7)},
        "herbs": {"basil": place(leaf(), -9, 8, 0.55, outline=3.6),
                  "olive": tube(oval(0, 0, 5.5), "#5F4A6B", 3.6, weight=0.35) + dot(-4, -4, 1.2, WHITE, 0.8),
                  "pepper": tube("M-9,4 Q-10,-6 -3,-4 Q0,-9 4,-4 Q11,-5 9,4", "#55BD5C", 3.6, weight=0.5),
                  "corn": group(place(kernel, x, y, rotate=x * 6) for x, y in ((0, -5), (-5, 3), (5, 4)))},
    }


def lying(piece):
    return place(piece, scale=(1.12, 0.86))


def board():
    grain = group(brush(f"M{-x},{y} Q0,{y + 5} {x},{y}", 2.6, "#E9BF8C")
                  for x, y in ((84, -46), (112, -14), (108, 22), (76, 54)))
    return group(shadow(4, 34, 156, 84), shape(oval(0, 19, 136, 82), EAR, EAR_SHADE, (-10, 0)),
                 shape(oval(0, 8, 136, 82), "#F6D9AE", inner=grain + line(oval(0, 8, 126, 74), "#E9BF8C", 2.5)))


def served():
    toppings = group(place(lying(next(iter(options.values()))), *where) for step, options in pieces().items()
                     for index in range(SLICES) for where in piece_places(step, index))
    pie = board() + crust(*CRUSTS["classic"]) + spread(RED) + melted(MELTS["gouda"]) + cuts() + toppings
    return place(pie, 0, -96, (0.92, 1.12))


def cuts():
    return group(line("M0,0 L{:.1f},{:.1f}".format(*point(1, turn)), weight=0.6) for turn in range(30, 360, 60))


def add_sliced(sheet, option, drawing_of):
    for index in range(SLICES):
        add_layer(sheet, f"{option}/slice{index}", drawing_of(wedge(index)), slice_middle(index), 0.8, group="slices")


def sprites(sheet):
    for name, (color, fleck) in CRUSTS.items():
        option = f"crust_{name}"
        add_large_layer(sheet, option, crust(mix(color, CREAM, 0.55), fleck))
        add_large_layer(sheet, f"{option}/baked", crust(color, fleck))
        add_icon(sheet, option, place(crust(color, fleck), scale=(0.42, 0.54)), middle=2)
        add_sliced(sheet, option, lambda path: group(
            (place(line(path, weight=2), 0, down) for down in (THICKNESS - 1, THICKNESS / 2)),
            (place(fill(path, shade_of(color, 1)), 0, down) for down in range(THICKNESS - 1, 0, -2)),
            clip(path, crust_top(color, fleck, 0))))
    for name, color in SPREADS.items():
        add_large_layer(sheet, f"spread_{name}", spread(color))
        add_sauce(sheet, f"spread_{name}", color)
        add_sliced(sheet, f"spread_{name}", lambda path: clip(path, spread(color)))
    for name, colors in MELTS.items():
        option = f"melt_{name}"
        add_large_layer(sheet, option, melted(colors[:1] * 2) + shreds(colors, spots(120, 80, 46, 3)))
        add_large_layer(sheet, f"{option}/baked", melted(colors))
        holes = specks([(-20, 12, 0), (4, 18, 0), (24, 4, 0), (2, -14, 0)], colors[1:], 6, 5)
        add_icon(sheet, option, shape("M-44,-4 L16,-34 Q40,-28 44,-10 L44,24 L-44,34Z", colors[0], inner=holes
                                      + fill("M-44,-4 L16,-34 L50,-34 L44,-10Z", WHITE, 0.4)
                                      + line("M-44,-4 L44,-10", weight=0.6)))
        add_sliced(sheet, option, lambda path: clip(path, melted(colors)))
    add_sliced(sheet, "pizza/edge", lambda path: line(path, weight=0.9))
    for step, options in pieces().items():
        for name, piece in options.items():
            add_piece(sheet, f"{step}_{name}", lying(piece), 1.25 if step == "slices" else 1.9)
    add_layer(sheet, "pizza/board", board(), density=1)
    add_layer(sheet, "pizza/cuts", cuts(), density=1)
    add_layer(sheet, "pizza/crumbs", specks(spots(20, 92, 52, 7, 6), (BUN_SHADE, BUN, RED), 2.6, 1.8), density=0.6)
