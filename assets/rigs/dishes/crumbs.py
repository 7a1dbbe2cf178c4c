"""The crumbs that fly from a bite. They are white, for the dish to tint."""
from rigs.kit import *

THROWS = ((-120, 50), (-76, 86), (-40, 30), (-8, 70), (36, 40), (80, 90), (124, 46))


def rigs():
    rig = Rig("crumbs")
    burst = rig.animation("burst", 0.7)
    for index, (reach, rise) in enumerate(THROWS):
        crumb = rig.part(f"crumb{index}", scale=1 + index % 3 * 0.25, shows=None)
        rig.skin().put(crumb, "dish/effect/crumb")
        burst.switch(crumb, (0, crumb), (0.68, None)).key(crumb, "x", (0, reach * 0.3), (0.7, reach), ease="OutQuad")
        burst.key(crumb, "y", (0, 0, "OutQuad"), (0.2, -rise, "InQuad"), (0.7, 170))
        burst.rotate(crumb, (0, 0), (0.7, reach * 4), ease="Linear").fade(crumb, (0.5, 1), (0.68, 0))
    yield rig
