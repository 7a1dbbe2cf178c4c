"""The marts, the delivery and the packages that come from them."""

from sound.kit.foley import bell, bubbling, clink, crackle, knock, motor, pop, sparkle, thud, tick, whoosh
from sound.kit.synth import hiss, scatter, series, tone


def mart_door():
    return whoosh(0.8, 400, 900, 500) * 0.5 + series(0.17, bell, (784, 1175, 988, 1568)).at(0.1)


def cart_drop():
    return thud(200) + scatter(0.22, 7, lambda pitch: clink(pitch, 0.09), 1100, 2100).at(0.02) * 0.45


def receipt_printer():
    def row(pitch):
        return (tone(0.13, pitch, (1, 0.5, 0.5, 0.3)) * 0.5 + hiss(0.13, 2600)).flutter(85).swell(1, 1, 1)

    return series(0.15, row, (620, 620, 700)) + knock(500, 0.05).at(0.46) * 0.6


def cash_register():
    drawer = knock(420, 0.06) + whoosh(0.2, 700, 1400).flutter(45, 0.6).at(0.05) * 0.6
    coins = scatter(0.3, 6, clink, 1800, 2800)
    return drawer + (bell(2093, 1) + bell(2637, 0.9) * 0.6).at(0.2) * 0.6 + coins.at(0.3) * 0.3


def microwave():
    beeps = series(0.2, lambda pitch: tone(0.12, pitch).swell(1, 1, 1, 1), (1760,) * 3)
    return knock(260) + motor(1.2, 120).at(0.05) * 0.4 + beeps.at(1.25) * 0.35


def popcorn():
    return scatter(0.5, 3, pop, 350, 700) + scatter(0.8, 14, pop, 350, 950).at(0.45)


def sleigh_bells():
    def shake(pitch):
        return scatter(0.08, 8, lambda each: clink(each, 0.22), pitch, pitch * 1.35) + tick(6000, 0.12) * 0.4

    return series(0.19, shake, (3100, 2800) * 4)


def scooter():
    engine = motor(1.6, 150).flutter((13, 24, 26, 15), 0.8)
    horn = series(0.18, lambda pitch: tone(0.13, pitch, (1, 0.6, 0.5, 0.2)).swell(1, 1, 1), (587, 587))
    return engine + horn.at(1.3) * 0.7


def doorbell():
    return series(0.42, lambda pitch: bell(pitch, 1.6), (784, 622))


def box_opens():
    flaps = series(0.1, lambda pitch: knock(pitch, 0.09) + tick(1100, 0.08), (240, 290))
    tape = whoosh(0.25, 1300, 2400).flutter(70, 0.7)
    return tape * 0.7 + flaps.at(0.24) + pop(320).at(0.46) + sparkle().at(0.5) * 0.45


def bag_rip():
    tear = hiss(0.3, (1500, 4000)).flutter((55, 130), 0.85).swell(0.7, 1, 1)
    return crackle(0.2, 12, 3600) * 0.5 + tear.at(0.18) + pop(260).at(0.44) * 0.4


def can_open():
    return tick(2400, 0.03) + clink(1100, 0.07) * 0.5 + hiss(0.7, (5200, 4000)).struck().at(0.07) + _fizz().at(0.2)


def bottle_pop():
    twist = tone(0.14, (700, 900), (1, 0.4), 0.05, 45).swell()
    return twist * 0.1 + (pop(380) + knock(470, 0.2)).at(0.15) + _fizz().at(0.2)


def carton_open():
    return crackle(0.22, 22, 1400) + knock(310, 0.08).at(0.26) * 0.7 + whoosh(0.18, 700, 1200).at(0.28) * 0.5


def wrapper():
    return series(0.2, lambda pitch: crackle(0.17, 20, pitch), (4200, 3400, 4600))


def lid_peel():
    return hiss(0.45, (900, 2200), 3).flutter((30, 90)).swell(0.6, 0.8, 1, 1) + pop(680).at(0.43) * 0.7


def _fizz():
    return bubbling(0.6, 30, 2400).swell(1, 0.6, 0.3) * 0.15
