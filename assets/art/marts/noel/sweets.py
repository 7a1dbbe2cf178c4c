"""The Christmas mart's sweets and nibbles, and the two free gifts."""
from art.marts.grocery import Food, bite_by_bite, face, one_by_one, steam
from art.marts.noel.trimmings import *


def cane(color):
    """A candy cane that stands on its origin."""
    crook = "M-22,-16 L-22,-120 C-22,-168 42,-168 42,-120 L42,-110"
    bands = within(line(crook, WHITE, 27), stripes(color, 15, 32), line(crook, SHADOW, 27, 0.1),
                   place(line(crook, WHITE, 6, 0.6), -6, -3))
    return tube(crook, WHITE, 27) + bands


def candy_cane(name, color, ribbon):
    whole = place(cane(color) + bow(-22, -72, 0.85, ribbon, -8) + holly(-22, -74, 0.5), -2, 0, rotate=4)
    scraps = cellophane(140, 210, ribbon)
    stages = bite_by_bite(whole, [[(54, -120, 36)], [(6, -150, 48), (50, -150, 30)]], lighten(color, 0.7), crumb=color)
    return Food(name, wrapped(whole, scraps), stages, scraps)


def candy_apple(name, coat, ribbon):
    skin = symmetric("M0,-118 C26,-140 70,-122 70,-74 C70,-40 54,-18 44,-12 Q66,-8 60,-2 Q40,3 0,2")
    dip = place(icing(-80, 80, 38, 6, 12), rotate=180) + sprinkles(-52, -32, 104, 24, 10)
    inner = group(dip, highlight("M-54,-76 Q-54,-104 -32,-112", 10), dot(-53, -61, 4, WHITE, 0.8))
    whole = shape(skin, coat, shade_of(coat, 1), (-8, -6), inner)
    stick = tube("M0,-60 L9,-196", "#F6D7A4", 10, weight=0.85)
    ribboned = bow(6, -152, 0.75, ribbon, 5)
    stages = bite_by_bite(whole, [[(62, -92, 40)], [(-62, -88, 44), (56, -42, 32)]], "#FFF3C4", stick, ribboned)
    return Food(name, stages[0], stages[:-1] + [place(stick + ribboned, -110, 10, rotate=58)])


def marshmallow_snowman(name, puffy, scarf):
    def mallow(y, half, inner):
        return shape(box(-half, y, 2 * half, 54, 21, 5), puffy, shade_of(puffy), inner=inner)

    carrot = shape("M-1,-140 L19,-134 L-1,-131Z", "#FF9A3D", weight=0.45)
    muffler = (shape("M14,-112 L32,-112 L38,-76 L20,-74Z", scarf, inner=stripes(WHITE, 5, 14, 0), weight=0.7)
               + shape(box(-40, -118, 80, 15, 7, 3), scarf, shade_of(scarf), (0, -4), weight=0.7))
    hat = (shape(box(-22, -198, 44, 34, 7), COCOA, COCOA_SHADE, inner=rectangle(-30, -178, 60, 8, scarf), weight=0.85)
           + shape(box(-36, -169, 72, 10, 5), COCOA, weight=0.8))
    whole = group(mallow(-74, 48, ball(0, -42, 6, RED, 0.5)), mallow(-116, 43, ball(-4, -84, 6, MINT, 0.5)),
                  mallow(-163, 38, face(0, -138, 0.9)), carrot, muffler, place(hat, -14, 2, rotate=5))
    stick = tube("M0,-6 L0,-130", "#F6D7A4", 9, weight=0.85)
    stages = bite_by_bite(whole, [[(6, -182, 48)], [(-18, -134, 44), (30, -122, 42)]], WHITE, stick, crumb=puffy)
    return Food(name, stages[0], stages)


def _chestnut(shell):
    outline = symmetric("M0,-30 C10,-20 31,-16 31,6 C31,24 14,27 0,27")
    split = shape("M-15,-2 Q0,-20 15,-2 Q0,12 -15,-2Z", "#FFDD7A", GOLD_SHADE, (-2, -3), weight=0.5)
    inner = ellipse(0, 28, 30, 13, FUR) + split + highlight("M-24,5 Q-24,-7 -16,-12", 4, 0.6)
    return shape(outline, shell, shade_of(shell, 1), inner=inner, weight=0.85)


def chestnuts(name, shell, paper):
    places = ((0, -142, 4), (-35, -116, -20), (35, -116, 22))
    nuts = [place(_chestnut(shell), x, y, 1.08, turn) for x, y, turn in reversed(places)]
    back = shape("M-66,-104 L-46,-140 L0,-124 L50,-142 L66,-104Z", shade_of(CREAM, 1))
    label = shape(oval(0, -50, 25), CREAM, weight=0.6) + holly(0, -48, 0.52)
    bag = shape("M-68,-106 Q0,-84 68,-106 L48,-8 Q46,0 36,0 L-36,0 Q-46,0 -48,-8Z", paper, shade_of(paper),
                inner=faded(stripes(WHITE, 11, 28, 90), 0.85) + label)
    stages = one_by_one(nuts, back, bag)
    stages[0] += steam(4, -168)
    return Food(name, stages[0], stages, pieces=[place(_chestnut(shell), scale=1.3)])


def stocking(name):
    treats = [place(cane(RED), 0, 52, 0.6), place(star(), scale=0.95), place(heart(), scale=1.05)]
    places = ((-22, -154, -14), (44, -162, 14), (8, -150, -6))
    heel = ellipse(62, -26, 30, 34, PINE) + ellipse(-72, -26, 28, 40, PINE)
    sock = shape("M-26,-124 L58,-124 L60,-50 C62,-14 36,0 0,0 L-42,0 C-86,0 -84,-58 -44,-60 Q-24,-62 -26,-84Z", RED,
                 RED_SHADE, inner=heel + snowflake(15, -66, 21, width=4) + highlight("M-15,-100 L-15,-76", 6, 0.5))
    cuff = shape(puff([(-34, -138), (-9, -141), (16, -142), (41, -141), (66, -138), (66, -112), (41, -109), (16, -108),
                       (-9, -109), (-34, -112)], 0.7), SNOW, SNOW_SHADE)
    stages = one_by_one([place(treat, x, y, rotate=turn) for treat, (x, y, turn) in zip(treats, places)], over=sock
                        + cuff)
    return Food(name, stages[0], stages, pieces=treats[::-1])


def candied_carrot(name):
    ridges = group(place(brush("M0,0 Q12,5 22,0", 4, "#DE6C28"), x, y)
                   for x, y in ((-32, -108), (6, -86), (-22, -58), (-4, -34)))
    root = shape(symmetric("M0,-148 C30,-148 44,-136 42,-112 C38,-70 20,-22 8,-5 Q4,0 0,0"), "#FF9F45", "#EE7A30",
                 inner=ridges + icing(-50, 50, -126, 4, 14) + sprinkles(-30, -142, 60, 14, 5))
    leaf = shape(puff([(0, 0), (-12, -22), (-11, -42), (0, -54), (11, -42), (12, -22)], 0.75), LEAF, LEAF_SHADE,
                 weight=0.85)
    top = group(place(leaf, 0, -144, rotate=turn) for turn in (-36, 36, 0)) + root + bow(0, -148, 0.66)
    whole = place(top, -24, -2, rotate=12)
    stages = bite_by_bite(whole, [[(-20, -10, 44)], [(-14, -62, 48)]], "#FFC67E")
    return Food(name, whole, stages)
