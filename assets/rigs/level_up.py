"""The level box, with a skin for every level, and the twinkle that greets each reward."""
import random

from art.pen import ring
from art.show.level_box import CONFETTI, LEVELS
from rigs.kit import *

BURST = 1.25
CONFETTI_COUNT = 42
MEDAL_RISE = 150


def _throw_confetti(action, idle, name, chance):
    x = chance.uniform(-350, 350)
    top = -chance.uniform(260, 800)
    peak = BURST + chance.uniform(0.4, 0.6)
    action.fade(name, (0, 0, "Step"), (BURST, 1), (action.duration - 0.3, 1), (action.duration, 0))
    action.key(name, "x", (BURST, 0), (action.duration, x), ease="OutQuint")
    action.key(name, "y", (BURST, 0, "OutCubic"), (peak, top, "InSine"), (action.duration, top + 170))
    action.rotate(name, (BURST, 0), (action.duration, chance.uniform(-600, 600)), ease="Linear")

    start = chance.uniform(0, idle.duration / 2)
    end = start + idle.duration / 2
    idle.hold(name, x=x).key(name, "y", (start, top - 80), (end, top + 260), ease="Linear")
    idle.fade(name, (start, 0), (start + 0.3, 1), (end - 0.5, 1), (end, 0))
    idle.rotate(name, (start, 0), (end, chance.uniform(-400, 400)), ease="Linear")


def level_box():
    rig = Rig("level_box")
    rig.part("shadow", sprite="ui/shadow", scale=1.7)
    rig.bone("box")
    confetti = [rig.part(f"confetti{index}", sprite=f"level/confetti_{index % len(CONFETTI)}", at=(0, -160))
                for index in range(CONFETTI_COUNT)]
    rig.part("medal", "box", "level/medal", at=(0, -110))
    rig.slot("number", "medal")
    rig.slot("body", "box", "level/body")
    rig.part("lid", "box", "level/lid", at=(0, -156))
    for level in LEVELS:
        rig.skin(str(level)).put("number", f"level/number_{level}")

    action = rig.animation("Action", 2.8).drop("box", 900, length=0.6).pop("shadow", 0.1)
    action.shake("box", "rotation", 9, 3, start=0.6, end=1.05)
    action.scale("box", (1, 1), (BURST - 0.04, 1.2, 0.76, "OutQuad"), (BURST + 0.08, 0.9, 1.15, "OutElastic"), (2.1, 1))
    action.event(BURST, "burst").move("lid", (BURST, 0, 0), (BURST + 0.6, 330, -760), ease="OutQuad")
    action.rotate("lid", (BURST, 0), (BURST + 0.6, 150), ease="Linear").fade("lid", (BURST + 0.35, 1), (BURST + 0.6, 0))
    action.pop("medal", BURST, 0.5).key("medal", "y", (BURST, 0, "OutBack"), (BURST + 0.6, -MEDAL_RISE))

    idle = rig.animation("idle", 6).show(lid=None).oscillate("box", "scaleY", 0.015, 4)
    idle.oscillate("medal", "y", 7, 3, around=-MEDAL_RISE).oscillate("medal", "rotation", 5, 2)
    chance = random.Random(12)
    for name in confetti:
        _throw_confetti(action, idle, name, chance)
    return rig


def twinkle():
    rig = Rig("twinkle")
    animation = rig.animation("Animation", 0.9)
    for index, (x, y) in enumerate(ring(8, 92, turn=20)):
        name = rig.part(f"sparkle{index}", sprite="ui/sparkle_gold" if index % 2 else "ui/sparkle", shows=None)
        animation.switch(name, (0, name)).move(name, (0, x * 0.4, y * 0.4), (0.9, x, y), ease="OutCubic")
        animation.scale(name, (0, 0), (0.25, 0.8), (0.9, 0))
    return rig


def rigs():
    yield level_box()
    yield twinkle()
