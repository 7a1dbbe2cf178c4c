"""Making a bubble tea."""

from sound.kit.foley import bell, bubble, bubbling, clink, crackle, knock, motor, pop, thud, tick, whoosh
from sound.kit.synth import hiss, scatter, series, tone


def cup_set():
    return knock(340, 0.16) + knock(420, 0.08).at(0.07) * 0.4


def topping_plop():
    return bubble(290, 0.16) + bubble(480).at(0.08) * 0.5 + bubble(640).at(0.15) * 0.25


def tea_pour():
    """The cup's note rises as it fills."""
    stream = hiss(1.8, (650, 900, 1500), 4).flutter(13, 0.4).swell(1, 1, 1, 1, 0.8)
    return stream * 0.7 + bubbling(1.7, 50, 620) + motor(1.8, 130) * 0.08


def ice_cubes():
    return scatter(0.45, 8, lambda pitch: clink(pitch, 0.11), 1500, 2700) + bubble(380).at(0.3) * 0.4


def tea_shake():
    """Lasts the three seconds until it is played again."""

    def slosh(pitch):
        return whoosh(0.22, pitch, pitch * 1.8) + bubbling(0.14, 4, pitch * 0.7) * 0.5 + crackle(0.07, 4, 2600) * 0.6

    return series(0.21, slosh, (650, 900) * 7)


def shake_done():
    return bubbling(0.25, 6, 600) * 0.5 + series(0.1, bell, (1047, 1319, 1568)).at(0.1)


def lid():
    return whoosh(0.12, 1100, 1700) * 0.25 + (tick(2300, 0.03) + knock(560, 0.07)).at(0.1) + pop(330).at(0.16)


def sleeve():
    return whoosh(0.35, 900, 1500, 2400).flutter(60, 0.35) + thud(260, 0.1).at(0.3) * 0.6


def straw():
    return pop(520) + tone(0.2, (1100, 700), (1, 0.3), 0.04, 38).swell().at(0.06) * 0.2 + bubble(400).at(0.24) * 0.5


def sticker():
    return crackle(0.18, 24, 3400) * 0.4 + thud(330, 0.09).at(0.25)
