"""Coins, the lucky wheel, the level box and other good news."""

from sound.kit.foley import bell, clink, crackle, knock, pop, sparkle, thud, whoosh
from sound.kit.score import CELESTA, GLOCKENSPIEL, GUITAR, HARP, MARIMBA, PIZZICATO, VIBRAPHONE, phrase
from sound.kit.synth import mix, scatter, series


def wheel_spin():
    """Pegs passing the pointer, ever more slowly."""
    return mix((0.05 * peg + 0.0007 * peg**2 + 0.00001 * peg**3, knock(980 - 6 * peg, 0.05)) for peg in range(40))


def wheel_prize():
    return phrase(MARIMBA, "g/g/g/ c' g/[ec']3") + phrase(GLOCKENSPIEL, "z3/2 e z/ g3") * 0.6 + sparkle().at(0.6) * 0.4


def stream_start():
    return phrase(VIBRAPHONE, "G z G z G z [ceg]3", 220) + whoosh(0.5, 500, 3000).at(0.4) * 0.3


def purchase():
    return scatter(0.2, 6, clink, 1900, 2900) * 0.7 + series(0.09, bell, (1175, 1568)).at(0.18)


def coin_lands():
    return clink(1760, 0.3) + clink(1790, 0.15).at(0.07) * 0.4 + knock(440, 0.06) * 0.4


def food_reveal():
    return phrase(HARP, "C/E/G/c/e/g/ [ec']4", 260) + sparkle().at(0.3) * 0.5


def level_box_appears():
    return series(0.2, thud, (170, 210, 260)) * 0.6 + phrase(PIZZICATO, "C E G c/d/e/f/ g2", 150)


def level_box_bursts():
    return pop(260) + thud(140, 0.3) + crackle(0.5, 26, 3800).at(0.05) * 0.3 + sparkle(0.05).at(0.08) * 0.5


def level_fanfare():
    tune = "G/G/ c e g3/2 e/ f a [gc']4"
    return phrase(MARIMBA, tune) + phrase(CELESTA, tune) * 0.7 + phrase(GUITAR, "z [CEG]4 [CFA]2 [CEGc]4") * 0.6
