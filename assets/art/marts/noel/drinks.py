"""The Christmas mart's drinks. Each has its opening at the top middle, where the straw goes in."""
from art.marts.grocery import GLASS, Food, liquid
from art.marts.noel.trimmings import *
from art.marts.noel.sweets import cane


def _cream(topping):
    swirl = ("M-54,-128 C-64,-148 -48,-156 -38,-156 C-40,-172 -22,-174 -12,-177 Q0,-182 2,-194 C20,-188 26,-178 24,-170"
             " Q42,-168 40,-154 C56,-154 62,-140 54,-128Z")
    folds = brush("M-38,-156 Q-4,-144 30,-152", 5, CREAM_SHADE) + brush("M-16,-172 Q4,-164 22,-170", 4, CREAM_SHADE)
    dusting = (ellipse(x, y, 3, 1.8, topping, rotate=x * 7) for x, y in scatter(3, -34, -164, 68, 26, 8))
    return shape(swirl, WHITE, CREAM_SHADE, inner=group(folds, dusting))


def warm_mug(name, drink, trim):
    glass = "M-58,-128 L58,-128 L54,-26 Q52,0 26,0 L-26,0 Q-52,0 -54,-26Z"
    handle = tube("M54,-104 C100,-110 100,-36 50,-40", trim, 12)
    front = group(snowflake(0, -58, 24, width=4.5), highlight("M-43,-104 L-41,-40", 8, 0.6),
                  shape(box(-63, -135, 126, 17, 8, 2), trim, shade_of(trim), (0, -4)))
    stages = [group(handle, liquid(glass, drink, level), front) for level in (-112, -78, -42, None)]
    topped = place(cane(RED), -26, -106, 0.55, -16, flip=True) + _cream(shade_of(drink, 1))
    stages[0] = topped + stages[0]
    return Food(name, stages[0], stages)


def bauble_punch(name, drink):
    globe = symmetric("M0,-150 L17,-150 L17,-134 C50,-126 70,-100 70,-68 C70,-36 52,-10 28,0 L0,0")
    fizz = group(dot(x, y, 4, WHITE, 0.55) for x, y in scatter(5, -50, -100, 100, 84, 8))
    garland = line("M-68,-72 l17,12 l17,-12 l17,12 l17,-12 l17,12 l17,-12 l17,12 l17,-12", GOLD, 5)
    front = group(clip(oval(0, -68, 67), garland), highlight("M-55,-84 Q-48,-110 -26,-119", 8, 0.85),
                  shape(box(-21, -154, 42, 12, 6), GLASS, weight=0.85))
    stages = [liquid(globe, drink, level, fizz) + front for level in (-118, -84, -44, None)]
    ribs = group(line(f"M{x},-170 V-140", GOLD_SHADE, 3) for x in (-12, 0, 12))
    cap = group(tube(oval(0, -184, 14), GOLD, 4, weight=0.7),
                shape(box(-25, -172, 50, 32, 8), GOLD, GOLD_SHADE, inner=ribs), holly(0, -138, 0.8))
    return Food(name, stages[0] + cap, stages, (cap,))
