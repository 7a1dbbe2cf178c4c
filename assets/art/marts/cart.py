"""The shopping cart of both marts, standing on y = 0, in three layers: the foods go between the last two."""
from art.pen import *

_BASKET = polygon([(-186, -182), (206, -182), (176, -54), (-152, -54)], 0.12)
_STEEL = "#E9E4F2"


def _wheel(x, color):
    return shape(oval(x, -22, 22), COCOA, COCOA_SHADE, (-3, -3)) + shape(oval(x, -22, 9), color, weight=0.6)


def _back(color, trim):
    handle = tube("M-176,-170 L-204,-226 L-222,-230", _STEEL, 9) + tube("M-212,-229 L-238,-233", trim, 17)
    inside = shape(polygon([(-170, -206), (190, -206), (200, -150), (-182, -150)], 0.16), darken(shade_of(color), 0.12))
    return group(shadow(10, -2, 220, 18), handle, inside, tube("M-166,-206 L186,-206", trim, 9))


def _filling(paper):
    frill = puff([(-164, -170), (-150, -206), (-84, -214), (-20, -208), (44, -214), (108, -208), (172, -208),
                  (186, -170)],
                 0.8)
    return shape(frill, CREAM, CREAM_SHADE, inner=[dot(x, -206 + x % 14, 5, paper) for x in range(-140, 180, 36)],
                 weight=0.8)


def _front(color, trim, ornament):
    holes = group(fill(box(x + (y + 158) * -x / 900, y, 24, 34, 9), darken(shade_of(color), 0.1))
                  for x in range(-152, 170, 38) for y in (-158, -112))
    chassis = tube("M-140,-56 L-150,-34 L164,-34", _STEEL, 8)
    return group(chassis, _wheel(-116, trim), _wheel(136, trim),
                 shape(_BASKET, color, shade_of(color), (-8, -9), holes),
                 shape(box(-196, -192, 412, 26, 13), trim, shade_of(trim), (-2, -6),
                       highlight("M-178,-183 L-90,-184", 6)),
                 ornament)


def add_cart(sheet, name, color, trim, ornament=None):
    """Adds "<name>_back", "<name>_filling" and "<name>_front"; the ornament is drawn over the front."""
    sheet.add(f"{name}_back", _back(color, trim))
    sheet.add(f"{name}_filling", _filling(trim))
    sheet.add(f"{name}_front", _front(color, trim, ornament))
