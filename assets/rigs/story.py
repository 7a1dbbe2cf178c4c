"""The rig "story": the five pictures of the first run.

Each picture is told once, as the animation of its name, and then lingers in the loop "<name>_loop". The events are
the cues for the captions and the sounds, which the game counts through the whole story.
"""
import math

from art.dog.breeds import BREEDS
from art.story.backdrops import BACKDROPS, PORTHOLES, RAINY_WINDOW, TABLE_EDGE
from art.story.props import props
from rigs.dog.acting import SIDES, DogTake, poses, pulses, steady, swings
from rigs.dog.skeleton import add_dog
from rigs.kit import *

LENGTH = 2.4
DOG_SCALE = 0.7
BEHIND_THE_DOG = ("rays", "rain0", "rain1", "firework0", "firework1", "friend0", "friend1", "friend2", "friend3")


class Picture(DogTake):
    """One picture being acted: with its entrances while it is `told`, and without them as it lingers."""

    def __init__(self, rig, name, told):
        super().__init__(rig, name if told else f"{name}_loop", LENGTH, loops=not told)
        self.told = told
        self.show(0, backdrop=name)
        self.breathe(1)

    def seat(self, x, scale=DOG_SCALE):
        self.move("seat", x=steady(x), scale=steady(scale / DOG_SCALE - 1))

    def put(self, prop, x, y, enters=None, /, **motions):
        """Shows a prop there; while the picture is told it pops up at the time that it `enters`."""
        self.animation.switch(prop, (0, prop))
        self.move(prop, x=steady(x), y=steady(y))
        self.move(prop, **motions)
        if self.told and enters:
            self.move(prop, scale=poses((enters, -1), (enters + 0.2, 0.16), (enters + 0.34, 0)))

    def cue(self, *times):
        for time in times if self.told else ():
            self.animation.event(time, "cue")

    def paws_up(self, start=0):
        """Raises both paws for the rest of the picture."""
        for side in SIDES:
            self.animation.switch("arm" + side, (0, None), (start, "arm" + side))
            self.animation.switch("leg" + side, (0, "leg" + side), (start, None))


def wave(amount, count, phase=0):
    return lambda time: amount * math.sin(math.tau * (count * time / LENGTH + phase))


def cooking(take):
    """The little chef juggles the dinner."""
    take.cue(0.05, 0.4)
    take.seat(0)
    take.show(0, crown="hat")
    take.wag(5, 18)
    take.face(0, "eager", "laugh")
    take.blink(1.5, "eager")
    take.look(wave(10, 2), steady(-9))
    take.tilt(wave(4, 2))
    take.perk(steady(12))
    take.paws_up()
    take.move("armL", rotation=wave(14, 4))
    take.move("armR", rotation=wave(-14, 4))
    for index in range(4):
        def share(time, index=index):
            return (time / LENGTH + index / 4) % 1

        take.put(f"snack{index}", 0, 50, x=lambda time, share=share: -215 * math.cos(math.pi * share(time)),
                 y=lambda time, share=share: -345 * math.sin(math.pi * share(time)) ** 0.8,
                 rotation=lambda time, share=share: 90 * math.sin(math.tau * share(time)),
                 scale=lambda time, share=share: min(0, max(-1, 16 * min(share(time), 1 - share(time)) - 1.3)))
    take.put("pot", -190, 306, scaleY=wave(0.02, 6))
    take.put("lid", -190, 212, y=pulses(-20, 6, 0, LENGTH), rotation=wave(7, 3))
    take.put("board", 190, 310)
    take.put("hamburger", 0, 336, 0.9)
    for start in (0.1, 0.8, 1.5):
        take.particle("steam", start, 0.9, (-350, 20), (-30, -130), size=1.3)


def alone(take):
    """A cake for two on a rainy night, and an empty chair."""
    take.cue(0.05)
    take.seat(-90, 0.66)
    take.face(0, "teary", "pout")
    take.worry(steady(24))
    take.perk(steady(-16))
    take.move("tail", rotation=steady(32))
    take.move("neck", y=steady(10))
    take.tilt(poses((0, 3), (0.6, 8), (1.4, 8), (2.1, 3)))
    take.look(poses((0.2, 0), (0.6, 15), (1.4, 15), (1.9, 0)), poses((0.2, 10), (0.6, 0), (1.4, 0), (1.9, 10)))
    take.pair("eye", scale=pulses(0.05, 6, 0, LENGTH))
    take.blink(1.6, "teary")
    take.particle("drop", 1.7, 0.7, (-110, -196), (-8, 0), fall=90, size=0.9)
    for index in range(2):
        def share(time, index=index):
            return (4 * time / LENGTH + index / 2) % 1

        x, y = RAINY_WINDOW
        take.put(f"rain{index}", x + 10 * index - 5, y - 10, y=lambda time, share=share: 36 * share(time),
                 alpha=lambda time, share=share: math.sin(math.pi * share(time)) - 1)
    take.put("cake", 56, 342)
    take.put("spare_plate", 220, 250)
    take.put("tea", -236, 322)


def idea(take):
    """A light goes on: the dinner could be shown to everyone."""
    moment = 0.8 if take.told else 0
    take.cue(0.05, 0.15)
    take.seat(-62, 0.8)
    if take.told:
        take.face(0, "open", "round")
        take.look(poses((0, 0), (0.2, -12), (0.6, -12), (0.8, 0)), poses((0, 0), (0.2, -12), (0.6, -12), (0.8, 0)))
        take.hop(36, 1, moment - 0.1, moment + 0.5)
    take.face(moment, "star", "laugh")
    take.paws_up(moment)
    take.pair("arm", rotation=wave(9, 3))
    take.pair("eye", scale=pulses(0.16, 4, 0, LENGTH))
    take.perk(poses((moment - 0.1, 0), (moment, 22)))
    take.wag(7, 20)
    take.put("rays", -150, -250, moment, rotation=lambda time: 30 * time / LENGTH)
    take.put("bulb", -150, -250, moment, rotation=wave(7, 2), scale=pulses(0.07, 4, 0, LENGTH))
    take.put("thought", 176, -206, 1.4, y=wave(5, 1))
    take.put("pizza", 170, 330)
    take.put("tea", -236, 326)
    take.spray("sparkle", 1, 0.8, (-110, -520), (-90, -30), spin=90)


def on_air(take):
    """The first viewers say hello."""
    take.seat(40, 0.68)
    take.wag(8, 20)
    take.face(0, "eager", "wide")
    take.chew(3, 0.35, 1.25)
    take.face(1.25, "heart", "laugh")
    take.face(2.2, "eager", "wide")
    take.pair("eye", scale=pulses(0.2, 3, 1.25, 2.2))
    take.perk(steady(12))
    take.tilt(swings(6, 1, 1.2, LENGTH))
    take.spray("heart", 1.3, 0.9, (200, -330), (50, -90), spin=18)
    take.put("tripod", -226, 316)
    take.put("hamburger", 40, 338)
    take.put("tea", 226, 326)
    for index, (x, y) in enumerate(((-196, -286), (150, -276), (-206, -196), (180, -190))):
        take.put(f"comment{index}", x, y, 0.2 + 0.35 * index, y=wave(5, 1, index / 4), rotation=wave(2, 1, index / 3))


def together(take):
    """The whole town comes to dinner."""
    take.cue(0.1)
    take.seat(0, 0.62)
    take.wag(8, 20)
    take.face(0, "happy", "laugh")
    take.hop(26, 4, 0, LENGTH)
    take.paws_up()
    take.pair("arm", rotation=wave(-14, 4))
    take.tilt(wave(6, 2))
    take.perk(steady(16))
    take.spray("heart", 0.2, 1, (60, -450), (30, -150), spin=18)
    take.spray("heart", 1.3, 1, (250, -200), (70, -60), spin=18, size=0.8)
    for index, porthole in enumerate(PORTHOLES):
        take.put(f"friend{index}", *porthole, 0.15 + 0.22 * index, rotation=wave(9, 2, index / 2))
    for index, (x, y, start) in enumerate(((-238, -246, 0.1), (238, -250, 1.2))):
        take.put(f"firework{index}", x, y, scale=poses((start, -1), (start + 0.4, 0), (start + 1.1, 0.12)),
                 alpha=poses((start + 0.7, 0), (start + 1.1, -1)))
    for index, (dish, x, y) in enumerate((("ice_cream", -246, 276), ("shaved_ice", 240, 280), ("pizza", -110, 346),
                                          ("hamburger", 116, 342))):
        take.put(dish, x, y, 1 + 0.15 * index)


def rigs():
    rig = Rig("story")
    rig.slot("backdrop", shows="cooking")
    rig.skin().put_keys("backdrop", {name: f"story/backdrop/{name}" for name in BACKDROPS})
    for prop in BEHIND_THE_DOG:
        rig.part(prop, sprite="story/rain" if prop.startswith("rain") else f"story/{prop}", shows=None)
    add_dog(rig, rig.bone("seat", at=(0, TABLE_EDGE), scale=DOG_SCALE), BREEDS[0])
    rig.skin().put("crown", "dog/chef/crown", "hat")
    for prop in props():
        if prop not in BEHIND_THE_DOG:
            rig.part(prop, sprite=f"story/{prop}", shows=None)
    for act in (cooking, alone, idea, on_air, together):
        for told in (True, False):
            take = Picture(rig, act.__name__, told)
            act(take)
            take.finish()
    yield rig
