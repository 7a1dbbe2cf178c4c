"""The cake's mixing bowl, what goes into it, and the tin that the batter is baked in."""
from art.dishes.common import *
from art.dishes.garnish import cube

MOUTH = -124
BATTER = "#FFE2A0"
OPENING = oval(0, MOUTH, 116, 42)
STEEL, STEEL_SHADE = "#DCE3F0", "#B2BCD6"


def back():
    return shape(oval(0, MOUTH, 124, 48), CREAM) + shape(OPENING, "#FFE3E8", ROSE, (8, 14), weight=0.6)


def front():
    dots = group(place(paw_mark(CREAM), x, y, 0.5, x / 5) for x, y in ((-78, -62), (-28, -42), (28, -42), (78, -62)))
    belly = shape(symmetric(f"M0,{MOUTH} L122,{MOUTH} C124,-50 84,-2 0,-2"), "#FF9DB5", PINK, (-14, -8),
                  dots + highlight("M-110,-88 Q-104,-62 -92,-46", 7))
    near = shape(box(-54, -16, 108, 22, 10, 6), PINK, PINK_SHADE) + belly + shape(oval(0, MOUTH, 124, 48), CREAM,
                                                                                  CREAM_SHADE, (0, -2))
    return clip(box(-140, MOUTH, 280, 150), erase(near, OPENING), line(OPENING, weight=0.6))


def heap(color, width, height, marks=None):
    outline = smooth([(-width, 6), (-width * 0.5, -height * 0.45), (0, -height), (width * 0.5, -height * 0.5),
                      (width, 6), (0, 26)])
    return shape(outline, color, CREAM_SHADE, (-8, -2), marks, weight=0.6)


def yolk():
    return shape(frill(8, 27, 13, 2), "#FFF3C9", weight=0.45) + shape(
        oval(0, -3, 15, 12), "#FFC23A", GOLD_SHADE, (-2, -3), ellipse(-5, -7, 4, 2.4, WHITE, 0.85, -20), weight=0.6)


def batter():
    swirl = smooth((ring(1, 8 + step * 3.2, 3 + step * 0.95, turn=step * 40)[0] for step in range(27)), closed=False)
    return shape(oval(0, 0, 106, 33), BATTER, "#F5C677", (-2, 4), brush(swirl, 5, "#F5C677"), weight=0.6)


def contents():
    """What each ingredient adds, around the place in the bowl where the rig puts it."""
    return {"flour": heap(WHITE, 76, 46), "egg": place(yolk(), -16, -4) + place(yolk(), 20, 8),
            "sugar": heap("#F3CF9E", 36, 32, specks(spots(14, 26, 14, 1, -6), WHITE, 1.6, 1.6)),
            "milk": shape(frill(14, 92, 17, depth=0.04), "#F7FBFF", "#D9EBF8", (-2, -3), weight=0.6),
            "butter": place(cube("#FFE88A"), -12, 0, 1.1, -14) + place(cube("#FFE88A"), 16, 6, 1, 16)}


def ingredients():
    """The pictures on the buttons, which are also what is tipped over the bowl."""
    wheat = line("M0,26 L0,0", BUN_SHADE, 2) + both_sides(specks([(5, y, -50) for y in (2, 10, 18)], BUN, 5, 2.6))
    sack = "M-28,-30 L28,-30 C30,-10 40,10 36,32 Q34,44 20,44 L-20,44 Q-34,44 -36,32 C-40,10 -30,-10 -28,-30Z"
    flour = group(shape(puff([(-24, -30), (-10, -44), (10, -44), (24, -30)], 0.7), WHITE),
                  shape(sack, "#F6D9AE", "#E3B782", inner=dot(0, 13, 20, CREAM) + wheat),
                  shape(box(-33, -34, 66, 15, 7, 2), "#FBE8C8"))
    shell = shape(symmetric("M0,-36 C16,-36 28,-8 28,8 C28,26 14,34 0,34"), "#FFF3E0", "#F0CFA8",
                  inner=highlight("M-18,-4 Q-15,-20 -6,-27", 5, 1))
    sugar = group(shape(box(-33, -26, 66, 68, 18, 4), "#E9F6FC", "#C6E4F5", inner=group(
                      place(cube("#F3CF9E"), x, y, 0.85, x) for x, y in ((-13, 24), (13, 24), (0, 2)))),
                  shape(oval(0, -42, 8), LILAC), shape(box(-30, -38, 60, 16, 7, 3), LILAC, LILAC_SHADE, (-3, -4)))
    milk = group(shape("M-26,-18 L-17,-38 L17,-38 L26,-18 L26,44 L-26,44Z", WHITE, "#D9EBF8", (-8, 0),
                       rectangle(-30, -40, 60, 22, SKY) + fill("M-30,28 Q-12,16 0,26 Q14,34 30,22 L30,50 L-30,50Z", SKY)
                       + place(fill(HEART_PATH, PINK), -2, 2, 0.36) + line("M-26,-18 L26,-18", weight=0.7)),
                 shape(box(-18, -47, 36, 10, 3), WHITE))
    butter = shape(oval(0, 20, 48, 17), WHITE, PLATE_SHADE) + shape(
        polygon([(-34, -8), (-18, -24), (36, -24), (36, 8), (22, 24), (-34, 24)], 0.1), "#FFE066",
        inner=fill("M-36,-8 L22,-8 L40,-26 L-20,-26Z", "#FFF3B8") + fill("M22,-8 L40,-26 L40,10 L22,26Z", "#F5C245"))
    return {"flour": flour, "egg": place(shell, 15, -6, 0.95, 14) + place(shell, -15, 8, 1, -12), "sugar": sugar,
            "milk": milk, "butter": butter}


def whisk():
    """Its wires end at the origin."""
    wires = group(tube(f"M0,-66 C{-width},-30 {-width},2 0,2 C{width},2 {width},-30 0,-66", STEEL, 2.4, weight=0.5)
                  for width in (34, 15))
    return wires + shape(box(-9, -132, 18, 72, 9, 2), MINT, MINT_SHADE, (-4, 0), highlight("M-3,-122 L-3,-90", 3))


def tin():
    flutes = group(brush(f"M{x},{-34 - abs(x) * 0.14} L{x * 0.95},{2 - abs(x) * 0.14}", 4, STEEL_SHADE)
                   for x in range(-80, 81, 20))
    return group(shadow(4, 4, 124, 26),
                 shape(symmetric("M0,-66 L102,-66 L96,-16 C92,4 40,14 0,14"), STEEL, STEEL_SHADE, (-10, -4), flutes),
                 shape(oval(0, -66, 106, 31), WHITE),
                 shape(oval(0, -66, 97, 25), STEEL_SHADE, "#959FBF", (0, 8), weight=0.6))


def risen():
    dome = symmetric("M0,-64 C56,-64 100,-40 98,-4 C96,16 50,25 0,25")
    return shape(dome, "#F9C567", BUN_SHADE, (-9, -7), group(
        brush("M-34,-34 Q-8,-46 8,-34 Q22,-28 40,-36", 7, "#FFE9B0"), highlight("M-80,-16 Q-72,-42 -42,-52", 7, 0.6),
        specks(spots(14, 74, 26, 2, -10), BUN_SHADE, 1.8, 1.2)))


def sprites(sheet):
    add_layer(sheet, "bowl/back", back(), density=1)
    add_layer(sheet, "bowl/front", front(), density=1)
    for name, drawing in contents().items():
        add_layer(sheet, f"bowl/{name}/added", drawing)
    for name, drawing in ingredients().items():
        sheet.add(f"dish/bowl/{name}", place(drawing, scale=1.35, outline=4.6), density=2)
    add_layer(sheet, "bowl/batter", batter())
    add_layer(sheet, "bowl/ribbon", shape("M-26,-4 Q6,-14 13,14 C16,44 8,80 16,122 Q0,132 -16,122 C-4,70 -6,26 -26,-4Z",
                                          BATTER, "#F5C677", (-5, 0), weight=0.7))
    add_layer(sheet, "bowl/whisk", whisk())
    add_layer(sheet, "bowl/tin", tin(), density=1)
    add_layer(sheet, "bowl/risen", risen(), density=1)
