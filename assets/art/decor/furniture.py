"""What the rooms are furnished with. A thing that stands is drawn from the middle of its foot."""
from art.dog.effects import flower
from art.pen import *

PAINT = "#FFFAF2"
WOOD, WOOD_SHADE = "#FADAB6", "#EFC29C"
BLOSSOM = "#FFD0D6"
BUTTER = "#FFEBB0"
SAGE = "#B4E0B4"
POWDER = "#C5E4F8"
HEATHER = "#D9C8F5"
PASTELS = (BUTTER, BLOSSOM, "#CDF0E0", POWDER)


def soft(path, color, *details, offset=(-6, -6)):
    """A shape with the gentle shade that scenery takes."""
    return shape(path, color, shade_of(color, 0.42), offset, group(details))


def wood_streak(color):
    return brush("M0,0 Q60,-7 130,1", 4, color)


def plant():
    leaf = shape("M0,0 C-20,-20 -16,-52 0,-68 C16,-52 20,-20 0,0Z", SAGE, "#98CFA6", (-5, 0),
                 brush("M0,-6 L0,-50", 2.5, "#84BC98"), ink="#84B496")
    leaves = (place(leaf, 0, -36, size, turn) for turn, size in ((-52, 0.8), (50, 0.78), (-22, 1), (18, 1.05)))
    return group(leaves, soft("M-26,-40 L26,-40 C28,-14 22,0 12,0 L-12,0 C-22,0 -28,-14 -26,-40Z", "#FFC9B5"),
                 shape(box(-30, -46, 60, 14, 6), "#FFD9C8"))


def jar(color):
    sweets = (dot(x, y, 7.5, color)
              for x, y in ((-15, -9), (0, -9), (15, -9), (-8, -22), (8, -22), (-16, -33), (2, -35)))
    glass = symmetric("M0,-52 L16,-52 C30,-46 27,-30 27,-12 Q27,0 14,0 L0,0")
    return shape(glass, PAINT, inner=highlight("M-20,-38 L-20,-18", 4) + sweets) + shape(box(-20, -62, 40, 12, 5), WOOD)


def books():
    return group(soft(box(x, -height, 17, height, 4), color, line(f"M{x + 4},{12 - height} h9", WHITE, 3),
                      offset=(-4, 0))
                 for x, height, color in zip((-34, -17, 0, 17), (54, 64, 48, 58), PASTELS))


def mug(color):
    """Hangs from a hook at its origin."""
    cup = tube("M20,-12 C46,-16 46,16 20,12", color, 6) + soft(
        "M-24,-24 L24,-24 C28,34 -28,34 -24,-24Z", color, place(fill(HEART_PATH, WHITE), -1, -4, 0.36))
    return line("M0,0 v14") + place(cup, -14, 48, rotate=-62)


def shelf(width, *things):
    """The things are spread along it."""
    brackets = both_sides(place(shape("M-6,10 H6 V30 Q0,40 -6,30Z", WOOD_SHADE), width * 0.32))
    step = width / len(things)
    return group(fill(box(4 - width / 2, 10, width, 14, 7), SHADOW, 0.08), brackets,
                 (place(thing, step * (index + 0.5) - width / 2) for index, thing in enumerate(things)),
                 shape(box(-width / 2, 0, width, 15, 7), WOOD, WOOD_SHADE, (0, -5)))


def picture(color, subject):
    return group(fill(box(-38, -42, 84, 96, 12), SHADOW, 0.08), shape(box(-42, -48, 84, 96, 12, 2), PAINT),
                 shape(box(-31, -37, 62, 74, 7), color, inner=subject))


def cloud():
    return fill("M-50,16 C-72,16 -70,-12 -48,-10 C-48,-36 -12,-42 -2,-20 C10,-34 38,-26 36,-6 C60,-10 64,16 42,16Z",
                WHITE, 0.95)


def arched_window(view):
    """Around its middle, with the view behind the panes."""
    panes = shape("M-150,170 L-150,-20 C-150,-200 150,-200 150,-20 L150,170Z", WHITE,
                  inner=view + tube("M0,-170 V180 M-160,-10 H160", PAINT, 8))
    return group(shape("M-166,180 L-166,-20 C-166,-222 166,-222 166,-20 L166,180Z", PAINT), panes,
                 soft(box(-184, 172, 368, 20, 9), PAINT))


def curtains(color):
    folds = (brush(path, 5, shade_of(color, 0.6)) for path in
             ("M128,-170 Q134,-40 178,44", "M168,-170 Q166,-50 186,40", "M182,66 Q168,140 168,208"))
    curtain = soft("M96,-186 L206,-186 C212,-90 206,0 196,50 C210,100 212,160 210,214 Q186,226 168,214"
                   " Q152,222 136,212 C140,150 160,90 170,52 C130,10 98,-90 96,-186Z", color, folds, offset=(-10, 0))
    return group(both_sides(curtain + shape(box(162, 42, 42, 16, 8), BUTTER)), tube("M-216,-188 H216", WOOD, 8),
                 both_sides(shape(oval(222, -188, 11), WOOD)))


def garland(y, ornament, colors=PASTELS):
    """Two swags across the room. `ornament` draws what hangs from them, given a colour."""
    swags = (f"M-10,{y} Q175,{y + 84} 360,{y + 6}", f"M360,{y + 6} Q545,{y + 84} 730,{y}")
    hooks = [point for swag in swags for point in points_along(swag, 6)[1:-1]]
    return group(map(line, swags),
                 (place(ornament(colors[index % len(colors)]), *hook) for index, hook in enumerate(hooks)))


def bulb(color):
    return glow(0, 16, 36, 0.9) + shape("M0,2 c12,4 14,26 0,26 c-14,0 -12,-22 0,-26Z", color, weight=0.8)


def pennant(color):
    return soft("M-22,0 H22 Q14,30 0,48 Q-14,30 -22,0Z", color, dot(0, 16, 5, WHITE))


def armchair(color):
    tufts = (dot(x, -150, 4, shade_of(color)) for x in (-34, 0, 34))
    arm = soft(box(58, -116, 46, 100, 22, 3), color) + shape(box(62, -18, 18, 18, 5), WOOD_SHADE)
    return group(shadow(0, 0, 120, 14, 0.14), soft(box(-82, -204, 164, 160, 54, 8), color, tufts),
                 place(soft(HEART_PATH, PAINT), 4, -106, 1.3, 10),
                 soft(box(-70, -78, 140, 60, 18, 6), lighten(color, 0.2)),
                 both_sides(arm))


def standing_lamp():
    shade = soft("M-30,-380 H30 Q46,-340 56,-300 Q0,-284 -56,-300 Q-46,-340 -30,-380Z", BUTTER,
                 line("M-56,-312 Q0,-296 56,-312", WHITE, 5, dash="0.1 12"))
    return glow(0, -320, 130) + tube("M0,-300 V-10", WOOD, 7) + soft(oval(0, -6, 38, 11), WOOD) + shade


def ring_light():
    return group(glow(0, -290, 130, 1), tube("M0,-240 V-50 L-36,0 M0,-50 L36,0", HEATHER, 7),
                 shape(oval(0, -290, 58), "#FFFCEB"), line(oval(0, -290, 47), "#FFE9A3", 8, dash="0.1 14.7"),
                 shape(oval(0, -290, 36), "#F6EAF5"), tube("M0,-256 V-272", HEATHER, 4),
                 shape(box(-13, -314, 26, 44, 7), HEATHER, inner=dot(0, -304, 3, WHITE)))


def speaker():
    cones = (shape(oval(0, y, size), PAINT) + soft(oval(0, y, size * 0.45), BLOSSOM)
             for y, size in ((-122, 20), (-56, 33)))
    return shadow(0, 0, 70, 10, 0.14) + soft(box(-50, -164, 100, 164, 18, 3), HEATHER) + cones


def cupboard(width, height, color, doors=2):
    """From its top left corner."""
    door = width / doors
    fronts = (shape(box(door * index + 9, 12, door - 18, height - 24, 9), lighten(color, 0.25))
              + shape(oval(door * (index + 0.5), min(height - 30, 40) if height > 150 else height - 30, 6), BUTTER)
              for index in range(doors))
    return soft(box(0, 0, width, height, 10), color) + fronts


def fridge():
    magnets = place(soft(HEART_PATH, BLOSSOM), 10, -352, 0.55, -12) + place(soft(star_path(), BUTTER), 30, -230, 0.5)
    return group(shadow(0, 0, 110, 14, 0.14),
                 soft(box(-86, -420, 172, 420, 40, 5), POWDER, line("M-90,-290 H90"),
                      highlight("M-66,-350 Q-66,-398 -28,-402", 8), offset=(-12, -4)),
                 tube("M-56,-336 v28 M-56,-268 v60", PAINT, 8), magnets)


def kettle():
    return group(tube("M-22,-52 C-26,-92 26,-92 22,-52", WOOD, 5), tube("M26,-22 Q46,-26 50,-50", BLOSSOM, 10),
                 soft("M-34,0 C-46,-76 46,-76 34,0Z", BLOSSOM, (dot(x, -26, 5, WHITE) for x in (-20, 0, 20))),
                 shape(oval(0, -60, 7), PAINT))


def blossom_tree():
    trunk = soft("M-30,0 C-10,-90 -16,-220 -30,-330 L8,-330 Q10,-290 14,-268 Q40,-290 56,-340 L76,-330"
                 " Q60,-260 22,-222 C20,-130 20,-70 40,0Z", "#E8BE9C")
    crowns = (soft(puff(ring(10, size, size * 0.72, x, y)), color, offset=(-10, -16)) for x, y, size, color in
              ((-60, -380, 110, "#FFC6D3"), (100, -400, 96, "#FFC6D3"), (10, -470, 128, "#FFDAE1")))
    blooms = (place(flower(WHITE), x, y, 0.5, x, outline=2) for x, y in
              ((-20, -500), (66, -470), (140, -390), (20, -420), (84, -356), (-40, -360)))
    return group(trunk, crowns, blooms)


def bush(color):
    blooms = (place(flower(color), x, y, 0.5, x, outline=2) for x, y in ((-46, -40), (0, -72), (40, -36)))
    return shape(puff(ring(10, 86, 52, y=-44)), SAGE, "#98CFA6", (-8, -10), ink="#84B496") + blooms


def kennel():
    walls = soft("M-72,0 V-110 L0,-176 L72,-110 V0Z", BUTTER,
                 (line(f"M-72,{y} h144", opacity=0.5) for y in (-36, -72, -108)))
    return group(walls, shape("M-34,0 V-56 C-34,-102 34,-102 34,-56 V0Z", "#D9A88C"),
                 tube("M-88,-102 L0,-182 L88,-102", "#FFB3B3", 20), place(paw_mark(WHITE), 0, -128, 0.6))


def fir_tree():
    tiers = (shape(f"M0,{top} Q{reach * 0.4},{top + 100} {reach},{top + 150} Q{reach * 0.7},{top + 180}"
                   f" {reach * 0.4},{top + 162} Q0,{top + 192} {-reach * 0.4},{top + 162} Q{-reach * 0.7},{top + 180}"
                   f" {-reach},{top + 150} Q{-reach * 0.4},{top + 100} 0,{top}Z", "#93D3A8", "#76BD98", (-12, -10),
                   line(f"M{-reach},{top + 96} Q0,{top + 170} {reach},{top + 92}", BUTTER, 7, dash="0.1 13"),
                   ink="#6AA88A")
             for top, reach in ((-220, 150), (-320, 124), (-410, 98), (-490, 70)))
    baubles = (soft(oval(x, y, 11), color, dot(x - 3, y - 4, 3, WHITE), offset=(-2, -3)) for x, y, color in
               ((-12, -404, "#FF9C9C"), (34, -300, POWDER), (-44, -290, BUTTER), (-60, -196, "#FF9C9C"),
                (30, -208, BLOSSOM), (-84, -90, POWDER), (50, -96, "#FF9C9C")))
    return group(shape(box(-18, -50, 36, 50, 6), "#D9A88C"), tiers, baubles, glow(0, -496, 70),
                 place(soft(star_path(), "#FFE28A"), 0, -496))


def stocking(color):
    return group(soft("M-15,8 H15 V42 C44,44 42,76 12,74 C-14,72 -15,60 -15,42Z", color, line("M-16,32 h32", WHITE, 6)),
                 soft(box(-19, 0, 38, 18, 7), WHITE))


def fireplace():
    bricks = (fill(box(x + 24 * (row % 2), -290 + 30 * row, 42, 24, 6), "#F7BFAA")
              for row in range(10) for x in range(-150, 130, 48))
    fire = (glow(0, -50, 90, 0.9, "#FFD98A")
            + fill("M0,-16 C-50,-16 -48,-66 -30,-92 Q-22,-74 -14,-72 C-16,-104 0,-122 16,-130 C14,-96 46,-86 44,-52"
                   " C42,-30 26,-16 0,-16Z", "#FFAE6B") + ellipse(0, -44, 20, 28, BUTTER)
            + tube("M-40,-20 L40,-8 M-40,-8 L40,-20", "#D9A88C", 12))
    candle = glow(0, -58, 36) + soft(box(-9, -44, 18, 44, 5), PAINT) + ellipse(0, -56, 6, 10, GOLD)
    return group(shape(box(-120, -290, 240, 290, 6), "#EDA892", inner=group(bricks)),
                 shape("M-72,0 V-110 C-72,-186 72,-186 72,-110 V0Z", "#B9806F", inner=fire),
                 place(candle, -10, -308), place(candle, 22, -308, 0.75), soft(box(-136, -310, 272, 26, 9), PAINT),
                 place(stocking("#FF9C9C"), -16, -290), place(stocking("#93D3A8"), 50, -290))
