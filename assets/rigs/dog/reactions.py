"""What the dog thinks of a mouthful."""
from rigs.dog.acting import poses, pulses, steady, swell, swings

_PAWS_ON_CHEEKS = -48


def refreshed(take):
    take.wag(3)
    take.face(0, "tight", "smile", "stuffed")
    take.face(0.25, "happy", "wide")
    take.face(0.95, mouth="blep")
    take.stretch("body", poses((0, 0), (0.18, -0.07), (0.38, 0.06), (0.85, 0.03), (1.2, 0)))
    take.move("neck", y=swell(-18, 0.2, 1.1))
    take.look(down=swell(-12, 0.2, 1.1))
    take.perk(swell(22, 0.2, 1.15))
    take.spray("bubble", 0.25, 0.7, (170, -170), (100, -50), size=1.2)
    take.spray("bubble", 0.35, 0.7, (130, -400), (70, -80), size=0.8)
    take.spray("sparkle", 0.45, 0.6, (60, -440), (20, -50), size=0.7, spin=60)
    take.sound(0.25)


def delighted(take):
    take.wag(6, 20)
    take.face(0, "happy", "laugh")
    take.hop(30, 2, 0, 1)
    take.raise_paws(0.08, 1.15)
    take.pair("arm", rotation=swings(-14, 2, 0.15, 1.05))
    take.tilt(swings(-6, 1, 0, 1.2))
    take.perk(swell(16, 0, 1.25))
    take.spray("heart", 0.15, 0.8, (160, -400), (60, -70), spin=18, size=0.85)
    take.spray("sparkle", 0.4, 0.7, (80, -430), (30, -70), spin=90)
    take.sound(0.12)


def in_love(take):
    take.wag(6, 18)
    take.face(0, "heart", "laugh")
    take.flush("shy", 0, 1.5)
    take.pair("eye", scale=pulses(0.24, 4, 0, 1.4))
    take.raise_paws(0.05, 1.4, _PAWS_ON_CHEEKS)
    take.move("body", rotation=swings(3, 1.5, 0.1, 1.5))
    take.tilt(swings(5, 1.5, 0.1, 1.5))
    for index, x in enumerate((210, 140, 60)):
        take.spray("heart", 0.1 + 0.25 * index, 0.75, (x, -350 - 35 * index), (34, -100), spin=16, size=1 - index / 6)
    take.sound(0.1)


def starry(take):
    take.wag(6, 20)
    take.face(0, "startled", "round")
    take.face(0.3, "star", "laugh")
    take.stretch("body", poses((0, 0), (0.24, -0.06), (0.38, 0.08), (0.55, 0.03), (1.1, 0.03), (1.35, 0)))
    take.move("head", scale=swell(0.07, 0.28, 1.3))
    take.pair("eye", rotation=swings(16, 2, 0.3, 1.3), scale=pulses(0.2, 3, 0.3, 1.3))
    take.perk(swell(28, 0.26, 1.3))
    take.spray("star", 0.3, 0.8, (120, -400), (110, -100), gap=0, spin=140)
    take.spray("star", 0.4, 0.8, (190, -160), (90, 10), gap=0, spin=140, size=0.75)
    take.spray("sparkle", 0.55, 0.7, (50, -440), (30, -80), spin=90)
    take.sound(0.3)


def sour(take):
    take.face(0, "startled", "pucker")
    take.face(0.22, "tight", "wobbly")
    take.flush("sour", 0.1, 1.4)
    take.move("head", scaleX=swell(-0.09, 0.18, 1.3), scaleY=swell(-0.03, 0.18, 1.3))
    take.move("neck", y=swell(14, 0.18, 1.3), x=swings(5, 8, 0.25, 1.1))
    take.tilt(swell(8, 0.18, 1.35))
    take.perk(swell(-14, 0.18, 1.35))
    take.worry(swell(-26, 0.18, 1.35))
    take.move("tail", rotation=swings(6, 9, 0.2, 1.2), scaleY=swell(0.15, 0.2, 1.3))
    take.spray("squiggle", 0.25, 0.7, (150, -410), (30, -50), spin=20)
    take.spray("squiggle", 0.55, 0.7, (220, -150), (30, -20), spin=30)
    take.sound(0.22)


def _pant(take, count, start, end):
    take.show(0, tongue=None)
    take.show(start, tongue="tongue")
    take.show(end, tongue=None)
    take.move("tongue", y=steady(16), scaleY=pulses(0.22, count, start, end))
    take.move("neck", y=pulses(6, count, start, end))


def spicy(take):
    """Weeps and fans its tongue."""
    take.wag(7, 9)
    take.face(0, "startled", "smile", "stuffed")
    take.face(0.25, "teary", "pant")
    take.flush("hot", 0, 1.5)
    _pant(take, 6, 0.25, 1.42)
    take.show(0, tearsL=None, tearsR=None)
    take.show(0.3, tearsL="tears", tearsR="tears")
    take.pair("tears", scaleY=poses((0.3, -0.6), (0.6, 0.15), (0.8, -0.1), (1.1, 0.2), (1.5, -0.6)))
    take.raise_paws(0.25, 1.4, -18, "L")
    take.move("armL", rotation=swings(20, 5, 0.35, 1.3))
    take.perk(swell(18, 0.2, 1.45))
    take.worry(swell(22, 0.2, 1.45))
    take.spray("flame", 0.25, 1.1, (84, -430), (12, -36), spin=14, size=1.1)
    take.spray("drop", 0.4, 0.5, (170, -400), (90, -60), spin=-110, fall=60)
    take.spray("drop", 0.85, 0.5, (170, -400), (90, -60), spin=-110, fall=60)
    take.sound(0.25)


def breathes_fire(take):
    take.face(0, "startled", "chew")
    take.face(0.42, "tight", "wide")
    take.face(1.25, "dizzy", "round")
    take.flush("hot", 0, 1.6)
    take.move("head", scale=poses((0, 0), (0.38, 0.1), (0.5, 0)))
    take.move("neck", x=swings(4, 14, 0.05, 1.2), y=swell(-18, 0.36, 1.3))
    take.tilt(swell(-9, 0.36, 1.4))
    take.look(swell(12, 0.36, 1.4))
    take.perk(swell(30, 0.3, 1.35))
    take.worry(swell(-22, 0.3, 1.35))
    take.move("tail", rotation=swings(8, 12, 0, 1.6))
    take.show(0, prop=None)
    take.show(0.42, prop="fire")
    take.show(1.25, prop=None)
    take.move("prop", y=steady(30), rotation=steady(14),
              scale=poses((0.42, -0.8), (0.56, 0.2), (1.1, 0.15), (1.25, -0.8)))
    take.move("prop", scaleY=swings(0.16, 6, 0.5, 1.2), rotation=swings(6, 2, 0.5, 1.2))
    take.spray("steam", 0.15, 0.5, (170, -400), (70, -70), gap=0, size=1.2)
    take.particle("steam", 1.2, 0.4, (30, -160), (70, -50))
    take.sound(0.4)


def brain_freeze(take):
    take.face(0, "startled", "round")
    take.face(0.3, "tight", "teeth")
    take.face(1.15, "dizzy", "wobbly")
    take.flush("cold", 0, 1.5)
    take.raise_paws(0.28, 1.3, _PAWS_ON_CHEEKS - 8)
    take.stretch("body", poses((0, 0), (0.1, 0.07), (0.28, 0.07), (0.4, -0.05), (1.2, -0.05), (1.5, 0)))
    take.move("body", x=swings(4, 11, 0.3, 1.2))
    take.move("lips", scaleY=pulses(-0.14, 9, 0.3, 1.15))
    take.perk(poses((0, 0), (0.1, 26), (0.3, 26), (0.45, -10), (1.2, -10), (1.5, 0)))
    take.worry(swell(22, 0.2, 1.45))
    take.spray("snowflake", 0.2, 0.9, (110, -430), (60, -70), spin=90, fall=30)
    take.spray("snowflake", 0.5, 0.9, (220, -400), (50, -30), spin=90, fall=40, size=0.7)
    take.sound(0.15)


def too_hot(take):
    """Huffs on the mouthful, hopping from paw to paw."""
    take.wag(5, 9)
    for index in range(3):
        time = 0.34 * index
        take.face(time, "startled", "munch")
        take.face(time + 0.14, "tight", "round")
        take.particle("steam", time + 0.14, 0.5, (0, -160), (230 * (-1) ** index, -30), size=1.3)
    take.tilt(swings(8, 1.5, 0.04, 1.06))
    take.look(swings(12, 1.5, 0.04, 1.06))
    take.move("legL", y=pulses(-24, 3, 0, 0.96))
    take.move("legR", y=pulses(-24, 3, 0.16, 1.12))
    take.worry(swell(20, 0, 1.3))
    take.face(1.05, "happy", "blep")
    take.particle("drop", 0.2, 1, (130, -350), (16, 40))
    take.sound(0.12)


def full_belly(take):
    take.wag(2, 9)
    take.face(0, "drowsy", "smile")
    take.face(0.5, "shut", "blep")
    take.move("body", scaleX=swell(0.16, 0, 1.5, 0.25, 0.3))
    take.move("neck", scaleX=swell(-0.138, 0, 1.5, 0.25, 0.3), y=swell(-8, 0, 1.5, 0.25, 0.3))
    take.look(down=swell(-10, 0, 1.5, 0.3, 0.3))
    take.tilt(swell(-5, 0, 1.5, 0.4, 0.4))
    take.pair("leg", rotation=swell(14, 0.1, 1.4), scaleY=swell(-0.2, 0.1, 1.4))
    take.move("legL", rotation=pulses(-18, 2, 0.3, 1.1))
    take.move("legR", rotation=pulses(-18, 2, 0.45, 1.25))
    take.perk(swell(-8, 0, 1.5))
    take.spray("flower", 0.4, 0.95, (190, -400), (40, -50), spin=90, gap=0.15)
    take.sound(0.3)


def burp(take):
    take.wag(3)
    take.face(0, "startled", "chew")
    take.face(0.35, "tight", "round")
    take.face(0.7, "open", "smile")
    take.face(0.95, "happy", "blep")
    take.stretch("body", poses((0, 0), (0.3, -0.08), (0.4, 0.1), (0.6, -0.02), (0.75, 0)))
    take.move("lips", scale=swell(0.25, 0.35, 0.7, 0.06, 0.1))
    take.perk(swell(28, 0.33, 0.85, 0.06))
    take.particle("bubble", 0.36, 0.9, (10, -160), (240, -60), size=2.2)
    take.particle("bubble", 0.44, 0.7, (10, -160), (200, 20))
    take.raise_paws(0.7, 1.35, -62, "L")
    take.tilt(swell(-7, 0.7, 1.4))
    take.flush("shy", 0.65, 1.4)
    take.sound(0.35)


def lick_lips(take):
    take.wag(4, 16)
    take.face(0, "happy", "smile")
    take.show(0, tongue="tongue")
    take.show(0.75, tongue=None)
    take.move("tongue", scale=poses((0, -0.7), (0.1, -0.2), (0.65, -0.2), (0.75, -0.7)), y=steady(-4),
              x=poses((0.1, -24), (0.62, 24)), rotation=poses((0, 125), (0.12, 115), (0.62, -115), (0.75, -125)))
    take.tilt(swings(-6, 1, 0, 0.9))
    take.face(0.75, ("open", "happy"), "blep")
    take.stretch("body", pulses(0.04, 1, 0.7, 1))
    take.perk(swell(16, 0.7, 1.2))
    take.particle("sparkle", 0.75, 0.45, (200, -190), (50, -20), spin=90, size=1.2)
    take.sound(0.08)


def dance(take):
    take.wag(8, 20)
    take.face(0, "happy", "laugh")
    take.face(0.8, "tight")
    take.face(1.2, "happy")
    take.hop(14, 4, 0, 1.6)
    take.move("body", rotation=swings(6, 2, 0, 1.6), x=swings(16, 2, 0, 1.6))
    take.tilt(swings(5, 2, 0, 1.6))
    take.raise_paws(0.04, 1.55, 6)
    take.move("armL", rotation=swings(-30, 2, 0, 1.6))
    take.move("armR", rotation=swings(30, 2, 0, 1.6))
    take.spray("note", 0.1, 0.7, (190, -410), (50, -70), gap=0.35, spin=20, size=1.2)
    take.spray("note", 0.6, 0.65, (90, -440), (30, -70), gap=0.35, spin=20)
    take.sound(0.08)


def melt(take):
    """Sinks onto the table in bliss, and springs back."""
    take.wag(2, 8)
    take.face(0, "drowsy", "smile")
    take.face(0.35, "shut", "laugh")
    take.face(1.25, "happy", "blep")
    sink = poses((0, 0), (0.7, 1), (1.15, 1), (1.32, -0.25), (1.5, 0))
    take.stretch("body", lambda time: -0.1 * sink(time))
    take.move("neck", y=lambda time: 44 * sink(time))
    take.pair("leg", rotation=lambda time: -22 * sink(time))
    take.pair("cheek", scale=swell(0.45, 0.2, 1.4))
    take.tilt(swell(6, 0.1, 1.35, 0.6))
    take.perk(swell(-10, 0, 1.3, 0.5))
    take.worry(swell(16, 0, 1.3))
    take.spray("flower", 0.3, 0.9, (170, -350), (50, -60), spin=120)
    take.spray("flower", 0.55, 0.8, (70, -380), (20, -70), spin=120, size=0.7)
    take.sound(0.2)
