"""The pen: everything a drawing script needs, through `from art.pen import *`.

Coordinates are SVG's: pixels, y down, degrees clockwise. A path is SVG path text; a drawing is a `Drawing`.
"""
from .bites import *
from .colors import *
from .drawing import *
from .marks import *
from .palette import *
from .paths import *
from .shapes import *
