"""The outfits. Shirts, collars and what is worn on the back share the dog's origin; a hat stands on the crown."""
from typing import NamedTuple

from art.dog import body
from art.dog.fur import holly
from art.pen import *

NAVY, NAVY_SHADE = "#6489D6", "#4F6CB8"
LINEN_SHADE = "#E6DCEB"


class Outfit(NamedTuple):
    """`pattern` lies on the shirt. A hat takes the place of the tuft."""
    name: str
    color: str
    shade: str
    cuff: str
    pattern: Drawing
    collar: Drawing
    hat: Drawing
    back: Drawing = None


def shirt(outfit):
    hem = line("M-130,-2 Q0,22 130,-2", weight=0.7) + fill("M-130,0 Q0,24 130,0 V30 H-130Z", outfit.cuff)
    return shape(body.TORSO, outfit.color, outfit.shade, (-10, -4),
                 outfit.pattern + ellipse(0, -140, 130, 40, outfit.shade) + hem)


def leg_sleeve(outfit):
    cloth = shape(body.LEG, outfit.color, outfit.shade, (-10, 0), ellipse(-10, -2, 70, 38, outfit.shade), weight=0)
    cuff = shape(box(-49, 88, 99, 24, 11, 5), outfit.cuff, shade_of(outfit.cuff, 0.5), (-3, -5))
    return clip(box(-80, -40, 160, 140), cloth + line(body.LEG_EDGE)) + cuff


def arm_sleeve(outfit):
    cloth = shape(body.ARM, outfit.color, outfit.shade, (0, -10), weight=0) + line(body.ARM_EDGE)
    cuff = shape(box(-44, -11, 88, 22, 10, 4), outfit.cuff, shade_of(outfit.cuff, 0.5), (-3, -4))
    return clip("M-40,-60 L34,-60 L84,60 L-40,60Z", cloth) + place(cuff, 59, -1, rotate=66)


def bandana(color=MINT, shade=MINT_SHADE):
    dots = both_sides(dot(62, -98, 4.5, CREAM) + dot(36, -80, 4.5, CREAM)) + dot(0, -58, 4.5, CREAM)
    cloth = symmetric("M0,-150 L94,-150 C106,-124 96,-108 84,-100 C60,-78 30,-56 8,-46 Q4,-44 0,-44")
    return (shape(cloth, color, shade, inner=ellipse(0, -138, 120, 34, shade) + dots)
            + place(paw_mark(CREAM), 0, -86, 0.62))


def _knot(color, shade, y):
    end = shape("M0,0 C16,0 34,16 34,36 C14,36 2,20 0,0Z", color, shade, (-2, -4), weight=0.9)
    return place(both_sides(end) + shape(box(-12, -11, 24, 22, 9, 2), color, shade, (-2, -4), weight=0.9), 0, y)


def _ruff(color, shade, *details):
    edge = [(-104, -150), (104, -150), (108, -108), (74, -88), (36, -78), (0, -76), (-36, -78), (-74, -88),
            (-108, -108)]
    return shape(puff(edge, 0.66), color, shade, (-4, -8), ellipse(0, -138, 116, 34, shade) + details)


def _buttons(color, *places):
    return group(shape(oval(x, y, 7), color, weight=0.6) for x, y in places)


def _hoodie():
    hood = shape(symmetric("M0,-160 L104,-160 C136,-130 116,-96 70,-88 Q30,-82 0,-98"), "#FFA3B9", PINK, (-4, -9),
                 ellipse(0, -142, 112, 34, PINK_SHADE))
    string = tube("M20,-88 Q25,-70 21,-54", WHITE, 5, weight=0.7) + shape(oval(21, -48, 7), GOLD, weight=0.7)
    peak = shape("M-20,-2 C20,-24 96,-20 122,8 C100,28 40,22 -20,14Z", GOLD, GOLD_SHADE)
    dome = shape("M-74,18 C-82,-72 70,-84 72,8 Q0,0 -74,18Z", MINT, MINT_SHADE, (-8, -4),
                 place(paw_mark(WHITE), -2, -22, 0.8) + highlight("M-58,-10 Q-52,-34 -30,-43"))
    cap = place(shape(oval(-5, -56, 10, 8), GOLD) + peak + dome, 0, 0, rotate=-4)
    return Outfit("hoodie", "#FFA3B9", PINK, CREAM, place(heart(WHITE, ROSE), 0, -20, 0.6, outline=3),
                  hood + both_sides(string), cap)


def _sailor():
    stripes = group(line(f"M-130,{y} Q0,{y + 20} 130,{y}", NAVY, 9) for y in (-68, -46, -24))
    flap = shape("M0,-150 L104,-150 Q126,-116 112,-98 Q56,-88 0,-66Z", NAVY, NAVY_SHADE, (0, 14),
                 line("M114,-110 Q56,-100 4,-80", WHITE, 5))
    top = shape("M-62,0 C-112,-30 -70,-68 0,-68 C70,-68 112,-30 62,0Z", WHITE, LINEN_SHADE, (-8, -8))
    band = shape("M-66,-12 Q0,-30 66,-12 L64,16 Q0,0 -64,16Z", NAVY, NAVY_SHADE, (0, -6))
    cap = shape(puff(ring(6, 13, y=-74)), RED, RED_SHADE, (-2, -4)) + top + band + place(star(), 0, -22, 0.5,
                                                                                         outline=3.5)
    return Outfit("sailor", WHITE, LINEN_SHADE, NAVY, stripes, both_sides(flap) + _knot(RED, RED_SHADE, -68),
                  place(cap, 0, 4, rotate=6))


def _chef():
    kerchief = shape(symmetric("M0,-150 L96,-150 C108,-110 60,-88 0,-84"), RED, RED_SHADE, (0, 8),
                     both_sides(dot(36, -98, 4, WHITE) + dot(66, -108, 4, WHITE)))
    pleats = both_sides(brush("M24,-28 Q28,-48 36,-62", 5, "#CDBFD8"))
    puffs = shape(puff([(-56, -22), (-68, -76), (-14, -100), (52, -88), (58, -22)], 0.56), WHITE, LINEN_SHADE,
                  (-8, -8), pleats)
    band = shape("M-60,-26 Q0,-40 60,-26 L62,16 Q0,2 -62,16Z", WHITE, LINEN_SHADE, (-8, -5),
                 place(paw_mark(FUR_SHADE), 0, -14, 0.6))
    return Outfit("chef", WHITE, LINEN_SHADE, RED, _buttons(GOLD, (-16, -36), (16, -36), (-16, -12), (16, -12)),
                  kerchief + _knot(RED, RED_SHADE, -86), place(puffs + band, 0, 4, rotate=-5))


def _bee():
    stripes = group(line(f"M-130,{y} Q0,{y + 22} 130,{y}", COCOA, 18) for y in (-70, -34))
    wing = group(shape(oval(0, 0, 62, 32), "#EAF8FF", "#BFE4FA", (-4, -7), brush("M-44,0 Q0,-8 40,0", 4, SKY)))
    wings = both_sides(place(wing, 152, -70, 0.8, 4) + place(wing, 166, -114, 1.1, -22))
    feeler = tube("M30,-10 Q34,-54 60,-70", COCOA, 6) + shape(oval(66, -76, 17), GOLD, GOLD_SHADE, (-3, -5),
                                                             dot(60, -82, 4, WHITE))
    cap = shape("M-70,18 C-66,-52 66,-52 70,18 Q0,0 -70,18Z", GOLD, GOLD_SHADE, (-6, -4),
                line("M-70,0 Q0,-22 70,0", COCOA, 13))
    return Outfit("bee", GOLD, GOLD_SHADE, COCOA, stripes, _ruff(CREAM, CREAM_SHADE), both_sides(feeler) + cap, wings)


def _royal():
    cape = shape(symmetric("M0,-160 L96,-160 C150,-130 184,-60 196,0 Q150,18 0,8"), PINK_SHADE, "#C23E6C", (0, 20),
                 both_sides(line("M110,-160 C156,-120 182,-56 192,6", GOLD, 22)))
    ermine = (brush(f"M{x},{y} L{x},{y + 11}", 7) for x, y in ((-80, -108), (-42, -96), (42, -96), (80, -108)))
    jewel = shape(oval(0, -78, 17, 19), GOLD, GOLD_SHADE) + shape(oval(0, -78, 9, 11), SKY, weight=0.5)
    points = symmetric("M0,-76 Q12,-42 28,-30 Q50,-38 68,-58 Q68,-16 56,16 Q28,6 0,6")
    gems = both_sides(shape(oval(36, -8, 7), MINT, weight=0.6)) + place(heart(), 0, -20, 0.45, outline=3)
    pearls = (shape(oval(x, y, 10), WHITE, LINEN_SHADE, (-2, -3), weight=0.8)
              for x, y in ((-68, -60), (0, -78), (68, -60)))
    crown = shape(points, GOLD, GOLD_SHADE, (-7, -6), highlight("M-57,-38 Q-56,-18 -50,-4", 6)) + gems + pearls
    return Outfit("royal", LILAC, LILAC_SHADE, GOLD, line("M0,-80 V10", GOLD, 22) + _buttons(WHITE, (0, -40), (0, -16)),
                  _ruff(WHITE, LINEN_SHADE, ermine) + jewel, place(crown, 0, 4, rotate=7), cape)


def santa_hat():
    cone = shape("M-70,0 C-64,-70 -10,-112 46,-100 C84,-92 108,-62 112,-34 Q84,-40 62,-58 Q72,-30 72,0Z", RED,
                 RED_SHADE, (-8, -6), highlight("M-46,-40 Q-32,-76 2,-88", 8, 0.5))
    brim = puff([(-78, -8), (-42, -20), (0, -24), (42, -20), (78, -8), (76, 22), (38, 16), (0, 12), (-38, 16),
                 (-76, 22)])
    return (cone + shape(brim, WHITE, LINEN_SHADE) + shape(puff(ring(7, 19, x=114, y=-30)), WHITE, LINEN_SHADE)
            + place(holly(), -42, -10, 0.7, -16))


def _santa():
    belt = group(line("M0,-90 V10", WHITE, 26), line("M-130,-36 Q0,-18 130,-36", COCOA_SHADE, 22),
                 shape(box(-19, -43, 38, 32, 7), GOLD, GOLD_SHADE, (-2, -3), weight=0.7), fill(box(-8, -33, 16, 12, 3)))
    bell = shape(oval(0, -76, 16), GOLD, GOLD_SHADE, (-3, -4), line("M0,-74 V-60", weight=0.7) + dot(0, -74, 4))
    return Outfit("santa", RED, RED_SHADE, WHITE, belt, _ruff(WHITE, LINEN_SHADE) + bell, santa_hat())


OUTFITS = (_hoodie(), _sailor(), _chef(), _bee(), _royal(), _santa())


def pieces(outfit):
    """The outfit's drawings, by the name of the slot that each fills."""
    drawings = {"shirt": shirt(outfit), "legSleeve": leg_sleeve(outfit), "armSleeve": arm_sleeve(outfit),
                "collar": outfit.collar, "crown": outfit.hat, "back": outfit.back}
    return {slot: drawing for slot, drawing in drawings.items() if drawing}


def sprites(sheet):
    for outfit in OUTFITS:
        for slot, drawing in pieces(outfit).items():
            sheet.add(f"dog/{outfit.name}/{slot}", drawing, group=outfit.name)
