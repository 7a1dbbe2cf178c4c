"""The rig "spirit": a skin for each companion, and its animations, named "<action>_<spirit>"."""
from typing import Callable, NamedTuple

from art import spirits
from rigs.dog.acting import SIDES, Take, poses, pulses, swell, swings
from rigs.dog.skeleton import add_particles
from rigs.kit import *


def _idle(take, manner):
    length = take.duration
    take.move("body", y=swings(7, 2, 0, length), rotation=swings(manner.sway, 1, 0, length))
    take.stretch("body", pulses(0.04, 2, 0, length))
    take.pair("limb", rotation=swings(16, manner.flaps, 0, length))
    take.move("tail", rotation=swings(10, 3, 0, length))
    take.move("halo", scale=pulses(0.1, 2, 0, length))
    take.show(0, eyes="open")
    take.show(2, eyes="shut")
    take.show(2.12, eyes="open")
    take.particle("sparkle", 0.3, 1.1, (70, 50), (6, -16), size=0.36, spin=90)
    take.particle("sparkle", 1.7, 1.1, (-68, -48), (-6, -16), size=0.3, spin=90)


def _wait(take, _manner):
    take.show(0, eyes="eager", mouth="wide")
    take.stretch("body", poses((0, 0), (0.2, 0.1)))
    take.pair("limb", rotation=swings(24, 2, 0, take.duration))


def _eat(take, _manner):
    for index in range(3):
        take.show(0.25 * index, eyes="shut", mouth="chew")
        take.show(0.25 * index + 0.15, mouth="smile")
    take.stretch("body", pulses(-0.13, 3, 0, 0.75))
    take.move("cheeks", scale=swell(0.2, 0, 0.8))
    take.pair("limb", rotation=pulses(-20, 3, 0, 0.75))
    take.spray("crumb", 0.02, 0.5, (10, 20), (50, -20), size=0.5, spin=200, fall=80)


def _cheer(take, particle):
    take.show(0, eyes="happy", mouth="wide")
    take.show(take.duration - 0.25, mouth="smile")
    take.pair("limb", rotation=swings(26, round(take.duration * 5), 0, take.duration))
    take.move("tail", rotation=swings(18, 3, 0, take.duration))
    take.spray(particle, 0.15, 0.7, (50, -40), (44, -44), size=0.55, spin=30)


def _after_eat(take, manner):
    _cheer(take, manner.particle)
    take.move("body", y=pulses(-24, 2, 0, 0.9), rotation=swings(12, 1, 0, 0.9))
    take.stretch("body", swings(0.08, 2, 0, 0.9))


def _special(take, manner):
    _cheer(take, manner.particle)
    manner.trick(take)
    take.spray(manner.particle, 0.6, 0.8, (50, 20), (66, 10), size=0.6, spin=60)
    take.spray("sparkle", 1, 0.8, (24, -70), (24, -44), size=0.5, spin=90)
    take.move("halo", scale=swell(0.4, 0.2, 1.8, 0.4, 0.5))


def _bloom(take):
    take.stretch("body", poses((0, 0), (0.3, -0.18), (0.55, 0.14), (0.8, 0)))
    take.move("topper", scale=poses((0.3, 0), (0.6, 1.1), (0.75, 0.8), (1.5, 0.8), (1.9, 0)))
    take.move("body", rotation=swings(12, 2, 0.6, 1.8))


def _flare(take):
    take.move("body", x=swings(34, 1, 0.1, 1.9), y=pulses(-34, 4, 0.1, 1.9))
    take.move("tail", scale=swell(0.6, 0.1, 1.9, 0.3))
    take.move("topper", scale=pulses(0.9, 4, 0.1, 1.9))


def _balloon(take):
    take.move("body", scale=poses((0, 0), (0.4, 0.2), (0.5, 0.16), (0.9, 0.4), (1.1, 0.4), (1.3, -0.15), (1.6, 0)),
              y=swell(-40, 0.2, 1.7, 0.8, 0.6), x=swings(16, 3, 1.1, 1.8))


def _twirl(take):
    take.move("body", scaleX=pulses(-2, 2, 0.2, 1.6), y=swell(-36, 0.1, 1.9, 0.6, 0.6))


def _doff_hat(take):
    take.stretch("body", poses((0, 0), (0.25, -0.15), (0.4, 0.12), (0.6, 0), (1.3, 0), (1.42, -0.15), (1.7, 0)))
    take.move("topper", y=swings(-70, 0.5, 0.35, 1.35), rotation=swings(30, 1, 0.35, 1.35))
    take.move("eyes", y=swell(-6, 0.35, 1.35))


class Manner(NamedTuple):
    """How a spirit floats, what it scatters, and its party trick."""
    sway: float
    flaps: int
    particle: str
    trick: Callable


_MANNERS = {
    "sprout": Manner(6, 6, "flower", _bloom),
    "ember": Manner(4, 4, "flame", _flare),
    "puff": Manner(3, 2, "bubble", _balloon),
    "twinkle": Manner(11, 8, "star", _twirl),
    "flurry": Manner(7, 3, "snowflake", _doff_hat),
}
_ACTIONS = (("idle", 3.2, _idle), ("special", 2, _special), ("wait", 0.3, _wait), ("eat", 0.8, _eat),
            ("afterEat", 0.95, _after_eat))


def _skeleton():
    rig = Rig("spirit")
    rig.bone("body")
    rig.part("halo", "body", "spirit/halo")
    rig.part("tail", "body", at=spirits.TAIL)
    for side, across in zip(SIDES, (-1, 1)):
        rig.part("limb" + side, rig.bone("body" + side, "body", scale=(across, 1)), at=spirits.LIMB)
    rig.slot("body", "body")
    rig.part("cheeks", "body", "spirit/cheeks")
    rig.part("eyes", "body", shows="open")
    rig.part("mouth", "body", at=spirits.MOUTH, shows="smile")
    rig.part("topper", "body", at=spirits.TOPPER)
    add_particles(rig, folder="spirit/effect")
    rig.skin().put_keys("eyes", {key: f"spirit/eyes_{key}" for key in spirits.EYES})
    rig.skin().put_keys("mouth", {key: f"spirit/mouth_{key}" for key in spirits.MOUTHS})
    return rig


def rigs():
    rig = _skeleton()
    for spirit in spirits.SPIRITS:
        skin = rig.skin(spirit.name)
        for slot in ("body", "limbL", "limbR", "topper", "tail"):
            part = slot.rstrip("".join(SIDES))
            if getattr(spirit, part):
                skin.put(slot, f"spirit/{spirit.name}/{part}")
        for action, duration, act in _ACTIONS:
            take = Take(rig, f"{action}_{spirit.name}", duration, loops=action == "idle")
            act(take, _MANNERS[spirit.name])
            take.trail("topper", "rotation", take.sampled("body", "rotation"), 1.2)
            take.finish()
    yield rig
