"""What the dog does between meals."""
from rigs.dog.acting import poses, pulses, steady, swell, swings


def idle(take):
    take.breathe(3)
    take.wag(9)
    take.tilt(poses((0, 0), (0.9, -4), (2.1, -4), (2.9, 4), (4.6, 3), (6, 0)))
    take.look(poses((2.3, 0), (2.7, 9), (3.7, 9), (4.1, 0)))
    take.perk(swell(7, 0.3, 5.8, 0.6, 0.9))
    take.perk(pulses(13, 2, 1.6, 2), "L")
    take.face(2.45, mouth="smile")
    take.face(4.1, mouth="blep")
    take.move("lips", scaleY=pulses(0.1, 4, 4.2, 5.8))
    take.move("nose", scale=pulses(0.14, 3, 3, 3.6))
    take.face(0, "open", "blep")
    for time in (1.1, 3.8, 4.08):
        take.blink(time)


def wave(take):
    take.breathe(1)
    take.wag(6, 17)
    take.face(0, "open", "smile")
    take.face(0.2, mouth="laugh")
    take.face(0.9, ("open", "happy"))
    take.face(1.5, "open", "blep")
    take.raise_paws(0.1, 1.85, sides="L")
    take.move("armL", rotation=swings(15, 4, 0.3, 1.7))
    take.tilt(swell(7, 0, 2, 0.3, 0.4))
    take.move("body", rotation=swell(1.5, 0, 2, 0.3, 0.4))
    take.perk(swell(14, 0.1, 1.9))
    take.particle("sparkle", 0.9, 0.6, (200, -400), (30, -40), spin=60)
    take.sound(0.2)


def on_air(take):
    """Eyes the dishes from left to right, then beams at the viewers."""
    take.breathe(3)
    take.wag(10, 15)
    take.face(0, "open", "smile")
    take.look(poses((0.3, 0), (0.6, -13), (1.2, -13), (1.6, 13), (2.2, 13), (2.5, 0)), swell(9, 0.3, 2.5, 0.3, 0.3))
    take.tilt(poses((0.2, 0), (0.7, -5), (1.2, -5), (1.7, 5), (2.2, 5), (2.7, 0)))
    take.blink(1.3)
    take.face(1.7, mouth="blep")
    take.blink(2.4, "eager")
    take.face(2.55, mouth="laugh")
    take.move("neck", y=pulses(-6, 4, 2.6, 4.2))
    take.move("lips", scaleY=pulses(0.1, 4, 2.6, 4.2))
    take.perk(swell(14, 2.5, 4.5, 0.2, 0.4))
    take.move("legL", y=pulses(-12, 2, 2.8, 3.8))
    take.move("legR", y=pulses(-12, 2, 3.05, 4.05))
    take.blink(4.3)
    take.face(4.4, mouth="smile")


def _gape(take):
    take.face(0, "eager", "wide")
    take.move("neck", y=steady(-22))
    take.look(down=steady(-8))
    take.perk(steady(14))


def open_mouth(take):
    _gape(take)
    take.wag(4, 18)
    take.stretch("body", pulses(0.025, 2, 0, 1))
    take.move("lips", scale=pulses(0.05, 2, 0, 1))
    take.tilt(swings(2, 1, 0, 1))
    take.pair("eye", scale=pulses(0.06, 2, 0, 1))
    take.move("legL", y=pulses(-10, 1, 0, 0.5))
    take.move("legR", y=pulses(-10, 1, 0.5, 1))


def wait_for_bite(take):
    _gape(take)
    take.wag(1, 18)
    take.stretch("body", pulses(0.02, 1, 0, take.duration))
    take.move("lips", scale=pulses(0.05, 1, 0, take.duration))


def petted(take):
    take.wag(7, 20)
    take.face(0, "tight", "smile")
    take.face(0.22, "happy", "laugh")
    take.stretch("body", poses((0, 0), (0.1, -0.08), (0.3, 0.04), (0.45, 0)))
    take.tilt(swings(10, 2, 0.15, 1.5))
    take.look(swings(9, 2, 0.15, 1.5))
    take.move("body", rotation=swings(2, 2, 0.1, 1.45))
    take.perk(swell(-10, 0, 1.5))
    take.pair("cheek", scale=swell(0.35, 0.1, 1.6))
    take.move("legR", y=pulses(-16, 5, 0.3, 1.4))
    take.spray("heart", 0.2, 0.8, (150, -400), (50, -80), spin=20, size=0.9)
    take.spray("heart", 0.7, 0.8, (70, -430), (30, -70), spin=14, size=0.6)
    take.sound(0.2)


def hungry(take):
    take.breathe(2)
    take.move("tail", rotation=swell(32, 0, 2.8, 0.4, 0.4))
    take.face(0, "open", "pout")
    take.face(0.4, "tight", "wobbly")
    take.face(1.15, "teary", "pout")
    take.look(down=poses((0, 0), (0.3, 12), (1, 12), (1.3, -5), (2.5, -5), (2.8, 0)))
    take.move("neck", y=swell(10, 0, 1.3, 0.3, 0.3))
    take.tilt(swell(-7, 1, 2.8, 0.4, 0.4))
    take.perk(swell(-16, 0, 2.8, 0.4, 0.4))
    take.worry(swell(24, 0, 2.8))
    take.move("body", scaleX=swings(0.025, 6, 0.4, 1.1))
    take.pair("leg", rotation=swell(17, 0.2, 1.4, 0.2), scaleY=swell(-0.12, 0.2, 1.4, 0.2))
    take.pair("eye", scale=pulses(0.06, 5, 1.2, 2.6))
    take.spray("rumble", 0.4, 0.6, (170, -90), (36, -10), gap=0)
    take.particle("daydream", 1.1, 1.7, (190, -490), (8, -14))
    take.sound(0.4)


def follow_the_wheel(take):
    take.wag(3, 20)
    take.face(0, "dizzy", "round")
    take.pair("eye", rotation=swings(24, 2, 0, take.duration))
    take.look(swings(12, 1, 0, take.duration), pulses(-14, 1, 0, take.duration))
    take.tilt(swings(8, 1, 0, take.duration))
    take.perk(steady(16))
