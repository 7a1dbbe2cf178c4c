"""Keyed animations, and the motions that most of them are made of."""
import math

EASES = {"Linear", "Step", "OutBounce", "OutElastic"} | {
    side + curve for side in ("In", "Out", "InOut") for curve in ("Sine", "Quad", "Cubic", "Quint", "Back")}

_SMOOTH = "InOutSine"
_KEYS_PER_WAVE = 16
_SIGN_WHEN_BAKED = {"x": 1, "y": -1, "rotation": -1, "scaleX": 1, "scaleY": 1, "alpha": 1}


class Animation:
    """Every method returns the animation, so calls chain.

    A key is (time, value) or (time, value, ease); its ease leads to the next key. Positions and rotations are added to
    the bone's pose, scales multiply it. Calls on the same track add up their keys; at the same time the later wins.
    """

    def __init__(self, name, duration):
        self.name = name
        self.duration = duration
        self._tracks = {}
        self._switches = {}
        self._events = []

    def key(self, target, channel, *keys, ease=_SMOOTH):
        """Keys x, y, rotation, scaleX, scaleY or scale (both) of a bone, or the alpha of a slot."""
        if channel == "scale":
            return self.key(target, "scaleX", *keys, ease=ease).key(target, "scaleY", *keys, ease=ease)
        if channel not in _SIGN_WHEN_BAKED:
            raise ValueError(f'the animation "{self.name}" keys the unknown property "{channel}"')
        for time, value, *own_ease in keys:
            leading = own_ease[0] if own_ease else ease
            if leading not in EASES:
                raise ValueError(f'the animation "{self.name}" uses the unknown ease "{leading}"')
            self._tracks.setdefault((target, channel), {})[round(time, 4)] = (value, leading)
        return self

    def move(self, bone, *keys, ease=_SMOOTH):
        """Keys are (time, x, y)."""
        self.key(bone, "x", *((time, x, *rest) for time, x, _, *rest in keys), ease=ease)
        return self.key(bone, "y", *((time, y, *rest) for time, _, y, *rest in keys), ease=ease)

    def rotate(self, bone, *keys, ease=_SMOOTH):
        return self.key(bone, "rotation", *keys, ease=ease)

    def scale(self, bone, *keys, ease=_SMOOTH):
        """Keys are (time, scale) or (time, across, down)."""
        for time, *values in keys:
            leading = values.pop() if isinstance(values[-1], str) else ease
            self.key(bone, "scaleX", (time, values[0], leading))
            self.key(bone, "scaleY", (time, values[-1], leading))
        return self

    def fade(self, slot, *keys, ease="Linear"):
        return self.key(slot, "alpha", *keys, ease=ease)

    def hold(self, target, **values):
        """Keeps properties at a value throughout: hold("ear", rotation=20, y=-4)."""
        for channel, value in values.items():
            self.key(target, channel, (0, value))
        return self

    def switch(self, slot, *keys):
        """Keys are (time, the key to show or None)."""
        self._switches.setdefault(slot, {}).update((round(time, 4), key) for time, key in keys)
        return self

    def show(self, **keys_by_slot):
        """Switches slots from the start: show(mouth="open", tears=None)."""
        for slot, key in keys_by_slot.items():
            self.switch(slot, (0, key))
        return self

    def event(self, time, name):
        self._events.append([round(time, 4), name])
        return self

    def oscillate(self, target, channel, amount, cycles=1, *, phase=0, around=None, start=0, end=None):
        """A sine wave around the rest value; `phase` is in cycles. Whole cycles loop without a seam."""
        if around is None:
            around = 1 if channel.startswith("scale") or channel == "alpha" else 0
        span = (self.duration if end is None else end) - start
        steps = math.ceil(cycles * _KEYS_PER_WAVE)
        shares = (step / steps for step in range(steps + 1))
        keys = ((start + span * share, around + amount * math.sin(math.tau * (share * cycles + phase)))
                for share in shares)
        return self.key(target, channel, *keys, ease="Linear")

    def pop(self, bone, start=0, length=0.3):
        """Grows from nothing and overshoots."""
        return self.scale(bone, (start, 0, "OutBack"), (start + length, 1))

    def vanish(self, bone, start=0, length=0.25):
        """Swells a little and shrinks to nothing."""
        return self.scale(bone, (start, 1, "InBack"), (start + length, 0))

    def squash(self, bone, start=0, length=0.35, amount=0.15):
        """Flattens, rebounds and settles."""
        return self.scale(bone, (start, 1, "OutQuad"), (start + length * 0.25, 1 + amount, 1 - amount),
                          (start + length * 0.6, 1 - amount * 0.4, 1 + amount * 0.4), (start + length, 1))

    def hop(self, bone, height, start=0, length=0.35):
        return self.key(bone, "y", (start, 0, "OutQuad"), (start + length / 2, -height, "InQuad"), (start + length, 0))

    def drop(self, bone, height=200, start=0, length=0.6):
        """Falls from above, squashes as it lands and bounces once."""
        landing = start + length * 0.45
        self.key(bone, "y", (start, -height, "InQuad"), (landing, 0))
        self.hop(bone, height * 0.08, landing + length * 0.12, length * 0.33)
        return self.squash(bone, landing, length * 0.55)

    def shake(self, bone, channel="x", amount=8, times=4, *, start=0, end=None):
        """Swings to and fro, dying away."""
        span = (self.duration if end is None else end) - start
        swings = 2 * times
        keys = ((start + span * (swing + 0.5) / swings, amount * (-1) ** swing * (1 - swing / swings))
                for swing in range(swings))
        return self.key(bone, channel, (start, 0), *keys, (start + span, 0))

    def baked(self, rig):
        for time, name in self._events:
            if not 0 <= time <= self.duration:
                raise ValueError(f'the event "{name}" lies outside the animation "{self.name}"')
        tracks = [{"target": rig.index_of("slot" if channel == "alpha" else "bone", target),
                   "property": channel,
                   "keys": [[time, round(value * _SIGN_WHEN_BAKED[channel], 4), ease]
                            for time, (value, ease) in sorted(keys.items())]}
                  for (target, channel), keys in self._tracks.items()]
        switches = [{"slot": rig.index_of("slot", slot), "keys": sorted(keys.items())}
                    for slot, keys in self._switches.items()]
        return {"duration": self.duration, "tracks": tracks, "switches": switches,
                "events": sorted(self._events, key=lambda event: event[0])}
