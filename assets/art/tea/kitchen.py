"""The kitchen in which the tea and the dishes are made."""
from art.pen import *
from art.tea.liquids import leaf
from art.tea.pieces import strawberry

_TILE, _GROUT = "#E3F6EC", "#D0EDDF"
_WOOD, _WOOD_LINE = "#F9DDB4", "#E5BC8C"
_LINE = "#D9A99A"


def _wall():
    """Two courses of tiles, which repeat."""
    tiles = group(fill(box(x + 3, y + 3, 114, 58, 10), _TILE) + line(f"M{x + 16},{y + 13} h30", WHITE, 4, 0.5)
                  for x, y in ((0, 0), (120, 0), (-60, 64), (60, 64), (180, 64)))
    return rectangle(-10, -10, 260, 148, _GROUT) + tiles


def _counter():
    """From the middle of its far edge."""
    veins = ((-500, 50, 170), (-330, 112, 130), (-290, 34, 90), (200, 44, 150), (250, 122, 120), (400, 80, 120),
             (-80, 170, 200), (-420, 210, 160), (220, 240, 190), (-150, 330, 220), (-460, 420, 180), (180, 460, 200))
    grain = group(brush(f"M{x},{y} Q{x + length / 2},{y - 7} {x + length},{y}", 5, _WOOD_LINE)
                  for x, y, length in veins)
    return rectangle(-560, -4, 1120, 680, _WOOD) + rectangle(-560, -4, 1120, 16, _WOOD_LINE) + grain


def _shelf(things):
    brackets = both_sides(shape(box(52, 8, 14, 28, 6), _WOOD_LINE, weight=0))
    return inked(things + brackets + shape(box(-110, 0, 220, 16, 8), _WOOD, _WOOD_LINE, (0, -4)), 3, _LINE)


def _jar(color):
    sweets = group(dot(x, y, 9, color) for x, y in ((-15, -11), (3, -10), (19, -13), (-8, -27), (11, -29), (-18, -40)))
    lid = shape(box(-25, -74, 50, 14, 5), lighten(color, 0.2))
    return shape(box(-30, -62, 60, 62, 14, 2), "#FBFEFD", inner=sweets) + lid


def _plant():
    blades = group(place(shape("M0,0 C-20,-24 -12,-52 0,-68 C12,-52 20,-24 0,0Z", "#A8E0B8", "#8FD0A8", ink="#7FBF9C"),
                         0, -44, rotate=turn) for turn in (-42, 42, -18, 18, 0))
    return blades + shape("M-30,-40 L30,-40 L23,0 L-23,0Z", "#FBC5AE") + shape(box(-36, -52, 72, 16, 6), "#FBC5AE")


def _mugs():
    def mug(color):
        bowl = shape("M-26,0 L26,0 C28,52 -28,52 -26,0Z", color, inner=place(fill(HEART_PATH, WHITE), 0, 19, 0.3))
        return place(line(oval(-30, 16, 12, 11), width=5) + bowl, 12, 40, rotate=52)
    hooks = group(line(f"M{x},12 v16") + place(mug(color), x, 8) for x, color in ((-50, ROSE), (36, "#FFEBA8")))
    return inked(hooks + shape(box(-110, 0, 220, 16, 8), _WOOD, _WOOD_LINE, (0, -4)), 3, _LINE)


def _clock():
    face = shape(oval(0, 0, 46), ROSE) + shape(oval(0, 0, 35), "#FFFDF6") + line("M0,-22 V0 L15,9", width=4)
    return inked(both_sides(shape(oval(34, -34, 16), ROSE)) + face + group(dot(x, y, 2) for x, y in ring(4, 28)), 3,
                 _LINE)


def _mat():
    mat = shape(oval(0, 0, 216, 46), "#FBE6E2", weight=0.6, ink="#EDB4B0")
    return mat + line(oval(0, 0, 196, 36), ROSE_SHADE, 3, dash="9 9") + shadow(6, 2, 160, 26)


def _garland():
    """For Christmas."""
    swags = group(line(f"M{x},0 Q{x + 90},64 {x + 180},0", "#86CCA2", 22) +
                  line(f"M{x},0 Q{x + 90},64 {x + 180},0", "#A8E0B8", 10, dash="2 16") for x in range(-540, 540, 180))
    baubles = group(shape(oval(x + 90, 56, 14), ("#FF9C98", "#FFE08A")[index % 2], inner=dot(x + 85, 51, 4, WHITE))
                    for index, x in enumerate(range(-540, 540, 180)))
    return inked(swags + baubles, 3, _LINE)


def sprites(sheet):
    sheet.add("kitchen/wall", place(_wall(), -120, -64), frame=(-120, -64, 240, 128), density=1)
    sheet.add("kitchen/counter", _counter(), frame=(-550, 0, 1100, 660), density=0.75)
    sheet.add("kitchen/jars", _shelf(place(_jar(ROSE), -32) + place(_jar("#FFE08A"), 44, 0, 0.85)))
    sheet.add("kitchen/plant", _shelf(place(_plant(), -24) + place(_jar("#D5C4F7"), 62, 0, 0.8)))
    sheet.add("kitchen/mugs", _mugs())
    sheet.add("kitchen/clock", _clock())
    sheet.add("kitchen/garland", _garland(), density=1)
    sheet.add("kitchen/mat", _mat())
    sheet.add("kitchen/strawberry", shadow(2, 34, 36, 9) + place(strawberry(), 0, 0, 0.85, -14, outline=4))
    sheet.add("kitchen/leaves", shadow(0, 22, 44, 8) + place(leaf(), -18, 4, 0.55, -80, outline=4)
              + place(leaf(), 16, -2, 0.7, outline=4))
