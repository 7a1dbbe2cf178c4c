"""The party around a spirit's certificate."""
import random

from art.menu.celebration import BALLOON_COLORS
from rigs.kit import *

CONFETTI_SECONDS = 2.6


def confetti():
    """A burst from the origin that flutters down and fades."""
    rig = Rig("certificate_confetti")
    burst = rig.animation("animation", CONFETTI_SECONDS)
    chance = random.Random(5)
    colors = list(BALLOON_COLORS.values())
    for index in range(44):
        scrap = rig.part(f"scrap{index}", sprite="certificate/confetti", color=colors[index % len(colors)])
        x, top = chance.uniform(-360, 360), chance.uniform(-520, -60)
        burst.key(scrap, "x", (0, 0, "OutCubic"), (0.9, x), (CONFETTI_SECONDS, x + chance.uniform(-50, 50)))
        burst.key(scrap, "y", (0, 0, "OutCubic"), (0.55, top, "InSine"), (CONFETTI_SECONDS, top + 640))
        burst.rotate(scrap, (0, 0), (CONFETTI_SECONDS, chance.uniform(-700, 700)), ease="Linear")
        burst.oscillate(scrap, "scaleY", 1, chance.randint(3, 6), around=0.2)
        burst.fade(scrap, (CONFETTI_SECONDS - 0.7, 1), (CONFETTI_SECONDS, 0))
    return rig


def balloons():
    """A bunch on each side of the origin: "animation" lets them rise, and "Idle_Bloon" keeps them afloat."""
    rig = Rig("certificate_balloons")
    rise = rig.animation("animation", 1.2)
    afloat = rig.animation("Idle_Bloon", 3.2)
    bunches = (("sky", -205, -60, -12), ("gold", 205, -70, 12), ("lilac", -120, -100, -6), ("mint", 110, -110, 7),
               ("pink", -5, -130, 0))
    for index, (color, x, y, lean) in enumerate(bunches):
        balloon = rig.part(color, sprite=f"certificate/balloon_{color}", at=(x, y), rotate=lean)
        rise.key(balloon, "y", (index * 0.08, 360, "OutBack"), (0.85 + index * 0.08, 0))
        afloat.oscillate(balloon, "y", 10, phase=index % 2 / 2).oscillate(balloon, "rotation", 4, phase=index % 3 / 2)
    return rig


def rigs():
    yield confetti()
    yield balloons()
