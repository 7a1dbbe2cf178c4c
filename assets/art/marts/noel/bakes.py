"""The Christmas mart's baked goods."""
from art.marts.grocery import Food, bite_by_bite, crumbs, face, one_by_one
from art.marts.noel.trimmings import *


def gingerbread_man(name, dough, ribbon):
    body = symmetric("M0,-172 C24,-172 38,-156 38,-138 Q38,-122 27,-112 L58,-110 C80,-108 80,-78 58,-78 L33,-77"
                     " Q34,-60 50,-34 C62,-10 32,6 20,-14 Q8,-34 0,-36")
    cuffs = both_sides(line("M57,-106 q-7,4 0,8 q7,4 0,8 q-7,4 0,8 M21,-27 q7,3 8,-4 q2,-7 9,-4 q6,2 7,-5", WHITE, 4))
    inner = group(cuffs, highlight("M-28,-144 Q-25,-160 -10,-164", 6, 0.5), face(0, -138, 0.95),
                  ball(0, -82, 7, RED, 0.5), ball(0, -61, 7, MINT, 0.5))
    whole = shape(body, dough, shade_of(dough, 1), inner=inner) + bow(0, -106, 0.42, ribbon)
    mouthfuls = [[(24, -168, 34), (-18, -176, 26)], [(0, -140, 54), (62, -102, 34), (-60, -104, 34)]]
    scraps = cellophane(172, 208, ribbon)
    return Food(name, wrapped(whole, scraps), bite_by_bite(whole, mouthfuls, lighten(dough, 0.4)), scraps)


def tree_cupcake(name, frosting, case):
    tiers = ((-66, 66, 50), (-100, 52, 48), (-132, 36, 46))
    tree = group(shape(f"M0,{y - rise} Q{half * 0.7},{y - rise * 0.7} {half},{y - 6}"
                       f" C{half + 2},{y + 14} {-half - 2},{y + 14} {-half},{y - 6}"
                       f" Q{-half * 0.7},{y - rise * 0.7} 0,{y - rise}Z", frosting, shade_of(frosting, 1),
                       inner=highlight(f"M{-half + 13},{y - 9} Q{-half * 0.6},{y - 22} {-half * 0.35},{y - 27}", 5,
                                       0.6))
                 for y, half, rise in tiers)
    spots = ((-36, -72), (2, -69), (40, -74), (-16, -104), (24, -107), (4, -139))
    whole = group(shape(box(-56, -76, 112, 50, 16), GINGER, GINGER_SHADE), tree,
                  (ball(x, y, 6.5, color, 0.5) for (x, y), color in zip(spots, (RED, GOLD, SKY, WHITE, RED, GOLD))),
                  place(star(), 0, -180, 0.6, 8, outline=4))
    pleats = group(line(f"M{x},-50 L{x * 0.8},0", WHITE, 5, 0.7) for x in range(-42, 43, 21))
    cup = shape("M-58,-48 L58,-48 L46,-6 Q44,0 36,0 L-36,0 Q-44,0 -46,-6Z", case, shade_of(case), inner=pleats)
    stages = bite_by_bite(whole, [[(6, -182, 44)], [(-22, -128, 42), (30, -126, 40)]], lighten(frosting, 0.6), over=cup)
    return Food(name, stages[0], stages)


def _on_plate(name, cake, mouthfuls, filling, ribbon):
    """A cake under a dome, which is lifted off its plate for every bite."""
    stages = bite_by_bite(cake, mouthfuls, filling, under=plate(rim=ribbon))
    lifted = [place(stage, 0, 80) for stage in bite_by_bite(cake, mouthfuls, filling)[:-1]]
    scraps = cloche(172, 184, ribbon)
    return Food(name, wrapped(stages[0], scraps), stages, scraps, lifted)


def plum_pudding(name, sponge, sauce):
    dome = symmetric("M0,-138 C48,-138 70,-98 70,-58 C70,-24 44,-16 0,-16")
    fruit = group(ellipse(x, y, 6, 4.2, (darken(sponge, 0.7), RED, GOLD_SHADE)[index % 3], rotate=x * 3)
                  for index, (x, y) in enumerate(scatter(4, -62, -66, 124, 38, 11)))
    inner = group(fruit, icing(-76, 76, -98, 5, 24, sauce, shade_of(sauce)), highlight("M-46,-106 Q-38,-122 -20,-127"))
    cake = shape(dome, sponge, shade_of(sponge, 1), inner=inner) + holly(0, -140, 0.95, -6)
    return _on_plate(name, cake, [[(54, -112, 40)], [(-4, -134, 52), (-54, -112, 34)]], lighten(sponge, 0.3), RED)


def panettone(name):
    fruit = group(ellipse(x, y, 5.5, 4, (COCOA, RED, LEAF_SHADE)[index % 3], rotate=x * 5)
                  for index, (x, y) in enumerate(scatter(7, -56, -132, 112, 34, 9)))
    sugar = group(dot(x, y, 2.6, WHITE) for x, y in scatter(2, -44, -152, 88, 22, 12))
    top = shape(symmetric("M0,-158 C44,-158 68,-134 68,-106 Q68,-86 50,-84 L0,-82"), "#F2AE58", "#D98838",
                inner=fruit + sugar + highlight("M-54,-116 Q-48,-138 -28,-145", 7, 0.55))
    band = rectangle(-70, -62, 140, 20, RED) + line("M-70,-62 H70 M-70,-42 H70", GOLD, 3)
    case = shape("M-56,-92 L56,-92 L54,-28 Q0,-8 -54,-28Z", COCOA, COCOA_SHADE, inner=band)
    cake = group(case, top, place(star(), 0, -52, 0.52, outline=3.5))
    return _on_plate(name, cake, [[(44, -140, 42)], [(-30, -136, 50), (36, -104, 46)]], "#FFE9A6", PINE)


def _pie(filling):
    flutes = group(line(f"M{x},0 L{x * 0.8},28", GINGER_SHADE, 3) for x in range(-28, 29, 14))
    crust = shape("M-41,-4 L41,-4 L32,22 Q0,32 -32,22Z", FUR, FUR_SHADE, inner=flutes, weight=0.9)
    rim = shape(puff(ring(12, 41, 20, y=-10), 0.7), "#FFDFA0", FUR_SHADE, (-2, -4), weight=0.9)
    jam = shape(oval(0, -11, 31, 13), filling, shade_of(filling, 1), (2, 3), weight=0.5)
    return group(crust, rim, jam, place(star(CREAM, CREAM_SHADE), 0, -14, (0.68, 0.46), outline=3))


def mince_pies(name, filling, carton):
    pies = [place(_pie(filling), x, y, 0.95) for x, y in ((-40, -46), (40, -46), (0, -88))]
    stages = one_by_one(pies, plate(90, carton), crumb=crumbs(0, -20, FUR))
    scraps = window_box(186, 156, carton, GOLD)
    return Food(name, wrapped(stages[0], scraps), stages, scraps, [place(_pie(filling), scale=1.15)])


def wreath_biscuit(name, glaze):
    hoop = shape(puff(ring(11, 72, y=-84), 0.62), GINGER, GINGER_SHADE)
    top = shape(puff(ring(11, 60, y=-86), 0.6), glaze, shade_of(glaze, 1), (-3, -5),
                highlight("M-52,-100 Q-46,-126 -22,-137", 6, 0.65), weight=0.6)
    berries = (ball(x, y, 7, (RED, WHITE, GOLD)[index % 3], 0.5)
               for index, (x, y) in enumerate(ring(9, 47, y=-85, turn=20)))
    whole = cut(group(hoop, top, berries), [oval(0, -85, 25)], GINGER, 3) + bow(0, -34, 0.8)
    scraps = cellophane(184, 208, GOLD)
    stages = bite_by_bite(whole, [[(42, -138, 42)], [(-30, -140, 48), (66, -88, 34), (-68, -96, 30)]], "#FBD9A0")
    return Food(name, wrapped(whole, scraps), stages, scraps)
