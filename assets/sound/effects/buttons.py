"""Presses and panels: short and wooden, tuned to C so that they agree with one another."""

from sound.kit.foley import bell, bubble, clink, knock, pop, sparkle, tick, whoosh
from sound.kit.score import CELESTA, GLOCKENSPIEL, MARIMBA, phrase
from sound.kit.synth import series, tone


def close():
    return knock(659) + knock(523, 0.18).at(0.05)


def confirm():
    return knock(784, 0.2) + knock(1047, 0.35).at(0.07)


def order_card():
    return whoosh(0.18, 900, 2600) * 0.5 + series(0.11, bell, (1319, 1047)).at(0.1)


def choose_option():
    return bubble(520, 0.13) + knock(1047) * 0.3


def pick_up():
    return tone(0.16, (330, 700, 880), (1, 0.2)).struck() + tick(1800) * 0.2


def choose_dish():
    return pop(440) + series(0.06, lambda pitch: knock(pitch, 0.25), (659, 784, 1319)).at(0.03)


def claim():
    return phrase(GLOCKENSPIEL, "c/e/g/c'2", 190) + phrase(MARIMBA, "C/E/G/[ce]2", 190)


def photo():
    shutter = tick(2600, 0.04) + knock(700, 0.04) * 0.5 + (tick(1700, 0.07) + knock(450, 0.06) * 0.5).at(0.08)
    return shutter + tone(0.3, (1800, 3200)).swell().at(0.12) * 0.06


def start_eating():
    return phrase(MARIMBA, "G/c/e/g e/[gc']2", 180) + bell(2093).at(0.5) * 0.25


def wheel_popup():
    return whoosh(0.3, 500, 2200) * 0.4 + phrase(CELESTA, "c/d/e/g/a/c'2", 240)


def bird_call():
    return series(0.12, lambda pitch: tone(0.09, (pitch, pitch * 1.45, pitch * 1.2)).swell(1, 0.7), (1800, 1800, 2150))


def mart_buy():
    return tone(0.12, 1568, (1, 0, 0.08)).swell(1, 1, 1, 1) * 0.5 + pop(400)


def take_back():
    return tone(0.22, (900, 620, 330), (1, 0.2)).swell(1, 0.6, 0.3) + knock(392).at(0.16)


def coin_arrives():
    return clink(2093, 0.16) + clink(2637, 0.22).at(0.035) * 0.6


def order_sent():
    return whoosh(0.4, 500, 1200, 3600) + sparkle(0.04).at(0.25) * 0.5 + bell(1047).at(0.5) * 0.5
