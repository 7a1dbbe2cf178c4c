"""Fills, strokes, shaded shapes, soft light and lettering. A colour of None is the pen's ink."""
from html import escape
from typing import NamedTuple

from .drawing import NOTHING, Drawing, clip, group, svg_definition, transformed
from .palette import BLUSH, GLOW, SHADOW, WHITE
from .paths import oval, tapered


class Gradient(NamedTuple):
    """Usable wherever a colour is. A stop is (offset, colour, opacity)."""
    tag: str
    attributes: str
    stops: tuple


def gradient(*colors, across=False):
    """Even steps from top to bottom, or from left to right. A colour may be a pair (colour, opacity)."""
    pairs = [(color, 1) if isinstance(color, str) else color for color in colors]
    stops = tuple((index / (len(pairs) - 1), *pair) for index, pair in enumerate(pairs))
    return Gradient("linearGradient", "" if across else 'x2="0" y2="1"', stops)


def radial(*stops):
    """From the middle outwards, through stops (offset, colour, opacity)."""
    return Gradient("radialGradient", "", stops)


def _paint(pen, color):
    """What must be defined first, and the value for a fill or a stroke."""
    if not isinstance(color, Gradient):
        return "", pen.paint(color or pen.ink)
    stops = "".join(f'<stop offset="{offset:.3f}" stop-color="{pen.paint(tint)}" stop-opacity="{opacity}"/>'
                    for offset, tint, opacity in color.stops)
    return svg_definition(color.tag, color.attributes, stops)


def fill(path, color=None, opacity=1):
    def render(pen):
        definition, paint = _paint(pen, color)
        return f'{definition}<path d="{path}" fill="{paint}" fill-opacity="{opacity:.3f}"/>'

    return Drawing(render)


def line(path, color=None, width=None, opacity=1, *, weight=1, dash=None):
    """A round-ended line: `weight` times the outline's width, or a `width` that scales with the drawing."""
    dashes = f' stroke-dasharray="{dash}"' if dash else ""

    def render(pen):
        definition, paint = _paint(pen, color)
        return (f'{definition}<path d="{path}" fill="none" stroke="{paint}" stroke-opacity="{opacity:.3f}"'
                f' stroke-width="{width or pen.width * weight:.2f}" stroke-linecap="round" stroke-linejoin="round"'
                f"{dashes}/>")

    return Drawing(render)


def ellipse(x, y, radius, radius_y, color=None, opacity=1, rotate=0):
    spot = fill(oval(x, y, radius, radius_y), color, opacity)
    return transformed(spot, f"rotate({rotate:.2f} {x:.2f} {y:.2f})") if rotate else spot


def dot(x, y, radius, color=None, opacity=1):
    return ellipse(x, y, radius, radius, color, opacity)


def rectangle(left, top, width, height, color=None, opacity=1):
    return fill(f"M{left:.2f},{top:.2f} h{width:.2f} v{height:.2f} h{-width:.2f}Z", color, opacity)


def shape(path, color, shade=None, offset=(-5, -7), inner=None, *, weight=1, ink=None):
    """The house style: a crescent of shade at the lower right, `inner` clipped inside, then the outline.

    `offset` is how far the lit colour is shifted over the shade. A `weight` of 0 leaves the outline out.
    """
    lit = shade and transformed(fill(path, color), f"translate({offset[0]:.2f} {offset[1]:.2f})")
    return group(fill(path, shade or color),
                 (lit or inner) and clip(path, lit, inner),
                 weight and line(path, ink, weight=weight))


def tube(path, color, width, *, weight=1):
    """A thick outlined line: a straw, a tail, a handle."""
    casing = Drawing(lambda pen: line(path, width=width + 2 * pen.width * weight).svg(pen))
    return casing + line(path, color, width)


def brush(path, width=None, color=None, opacity=1, tip=0.35):
    """A tapered stroke, for smiles, folds and fur."""
    return Drawing(lambda pen: fill(tapered(path, width or pen.width * 1.2, tip), color, opacity).svg(pen))


def highlight(path, width=7, opacity=0.75):
    return brush(path, width, WHITE, opacity)


def _haze(x, y, radius, radius_y, opacity, *stops):
    spot = ellipse(x, y, radius, radius_y, radial(*stops), opacity)
    return Drawing(lambda pen: (NOTHING if pen.solid_only else spot).svg(pen))


def shadow(x, y, radius, radius_y, opacity=0.3):
    """The soft warm shadow that grounds a thing."""
    return _haze(x, y, radius, radius_y, opacity, (0.55, SHADOW, 1), (1, SHADOW, 0))


def glow(x, y, radius, opacity=0.8, color=GLOW):
    return _haze(x, y, radius, radius, opacity, (0, color, 1), (0.45, color, 0.6), (1, color, 0))


def blush(x, y, radius, radius_y, opacity=0.7, color=BLUSH):
    return _haze(x, y, radius, radius_y, opacity, (0.45, color, 1), (1, color, 0))


def lettering(text, x, y, size, color=None, anchor="middle", edge=None):
    """Text on the baseline y, in the game's font; `edge` is the colour of a thick border with a lip."""
    def layer(tint, drop, border):
        def render(pen):
            definition, paint = _paint(pen, tint)
            return (f'{definition}<text x="{x:.2f}" y="{y + drop:.2f}" font-family="\'M PLUS 2\'" font-weight="800"'
                    f' font-size="{size}" text-anchor="{anchor}" fill="{paint}" stroke="{paint}"'
                    f' stroke-width="{border:.2f}" stroke-linejoin="round">{escape(str(text))}</text>')

        return Drawing(render)

    if not edge:
        return layer(color, 0, 0)
    border = size * 0.16 + 2.5
    return layer(edge, size * 0.06, border) + layer(edge, 0, border) + layer(color, 0, size * 0.022)
