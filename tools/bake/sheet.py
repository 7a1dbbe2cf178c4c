"""What a drawing script is handed: it adds its sprites to a sheet."""
from typing import NamedTuple

from .outlines import MOST_CORNERS, collider, convex_hull

DEFAULT_DENSITY = 1.5


class Sprite(NamedTuple):
    svg: str
    frame: tuple
    density: float
    group: str
    border: list
    outline: object


def _given_polygon(name, corners):
    corners = [(x, -y) for x, y in corners]
    if not 3 <= len(corners) <= MOST_CORNERS or len(convex_hull(corners)) != len(corners):
        raise ValueError(f'an outline of "{name}" is not a convex polygon of 3 to {MOST_CORNERS} corners')
    return collider(corners)


class Sheet:
    """The sprites of one script, by name."""

    def __init__(self):
        self.sprites = {}

    def add(self, name, drawing, *, frame=None, border=None, outline=None, density=DEFAULT_DENSITY, group=""):
        """Adds a sprite whose pivot is the drawing's origin. docs/assets.md explains the options."""
        if name in self.sprites:
            raise ValueError(f'the sprite "{name}" is drawn twice')
        if density <= 0 or frame and min(frame[2:]) <= 0:
            raise ValueError(f'the sprite "{name}" needs a density and a frame above zero')
        if border:
            left, top, right, bottom = border if isinstance(border, (tuple, list)) else (border,) * 4
            border = [left, bottom, right, top]
        if outline and outline is not True:
            outline = [_given_polygon(name, corners) for corners in outline]
        self.sprites[name] = Sprite(drawing.svg(), tuple(frame or (0, 0, 0, 0)), density, group, border, outline)
