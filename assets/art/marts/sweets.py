"""The everyday mart's sweets. Each function draws a shape in the flavour it is given."""
from art.marts.grocery import *
from art.marts.savoury import BREAD, BREAD_SHADE, WOOD
from art.pen import *


def chocolate_bar(name, color, wrapper):
    squares = group(shape(box(x, y, 44, 36, 7), lighten(color, 0.12), shade_of(darken(color, 0.1)), (-4, -5),
                          highlight(f"M{x + 7},{y + 18} Q{x + 6},{y + 7} {x + 20},{y + 7}", 4, 0.5), weight=0)
                    for x in (-48, 4) for y in range(-182, -20, 43))
    bar = shape(box(-56, -190, 112, 180, 10), color, inner=squares)
    foil = shape(polygon(zigzag(-64, 64, -76, 4, 14) + [(60, -40), (-60, -40)]), "#FFE9A8", GOLD, weight=0.8)
    paper = shape(box(-61, -52, 122, 52, 8), wrapper, shade_of(wrapper), inner=face(0, -28))
    emblem = group(fill("M-70,-70 Q-30,-96 4,-72 T70,-78 L70,0 L-70,0Z", color), dot(0, -112, 36, CREAM),
                   face(0, -112, 0.9), place(heart(CREAM, CREAM_SHADE), 0, -44, 0.5, outline=3))
    package = pouch(124, 198, wrapper, emblem, GOLD)
    stages = bite_by_bite(bar, [[(36, -182, 52)], [(-34, -168, 56), (30, -128, 46)]], lighten(color, 0.25),
                          over=foil + paper, crumb=color)
    return Food(name, package, stages, torn(package, -70)[:1])


def doughnut(name, icing, bag):
    hole = oval(0, -88, 22, 18)
    glaze = smooth([(x * (1 + 0.13 * (index % 2)), -86 + y * (1 + 0.13 * (index % 2)))
                    for index, (x, y) in enumerate(ring(16, 66, 56))])
    colors = (WHITE, GOLD, MINT, SKY, CREAM)
    sprinkles = group(place(line("M-5,0 L5,0", colors[index % 5], 5.5), x, y, rotate=index * 67)
                      for index, (x, y) in enumerate(ring(11, 48, 40, y=-86)))
    dough = shape(oval(0, -78, 86, 76), BREAD, BREAD_SHADE) + shape(
        glaze, icing, shade_of(icing), inner=sprinkles + highlight("M-58,-98 Q-50,-130 -20,-138"), weight=0.7)
    whole = cut(dough, [hole], BREAD, 5)
    sleeve = shape(polygon(zigzag(-92, 92, -84, 9, 7) + [(86, 0), (-86, 0)], 0.08), bag, shade_of(bag),
                   inner=group([dot(x, y, 6, WHITE, 0.7) for x in (-64, 62) for y in (-52, -22)],
                               ellipse(0, -38, 40, 26, CREAM), face(0, -39)))
    stages = bite_by_bite(whole, [[(52, -134, 48)], [(-44, -130, 56), (66, -72, 42), (8, -156, 30)]], "#FFE9B8",
                          crumb=BREAD)
    return Food(name, place(whole, 0, -26) + sleeve, stages, (sparkle(30, -120, 16, GOLD), sleeve))


def lollipop(name, colors):
    swirl = group(place(fill("M0,0 C10,-40 56,-48 80,-10 L64,-70 C26,-84 -14,-40 0,0Z",
                             colors[turn // 45 % len(colors)]),
                        0, -136, rotate=turn) for turn in range(0, 360, 45))
    disc = shape(oval(0, -136, 62), CREAM, inner=swirl + highlight("M-48,-146 Q-42,-180 -10,-187", 9))
    bow = both_sides(shape("M0,-56 C14,-80 42,-76 38,-54 C40,-32 14,-36 0,-56Z", colors[0], shade_of(colors[0]),
                           (-2, -4), weight=0.8)) + shape(oval(0, -56, 9), colors[0], weight=0.8)
    stick = tube("M0,-120 L0,-8", WHITE, 9)
    film = polygon([(-72, -204), (72, -204), (76, -110), (10, -58), (34, -26), (-34, -26), (-10, -58), (-76, -110)],
                   0.16)
    cover = group(fill(film, GLASS, 0.18), line(film, weight=0.7), highlight("M46,-192 L62,-170", 6))
    stages = bite_by_bite(disc, [[(40, -180, 42)], [(-36, -176, 48), (50, -130, 34), (4, -196, 26)]],
                          lighten(colors[0], 0.6), stick,
                          bow, colors[1])
    return Food(name, group(stick, disc, cover, bow), stages, (cover,))


def cherry(x, y):
    return line(f"M{x},{y - 10} q2,-18 14,-24", weight=0.8) + shape(
        oval(x, y, 14), RED, RED_SHADE, (-3, -3), dot(x - 5, y - 5, 3.5, WHITE), weight=0.8)


def pudding(name, color, sauce):
    drips = "M-80,-140 L80,-140 L80,-96 Q52,-80 44,-94 Q36,-70 24,-92 Q6,-84 -8,-94 Q-22,-66 -34,-92 Q-56,-84 -80,-98Z"
    flan = shape("M-70,-30 L-52,-110 Q-48,-126 0,-126 Q48,-126 52,-110 L70,-30 Q66,-14 0,-14 Q-66,-14 -70,-30Z", color,
                 shade_of(color), (-9, -3), group(fill(drips, sauce), highlight("M-42,-106 Q-36,-118 -18,-118", 6),
                                                  face(0, -54, 1.1)))
    cream = shape(puff([(-24, -122), (-14, -140), (14, -140), (24, -122)]), WHITE, CREAM_SHADE, weight=0.8)
    whole = group(flan, cream, cherry(0, -156))
    plate = shape(oval(0, -22, 98, 22), WHITE, GLASS_SHADE, (-3, -4), line(oval(0, -23, 82, 14), SKY, 3.5))
    cup = polygon([(-72, -134), (72, -134), (54, 0), (-54, 0)], 0.1)
    pot = shape(cup, color, shade_of(color), (-9, -2),
                group(rectangle(-80, -32, 160, 40, sauce), rectangle(-80, -140, 160, 28, GLASS), face(0, -72, 1.1),
                      highlight("M-56,-106 L-46,-42")))
    lid = group(shape(oval(0, -138, 82, 19), PINK, PINK_SHADE, (-3, -4), ellipse(0, -140, 52, 9, CREAM)),
                cherry(0, -152))
    spoon = group(tube("M14,8 L88,34", LILAC, 9), shape(oval(-14, 4, 40, 19), LILAC, LILAC_SHADE),
                  shape("M-44,2 C-48,-42 18,-44 16,2 Q-14,16 -44,2Z", color, shade_of(color),
                        inner=ellipse(-16, -32, 34, 15, sauce), weight=0.8))
    stages = bite_by_bite(whole, [[(26, -146, 62)], [(-36, -112, 54), (40, -84, 48)]], lighten(color), plate,
                          crumb=sauce)
    return Food(name, pot + lid, stages, (lid, pot), (spoon,))


def milk(name, color, cap_color):
    bottle = symmetric("M0,-156 L32,-156 L32,-140 C34,-124 62,-116 64,-78 C66,-40 58,-22 52,-10 Q48,0 34,0 L0,0")
    front = group(face(0, -62, 1.25), highlight("M-36,-114 Q-52,-102 -52,-74"),
                  place(heart(cap_color, shade_of(cap_color)), 0, -26, 0.42, outline=3),
                  shape(box(-39, -162, 78, 15, 7), GLASS, GLASS_SHADE, (-3, -3), weight=0.9))
    cap = shape(polygon([(-36, -178), (36, -178)] + zigzag(46, -46, -154, 5, 8), 0.25), cap_color, shade_of(cap_color),
                (-4, -4), highlight("M-28,-168 L-8,-171", 4))
    sipper = straw("M-2,-156 L4,-192 Q6,-202 16,-204 L38,-208", cap_color)
    stages = [group(sipper, liquid(bottle, color, level), line("M-3,-142 L-10,-92", cap_color, 9, 0.35), front)
              for level in (-126, -88, -44, None)]
    return Food(name, group(liquid(bottle, color, -126), front, cap), stages, (cap,))


def ice_pop(name, color, foot, pips):
    seeds = group(ellipse(x, y, 3.5, 6, pips, rotate=x)
                  for x, y in ((-24, -152), (4, -170), (26, -146), (-30, -96), (30, -98)))
    layers = group(fill("M-60,-82 Q-30,-70 0,-80 T60,-80 L60,0 L-60,0Z", CREAM),
                   fill("M-60,-70 Q-30,-58 0,-68 T60,-68 L60,0 L-60,0Z", foot), seeds, face(0, -120),
                   highlight("M-38,-132 Q-40,-170 -20,-182"))
    ice = shape("M-52,-58 L-48,-148 C-46,-212 46,-212 48,-148 L52,-58 Q52,-46 40,-46 L-40,-46 Q-52,-46 -52,-58Z", color,
                shade_of(color), (-9, -3), layers)
    stick = tube("M0,-110 L0,-12", WOOD, 15)
    flakes = group(sparkle(x, y, 10) for x, y in ((-44, -52), (44, -150), (46, -60)))
    package = pouch(130, 200, lighten(foot, 0.3), flakes + place(stick + ice, 0, -24, 0.72, 6, outline=3.5), color)
    stages = bite_by_bite(ice, [[(28, -186, 44)], [(-24, -160, 50), (36, -130, 42)]], lighten(color, 0.5), stick,
                          crumb=color)
    return Food(name, package, stages, torn(package, -120))


def _macaron(color):
    shell = "M-44,-6 C-46,-38 46,-38 44,-6Z"
    frill = shape(box(-47, -12, 94, 9, 4), lighten(color, 0.2), weight=0.6)
    half = shape(shell, color, shade_of(color), (-4, -3), weight=0.85) + frill
    return group(shape(box(-41, -8, 82, 16, 7), CREAM, weight=0.7), place(half, 0, 2, (1, -1)), place(half, 0, -2),
                 highlight("M-30,-19 Q-20,-28 -4,-27", 5))


def macarons(name, colors, ribbon):
    sweets = [_macaron(color) for color in colors]
    heap = [place(sweet, x, y, 0.98, turn)
            for sweet, (x, y, turn) in zip(sweets, ((-46, -48, -4), (46, -48, 4), (0, -106, -6)))]
    tray = shape(polygon([(-100, -30), (100, -30), (90, 0), (-90, 0)], 0.14), ribbon, shade_of(ribbon), (-4, -4),
                 group(dot(x, -15, 4, WHITE) for x in range(-72, 80, 24)))
    case = box(-98, -150, 196, 124, 20)
    bow = both_sides(shape("M0,-152 C16,-194 58,-186 46,-160 Q36,-146 0,-152Z", ribbon, shade_of(ribbon), (-2, -4)))
    lid = group(fill(case, GLASS, 0.15), line(case, weight=0.8), highlight("M-84,-104 Q-84,-136 -58,-137"), bow,
                shape(oval(0, -154, 11), ribbon))
    return Food(name, group(heap, lid, tray), one_by_one(heap, over=tray, crumb=crumbs(0, -36, colors[0])), (lid,),
                tuple(place(sweet, scale=1.15, rotate=-10) for sweet in reversed(sweets)))
