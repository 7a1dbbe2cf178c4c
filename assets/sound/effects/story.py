"""A phrase for each picture of the story. They grow out of the first bar of the home tune."""

from sound.kit.foley import bell, bubble, sparkle
from sound.kit.score import CELESTA, GUITAR, HARP, MARIMBA, MUSIC_BOX, PIZZICATO, phrase
from sound.kit.synth import series


def story_opening():
    return phrase(MUSIC_BOX, "A c f3/2 e/ c3", 110) + phrase(HARP, "F, C A2 [CG]3", 110) * 0.6


def story_longing():
    return phrase(GUITAR, "A F E3/2 ^C/ [D,A,D]4", 90)


def story_idea():
    return phrase(PIZZICATO, "F/ z/ A/ z/ c/ z", 150) + bell(1397, 1.2).at(0.7) * 0.7 + bell(2093, 1).at(0.78) * 0.4


def story_first_viewers():
    return series(0.13, bubble, (440, 523, 698, 587, 880)) * 0.6 + phrase(MARIMBA, "z2 A/c/ f g [fa]3")


def story_happy_ending():
    chords = phrase(GUITAR, "[F,C]2 [CE]2 [F,CFA]4", 140)
    return phrase(CELESTA, "A c f g [fa]4", 140) + chords + sparkle().at(0.9) * 0.3
