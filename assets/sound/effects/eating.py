"""Bites, chews and sips."""

from sound.kit.foley import bubble, bubbling, clink, crackle, knock, pop, squish, thud, voice, whoosh
from sound.kit.synth import hiss, series, tone


def _chew(pitch):
    return squish(0.16, pitch * 2, pitch * 3.5) * 0.8 + voice(0.17, (pitch, pitch * 0.85), "mom") * 0.4


def bite():
    chomp = voice(0.13, (480, 400), "aam") * 0.5 + (thud(240, 0.1) + crackle(0.07, 9, 1900)).at(0.11)
    return chomp + series(0.22, _chew, (350, 330)).at(0.34) * 0.6


def crunch():
    def crush(strength):
        return (crackle(0.12, 18, 1200 + 1400 * strength) + thud(190, 0.08) * 0.35) * strength

    return series(0.22, crush, (1, 0.75, 0.6, 0.45))


def soft_chew():
    return series(0.22, _chew, (390, 350, 380, 330))


def nibble():
    return series(0.095, lambda pitch: crackle(0.04, 5, pitch * 4) + knock(pitch, 0.04) * 0.4, (620, 680) * 3)


def noodle_slurp():
    suck = hiss(0.7, (600, 1000, 2800), 6).flutter((20, 42), 0.8).swell(0.6, 0.8, 1, 1)
    return suck + tone(0.7, (350, 500, 1300), (1,), 0.08, 24).swell(0.5, 1) * 0.15 + pop(560).at(0.68) * 0.7


def lick():
    return series(0.3, lambda pitch: squish(0.22, pitch, pitch * 3) + bubble(pitch).at(0.16) * 0.35, (650, 760))


def spoon():
    return clink(1900, 0.2) * 0.6 + whoosh(0.16, 1700, 2500).at(0.06) * 0.3 + series(0.22, _chew, (420, 370)).at(0.3)


def gulp():
    return tone(0.14, (380, 190, 170), (1, 0.4)).swell(1, 0.5) + bubble(210, 0.2).at(0.11)


def straw_sip():
    draws = series(0.5, lambda pitch: squish(0.36, pitch, pitch * 1.6) + gulp().at(0.26) * 0.4, (1100, 1250, 1200))
    return draws + bubbling(1.3, 12, 700) * 0.25


def straw_slurp():
    """Pearls rattling up the straw."""
    air = hiss(1.3, (1000, 1700, 1300, 2000), 5).flutter(27, 0.9).swell(1, 1, 1, 1)
    return air + bubbling(1.2, 34, 900) * 0.6 + series(0.35, pop, (400, 470, 540)).at(0.3) * 0.6 + gulp().at(1.3) * 0.5
