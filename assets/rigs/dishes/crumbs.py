"""The crumbs that fly from a bite. They are white, for the dish to tint."""
from rigs.kit import *

THROWS = ((-130, 16), (-90, 34), (-44, 6), (-8, 18), (40, 8), (92, 36), (134, 14))


def rigs():
    rig = Rig("crumbs")
    burst = rig.animation("burst", 0.7)
    for index, (reach, rise) in enumerate(THROWS):
        crumb = rig.part(f"crumb{index}", at=(0, 24), scale=0.9 + index % 3 * 0.2, shows=None)
        rig.skin().put(crumb, "dish/effect/crumb")
        burst.switch(crumb, (0, crumb), (0.68, None)).key(crumb, "x", (0, reach * 0.3), (0.7, reach), ease="OutQuad")
        burst.key(crumb, "y", (0, 0, "OutQuad"), (0.2, -rise, "InQuad"), (0.7, 170))
        burst.rotate(crumb, (0, 0), (0.7, reach * 4), ease="Linear").fade(crumb, (0.5, 1), (0.68, 0))
    yield rig
