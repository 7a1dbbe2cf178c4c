"""Mixing "#RRGGBB" colours, so that one drawing serves many flavours."""
from .palette import INK, WHITE

_SHADE_TINT = "#E8C0C4"


def channels(color):
    """Red, green and blue, each from 0 to 255."""
    if len(color) != 7 or color[0] != "#":
        raise ValueError(f'"{color}" is not a colour of the form #RRGGBB')
    return tuple(bytes.fromhex(color[1:]))


def _from_channels(values):
    return "#" + "".join(f"{round(value):02X}" for value in values)


def mix(first, second, amount=0.5):
    """The colour `amount` of the way from the first to the second."""
    return _from_channels(a + (b - a) * amount for a, b in zip(channels(first), channels(second)))


def lighten(color, amount=0.35):
    return mix(color, WHITE, amount)


def darken(color, amount=0.25):
    """Towards the ink, never towards black."""
    return mix(color, INK, amount)


def shade_of(color, amount=0.7):
    """A warm shade for a colour that has none in the palette."""
    tinted = _from_channels(a * b / 255 for a, b in zip(channels(color), channels(_SHADE_TINT)))
    return mix(color, tinted, amount)


def greyed(color):
    """The warm grey of the same lightness, for what is locked or spent."""
    red, green, blue = channels(color)
    return mix(INK, WHITE, max(0, (0.3 * red + 0.59 * green + 0.11 * blue - 62) / 193))
