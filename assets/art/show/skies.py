"""The skies behind the stream's photo and behind a level-up. They are large enough for any upright screen."""
from art.pen import *

FRAME = (-500, -950, 1000, 1900)
FLAGS = (PINK, GOLD, MINT, SKY, WHITE)


def _pattern(opacity):
    marks = (place(paw_mark(WHITE), scale=1.1), fill(star_path(24, 13), WHITE),
             place(fill(HEART_PATH, WHITE), scale=0.8))
    spots = ((row, column) for row in range(15) for column in range(8))
    return faded(group(place(marks[(row * 2 + column) % 3], -520 + 150 * column + 75 * (row % 2), -910 + 130 * row,
                             rotate=(row * 37 + column * 53) % 50 - 25) for row, column in spots), opacity)


def _bunting(y):
    def height(x):
        return y + 70 * (1 - (x / 520) ** 2)

    flags = (place(fill(polygon([(-30, 0), (30, 0), (0, 62)], 0.1), FLAGS[index % len(FLAGS)]), x, height(x),
                   rotate=-x / 34) for index, x in enumerate(range(-490, 500, 70)))
    return group(flags, line(f"M-520,{y} Q0,{y + 140} 520,{y}", WHITE, 4))


def _clouds(y, color):
    return fill(puff([(x, y + 26 * (index % 2)) for index, x in enumerate(range(-600, 700, 150))]
                     + [(700, 1100), (-700, 1100)]), color)


def photo_sky():
    return group(rectangle(*FRAME, gradient("#A9DDF9", "#CDEEE6", "#FFE9DC")), _pattern(0.4), _clouds(330, "#FFFDF6"),
                 _clouds(480, "#FFE9E4"))


def level_sky():
    return group(rectangle(*FRAME, gradient("#5E4BB4", "#9474DE", "#FFA9C4")), _pattern(0.1), _bunting(-690),
                 _clouds(400, "#FBD3E6"), _clouds(520, "#FFEFF3"))


def sprites(sheet):
    for name, sky in {"photo": photo_sky(), "level": level_sky()}.items():
        sheet.add(f"show/{name}_sky", sky, frame=FRAME, density=0.7, group=name)
