"""The shop's pictures of everything on sale, its tabs, and the dogs' portraits, each around its middle."""
from art.decor.furniture import armchair
from art.decor.plates import PLATES
from art.decor.rooms import ROOMS
from art.decor.tables import TABLES
from art.dog.breeds import BREEDS
from art.dog.clothes import OUTFITS
from art.dog.still import still_dog, still_head
from art.pen import *
from art.spirits import SPIRITS, still_spirit

_BACKDROPS = ("#BFE6FA", "#CDF0E0", "#FFD9E1", "#E3D8FB", "#FFEDB3", "#CDF0E0")
_TILE = box(-62, -62, 124, 124, 24, 3)


def portrait(breed, backdrop):
    """A round picture, 120 across."""
    return shape(oval(0, 0, 58), backdrop, inner=place(still_dog(breed), 0, 66, 0.235, outline=2.4)
                 + line(oval(0, 0, 58), WHITE, 11), weight=0.8)


def _room_icon(room):
    return shape(_TILE, WALL, inner=transformed(room, "scale(0.18) translate(-360 -500)"), weight=0.8)


def _table_icon(table):
    """The table cut down to a small one."""
    outline = polygon([(-50, -42), (50, -42), (64, 12), (64, 22), (56, 22), (56, 46), (-56, 46), (-56, 22), (-64, 22),
                       (-64, 12)], 0.12)
    feet = both_sides(shape(box(34, 38, 16, 20, 6), EAR, weight=0.8))
    return feet + shape(outline, WHITE, inner=transformed(group(table.wood, table.cloth),
                                                          "translate(0 -43) scale(0.26 0.19)"), weight=0.8)


def _shirt():
    return shape(symmetric("M0,-22 Q12,-22 15,-32 Q34,-28 46,-6 L30,6 L25,-2 L26,32 Q14,36 0,36"), PINK, PINK_SHADE,
                 inner=place(paw_mark(WHITE), 0, 4, 0.6), weight=0.8)


def _tabs():
    return {
        "dog": place(still_head(BREEDS[0]), 0, 4, 0.19, outline=2.6),
        "clothes": _shirt(),
        "room": place(armchair(LILAC), 0, 38, 0.38, outline=3.2),
        "table": place(_table_icon(TABLES[0]), 0, -4, 0.66),
        "plate": place(PLATES["kibble"], 0, 30, 0.58, outline=3.6),
        "spirit": place(still_spirit(SPIRITS[0]), 0, 6, 0.52, outline=3.4),
    }


def sprites(sheet):
    icons = {}
    for breed, backdrop in zip(BREEDS, _BACKDROPS):
        sheet.add(f"decor/portrait/{breed.name}", portrait(breed, backdrop), density=2, group="portraits")
        icons[f"dog_{breed.name}"] = place(still_head(breed), 0, 12, 0.28, outline=3)
    for outfit in OUTFITS:
        icons[f"clothes_{outfit.name}"] = place(still_dog(BREEDS[0], outfit), 0, 60, 0.26, outline=2.6)
    icons.update({f"room_{name}": _room_icon(room) for name, room in ROOMS.items()})
    icons.update({f"table_{table.name}": _table_icon(table) for table in TABLES})
    icons.update({f"plate_{name}": place(plate, 0, 42, 0.82, outline=4) for name, plate in PLATES.items()})
    icons.update({f"spirit_{spirit.name}": place(still_spirit(spirit), 0, 6, 0.74, outline=4) for spirit in SPIRITS})
    for name, icon in icons.items():
        sheet.add(f"decor/icon/{name}", icon)
    for name, tab in _tabs().items():
        sheet.add(f"decor/tab/{name}", tab)
