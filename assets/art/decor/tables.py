"""The five tables and their cloths, from the middle of the far edge. They reach past the edges of any screen."""
from typing import NamedTuple

from art.decor.furniture import BLOSSOM, PAINT, soft, wood_streak
from art.dog.effects import flower, snowflake
from art.dog.fur import holly
from art.pen import *

REACH = 550
DEPTH = 250
HEIGHT = 900
_HEM = DEPTH + 62
_SPREAD = 1.25
_SCENERY_OUTLINE = 3.5


class Table(NamedTuple):
    name: str
    wood: Drawing
    cloth: Drawing = None


def _band(top, height, color, opacity=1):
    return rectangle(-REACH - 20, top, 2 * REACH + 40, height, color, opacity)


def _rule(y, color=None, width=None, **options):
    return line(f"M{-REACH - 20},{y} H{REACH + 20}", color, width, **options)


def _edges():
    return group(_band(0, 12, SHADOW, 0.06), _rule(DEPTH - 4, WHITE, 5, opacity=0.6), _rule(0), _rule(DEPTH))


def _stripes(width, color, opacity, bottom=DEPTH):
    """They spread as they come nearer, then hang straight down."""
    return group(fill(f"M{x},0 h{width} L{(x + width) * _SPREAD},{DEPTH} V{bottom} h{-width * _SPREAD} V{DEPTH}Z",
                      color, opacity) for x in range(-14 * width, 14 * width, 2 * width))


def _scattered(motif, size):
    """A pattern lying flat on the top."""
    return group(place(motif, (x + 60 * (row % 2)) * (1 + row * 0.06), y, (size, size * 0.66), outline=2)
                 for row, y in enumerate((32, 88, 150, 214)) for x in range(-600, 600, 120))


def _grain(color):
    planks = (_rule(y, color, 3) for y in (52, 112, 178))
    streaks = (place(wood_streak(color), index * 233 % 1000 - 560, 20 + index * 59 % 214) for index in range(16))
    return group(planks, streaks)


def _panels(color, emblem):
    """Drawers over cupboard doors."""
    light = lighten(color, 0.22)
    bay = group(soft(box(-108, 316, 216, 124, 16, 2), light), soft(oval(0, 392, 12), PAINT, offset=(-2, -3)),
                soft(box(-108, 460, 216, 400, 18, 2), light), place(emblem, 0, 560, 1.3))
    return group(place(bay, x) for x in range(-480, 481, 240))


def _table(top, front, surface, face, ink):
    below = group(_band(DEPTH, HEIGHT, front), face, _band(DEPTH, 48, SHADOW, 0.12))
    slab = group(_band(0, DEPTH, top), surface, _band(DEPTH, 30, mix(top, ink, 0.4)), _rule(DEPTH + 30))
    return inked(below + slab + _edges(), _SCENERY_OUTLINE, ink)


def _wooden(top, front, ink):
    return _table(top, front, _grain(shade_of(top, 0.4)), _panels(front, paw_mark(shade_of(front, 0.4))), ink)


def _cloth(color, pattern, trim, ink):
    lace = f"M-600,{_HEM} H600 v8" + " a40,30 0 0 1 -80,0" * 15 + "Z"
    eyelets = (dot(x, _HEM + 18, 5, trim) for x in range(-560, 561, 80))
    return inked(group(place(fill(lace, SHADOW, 0.15), 0, 14), _band(0, _HEM, color), pattern,
                       _band(DEPTH, _HEM - DEPTH, ink, 0.2), _edges(), shape(lace, PAINT), eyelets),
                 _SCENERY_OUTLINE, ink)


def _gingham(color):
    edges = [DEPTH * (row / 7) ** 1.15 for row in range(8)] + [DEPTH + 30]
    return _stripes(40, color, 0.3, _HEM) + (_band(near, far - near, color, 0.3)
                                             for near, far in zip(edges[1::2], edges[2::2]))


def _diner():
    chips = (ellipse(index * 173 % 1100 - REACH, 18 + index * 71 % 220, 5 + index % 4, 3, color, 0.8,
                     index * 7 % 40 - 20)
             for index, color in enumerate((BLOSSOM, "#A8E2CF", "#FFE2A0") * 30))
    checks = (rectangle(x, 320 + 28 * (x // 28 % 2), 28, 28, "#FF9FB0") for x in range(-560, 560, 28))
    face = group((rectangle(x, DEPTH, 50, HEIGHT, "#AFE0CF") for x in range(-525, REACH, 100)), _band(320, 56, PAINT),
                 checks, _rule(320), _rule(376))
    return _table("#FFF8F2", "#BFE8D9", group(chips), face, "#7FB5A5")


def _wafer():
    """Strawberry icing on a slab of wafer."""
    sprinkles = (place(line("M-6,0 H6", color, 5), index * 191 % 1100 - REACH, 20 + index * 83 % 214, rotate=index * 47)
                 for index, color in enumerate((WHITE, "#FFE9A3", "#B5E3F8", "#D9C8F5") * 14))
    wafer = (line(f"M{x},{DEPTH} l700,700 M{x + 700},{DEPTH} l-700,700", "#E8B987", 7) for x in range(-1260, 560, 90))
    drips = "M-600,286" + "".join(f" q20,0 20,{drop} a20,22 0 0 0 40,0 q0,{-drop} 20,{-drop}"
                                  for drop in (22, 48, 30) * 5)
    return (_table("#FFD3DE", "#F8D5A6", group(sprinkles), group(wafer), "#D992A3")
            + fill(drips + f" V{DEPTH + 2} H-600Z", "#F9B9CB") + line(drips, "#D992A3", _SCENERY_OUTLINE))


def _christmas_pattern():
    return group(_scattered(snowflake("#FFD9D4"), 0.7), _band(DEPTH + 16, 30, "#7FC79B"),
                 (place(holly(), x, DEPTH + 32, 0.5, outline=3) for x in range(-480, 481, 160)))


TABLES = (
    Table("gingham", _wooden("#FADDB8", "#F0C9A0", "#D3A080"),
          _cloth("#FFF8F2", _gingham("#9FD0F0"), "#9FD0F0", "#86AECF")),
    Table("diner", _diner()),
    Table("daisy", _wooden(PAINT, "#DCCDF5", "#B39BD1"),
          _cloth("#FFEDB3", _scattered(flower(WHITE), 0.75), GOLD, "#DDB26E")),
    Table("wafer", _wafer()),
    Table("christmas", _wooden("#E0B08A", "#CF9C7A", "#A97459"),
          _cloth("#F58E88", _christmas_pattern(), RED, "#C9625F")),
)


def sprites(sheet):
    for table in TABLES:
        sheet.add(f"decor/table/{table.name}", table.wood, frame=(-REACH, -1, 2 * REACH, HEIGHT), density=0.9,
                  group=table.name)
        if table.cloth:
            sheet.add(f"decor/cloth/{table.name}", table.cloth, frame=(-REACH, -1, 2 * REACH, _HEM + 58), density=0.9,
                      group=table.name)
