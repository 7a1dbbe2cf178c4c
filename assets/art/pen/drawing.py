"""Drawings and the ways to combine them.

A drawing becomes SVG only once it is given a pen. That is how an outline keeps its width in a drawing that is scaled
afterwards, and how a finished drawing can be recoloured.
"""
import hashlib
import math
from typing import Callable, NamedTuple

from .palette import INK

OUTLINE_WIDTH = 5


class Pen(NamedTuple):
    """The outline's width and colour, and a function that every colour passes through."""
    width: float = OUTLINE_WIDTH
    ink: str = INK
    paint: Callable[[str], str] = str
    solid_only: bool = False


class Drawing:
    """Wraps a function from a `Pen` to SVG text. `below + above` stacks two drawings."""

    def __init__(self, render):
        self._render = render

    def svg(self, pen=Pen()):
        return self._render(pen)

    def __add__(self, above):
        return group(self, above)

    def __radd__(self, below):
        return group(below, self)


class _Stack(Drawing):
    """Drawings back to front, kept flat so that a long chain of `+` does not nest."""

    def __init__(self, layers):
        super().__init__(lambda pen: "".join(layer.svg(pen) for layer in layers))
        self.layers = layers


def _flatten(items):
    for item in items:
        if isinstance(item, _Stack):
            yield from item.layers
        elif isinstance(item, Drawing):
            yield item
        elif item and isinstance(item, str):
            raise TypeError(f'"{item[:30]}" is text, not a drawing: a path needs shape(), fill() or line()')
        elif item:
            yield from _flatten(item)


def group(*drawings):
    """Stacks drawings back to front. Lists and generators are opened; None and False are skipped."""
    return _Stack(list(_flatten(drawings)))


NOTHING = group()


def svg_definition(tag, attributes, content):
    """An SVG element named after its content, so the same drawing always gives the same text; and its url()."""
    name = "d" + hashlib.sha1((tag + attributes + content).encode()).hexdigest()[:12]
    return f'<{tag} id="{name}" {attributes}>{content}</{tag}>', f"url(#{name})"


def _with_pen(drawing, change):
    drawing = group(drawing)
    return Drawing(lambda pen: drawing.svg(change(pen)))


def _wrapped(drawing, attributes):
    drawing = group(drawing)
    return Drawing(lambda pen: f"<g {attributes}>{drawing.svg(pen)}</g>")


def inked(drawing, outline=None, ink=None):
    """The drawing with another outline width or colour: thinner for icons, tinted for scenery."""
    return _with_pen(drawing, lambda pen: pen._replace(width=pen.width * (outline or OUTLINE_WIDTH) / OUTLINE_WIDTH,
                                                       ink=ink or pen.ink))


def transformed(drawing, transform):
    """Applies an SVG transform to everything, outlines included."""
    return _wrapped(drawing, f'transform="{transform}"')


def faded(drawing, opacity):
    return drawing if opacity == 1 else _wrapped(drawing, f'opacity="{opacity:.3f}"')


def place(drawing, x=0, y=0, scale=1, rotate=0, *, flip=False, outline=None, ink=None, opacity=1):
    """Moves, scales (by a number or a pair) and turns a drawing. Its outline keeps its width on the screen."""
    across, down = scale if isinstance(scale, (tuple, list)) else (scale, scale)
    growth = math.sqrt(abs(across * down))
    if growth == 0:
        return NOTHING
    drawing = inked(drawing, (outline or OUTLINE_WIDTH) / growth, ink)
    across = -across if flip else across
    transform = f"translate({x:.2f} {y:.2f}) rotate({rotate:.2f}) scale({across:.4f} {down:.4f})"
    return faded(transformed(drawing, transform), opacity)


def mirrored(drawing):
    return transformed(drawing, "scale(-1 1)")


def both_sides(drawing):
    """The drawing and its mirror image across x = 0."""
    drawing = group(drawing)
    return drawing + mirrored(drawing)


def clip(path, *drawings):
    """Only what lies inside the path."""
    element, url = svg_definition("clipPath", "", f'<path d="{path}"/>')
    return Drawing(lambda pen: element) + _wrapped(drawings, f'clip-path="{url}"')


def masked(drawing, mask):
    """Only where the mask is light. The mask is a function from a `Pen` to SVG text."""
    drawing = group(drawing)

    def render(pen):
        everywhere = 'maskUnits="userSpaceOnUse" x="-4000" y="-4000" width="8000" height="8000"'
        element, url = svg_definition("mask", everywhere, mask(pen))
        return f'{element}<g mask="{url}">{drawing.svg(pen)}</g>'

    return Drawing(render)


def erase(drawing, *paths):
    """Only what lies outside all the paths."""
    holes = "".join(f'<path d="{path}"/>' for path in paths)
    return masked(drawing, lambda pen: f'<rect x="-4000" y="-4000" width="8000" height="8000" fill="#FFF"/>{holes}')


def within(stencil, *drawings):
    """Only what lies over the solid parts of another drawing."""
    stencil = silhouette(stencil, "#FFFFFF")
    return masked(drawings, lambda pen: stencil.svg(pen._replace(paint=str)))


def recolor(drawing, change):
    """Swaps colours by a dictionary, or passes every one through a function."""
    swap = change if callable(change) else lambda color: change.get(color, color)
    return _with_pen(drawing, lambda pen: pen._replace(paint=lambda color: pen.paint(swap(color))))


def silhouette(drawing, color=INK):
    """The drawing in one flat colour, without its shadows and glows."""
    return _with_pen(recolor(drawing, lambda _: color), lambda pen: pen._replace(solid_only=True))
