"""A cone of three scoops in its holder."""
from art.dishes.common import *
from art.dishes.garnish import *

CONES = {"waffle": "#FBCB7E", "cocoa": "#A9694A", "berry": "#FFA3BC", "party": "#FBCB7E"}
DRIZZLES = {"fudge": COCOA, "caramel": "#E89A3C", "raspberry": "#F0527A", "white": "#FFF6E4"}
# The middle and the scale of each scoop, from the lowest.
SCOOPS = {"scoop1": ((1, -120), 1.1), "scoop2": ((-13, -166), 1.05), "scoop3": ((9, -208), 1)}
SCOOP = symmetric("M0,-52 C32,-52 60,-32 52,6 C66,12 60,30 44,27 C40,39 22,39 16,31 C12,37 6,39 0,39")
TOP = (9, -257)


def cone(name):
    color = CONES[name]
    lattice = group(line(f"M{x - 60},-110 l70,110 M{x + 60},-110 l-70,110", shade_of(color, 1), 3)
                    for x in range(-100, 101, 20))
    dip = "M-60,-110 L60,-110" + drips(60, lambda x: -66, (4, 14, 6, 12, 4)) + "Z"
    party = fill(dip, LILAC) + specks(spots(16, 40, 13, 2, -78), CANDY, 4, 1.8)
    body = shape(symmetric("M0,-100 L52,-100 C40,-62 20,-28 8,-10 Q4,-5 0,-5"), color, shade_of(color), (-10, 0),
                 group(lattice, name == "party" and party))
    return body + shape(oval(0, -101, 53, 10), shade_of(color, 1), darken(color), (0, 4))


def holder():
    band = "M-33,-42 Q0,-32 33,-42 C32,-26 37,-12 46,-4 C37,8 -37,8 -46,-4 C-37,-12 -32,-26 -33,-42Z"
    return shape(band, LILAC, LILAC_SHADE, (-9, -2), place(fill(HEART_PATH, CREAM), -1, -15, 0.36))


def scoop(color, marks=None):
    shade = shade_of(color)
    folds = brush("M-46,10 Q-34,18 -20,16", 4, shade) + brush("M-6,19 Q14,22 34,13", 4, shade)
    return shape(SCOOP, color, shade, (-8, -6), group(marks, folds, highlight("M-40,-14 Q-36,-33 -18,-40", 7)))


def scoops():
    places = spots(13, 48, 34, 3, -2)

    def ripple(color):
        return brush("M-56,2 C-20,16 10,-30 54,-12", 11, color) + brush("M-40,28 C-10,34 20,0 56,18", 8, color)

    return {"vanilla": scoop("#FFF3CF", specks(places, "#C9A070", 1.2, 1)),
            "strawberry": scoop(ROSE, specks(places, PINK, 3.6, 2.2)),
            "mint": scoop("#A6EBCF", specks(places, COCOA, 4, 2.8)),
            "chocolate": scoop("#C48A66", ripple("#FBE8C8") + specks(places, COCOA_SHADE, 3.6, 2.6)),
            "mango": scoop("#FFCB52", ripple("#FFA63C")),
            "bubblegum": scoop("#9FDCFA", ripple("#FFB3D0")),
            "galaxy": scoop("#8E7BDB", ripple("#C79BF0") + group(sparkle(x, y, 4.5, "#FFF3B8") for x, y, _ in places))}


def drizzle(color):
    coat = "M-56,-70 L56,-70" + drips(56, front_of(58, 8, -28), (10, 20, 9, 26, 12), 0.36) + "Z"
    sauce = shape(coat, color, shade_of(color), (-2, -3), weight=0.5) + specks(spots(11, 36, 12, 5, -34), CANDY, 4, 1.8)
    topped = clip(SCOOP, sauce, highlight("M-36,-28 Q-30,-40 -18,-44", 4.5, 0.6)) + clip(coat, line(SCOOP))
    return place(topped, *SCOOPS["scoop3"][0])


def finishes():
    """Each around the top of the last scoop."""
    roll = striped_stick(CREAM, COCOA, 52)
    cream = place(dollop(), 0, 4, 0.75)
    return {"cherry": cream + place(cherry(), 0, -16, 0.8),
            "wafer": place(roll, 2, 8, rotate=8) + place(roll, 8, 10, rotate=38) + cream,
            "bone": place(bone_biscuit(), 4, -18, 0.9, -24) + place(dollop(), 0, 7, 0.6),
            "star": place(star(), 2, -22, 0.85, 10) + place(dollop(), 0, 7, 0.6)}


def served():
    flavours = scoops()
    pile = group(place(flavours[name], *middle, scale)
                 for name, (middle, scale) in zip(("vanilla", "mint", "strawberry"), SCOOPS.values()))
    tall = group(shadow(4, 2, 66, 15), cone("waffle"), holder(), pile, drizzle(COCOA),
                 place(finishes()["cherry"], *TOP))
    return place(tall, scale=0.8)


def sprites(sheet):
    for name in CONES:
        add_layer(sheet, f"cone_{name}", cone(name))
        add_icon(sheet, f"cone_{name}", cone(name), 0.82, -58)
    for name, drawing in scoops().items():
        add_layer(sheet, f"scoop_{name}", inked(drawing, 4.6), density=1.3)
        add_icon(sheet, f"scoop_{name}", drawing, 0.8, -6)
    for name, color in DRIZZLES.items():
        add_layer(sheet, f"drizzle_{name}", drizzle(color), TOP)
        add_sauce(sheet, f"drizzle_{name}", color)
    for name, drawing in finishes().items():
        add_layer(sheet, f"finish_{name}", drawing)
        add_icon(sheet, f"finish_{name}", drawing, 1.35, -17)
    add_layer(sheet, "ice_cream/holder", shadow(4, 2, 70, 16) + holder())
