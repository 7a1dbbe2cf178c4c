"""Shaved ice in a footed bowl, and the spoon it is eaten with."""
from art.dishes.common import *
from art.dishes.garnish import *

ICES = {"milk": WHITE, "peach": "#FFD9C7", "matcha": "#CDEBA6", "lemon": "#FFF3A6", "taro": "#DECBF8"}
SYRUPS = {"strawberry": PINK, "lagoon": "#58C4F0", "honey": "#FFB93B", "rainbow": LILAC}
PIVOTS = {"bowl": (0, 0), "ice": (0, -76), "syrup": (0, -196), "peak": (0, -192)}
FRUIT_PLACES = ((-76, -98, -16), (76, -98, 20), (-48, -92, 12), (48, -92, -10), (-17, -88, -8), (16, -89, 10))
BITES = [[(2, -214, 58), (14, -262, 50)], [(-62, -160, 46)], [(58, -158, 48), (0, -160, 36)], [(-58, -100, 58)],
         [(44, -100, 76)]]
MOUND = puff([(-88, -76), (-90, -112), (-77, -143), (-56, -171), (-26, -191), (8, -195), (42, -182), (67, -155),
              (84, -122), (88, -76), (0, -60)], 0.85)


def bowl(color, pattern=None):
    cup = symmetric("M0,-74 Q17,-63 36,-76 Q55,-68 70,-82 Q89,-76 104,-92 C100,-44 56,-18 0,-18")
    flute = shade_of(color, 1)
    flutes = both_sides(brush("M35,-68 Q32,-44 18,-26", 4, flute) + brush("M69,-74 Q63,-50 44,-32", 4, flute))
    foot = shape(symmetric("M0,-26 L18,-26 C18,-14 46,-12 46,-4 C46,3 20,4 0,4"), color, flute, (-8, -3))
    return foot + shape(cup, lighten(color, 0.25), color, (-12, -8),
                        group(pattern or flutes + brush("M0,-66 L0,-26", 4, flute),
                              highlight("M-88,-70 Q-79,-50 -62,-40", 7, 0.9)))


def bowls():
    flesh = ellipse(0, -92, 96, 62, CREAM) + ellipse(0, -94, 91, 58, "#FF7A7E")
    pips = specks([(x, -56 - abs(x) * 0.2 + 4 * (x % 2), 90 - x) for x in (-66, -41, -14, 15, 42, 67)], INK, 4, 2.2)
    return {"sky": bowl(SKY), "rose": bowl("#FFA3BC"), "melon": bowl(LEAF_SHADE, flesh + pips),
            "gold": bowl(GOLD, group(place(fill(star_path(), CREAM), x, -46 - abs(x) * 0.2, 0.3)
                                     for x in (-52, 0, 52)))}


def hollow():
    """The far wall of every bowl, seen from inside."""
    return shape(oval(0, -88, 101, 22), "#F4F1FA", "#D9D2EA", (0, 8))


def ice(color):
    cold = mix(color, "#9CCDF0", 0.42) if color == WHITE else shade_of(color)
    flakes = specks(spots(34, 76, 54, 4, -132), (cold, WHITE), 3.4, 1.4)
    glints = group(sparkle(x, y, 6, lighten(SKY, 0.2)) for x, y in ((-62, -116), (10, -114), (54, -120)))
    return shape(MOUND, color, cold, (-11, -2), flakes + glints)


def syrup(name):
    color = gradient(*RAINBOW, across=True) if name == "rainbow" else SYRUPS[name]
    coat = "M-80,-210 L80,-210" + drips(80, front_of(84, 14, -160), (12, 28, 16, 38, 20), 0.36) + "Z"
    soaked = place(fill(coat, color, 0.35), 0, 9)
    milk = brush("M-44,-170 C-20,-152 20,-180 44,-162", 7, CREAM) + highlight("M-60,-150 Q-57,-159 -52,-163", 5)
    return clip(MOUND, soaked, fill(coat, color), ellipse(74, -170, 24, 44, INK, 0.1), milk) + clip(coat, line(MOUND))


def fruits():
    return {"mango": cube("#FFC23A"), "blueberry": blueberry(), "kiwi": kiwi(), "mochi": mochi()}


def peaks():
    return {"strawberry": place(leaf(), 8, -194, 0.95, 10) + place(strawberry(), -6, -208, 0.95, -10),
            "cherry": place(dollop(), 0, -194, 1.15) + place(cherry(), 0, -226, 0.85),
            "orange": place(orange_slice(), 6, -216) + place(leaf(), -8, -190, 0.8, flip=True)
            + place(dollop(), 4, -190, 0.6),
            "parasol": place(parasol(), 6, -206, 0.9, 16) + place(blueberry(), -2, -192, 0.8)}


def spoon():
    handle = shape("M18,-2 L92,-40 C106,-44 110,-28 98,-22 L22,8Z", LILAC, LILAC_SHADE, (0, -4))
    return handle + shape(oval(0, 6, 34, 19), LILAC, LILAC_SHADE, (-3, -5))


def spoonful(color):
    return shape(puff([(-26, 4), (-20, -16), (0, -25), (20, -16), (26, 4), (0, 12)], 0.75), color, shade_of(color),
                 (-4, -3),
                 sparkle(-8, -8, 5, SKY) + specks(spots(6, 18, 10, 2, -6), WHITE, 2.4, 1.2))


def served():
    fruit = group(place(cube("#FFC23A") if abs(x) > 30 else blueberry(), x, y, rotate=turn)
                  for x, y, turn in FRUIT_PLACES)
    return group(shadow(4, 2, 84, 18), ice(WHITE), syrup("strawberry"), peaks()["strawberry"], fruit, bowl(SKY))


def sprites(sheet):
    for name, drawing in bowls().items():
        add_large_layer(sheet, f"bowl_{name}", drawing)
        add_icon(sheet, f"bowl_{name}", place(hollow() + drawing, scale=(0.47, 0.62)), middle=-33)
    for name, color in ICES.items():
        add_large_layer(sheet, f"ice_{name}", ice(color), PIVOTS["ice"])
        add_layer(sheet, f"ice_{name}/spoonful", spoonful(color))
        add_icon(sheet, f"ice_{name}", ice(color), 0.52, -126)
    for name, color in SYRUPS.items():
        add_layer(sheet, f"syrup_{name}", syrup(name), PIVOTS["syrup"])
        arc = group(line(f"M{-size},6 C{-size},{4 - size * 1.5} {size},{4 - size * 1.5} {size},6", tint, 3)
                    for size, tint in zip((10, 7, 4), (PINK, GOLD, SKY)))
        add_sauce(sheet, f"syrup_{name}", color, arc if name == "rainbow" else None)
    for name, piece in fruits().items():
        add_piece(sheet, f"fruit_{name}", piece, 1.45)
    for name, drawing in peaks().items():
        add_layer(sheet, f"peak_{name}", drawing, PIVOTS["peak"])
        add_icon(sheet, f"peak_{name}", drawing, 1.15, -218)
    add_layer(sheet, "shaved_ice/hollow", hollow())
    add_layer(sheet, "shaved_ice/shadow", shadow(4, 2, 84, 18), density=0.4)
    add_layer(sheet, "shaved_ice/spoon", spoon())
    add_bites(sheet, "shaved_ice", ice(WHITE), BITES, WHITE)
