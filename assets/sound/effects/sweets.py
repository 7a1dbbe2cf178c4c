"""Making shaved ice, an ice cream or a cake."""

from sound.kit.foley import bell, bubble, bubbling, clink, crackle, knock, motor, pop, squish, thud, tick, whoosh
from sound.kit.synth import hiss, series, tone


def plate_set():
    return knock(300, 0.1) + clink(1250, 0.35) * 0.6 + clink(1270, 0.2).at(0.08) * 0.3


def ice_shaving():
    turns = (2500, 3000) * 3
    return series(0.22, lambda pitch: whoosh(0.26, pitch, pitch * 1.4) + crackle(0.2, 20, pitch) * 0.7, turns)


def syrup():
    drips = series(0.16, lambda pitch: bubble(pitch, 0.2), (230, 270, 250, 310, 350))
    return drips + squish(0.95, 500, 800) * 0.4


def scoop():
    return whoosh(0.35, 700, 1300, 1900).flutter(50, 0.5) * 0.7 + pop(300).at(0.33) * 0.6 + thud(200).at(0.48)


def fruit_plop():
    return series(0.12, lambda pitch: thud(pitch, 0.1) + bubble(pitch * 1.6) * 0.7, (300, 380, 340))


def wafer():
    return crackle(0.07, 7, 2100) + knock(760, 0.06) * 0.5 + squish(0.18, 1100, 700).at(0.08) * 0.4


def egg_crack():
    taps = series(0.15, lambda pitch: knock(pitch, 0.04), (1150, 1250))
    return taps + crackle(0.1, 12, 2800).at(0.17) + (bubble(240, 0.18) + squish(0.16, 900, 500) * 0.5).at(0.45)


def flour():
    return series(0.2, lambda pitch: whoosh(0.26, pitch, pitch * 0.6), (1500, 1400, 1300)) + thud(140).at(0.55) * 0.4


def sugar():
    return (hiss(0.85, (5600, 4400), 2) * 0.6 + crackle(0.8, 110, 5000)).swell(1, 1, 0.7)


def butter():
    return squish(0.22, 1200, 600) * 0.5 + thud(210, 0.2).at(0.17) + clink(900, 0.25).at(0.18) * 0.2


def milk_pour():
    glugs = series(0.17, lambda pitch: bubble(pitch, 0.15), (260, 290, 310, 350, 380, 430))
    return glugs + hiss(1.2, (700, 1200), 3).swell(1, 1, 1) * 0.35 + bubbling(1.1, 20, 800) * 0.3


def whisk():
    def stroke(pitch):
        return whoosh(0.13, pitch, pitch * 1.6) + clink(pitch * 1.3, 0.07).at(0.05) * 0.3

    return series(0.125, stroke, (1500, 1850) * 6)


def mixer():
    return motor(1.7, 220).flutter(18, 0.4) * 0.5 + squish(1.7, 700, 1100, 800, 1200)


def batter():
    return series(0.28, lambda pitch: bubble(pitch, 0.3) + squish(0.3, 350, 600) * 0.6, (150, 180, 165, 200))


def piping_cream():
    return series(0.3, lambda pitch: squish(0.28, pitch, pitch * 1.9), (1300, 1500, 1750)) + pop(600).at(0.86) * 0.4


def candle():
    match = crackle(0.12, 22, 3400) + tick(2000, 0.1) * 0.6
    return match + whoosh(0.5, 1500, 600, 400).at(0.1) * 0.7 + bell(2093).at(0.4) * 0.25


def cake_ready():
    return series(0.16, lambda pitch: bell(pitch, 1), (1568, 1568, 2093)) + tone(0.4, (260, 520)).swell() * 0.25
