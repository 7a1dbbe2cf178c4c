"""The rig kit: everything a rig script needs, through `from rigs.kit import *`.

Rigs are written in the coordinates of the drawings (pixels, y down, degrees clockwise); baking turns them y up.
"""
from .animation import Animation
from .rig import Rig, Skin
