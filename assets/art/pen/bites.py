"""Bite-shaped gaps in food."""
from .drawing import Drawing, erase, group, masked, within
from .paths import puff, ring
from .shapes import line

_TOOTH_WIDTH = 26


def bite_path(x, y, radius):
    """A round gap with tooth marks, which are about as wide in a large bite as in a small one."""
    teeth = max(7, round(6.28 * radius / _TOOTH_WIDTH))
    return puff(ring(teeth, radius - min(4, radius / 8), x=x, y=y, turn=x + y), 0.62)


def cut(drawing, paths, filling=None, depth=9):
    """Removes the paths from the drawing and inks the new edge, with `depth` pixels of `filling` showing along it."""
    drawing = group(drawing)
    paths = list(paths)
    if not paths:
        return drawing

    def all_but_ink(pen):
        return drawing.svg(pen._replace(solid_only=True, paint=lambda color: "#000" if color == pen.ink else "#FFF"))

    # Half of each stroke falls into the gap.
    inside = Drawing(lambda pen: group(line(path, filling, 2 * (depth + pen.width)) for path in paths).svg(pen))
    edge = within(drawing, (line(path, weight=2) for path in paths))
    return erase(group(drawing, filling and masked(inside, all_but_ink), edge), *paths)


def bitten(drawing, bites, filling=None, depth=9):
    """The drawing after the bites, each (x, y, radius). Add its plate and its shadow afterwards."""
    return cut(drawing, (bite_path(*bite) for bite in bites), filling, depth)
