"""The ways of eating and drinking. Bites start from the open mouth and are over within a second or so."""
from rigs.dog.acting import poses, pulses, steady, swell, swings

_LIPS = (30, -165)


def _crumbs(take, time, reach=90):
    take.spray("crumb", time, 0.5, _LIPS, (reach, -40), gap=0.02, spin=200, fall=170)


def chew(take):
    take.wag(3)
    take.chomp(0.1)
    take.chew(3, 0.1, 0.9)
    take.tilt(swings(4, 1, 0.1, 0.9))
    take.perk(swell(14, 0, 0.9))
    _crumbs(take, 0.1)
    _crumbs(take, 0.36, 55)
    take.sound(0.1)


def spoonful(take):
    take.wag(2)
    take.chomp(0.12)
    take.face(0.12, "happy", "smile", "stuffed")
    take.tilt(swell(-8, 0.12, 0.85, 0.25, 0.25))
    take.move("muzzle", x=swings(6, 2, 0.2, 0.65))
    take.pair("cheek", scale=swell(0.35, 0.1, 0.8), x=swell(12, 0.1, 0.75))
    take.face(0.68, mouth="blep")
    take.stretch("head", pulses(0.05, 1, 0.62, 0.85))
    take.spray("sparkle", 0.2, 0.5, (210, -180), (34, -30), size=0.7, spin=60)
    take.sound(0.12)


def crunch(take):
    take.wag(4)
    take.chomp(0.1)
    for time in (0.1, 0.34, 0.58):
        take.face(time, "tight", "teeth")
        take.face(time + 0.13, mouth="munch")
        _crumbs(take, time, 170 - 120 * time)
    take.move("neck", y=pulses(11, 3, 0.02, 0.74))
    take.tilt(swings(5, 1.5, 0.05, 0.77))
    take.perk(pulses(18, 3, 0.05, 0.77))
    take.face(0.8, "happy", "smile")
    take.sound(0.1)


def slurp(take):
    take.wag(4)
    take.face(0, "shut", "pucker")
    take.show(0, prop="noodles")
    take.show(0.75, prop=None)
    take.move("prop", scaleY=poses((0.05, 0), (0.25, -0.3), (0.32, -0.27), (0.5, -0.6), (0.57, -0.57), (0.75, -0.95)),
              rotation=swings(16, 3, 0.1, 0.75))
    take.move("neck", y=poses((0, 0), (0.1, 12), (0.72, -20), (0.85, 4), (1, 0)))
    take.stretch("head", poses((0, 0), (0.7, 0.07), (0.8, -0.06), (0.95, 0)))
    take.chew(1, 0.75, 1.1, "happy")
    take.spray("drop", 0.72, 0.36, _LIPS, (120, -40), gap=0, size=0.6, spin=-90, fall=50)
    take.sound(0.05)


def drink(take):
    take.wag(2)
    take.face(0, "shut", "pucker")
    take.face(0.4, mouth="pucker", head="stuffed")
    take.stretch("head", poses((0, 0), (0.3, 0.05), (0.46, -0.02), (0.8, 0)))
    take.move("neck", y=swings(-5, 1, 0, 0.8))
    take.move("lips", scale=pulses(0.12, 2, 0, 0.8))
    take.stretch("body", pulses(-0.025, 1, 0.45, 0.8))
    take.pair("cheek", scale=pulses(0.3, 1, 0.25, 0.8))
    take.perk(steady(6))
    take.perk(pulses(12, 1, 0, 0.8))
    take.spray("bubble", 0.1, 0.55, (200, -170), (40, -50), size=0.7)
    take.sound(0.05)


def sip(take):
    """Dainty, with one paw aloft."""
    take.wag(2, 9)
    take.face(0, "drowsy", "pucker")
    take.tilt(swell(6, 0, 1, 0.25, 0.25))
    take.move("lips", scale=pulses(0.16, 3, 0, 0.75))
    take.move("neck", y=pulses(-5, 3, 0, 0.75))
    take.face(0.75, "shut")
    take.stretch("head", pulses(-0.05, 1, 0.72, 1))
    take.move("legR", y=swell(-22, 0, 1, 0.25, 0.25), rotation=swell(-16, 0, 1, 0.25, 0.25))
    take.particle("note", 0.2, 0.7, (-190, -380), (-30, -60), spin=-16)
    take.sound(0.05)


def lick(take):
    take.wag(4)
    take.face(0, "happy", "pant")
    take.show(0, tongue="tongue")
    take.show(0.8, tongue=None)
    take.move("tongue", y=steady(10), scaleY=poses((0, -0.4), (0.16, 0.5), (0.38, -0.5), (0.56, 0.5), (0.8, -0.7)),
              rotation=swings(12, 1, 0, 0.8))
    take.move("neck", y=swings(13, 2, 0, 0.8))
    take.look(down=swings(8, 2, 0, 0.8))
    take.face(0.8, mouth="blep")
    take.spray("sparkle", 0.25, 0.4, (90, -120), (70, -10), gap=0.3, size=0.6)
    take.sound(0.12)


def big_bite(take):
    take.wag(4, 18)
    take.chomp(0.3)
    take.raise_paws(0, 0.62, -22)
    take.move("head", scale=poses((0, 0), (0.2, 0.1), (0.34, 0.04), (0.9, 0.03), (1.1, 0)))
    take.perk(swell(24, 0, 0.5))
    take.chew(2, 0.3, 0.95, "tight")
    _crumbs(take, 0.3, 190)
    _crumbs(take, 0.33, 110)
    take.face(0.95, "happy", "smile")
    take.stretch("body", poses((0.88, 0), (0.98, 0.05), (1.1, -0.05), (1.2, 0)))
    take.sound(0.3)
