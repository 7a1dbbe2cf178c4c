"""The scenery of the story's five pictures, each around its middle, down to the table that the dog sits at."""
from art.decor.furniture import *
from art.decor.rooms import ROOMS
from art.decor.tables import TABLES
from art.pen import *

WIDTH, HEIGHT = 620, 700
FRAME = (-WIDTH / 2, -HEIGHT / 2, WIDTH, HEIGHT)
TABLE_EDGE = 170
# Where a neighbour looks out in the last picture: the middles of the houses' round windows.
PORTHOLES = ((-232, -70), (-128, -168), (128, -168), (232, -70))
RAINY_WINDOW = (140, -150)

_DUSK = "#6F6BB8"


def _sheet_of(color):
    return rectangle(*FRAME, color)


def _table(name):
    table = next(table for table in TABLES if table.name == name)
    return place(group(table.wood, table.cloth), 0, TABLE_EDGE, 0.8)


def _scenery(*drawings, ink=WALL_LINE):
    return inked(group(drawings), 3, ink)


def cooking():
    return place(ROOMS["kitchen"], -317, -470, 0.88) + _table("gingham")


def _empty_chair():
    rails = (tube(f"M{x},-170 V0", WOOD, 11) for x in (-30, 0, 30))
    return group(rails, both_sides(tube("M62,-206 V0", WOOD, 15) + shape(oval(62, -218, 13), WOOD)),
                 soft(box(-74, -196, 148, 50, 20, 10), WOOD, place(fill(HEART_PATH, WOOD_SHADE), 0, -172, 0.55)))


def _lamp():
    return group(line("M0,-80 V-20"), glow(0, 24, 60, 1, BUTTER), dot(0, 22, 15, WHITE),
                 soft("M-56,20 C-56,-42 56,-42 56,20 Q0,12 -56,20Z", BUTTER))


def alone():
    roofs = fill("M-160,180 V90 l40,-36 l40,36 V60 h60 V110 l50,-50 l50,50 V40 h80 V180Z", "#5C5DA6")
    lights = (fill(box(x, y, 14, 18, 4), BUTTER) for x, y in ((-128, 100), (-58, 84), (22, 112), (104, 64), (128, 110)))
    night = group(rectangle(-160, -180, 320, 360, gradient("#6568B8", "#A9A9E0")),
                  faded(place(cloud(), -50, -100, 1.4) + place(cloud(), 80, -60, 1.1), 0.3), roofs, lights)
    room = _scenery(_sheet_of("#E6DDF6"), (rectangle(x, -350, 40, HEIGHT, "#DDD2F1") for x in range(-300, 320, 80)),
                    rectangle(-310, 60, WIDTH, 200, "#CFE0F2"), soft(box(-330, 48, 660, 18, 6), PAINT),
                    place(arched_window(night) + curtains(POWDER), *RAINY_WINDOW, 0.72),
                    place(picture(BLOSSOM, place(paw_mark(WHITE), 0, -2)), -252, -216, 0.9, -9), ink="#9E8FC4")
    beam = fill("M-140,-272 H-40 L130,350 H-330Z", gradient(("#FFF3C4", 0.6), ("#FFF3C4", 0.12)))
    return group(room, _scenery(place(_empty_chair(), 200, TABLE_EDGE + 22), ink="#B98A78"), _table("gingham"),
                 rectangle(*FRAME, _DUSK, 0.34), beam, _scenery(place(_lamp(), -90, -290), ink="#9E8FC4"))


def rain():
    """A sheet of streaks that fits the panes of the rainy window."""
    return group(line(f"M{index * 53 % 170 - 80},{index * 37 % 150 - 70} l-5,18", WHITE, 3, 0.75)
                 for index in range(13))


def idea():
    dots = (dot(x + 22 * (y // 44 % 2), y, 5, WHITE, 0.4) for x in range(-330, 330, 44) for y in range(-352, 200, 44))
    return group(_sheet_of(gradient("#FFD98A", "#FFC2B8")), dots, glow(0, -60, 360, 0.9), _table("gingham"))


def on_air():
    return place(ROOMS["studio"], -317, -420, 0.88) + _table("diner")


def _house(color, roof):
    """Around its round window."""
    return group(soft(box(34, -128, 24, 60, 5), PAINT), soft("M-70,260 V-52 L0,-112 L70,-52 V260Z", color),
                 tube("M-80,-46 L0,-116 L80,-46", roof, 16), glow(0, 0, 96, 0.9, BUTTER),
                 shape(oval(0, 0, 54), PAINT), shape(oval(0, 0, 45), "#FFE9A3"),
                 both_sides(shape(box(12, 84, 34, 44, 10), "#FFE9A3")))


def together():
    stars = (sparkle(index * 131 % 600 - 300, index * 47 % 210 - 340, 5 + index % 3 * 3, "#FFF6CF")
             for index in range(22))
    paints = ((POWDER, "#FFB3B3"), (BLOSSOM, "#A99BE8"), ("#CDF0E0", "#FFB3B3"), (HEATHER, "#8FD3BC"))
    houses = (place(_house(*paints[index]), *PORTHOLES[index]) for index in (1, 2, 0, 3))
    return group(_sheet_of(gradient("#8C86DC", "#F7B9D2", "#FFE3B8")), stars,
                 _scenery(fill("M-310,20 Q0,-110 310,20 V350 H-310Z", "#C6E9BC"), houses,
                          place(garland(0, bulb), -317, -356, 0.88), place(bush(BLOSSOM), -260, 200),
                          place(bush(BUTTER), 260, 200), ink="#B48FC0"),
                 _table("daisy"))


BACKDROPS = {backdrop.__name__: backdrop for backdrop in (cooking, alone, idea, on_air, together)}
