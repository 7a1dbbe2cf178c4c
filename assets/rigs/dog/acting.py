"""Acting in layers.

A `Take` adds motions up (a breath, a wag, a nod), lets the ears and the tuft trail behind the head, and only then
turns the sum into keys. A motion is a function from time to an offset from the rest pose; for a scale, 0 is no change.
"""
import math
from collections import defaultdict

SIDES = ("L", "R")
PARTICLE_COUNT = 8

_RATE = 60
_TOLERANCE = {"x": 0.25, "y": 0.25, "rotation": 0.25, "scaleX": 0.002, "scaleY": 0.002, "alpha": 0.02}
_PARTICLE_SLACK = 12
_BLINK_LENGTH = 0.16


def poses(*keys):
    """Eases from each (time, value) to the next."""
    def motion(time):
        for (start, first), (end, second) in zip(keys, keys[1:]):
            if start <= time < end:
                return first + (second - first) * (1 - math.cos(math.pi * (time - start) / (end - start))) / 2
        return keys[0][1] if time < keys[0][0] else keys[-1][1]

    return motion


def steady(value):
    return lambda _: value


def swell(value, start, end, attack=0.14, release=0.2):
    """Goes to the value, stays, and is back at rest by the end."""
    return poses((start, 0), (start + attack, value), (end - release, value), (end, 0))


def swings(amount, count, start, end):
    """To both sides, `count` times."""
    return lambda time: amount * math.sin(math.tau * count * (time - start) / (end - start)) * (start <= time <= end)


def pulses(amount, count, start, end):
    """To one side and back, `count` times."""
    return lambda time: amount * swings(1, count / 2, start, end)(time) ** 2


def _trailing(path, loops):
    """How far a weight on a spring lags behind a point that follows the path."""
    stiffness, damping = 260, 13
    position, speed = path[0], 0
    for _ in range(3 if loops else 1):
        lags = []
        for target in path:
            speed += (stiffness * (target - position) - damping * speed) / _RATE
            position += speed / _RATE
            lags.append(position - target)
    return lags[:-1] + lags[:1]


def _thinned(points, tolerance):
    """The fewest points that straight lines need to stay within the tolerance."""
    (start, first), (end, last) = points[0], points[-1]
    errors = [abs(first + (last - first) * (time - start) / (end - start) - value) for time, value in points]
    worst = errors.index(max(errors))
    if errors[worst] <= tolerance:
        return [points[0], points[-1]]
    return _thinned(points[:worst + 1], tolerance)[:-1] + _thinned(points[worst:], tolerance)


class Take:
    """One animation being acted. Paired bones are mirrored, so the same value moves both outwards or inwards."""

    def __init__(self, rig, name, duration, loops=False):
        self.animation = rig.animation(name, duration)
        self.duration = duration
        self._loops = loops
        self._motions = defaultdict(list)
        self._particles = 0

    def move(self, target, **motions):
        for channel, motion in motions.items():
            for each in ("scaleX", "scaleY") if channel == "scale" else (channel,):
                self._motions[target, each].append(motion)

    def pair(self, target, sides=SIDES, **motions):
        for side in sides:
            self.move(target + side, **motions)

    def stretch(self, bone, motion):
        """Taller and thinner, or the reverse."""
        self.move(bone, scaleY=motion, scaleX=lambda time: -0.7 * motion(time))

    def show(self, time, **keys):
        for slot, key in keys.items():
            self.animation.switch(slot, (time, key))

    def sound(self, time):
        self.animation.event(time, "sound")

    def particle(self, key, start, length, origin, travel, *, size=1, spin=0, fall=0):
        """Pops up at the origin, travels (dropping by `fall` on the way) and shrinks away."""
        name = f"particle{self._particles}"
        self._particles += 1
        end = min(start + length, self.duration)

        def share(time):
            return min(1, max(0, (time - start) / (end - start)))

        def glide(time):
            return 1 - (1 - share(time)) ** 2

        span = end - start
        self.animation.switch(name, (0, None), (start, key), (end, None))
        self.move(name, x=lambda time: origin[0] + travel[0] * glide(time),
                  y=lambda time: origin[1] + travel[1] * glide(time) + fall * share(time) ** 2,
                  rotation=lambda time: spin * glide(time),
                  scale=poses((start, -0.9), (start + span * 0.2, size * 1.15 - 1), (start + span * 0.35, size - 1),
                              (start + span * 0.75, size - 1), (end, -0.9)))

    def spray(self, key, start, length, origin, travel, *, gap=0.08, spin=0, **options):
        """A particle on the right, and a moment later its mirror image."""
        for delay, side in ((0, 1), (gap, -1)):
            self.particle(key, start + delay, length, (origin[0] * side, origin[1]), (travel[0] * side, travel[1]),
                          spin=spin * side, **options)

    def sampled(self, target, channel):
        motions = self._motions.get((target, channel), ())
        return [sum(motion(time) for motion in motions) for time in self._times()]

    def trail(self, target, channel, path, gain):
        """Adds follow-through: the target lags behind a sampled path."""
        lags = dict(zip(self._times(), _trailing(path, self._loops)))
        settle = steady(1) if self._loops else poses((self.duration - 0.12, 1), (self.duration, 0))
        self._motions[target, channel].append(lambda time: gain * lags[time] * settle(time))

    def finish(self):
        for target, channel in self._motions:
            rest = 0 if channel in ("x", "y", "rotation") else 1
            points = [(time, rest + value) for time, value in zip(self._times(), self.sampled(target, channel))]
            tolerance = _TOLERANCE[channel] * (_PARTICLE_SLACK if target.startswith("particle") else 1)
            self.animation.key(target, channel, *_thinned(points, tolerance), ease="Linear")

    def _times(self):
        frames = round(self.duration * _RATE)
        return [self.duration * frame / frames for frame in range(frames + 1)]


class DogTake(Take):
    """A take with the dog's own gestures."""

    def face(self, time, eyes=None, mouth=None, head=None):
        """`eyes` is one key, or a pair for the left and the right."""
        if eyes:
            left, right = (eyes, eyes) if isinstance(eyes, str) else eyes
            self.show(time, eyeL=left, eyeR=right)
        if mouth:
            usual = {"wide": "gaping", "chew": "stuffed", "munch": "stuffed"}.get(mouth, "rest")
            self.show(time, lips=mouth, head=head or usual)

    def blink(self, time, eyes="open"):
        self.pair("eye", scaleY=pulses(-0.5, 1, time, time + _BLINK_LENGTH))
        self.face(time + _BLINK_LENGTH * 0.3, "shut")
        self.face(time + _BLINK_LENGTH * 0.75, eyes)

    def breathe(self, count):
        self.stretch("body", pulses(0.02, count, 0, self.duration))
        self.move("neck", y=swings(2, count, 0, self.duration))

    def wag(self, count, amount=13):
        self.move("tail", rotation=swings(amount, count, 0, self.duration))

    def look(self, across=None, down=None):
        """Turns the head by sliding the features over it; the muzzle, being nearer, slides further."""
        for channel, motion in (("x", across), ("y", down)):
            if motion:
                self.move("face", **{channel: motion})
                self.move("muzzle", **{channel: lambda time, motion=motion: 0.45 * motion(time)})

    def tilt(self, motion):
        self.move("neck", rotation=motion)

    def perk(self, motion, sides=SIDES):
        """Lifts the ears and the brows; a negative value lets them droop."""
        self.pair("ear", sides, rotation=lambda time: -motion(time))
        self.pair("brow", sides, y=lambda time: -0.5 * max(0, motion(time)))

    def worry(self, motion):
        self.pair("brow", rotation=motion)

    def hop(self, height, count, start, end):
        beat = (end - start) / count
        for index in range(count):
            crouch, leap, land, rest = (start + beat * (index + share) for share in (0, 0.2, 0.82, 1))
            self.move("body", y=lambda time, leap=leap, land=land: swings(-height, 0.5, leap, land)(time))
            self.stretch("body", poses((crouch, 0), (crouch + beat * 0.14, -0.06), (crouch + beat * 0.38, 0.05),
                                       (land - beat * 0.08, 0), (land + beat * 0.07, -0.05), (rest, 0)))

    def raise_paws(self, start, end, angle=0, sides=SIDES):
        """Swaps the resting legs for raised ones, which swing up to the angle and down again."""
        for side in sides:
            for time, raised in ((0, False), (start, True), (end, False)):
                for limb, shown in (("arm", raised), ("leg", not raised)):
                    for slot in (limb, limb + "Sleeve"):
                        self.animation.switch(slot + side, (time, slot + side if shown else None))
        self.pair("arm", sides, rotation=poses((start, 55), (start + 0.12, angle - 8), (start + 0.2, angle),
                                               (end - 0.12, angle), (end, 55)))

    def flush(self, key, start, end):
        self.show(0, flush=key)
        self.move("flush", alpha=poses((start, -1), (start + 0.2, 0), (end - 0.25, 0), (end, -1)))

    def chomp(self, time):
        """Opens wide, lunges, and snaps shut at the time."""
        self.face(0, "eager", "wide")
        self.move("neck", y=poses((0, -18), (time * 0.55, -28), (time, 8), (time + 0.12, 0)))
        self.move("lips", scaleY=poses((time * 0.55, 0), (time - 0.01, -0.4), (time, 0)))
        self.stretch("head", poses((0, 0), (time * 0.55, 0.04), (time + 0.03, -0.09), (time + 0.16, 0)))

    def chew(self, count, start, end, eyes="shut"):
        beat = (end - start) / count
        for index in range(count):
            self.face(start + beat * index, eyes, "chew")
            self.face(start + beat * (index + 0.55), mouth="munch")
        self.stretch("head", swings(-0.035, count, start, end))
        self.move("muzzle", y=swings(-4, count, start, end), x=swings(5, count / 2, start, end))
        self.pair("cheek", x=swell(14, start, end, 0.04, 0.04), scale=swell(0.25, start, end, 0.04, 0.04))
        self.move("neck", y=pulses(5, count, start, end))

    def finish(self):
        heights = [body + neck - 250 * stretch for body, neck, stretch in
                   zip(self.sampled("body", "y"), self.sampled("neck", "y"), self.sampled("body", "scaleY"))]
        tilts = [body + neck for body, neck in zip(self.sampled("body", "rotation"), self.sampled("neck", "rotation"))]
        for side, outwards in (("L", -1), ("R", 1)):
            self.trail("ear" + side, "rotation", heights, 0.42)
            self.trail("ear" + side, "rotation", tilts, 1.1 * outwards)
        self.trail("crown", "rotation", tilts, 0.7)
        self.trail("crown", "scaleY", heights, -0.004)
        super().finish()
