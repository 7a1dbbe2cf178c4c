"""Everything that the bubble tea is made of, and the icons of its options."""
from art.pen import *
from art.tea import cups, machine
from art.tea.lids import LIDS
from art.tea.liquids import LIQUIDS, bottle
from art.tea.pieces import PEARLS, TOPPINGS, heap
from art.tea.sleeves import SLEEVES
from art.tea.straws import STRAWS

SLEEVE_AT = (0, -104)
STRAW_AT = (26, cups.RIM)
STRAW_TILT = 8
_ICON_OUTLINE = 3.5


def _icon(sheet, name, drawing, y, scale, rotate=0):
    sheet.add(f"tea/icon/{name}", place(drawing, 0, y, scale, rotate, outline=_ICON_OUTLINE), density=2, group="icons")


def finished_tea():
    """A whole tea, for wherever one is only pictured."""
    cup = cups.CUPS["classic_cup"]
    drink = cups.drink(cup, "#F3CB9C") + clip(cup.inside, fill("M-200,-230 H200 V0 Q100,-30 0,0 T-200,0Z", "#FFA3BB"))
    pearls = group(place(PEARLS["black_pearls"], x, y, 1.4)
                   for x, y in ((-80, 205), (0, 215), (80, 205), (-42, 145), (44, 148)))
    straw = place(STRAWS["mint_straw"][0], *STRAW_AT, (1.5, 1), STRAW_TILT)
    return cups.back(cup) + drink + pearls + cups.front(cup) + straw + place(LIDS["cream_dome"], 0, cups.RIM)


def _drop_hint():
    arrow = polygon([(-24, -52), (24, -52), (24, -6), (54, -6), (0, 54), (-54, -6), (-24, -6)], 0.16)
    return shape(arrow, GOLD, GOLD_SHADE, inner=highlight("M-12,-40 L-12,0", 6))


def _add_cups(sheet):
    for name, cup in cups.CUPS.items():
        sheet.add(f"tea/back/{name}", cups.back(cup), density=1, group=name)
        sheet.add(f"tea/drink/{name}", cups.drink(cup), density=1, outline=cups.slices(cup), group=name)
        sheet.add(f"tea/front/{name}", cups.front(cup), density=1.25, group=name)
        _icon(sheet, name, cups.whole(cup), -2, 0.18)
    sheet.add("tea/cover", rectangle(-260, 0, 520, 560, WHITE), frame=(-260, 0, 520, 560), density=0.1)
    sheet.add("tea/surface", ellipse(0, 0, 150, 15, WHITE))


def _add_options(sheet):
    for name, pearl in PEARLS.items():
        _icon(sheet, name, heap(pearl), 0, 1)
        sheet.add(f"tea/piece/{name}", pearl)
    for name, topping in TOPPINGS.items():
        _icon(sheet, name, topping, 0, 0.74)
        sheet.add(f"tea/piece/{name}", place(topping, scale=1.2), outline=True)
    for name, (color, emblem) in LIQUIDS.items():
        _icon(sheet, name, bottle(color), 0, 1)
        sheet.add(f"tea/flavour/{name}", place(emblem, scale=0.6, outline=3), density=2, group="icons")
    for name, lid in LIDS.items():
        _icon(sheet, name, lid, 12, 0.25)
        sheet.add(f"tea/lid/{name}", lid, density=1.25, group="trimmings")
    for name, sleeve in SLEEVES.items():
        _icon(sheet, name, sleeve, -2, (0.27, 0.36), -10)
        sheet.add(f"tea/sleeve/{name}", sleeve, density=1.25, group="trimmings")
    for name, (straw, sunk) in STRAWS.items():
        _icon(sheet, name, place(straw, 0, 108), 0, 0.42, 20)
        sheet.add(f"tea/straw/{name}", sunk + straw, density=1.25, group="trimmings")


def _add_machine(sheet):
    parts = {"body": machine.body(), "gauges": machine.gauges(), "glass": machine.gauge_glass(), "ear": machine.ear(),
             "eyes": machine.eyes(False), "happy_eyes": machine.eyes(True), "pipe": machine.pipe(),
             "stream": machine.stream(), "splash": machine.splash()}
    for name, part in parts.items():
        sheet.add(f"tea/machine/{name}", part, density=1.25, group="machine")


def sprites(sheet):
    _add_cups(sheet)
    _add_options(sheet)
    _add_machine(sheet)
    _icon(sheet, "finished", finished_tea(), 10, 0.115)
    sheet.add("tea/drop_hint", _drop_hint())
