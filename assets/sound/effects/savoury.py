"""Making a hamburger or a pizza."""

from sound.kit.foley import bell, bubble, bubbling, crackle, knock, motor, sparkle, squish, thud, tick, whoosh
from sound.kit.synth import hiss, scatter, series, tone


def bun():
    return thud(190, 0.22) + whoosh(0.14, 900, 500) * 0.3 + thud(230, 0.12).at(0.16) * 0.35


def patty_sizzle():
    fat = hiss(1.3, 4600, 1) * 0.5 + crackle(1.25, 90, 3800)
    return thud(150) * 0.7 + fat.swell(1, 1, 0.8, 0.6, 0.4, 0.2)


def lettuce():
    return series(0.14, lambda pitch: crackle(0.12, 16, pitch), (2600, 3300)) + whoosh(0.32, 2000, 3200) * 0.3


def cheese():
    return tick(1000, 0.07) + tone(0.26, (380, 260), (1, 0.3), 0.12, 22).struck() * 0.7


def sauce_squirt():
    return squish(0.4, 700, 1500, 2300) + tone(0.36, (200, 330), (1, 0.6, 0.4), 0.2, 31).swell() * 0.25


def chop():
    return series(0.15, lambda pitch: tick(3000, 0.04) * 0.6 + knock(pitch, 0.08).at(0.015), (330, 350, 320, 370))


def dough():
    return series(0.26, lambda pitch: thud(pitch, 0.24) + squish(0.2, 600, 350) * 0.5, (150, 175, 140))


def sauce_spread():
    return series(0.3, lambda pitch: squish(0.38, pitch, pitch * 1.7, pitch), (600, 720, 640))


def sprinkle():
    return scatter(0.65, 26, lambda pitch: knock(pitch, 0.025), 1500, 3200)


def oven_appears():
    return whoosh(0.45, 300, 700, 450).flutter(28, 0.4) + (thud(130, 0.3) + knock(290, 0.2) * 0.5).at(0.4)


def oven_button():
    return knock(480, 0.05) + tick(2200) + tone(0.14, 988).swell(1, 1, 1).at(0.05) * 0.3


def oven_bake():
    """Opens with the switch, because it cuts the button's own clip off."""
    timer = series(0.25, lambda pitch: knock(pitch, 0.04), (1250, 950) * 4)
    heat = motor(2.2, 110) * 0.2 + whoosh(2.2, 300, 700, 500) * 0.4 + crackle(1.6, 36, 3000).at(0.4) * 0.2
    return oven_button() + heat + timer.at(0.25) * 0.5 + bubbling(1, 9, 400).at(1) * 0.2


def pizza_ready():
    return bell(1760, 1.3) + whoosh(0.9, 4200, 2600) * 0.25 + sparkle().at(0.3) * 0.25 + bubble(350) * 0.3
