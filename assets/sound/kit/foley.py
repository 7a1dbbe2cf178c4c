"""The small noises that many recipes share: knocks, bubbles, crackles, bells and a voice."""

from .synth import hiss, ring, scatter, series, tone

# The two resonances of a small mouth for each vowel; "m" is the mouth closed.
FORMANTS = {"a": (1050, 1700), "e": (700, 2500), "i": (420, 3100), "o": (640, 1100), "u": (430, 900), "m": (300, 500)}
THROAT = tuple(1 / number for number in range(1, 13))
MOTOR = (1, 0.8, 0.6, 0.5, 0.3, 0.25, 0.15, 0.1)


def bubble(pitch, seconds=0.09):
    """A drop or a bubble: its pitch rises as it closes."""
    return tone(seconds, (pitch, pitch * 2.4)).struck()


def thud(pitch, seconds=0.18):
    """Something soft landing."""
    return tone(seconds, (pitch * 1.7, pitch * 0.8, pitch * 0.6), (1, 0.3)).struck() + tick(pitch * 4, 0.05) * 0.3


def tick(pitch, seconds=0.015):
    """A dry click."""
    return hiss(seconds, pitch).struck()


def knock(pitch, seconds=0.12):
    """Wood, card or plastic; when long, a marimba bar."""
    return ring(seconds, pitch, {1: 1, 3.9: 0.22}) + tick(pitch * 2) * 0.25


def clink(pitch, seconds=0.25):
    """Glass, china or a coin."""
    return ring(seconds, pitch, {1: 1, 1.58: 0.45, 2.41: 0.25})


def bell(pitch, seconds=0.8):
    """A small tuned bell."""
    return ring(seconds, pitch, {1: 1, 2: 0.3, 3.01: 0.12})


def pop(pitch):
    """A cork, a lid or lips."""
    return tone(0.08, (pitch * 2, pitch, pitch * 0.8)).struck() + tick(pitch * 3) * 0.5


def whoosh(seconds, *centres):
    """Air, or something sliding, through these pitches."""
    return hiss(seconds, centres).swell(0.6, 1, 0.4)


def crackle(seconds, count, pitch):
    """Many tiny breaks: crisps, leaves, foil."""
    return scatter(seconds, count, tick, pitch * 0.55, pitch * 1.5)


def bubbling(seconds, count, pitch):
    """Liquid on the move."""
    return scatter(seconds, count, lambda each: bubble(each, 0.06), pitch * 0.6, pitch * 1.5)


def squish(seconds, *centres):
    """Something wet being pressed."""
    return hiss(seconds, centres, 4).flutter((45, 25), 0.7).swell(1, 0.7, 0.3)


def motor(seconds, pitch):
    """A small machine that starts, runs and stops."""
    return tone(seconds, (pitch * 0.6, *[pitch] * 5, pitch * 0.7), MOTOR, 0.015, 11).swell(1, 1, 1, 1, 1)


def sparkle(gap=0.06):
    """A run of high bells up a pentatonic scale."""
    return series(gap, lambda pitch: bell(pitch, 0.45), (1568, 1760, 2093, 2349, 2637, 3136)).full()


def voice(seconds, pitch, vowels, breath=0.08, vibrato=0.012):
    """One syllable: the pitch follows its curve while the mouth moves through two or more vowels, such as "uau"."""
    first, second = zip(*(FORMANTS[vowel] for vowel in vowels))
    throat = tone(seconds, pitch, THROAT, vibrato)
    mouth = throat.band(first, 3) + throat.band(second, 5) * 0.8 + tone(seconds, pitch, (1,), vibrato) * 0.15
    return (mouth.full() + hiss(seconds, second) * breath).swell(0.9, 1, 1, 0.9, 0.7, 0.4)
