"""A round layer cake, whole and in quarters."""
from art.dishes.common import *
from art.dishes.garnish import *

RADIUS, DEPTH = 98, 31
TOP, BASE = -142, -46
# The middle of each quarter in degrees clockwise from the back, in their order of drawing.
QUARTERS = (0, -90, 90, 180)
SPONGES = {"vanilla": ("#FFDF94",) * 3, "cocoa": ("#A9694A",) * 3, "velvet": ("#DE5560",) * 3,
           "rainbow": (RAINBOW[0], RAINBOW[2], RAINBOW[4])}
FROSTINGS = {"cream": "#FFFBF2", "rose": ROSE, "mint": "#B4EED8", "mocha": "#D9A988", "lavender": "#D8C6FA"}
GLAZES = {"berry": "#FF8FAC", "chocolate": COCOA, "lemon": "#FFE066", "sky": "#8FD4F8"}
PIVOTS = {"sponge": (0, BASE + DEPTH), "frosting": (0, TOP - DEPTH), "glaze": (0, TOP), "topper": (0, TOP)}


def rim(degrees, y, share=1):
    return ring(1, RADIUS * share, DEPTH * share, y=y, turn=degrees)[0]


def arc(start, end, y):
    return [rim(degrees, y) for degrees in range(start, end + 1, 5)]


def wall(start=90, end=270):
    return polygon(arc(start, end, TOP) + arc(start, end, BASE)[::-1])


def body():
    return polygon(arc(-90, 90, TOP) + arc(90, 270, BASE))


def quarter_middle(index):
    return rim(QUARTERS[index], (TOP + BASE) / 2, 0.55)


def piping_places(index):
    return sorted((rim(QUARTERS[index] + turn, TOP - 4, 0.76) for turn in (-22.5, 22.5)), key=lambda place: place[1])


def tiers(colors, edge_at):
    """Three layers of sponge with cream and jam between; `edge_at` gives the points along a level."""
    def band(start, end, color):
        return fill(polygon(edge_at(start) + edge_at(end)[::-1]), color)

    third = (BASE - TOP) / 3
    return group((band(TOP + third * tier, TOP + third * (tier + 1), color) for tier, color in enumerate(colors)),
                 (band(y - 6, y + 6, CREAM) + band(y - 1.5, y + 2, PINK) for y in (TOP + third, BASE - third)))


def side_shade():
    return fill(wall(90, 130), SHADOW, 0.13)


def sponge(colors):
    pores = faded(specks(spots(40, 92, 50, 3, -72), INK, 1.8, 1.2), 0.16)
    top = shape(oval(0, TOP, RADIUS, DEPTH), shade_of(colors[0]), inner=ellipse(-4, TOP - 2, 84, 24, colors[0]),
                weight=0.6)
    return clip(body(), tiers(colors, lambda y: arc(90, 270, y)), pores, side_shade(), top) + line(body())


def frosting(color):
    shade = mix(shade_of(color, 1), color, 0.2)
    combed = group(brush(smooth(arc(start, end, y)[::2], False), 3, shade)
                   for start, end, y in ((190, 250, -92), (115, 185, -80)))
    beads = group(shape(oval(*rim(degrees, BASE - 7, 0.97), 7), lighten(color, 0.6), shade, (-1.5, -2), weight=0.4)
                  for degrees in sorted(range(100, 261, 10), key=lambda degrees: -abs(degrees - 180)))
    top = shape(oval(0, TOP, RADIUS, DEPTH), lighten(color, 0.3), weight=0.5, ink=shade)
    return shape(body(), color, inner=group(side_shade(), combed, top, beads, highlight("M-86,-104 L-86,-58", 6)))


def glaze(color):
    coat = (f"M{-RADIUS},{TOP - 40} L{RADIUS},{TOP - 40}"
            + drips(RADIUS, front_of(RADIUS + 2, DEPTH, TOP + 8), (12, 28, 13, 22, 34, 12, 24), 0.36) + "Z")
    top = ellipse(0, TOP, RADIUS - 3, DEPTH - 2, lighten(color, 0.22)) + highlight("M-78,-128 Q-56,-115 -22,-112", 4.5)
    return clip(body(), shape(coat, color, shade_of(color), (-2, -4), top, weight=0.6)) + clip(coat, line(body()))


def quarter_faces(index):
    """What a quarter shows: the outlines of its top and its wall, and the outer ends of its cuts that face us."""
    start, end = QUARTERS[index] % 360 - 45, QUARTERS[index] % 360 + 45
    outer = [polygon([(0, TOP)] + arc(start, end, TOP))]
    if end > 90:
        outer.append(wall(max(start, 90), min(end, 270)))
    return outer, ((start, end), (start,), (end,), ())[index]


def cut_faces(colors, index):
    faces = []
    for degrees in quarter_faces(index)[1]:
        def level(y):
            return [(0, y), rim(degrees, y)]

        outline = polygon(level(TOP) + level(BASE)[::-1])
        faces.append(tiers(colors, level) + fill(outline, SHADOW, 0.12 * (degrees % 360 < 180)) + line(outline))
    return group(faces)


def pipings():
    swirl = place(dollop(), 0, 0, 0.62)
    return {"swirls": place(dollop(), 0, 0, 0.72), "berries": swirl + place(strawberry(), 0, -16, 0.48, outline=4),
            "cherries": swirl + place(cherry(), 0, -15, 0.55, outline=4),
            "macarons": place(macaron(LILAC), 0, -6, 0.95, -10)}


def toppers():
    """Each stands on the middle of the cake."""
    cream = place(dollop(), 0, -2, 1.05)
    candles = group(place(striped_stick(color, WHITE, 52, 11) + place(flame(), 0, -63), x, y)
                    for x, y, color in ((-24, -2, SKY), (24, -2, MINT), (0, 5, PINK)))
    return {"strawberry": cream + place(leaf(), 10, -34, 1, 14) + place(strawberry(), -2, -46, 1.25, 6),
            "candles": candles,
            "heart": place(heart(), 0, -50, 1.3, -8) + cream, "paw": place(paw_biscuit(), 0, -50, 1.1, 8) + cream,
            "crown": place(crown(), 0, -30, 1.2, -4)}


def stand():
    foot = shape(symmetric("M0,-24 L22,-24 C22,-8 54,-4 54,6 C54,15 24,16 0,16"), ROSE, ROSE_SHADE, (-9, -3))
    lace = shape(puff(ring(26, 112, 35, y=BASE), 0.6), WHITE, weight=0.4, ink=ROSE_SHADE)
    return group(shadow(4, 10, 112, 22), foot, shape(oval(0, BASE + 7, 126, 42), ROSE_SHADE),
                 shape(oval(0, BASE + 1, 126, 42), ROSE, inner=lace))


def served():
    places = sorted((where for index in range(len(QUARTERS)) for where in piping_places(index)),
                    key=lambda where: where[1])
    swirls = [place(pipings()["swirls"], *where) for where in places]
    return group(stand(), frosting(FROSTINGS["cream"]), glaze(GLAZES["berry"]), swirls[:4],
                 place(toppers()["strawberry"], 0, TOP), swirls[4:])


def add_quartered(sheet, option, drawing_of):
    for index in range(len(QUARTERS)):
        add_layer(sheet, f"{option}/slice{index}", drawing_of(index), quarter_middle(index), 0.8, group="slices")


def add_coat(sheet, step, name, drawing):
    add_large_layer(sheet, f"{step}_{name}", drawing, PIVOTS[step])
    add_quartered(sheet, f"{step}_{name}", lambda index: clip(" ".join(quarter_faces(index)[0]), drawing))


def piping_bag(color):
    """Its nozzle is at the origin."""
    bag = shape("M-7,-14 C-20,-36 -34,-60 -24,-76 Q-12,-86 -6,-88 L-14,-102 L14,-102 L6,-88"
                " Q12,-86 24,-76 C34,-60 20,-36 7,-14Z",
                color, shade_of(color), (-7, -2), highlight("M-20,-66 Q-18,-50 -10,-36", 5))
    return bag + shape("M-8,-16 L8,-16 L3,0 L-3,0Z", GOLD, weight=0.8) + tube("M-8,-87 L8,-87", PINK, 4, weight=0.7)


def sprites(sheet):
    for name, colors in SPONGES.items():
        add_large_layer(sheet, f"sponge_{name}", sponge(colors), PIVOTS["sponge"])
        add_icon(sheet, f"sponge_{name}", sponge(colors), 0.48, -94)
        add_quartered(sheet, f"sponge_{name}", lambda index: cut_faces(colors, index)
                      + fill(quarter_faces(index)[0][0], colors[0]))
    for name, color in FROSTINGS.items():
        add_coat(sheet, "frosting", name, frosting(color))
        add_layer(sheet, f"frosting_{name}/bag", piping_bag(color))
        add_icon(sheet, f"frosting_{name}", place(piping_bag(color), -26, 40, 0.95, 32))
    for name, color in GLAZES.items():
        add_coat(sheet, "glaze", name, glaze(color))
        add_sauce(sheet, f"glaze_{name}", color)
    add_quartered(sheet, "cake/edge", lambda index: group(
        line(path, weight=0.9 if number == 0 else 1) for number, path in enumerate(quarter_faces(index)[0])))
    for name, piece in pipings().items():
        add_layer(sheet, f"piping_{name}", piece, density=1.4)
        add_icon(sheet, f"piping_{name}", piece, 2, -10)
    for name, drawing in toppers().items():
        add_layer(sheet, f"topper_{name}", drawing)
        add_icon(sheet, f"topper_{name}", drawing, 0.95, -36)
    add_layer(sheet, "cake/plain", sponge(SPONGES["vanilla"]), PIVOTS["sponge"])
    add_layer(sheet, "cake/stand", stand())
