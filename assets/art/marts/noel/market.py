"""The sheet of the Christmas mart's street, stalls, characters and gift box."""
from art.marts.noel import santa, stalls, street
from art.marts.noel.trimmings import *

LIGHTS_SAG = 46
LIGHTS_WIDTH = 400


def _gift_box():
    """The box that holds the shopping, and its lid."""
    flakes = group(snowflake(x, y, 19, width=4) for side in (-1, 1)
                   for x, y in ((side * 66, -136), (side * 104, -92), (side * 68, -44)))
    ribbon = shape(box(-26, -220, 52, 240), GOLD, GOLD_SHADE, (-6, 0), weight=0.7)
    inner = group(flakes, ribbon, highlight("M-124,-150 Q-128,-120 -126,-112", 7, 0.5))
    tag = shape(box(-30, -22, 60, 44, 10), CREAM, CREAM_SHADE, inner=place(paw_mark(PINK), 0, 0, 0.6), weight=0.8)
    tissue = shape(mound([(-124, -186), *((x, -206) for x in range(-100, 101, 40)), (124, -186)]), CREAM, CREAM_SHADE)
    body = group(tissue, shape(box(-138, -190, 276, 190, 20, 6), PINE, PINE_SHADE, (-12, -10), inner),
                 place(tag, 10, -96, rotate=-10))
    lid = shape(box(-156, -50, 312, 60, 18, 6), lighten(PINE, 0.18), PINE_SHADE, (-6, -9),
                place(ribbon, 0, 100) + highlight("M-138,-28 Q-120,-42 -70,-42", 7, 0.6))
    return body, group(lid, bow(0, -66, 2.1), holly(0, -60, 1))


def _bulb():
    """White, to be tinted."""
    return glow(0, 16, 36, 0.7, WHITE) + fill(symmetric("M0,2 C14,4 13,22 0,32"), WHITE)


def sprites(sheet):
    sheet.add("noel/evening", street.evening(), frame=street.TILE, density=0.75, group="evening")
    for name, drawing in stalls.STALLS.items():
        sheet.add(f"noel/stall_{name}", drawing, density=1, group="street")
    for name in ("christmas_tree", "fir", "presents", "snowman", "lamp_post", "moon"):
        sheet.add(f"noel/{name}", inked(getattr(street, name)(), 3.5, street.NIGHT_LINE), density=1, group="street")
    half = LIGHTS_WIDTH / 2
    sheet.add("noel/wire", line(f"M{-half},0 Q0,{2 * LIGHTS_SAG} {half},0", "#3F8F78", 4), density=1, group="street")
    sheet.add("noel/bulb", _bulb(), density=1, group="street")
    sheet.add("noel/flake", snowflake(0, 0, 13, width=3))
    sheet.add("noel/snow", glow(0, 0, 9, 1, WHITE) + dot(0, 0, 4.5, WHITE))
    for part, drawing in zip(("back", "filling", "front"), street.sled()):
        sheet.add(f"noel/sled_{part}", drawing)
    for part, drawing in zip(("box", "lid"), _gift_box()):
        sheet.add(f"noel/gift_{part}", drawing)
    for name, drawing in santa.PARTS.items():
        sheet.add(f"noel/{name}", drawing)
