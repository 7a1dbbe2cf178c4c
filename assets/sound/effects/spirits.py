"""The companion spirits: tiny voices, each with the sound of what it is made of."""

from sound.kit.foley import bell, bubble, clink, crackle, knock, pop, sparkle, voice, whoosh
from sound.kit.score import CELESTA, HARP, MARIMBA, phrase
from sound.kit.synth import scatter, series, tone


def _munch(pitch, crumb):
    """Three little mouthfuls, each with a `crumb(pitch)`."""
    pitches = (pitch, pitch * 1.12, pitch)
    return series(0.17, lambda each: voice(0.12, (each, each * 0.85), "mam") + crumb(each), pitches)


def spirit_sprout_eat():
    return _munch(880, lambda pitch: knock(pitch, 0.06) * 0.7)


def spirit_sprout_special():
    return tone(0.4, (300, 500, 1200), (1, 0.2), 0.05, 18).swell() * 0.4 + phrase(MARIMBA, "z c/e/g/c'/e'2", 200)


def spirit_ember_eat():
    return _munch(620, lambda pitch: crackle(0.12, 8, pitch * 5))


def spirit_ember_special():
    flare = whoosh(0.7, 300, 1600, 700) + crackle(0.7, 14, 3000) * 0.6
    return flare + voice(0.35, (620, 980, 880), "uaa").at(0.3) * 0.5


def spirit_puff_eat():
    return _munch(520, bubble)


def spirit_puff_special():
    puffs = series(0.13, lambda pitch: whoosh(0.16, pitch * 2, pitch) + pop(pitch), (400, 500, 600))
    return puffs + phrase(HARP, "z2 g/c'2")


def spirit_twinkle_eat():
    return _munch(1050, lambda pitch: bell(pitch * 2, 0.3) * 0.4)


def spirit_twinkle_special():
    return sparkle(0.07).echo() + voice(0.3, (1000, 1500, 1400), "uii") * 0.4


def spirit_flurry_eat():
    return _munch(760, lambda pitch: clink(pitch * 3.5, 0.12) * 0.5)


def spirit_flurry_special():
    wind = whoosh(1, 1200, 2800, 1500) * 0.5 + scatter(0.8, 9, clink, 2600, 3800) * 0.25
    return wind + phrase(CELESTA, "e'/b/g/e/g/b2", 190)
