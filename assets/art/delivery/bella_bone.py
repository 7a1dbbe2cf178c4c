"""The trattoria's dishes: spaghetti, skewers, a steak and a cherry float."""
from art.delivery.tableware import *
from art.marts.grocery import GLASS, GLASS_SHADE, crumbs, steam, straw
from art.pen import *

PASTA = "#FFDF8A"
MEAT, MEAT_SHADE = "#B4673F", "#8E4A35"
RARE = "#F79A94"
IRON, IRON_SHADE = "#7D6A78", "#655463"


def _meatball(x, y):
    return shape(puff(ring(9, 19, x=x, y=y), 0.9), MEAT, MEAT_SHADE, (-4, -5),
                 highlight(f"M{x - 11},{y - 3} Q{x - 9},{y - 11} {x - 1},{y - 12}", 4, 0.55), weight=0.8)


def _nest():
    """A heap of pasta, from its foot."""
    loops = (strand(f"M{-reach},8 C{-reach},{-reach * 1.36} {reach},{-reach * 1.36} {reach},8", PASTA)
             for reach in range(76, 10, -11))
    front = (strand(f"M-82,{y - 14} C-40,{y + 18} 30,{y + 16} 82,{y - 20}", PASTA) for y in (-18, -7, 4))
    return shape("M-80,-8 C-78,-104 78,-104 80,-8 C60,22 -60,22 -80,-8Z", PASTA, inner=group(loops, front))


def spaghetti():
    sauce = shape("M-46,-62 C-36,-96 38,-96 48,-62 Q52,-44 38,-46 Q30,-50 26,-36 Q16,-24 8,-40 Q-2,-48 -12,-38"
                  " Q-24,-28 -28,-46 Q-48,-42 -46,-62Z", RED, RED_SHADE, (-3, -5),
                  specks(CREAM, ((-28, -58), (-4, -54), (20, -52), (34, -60))), weight=0.7)
    stages = []
    for left, size in ((4, 1), (3, 0.88), (2, 0.7), (1, 0.5)):
        balls = (_meatball(0, -104), _meatball(-26, -80), _meatball(26, -80))[-(left - 1):] if left > 1 else ()
        heap = place(group(_nest(), sauce, balls, left == 4 and sprig(8, -118)), 0, -32, size)
        stages.append(group(plate(LEAF), left < 3 and smear(30, -28, RED), heap))
    stages.append(group(plate(LEAF), smear(0, -30, RED), strand("M-50,-36 q14,-12 26,0 t26,-2", PASTA, 5)))

    def twirl(turns):
        tail = tube("M-14,10 C-26,34 -4,44 -16,66", PASTA, 7, weight=0.7)
        coils = (tube(f"M-24,{y} Q0,{y + 12} 24,{y - 4}", PASTA, 9, weight=0.7)
                 for y in range(18, 18 - 11 * turns, -11))
        return group(tail, coils, ellipse(4, 24 - 9 * turns, 12, 5, RED))

    return Dish("spaghetti", stages, (on_fork(twirl(3) + _meatball(-4, -22)), on_fork(twirl(2))))


def _skewer(left, slid=False):
    """Lies along x with its point to the right. The chunks go from that end, and the rest may be slid up to it."""
    def chunk(x, color):
        marks = group(brush(f"M{x + shift - 5},12 L{x + shift + 5},-12", 3.6, darken(color, 0.45)) for shift in (-7, 7))
        return shape(box(x - 19, -21, 38, 42, 12, 3), color, shade_of(color), (-4, -5),
                     marks + highlight(f"M{x - 13},-2 Q{x - 13},-14 {x - 4},-15", 3.5, 0.6), weight=0.85)

    def vegetable(x, color):
        return shape(box(x - 7, -24, 15, 48, 7), color, shade_of(color), (-3, -3), weight=0.75)

    mouthfuls = [chunk(-42, MEAT), vegetable(-16, LEAF) + chunk(10, CRUST), vegetable(36, RED) + chunk(62, MEAT)]
    return tube("M-92,0 H92", WOOD, 5, weight=0.7) + place(mouthfuls[:left], 52 * (3 - left) if slid else 0)


def skewers():
    platter = shape(box(-102, -66, 204, 66, 26, 4), SKY, SKY_SHADE, (-2, -8),
                    line(box(-88, -56, 176, 42, 18), WHITE, 3.4))
    bed = group(herb(-50, -48, -52, 1.6), herb(-40, -50, -14, 1.9), citrus(68, -34, 21, GOLD))
    stages = []
    for bites_left in range(6, -1, -1):
        lying = ((-4, -96, -24, min(3, bites_left)), (0, -56, -14, bites_left - 3))
        sticks = (place(_skewer(left), x, y, rotate=turn) for x, y, turn, left in lying if left > 0)
        stages.append(group(platter, bed, smear(-10, -32, MEAT), sticks))
    held = (place(place(_skewer(left, slid=True), -62), rotate=-122) for left in (3, 2, 1))
    return Dish("skewers", stages, tuple(held))


def steak():
    skillet = group(shape(oval(0, -34, 103, 36), WOOD, WOOD_SHADE, (0, -8)),
                    shape(oval(0, -48, 94, 36), IRON, IRON_SHADE, (4, 7)))
    top = "M-76,-84 C-80,-122 -30,-134 6,-122 C40,-132 80,-116 76,-84 C72,-56 26,-60 0,-54 C-34,-46 -72,-56 -76,-84Z"
    grill = group(brush(f"M{x},-62 L{x + 28},-116", 7, COCOA_SHADE) for x in range(-66, 50, 26))
    meat = group(place(shape(top, MEAT_SHADE), 0, 22), fill(box(-74, -86, 148, 24), MEAT_SHADE),
                 line("M-76,-84 V-62 M76,-84 V-62"),
                 shape(top, "#C9784A", MEAT, inner=grill + highlight("M-64,-92 Q-58,-114 -34,-118", 6, 0.5)))
    butter = place(shape(box(-16, -12, 32, 22, 7), "#FFF3A8", YOLK, (-3, -5), weight=0.7), -40, -104, rotate=-10)
    sides = group(shape(oval(x, y, 12, 10), color, shade_of(color), (-2, -3), dot(x - 4, y - 3, 2.5, WHITE), weight=0.7)
                  for x, y, color in ((-66, -34, "#FF9A4D"), (-46, -26, LEAF), (62, -32, RED)))
    stages = []
    for edge in (120, 40, 4, -30):
        sliced = cut(meat, [polygon(((edge + 10, -150), (200, -150), (200, 0), (edge - 10, 0)))], RARE, 11)
        stages.append(group(skillet, smear(22, -50, MEAT), sliced, edge > 0 and butter + sprig(-34, -112, 0.65), sides,
                            edge > 100 and steam(24, -136)))
    stages.append(group(skillet, smear(0, -50, MEAT), crumbs(0, -52, MEAT, 3), sprig(-40, -40, 0.65)))
    morsel = shape(box(-30, -22, 60, 44, 14, 3), MEAT, MEAT_SHADE,
                   inner=fill(box(-21, -8, 42, 22, 9), RARE) + highlight("M-20,-14 L-2,-14", 4, 0.5))
    return Dish("steak", stages, (on_fork(place(morsel, rotate=-14)),))


def cherry_float():
    goblet = "M-56,-128 L56,-128 C60,-84 36,-44 0,-40 C-36,-44 -60,-84 -56,-128Z"
    foot = shape("M-8,-46 H8 Q6,-16 34,-10 Q42,0 28,0 H-28 Q-42,0 -34,-10 Q-6,-16 -8,-46Z", GLASS, GLASS_SHADE)
    fizz = group(line(oval(x, y, 4), WHITE, 2.2) for x, y in ((-24, -96), (20, -104), (4, -80), (-10, -60), (26, -76)))
    cherry = line("M0,-10 Q2,-22 12,-26", weight=0.7) + shape(oval(0, 0, 12), RED, RED_SHADE, (-3, -3),
                                                              dot(-4, -4, 3, WHITE), weight=0.8)
    scoop = shape("M-38,6 C-44,-46 44,-46 38,6Z", CREAM, CREAM_SHADE,
                  inner=highlight("M-26,-10 Q-22,-22 -10,-26", 5, 1))
    sipper = "M8,-56 L44,-184"
    levels = sinking(goblet, PINK, (-120, -98, -74), fizz)
    toppings = (place(scoop, -8, -128) + place(cherry, -10, -166), place(scoop, -8, -124, 0.7)
                + place(cherry, -10, -152),
                None, None)
    front = highlight("M-44,-112 Q-42,-84 -28,-66", 6) + shape(box(-61, -134, 122, 12, 6), WHITE, CHINA_SHADE, (0, -4))
    return Dish("cherry_float",
                [group(foot, straw(sipper, SKY), topping, level, seen_through(goblet, sipper, SKY), front,
                                       not topping and place(cherry, 2, -58))
                                 for topping, level in zip(toppings, levels)])


DISHES = (spaghetti(), skewers(), steak(), cherry_float())
