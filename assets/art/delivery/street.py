"""The street that the courier rides down. Its houses stand on y = 0, and it is wide enough for any screen."""
from art.decor import furniture
from art.delivery.storefronts import STOREFRONTS
from art.pen import *

SCENERY_INK = "#B9857A"
ROAD = "#C9BFDD"
_GROUND_FRAME = (-520, 0, 1040, 840)


def cloud():
    return fill(puff(((-90, 20), (-52, -8), (10, -24), (62, -4), (96, 20)), 0.56), WHITE, 0.9)


def skyline():
    houses = []
    for index, (x, height) in enumerate(zip(range(-760, 760, 152), (330, 420, 290, 380, 450, 310, 400, 340, 430, 300))):
        color = ("#E4DCF8", "#FBE0E4", "#D6F0E8")[index % 3]
        roof = fill(polygon(((x - 8, 8 - height), (x + 72, -height - 56), (x + 152, 8 - height)), 0.1),
                    shade_of(color, 0.4))
        windows = (fill(box(x + across, down, 30, 40, 9), WHITE, 0.7)
                   for across in (26, 88) for down in range(34 - height, -60, 72))
        houses.append(group(rectangle(x, -height, 144, height, color), roof, windows))
    return group(houses)


def ground():
    return group(rectangle(*_GROUND_FRAME, "#BFE6B0"), rectangle(-520, 0, 1040, 490, "#FBE6CF"),
                 rectangle(-520, 64, 1040, 18, "#EBC7AE"), rectangle(-520, 82, 1040, 350, ROAD),
                 rectangle(-520, 82, 1040, 12, SHADOW, 0.1), rectangle(-520, 484, 1040, 12, "#EBC7AE"))


def daisy(x, y, color):
    return fill(puff(ring(5, 11, x=x, y=y)), color) + dot(x, y, 6, GOLD)


def hedgerow():
    """Runs along the foot of the ordering panel's sky."""
    crest = [(x, -100 - 22 * (index % 2)) for index, x in enumerate(range(-600, 601, 100))]
    hedge = shape(puff((*crest, (600, 40), (-600, 40)), 0.6), "#9ED69A", "#84C48C", ink="#74B083")
    blooms = (daisy(x, (-24, -96, -58)[index % 3], (WHITE, ROSE, WHITE, LILAC)[index % 4])
              for index, x in enumerate(range(-490, 500, 70)))
    return group(hedge, blooms)


def verge():
    """What passes in front for every 420 pixels of road: its marking, the kerb's joints and a flower bed."""
    joints = (line(f"M{x},436 l-12,44", "#EBC7AE", 4) for x in range(-157, 210, 105))
    hedge = shape(puff(((-120, 600), (-76, 548), (0, 526), (72, 552), (116, 600)), 0.6), "#9ED69A", "#84C48C",
                  ink="#74B083")
    blooms = (daisy(*spot) for spot in ((-64, 570, WHITE), (4, 548, ROSE), (62, 578, WHITE), (172, 640, ROSE),
                                        (-150, 690, WHITE), (40, 740, LILAC)))
    return group((fill(box(x, 262, 120, 16, 8), WHITE, 0.85) for x in (-165, 45)), joints, hedge, blooms)


def sprites(sheet):
    for name, (building, _) in STOREFRONTS.items():
        sheet.add(f"delivery/street/{name}", place(building, scale=1.6, outline=4, ink=SCENERY_INK), density=1)
    sheet.add("delivery/street/tree", place(furniture.blossom_tree(), scale=0.7, outline=4, ink=WALL_LINE),
              density=0.75)
    sheet.add("delivery/street/cloud", cloud(), density=0.75)
    sheet.add("delivery/street/skyline", skyline(), density=0.5)
    sheet.add("delivery/street/ground", ground(), frame=_GROUND_FRAME, density=0.25)
    sheet.add("delivery/street/hedgerow", hedgerow(), frame=(-520, -160, 1040, 160), density=0.75)
    sheet.add("delivery/street/verge", verge(), density=0.75)
