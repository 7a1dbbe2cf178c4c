"""How a dish is rigged: a slot and a skin for each step and option, and the ways an ingredient arrives."""
from art.dishes.common import SIZE
from rigs.kit import *

# A dish stands this far below its origin.
FLOOR = 250
SPARKLES = ((-210, -40, 1), (200, -90, 0.8), (-150, -130, 0.6), (230, 20, 0.55))


def doubled(point):
    """From a drawing's coordinates to the rig's."""
    return point[0] * SIZE, point[1] * SIZE


class Assembly(Rig):
    """A step `s` has the skins "s/s_<option>" and "s/none", and the animation "add_s", which raises one event."""

    def __init__(self, name, middle=(0, 0)):
        super().__init__(name)
        self.bone("floor", at=(0, FLOOR))
        self.bone("stack", "floor", doubled(middle))

    def option(self, step, name):
        self.skin(f"{step}/none")
        return self.skin(f"{step}/{step}_{name}")

    def layer(self, step, options, pivot=(0, 0), parent="stack"):
        self.part(step, parent, at=doubled(pivot))
        for name in options:
            self.option(step, name).put(step, f"dish/{step}_{name}")

    def pieces(self, step, options, places, first=0):
        """A slot for each (x, y) or (x, y, turn); gives their names."""
        slots = [self.part(f"{step}{first + index}", "stack", at=doubled(where), rotate=sum(where[2:]))
                 for index, where in enumerate(places)]
        for name in options:
            for slot in slots:
                self.option(step, name).put(slot, f"dish/{step}_{name}")
        return slots

    def bottle(self, step, options):
        """The bottle of the chosen sauce, its nozzle on the bone "bottle"."""
        self.bone("bottle", "stack")
        for slot in (self.part("jet", "bottle", shows=None), self.slot("bottle", "bottle", shows=None)):
            for name in options:
                self.option(step, name).put(slot, f"dish/{step}_{name}/{slot}")

    def add_sparkles(self):
        for index, (_, _, scale) in enumerate(SPARKLES):
            self.part(f"sparkle{index}", "stack", scale=scale, shows=None)
            self.skin().put(f"sparkle{index}", "dish/effect/sparkle")

    def arrival(self, step, duration, sound, height):
        """The step's animation: its sound at that time, and sparkles around that height at its end."""
        animation = self.animation(f"add_{step}", duration).event(sound, "sound")
        return twinkle(animation, duration - 0.42, height)

    def dropped(self, step, height, shaken="stack"):
        animation = self.arrival(step, 0.7, 0.24, height).drop(step, 330, length=0.6).fade(step, (0, 0), (0.08, 1))
        return animation.squash(shaken, 0.27, 0.4, 0.06) if shaken else animation

    def scattered(self, step, slots, height):
        animation = self.arrival(step, 1, 0.2, height)
        for index, slot in enumerate(slots):
            start = 0.5 * (index * 7 % len(slots)) / len(slots)
            animation.drop(slot, 260, start, 0.45).fade(slot, (start, 0), (start + 0.06, 1))
        return animation

    def poured(self, step, path, height):
        """The bottle's jet follows the path of points between 0.2 s and 0.85 s; the caller grows the sauce then."""
        animation = self.arrival(step, 1.15, 0.15, height).show(bottle="bottle", jet="jet")
        points = [(x * SIZE, y * SIZE - 105) for x, y in path]
        along = ((0.2 + 0.65 * index / (len(points) - 1), *point) for index, point in enumerate(points))
        animation.move("bottle", (0, points[0][0] - 60, points[0][1] - 120), *along,
                       (1.1, points[-1][0] + 60, points[-1][1] - 140))
        animation.fade("bottle", (0, 0), (0.1, 1), (0.95, 1), (1.1, 0)).oscillate("bottle", "rotation", 7, 3)
        animation.key("jet", "scaleY", (0.12, 0), (0.22, 1)).fade("jet", (0.1, 0), (0.13, 1), (0.83, 1), (0.9, 0))
        return animation


def twinkle(animation, start, height):
    for index, (x, y, _) in enumerate(SPARKLES):
        bone = f"sparkle{index}"
        begin = start + index * 0.03
        animation.switch(bone, (begin, bone), (begin + 0.32, None)).scale(bone, (begin, 0), (begin + 0.14, 1),
                                                                          (begin + 0.32, 0))
        animation.move(bone, (begin, x * 0.8, height * SIZE + y * 0.6), (begin + 0.32, x, height * SIZE + y),
                       ease="OutQuad")
    return animation


def add_steam(rig, parent, height):
    for index in range(3):
        rig.part(f"steam{index}", parent, at=((index - 1) * 110, height), shows=None)
        rig.skin().put(f"steam{index}", "dish/effect/steam")


def steam(animation, start, length=0.9):
    for index in range(3):
        wisp = f"steam{index}"
        begin = start + index * 0.1
        animation.switch(wisp, (begin, wisp)).key(wisp, "y", (begin, 0), (begin + length, -90))
        animation.fade(wisp, (begin, 0), (begin + length * 0.3, 1), (begin + length, 0))
    return animation


def lay_pieces(rig, index, step, options, places, middle):
    """Puts each option's pieces on slice `index`, which is drawn around its middle; `places` pairs slots and points."""
    for slot, (x, y) in places:
        for name in options:
            skin = rig.skin(f"slice{index}/{step}_{name}")
            skin.put(slot, f"dish/{step}_{name}", at=doubled((x - middle[0], y - middle[1])))
