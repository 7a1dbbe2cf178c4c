"""The vocabulary that effect recipes are written in.

Times are seconds and pitches hertz. A *curve* is a number, or a tuple of numbers spread evenly over the sound:
`tone(0.1, (300, 900))` glides upward. `a + b` plays two sounds together and `a * 0.5` makes one softer.
"""

import math
import random
from itertools import accumulate, zip_longest

RATE = 44100
WAVE_SIZE = 4096
ATTACK = 0.002
DECAY_NEPERS = 6

# Seeded with the clip's name before each recipe, so a clip always comes out the same.
chance = random.Random()


def sample_count(seconds):
    """How many samples last that long."""
    return round(seconds * RATE)


def trace(curve, count):
    """A curve's value at each of `count` samples."""
    if not isinstance(curve, tuple):
        return [curve] * count
    values = []
    for leg, (start, end) in enumerate(zip(curve, curve[1:]), 1):
        steps = count * leg // (len(curve) - 1) - len(values)
        values += [start + (end - start) * step / steps for step in range(steps)]
    return values


def cycles(rate, count):
    """The number of cycles done at each sample by something that repeats `rate` (a curve) times a second."""
    return accumulate(value / RATE for value in trace(rate, count))


class Sound:
    """Mono samples. Every operation gives a new sound."""

    def __init__(self, samples):
        self.samples = samples

    def __len__(self):
        return len(self.samples)

    def __add__(self, other):
        return Sound([mine + theirs for mine, theirs in zip_longest(self.samples, other.samples, fillvalue=0.0)])

    def __mul__(self, gain):
        return Sound([sample * gain for sample in self.samples])

    def at(self, seconds):
        """The same sound, starting later."""
        return Sound([0.0] * sample_count(seconds) + self.samples)

    def full(self):
        """Scaled to a peak of 1, so that the gains in a recipe compare like with like."""
        return self * (1 / max(map(abs, self.samples)))

    def swell(self, *levels):
        """Rises from silence, passes through the levels and returns to silence."""
        return self._scaled(trace((0, *(levels or (1,)), 0), len(self)))

    def struck(self):
        """Starts at once and dies away over its length."""
        count = len(self)
        attack = sample_count(ATTACK)
        floor = math.exp(-DECAY_NEPERS)
        return self._scaled(min(1, index / attack) * (floor ** (index / count) - floor) for index in range(count))

    def flutter(self, rate, depth=1):
        """Pulses in loudness `rate` (a curve) times a second."""
        return self._scaled(1 - depth * math.cos(math.pi * cycle) ** 2 for cycle in cycles(rate, len(self)))

    def band(self, centre, sharpness=1.5):
        """Keeps what lies around `centre` (a curve): a state-variable filter, which stays stable as it sweeps."""
        damping = 1 / sharpness
        band_state = 0.0
        low_state = 0.0
        filtered = []
        for sample, pitch in zip(self.samples, trace(centre, len(self))):
            step = math.tan(math.pi * pitch / RATE)
            band = (band_state + step * (sample - low_state)) / (1 + step * (step + damping))
            low_state += 2 * step * band
            band_state = 2 * band - band_state
            filtered.append(band * damping)
        return Sound(filtered)

    def echo(self, delay=0.11, gain=0.3):
        """Followed by two fading copies."""
        return self + (self * gain).at(delay) + (self * gain**2).at(2 * delay)

    def _scaled(self, gains):
        return Sound([sample * gain for sample, gain in zip(self.samples, gains)])


def tone(seconds, pitch, harmonics=(1,), vibrato=0, vibrato_rate=7):
    """A steady note; `harmonics` are the strengths of its overtones and `vibrato` is a fraction of the pitch."""
    wave = [0.0] * WAVE_SIZE
    for number, strength in enumerate(harmonics, 1):
        step = math.tau * number / WAVE_SIZE
        wave = [value + strength * math.sin(step * index) for index, value in enumerate(wave)]
    pitches = trace(pitch, sample_count(seconds))
    if vibrato:
        step = math.tau * vibrato_rate / RATE
        pitches = [value * (1 + vibrato * math.sin(step * index)) for index, value in enumerate(pitches)]
    return Sound([wave[int(phase * WAVE_SIZE / RATE) % WAVE_SIZE] for phase in accumulate(pitches)]).full()


def hiss(seconds, centre, sharpness=1.5):
    """Steady noise around `centre` (a curve), filtered twice so that it is soft on top."""
    noise = Sound([chance.random() - 0.5 for _ in range(sample_count(seconds))])
    return noise.band(centre, sharpness).band(centre, sharpness / 2).full()


def ring(seconds, pitch, partials):
    """A struck object. `partials` maps multiples of the pitch to strengths; the higher ones die sooner."""
    return mix((0, tone(seconds / math.sqrt(ratio), pitch * ratio).struck() * gain) for ratio, gain in partials.items())


def mix(timed_sounds):
    """Plays each (start, sound)."""
    samples = []
    for seconds, sound in timed_sounds:
        start = sample_count(seconds)
        end = start + len(sound)
        samples += [0.0] * (end - len(samples))
        samples[start:end] = [mine + theirs for mine, theirs in zip(samples[start:end], sound.samples)]
    return Sound(samples)


def series(gap, make, values):
    """Plays `make(value)` for each value, one every `gap` seconds."""
    return mix((gap * index, make(value)) for index, value in enumerate(values))


def scatter(seconds, count, make, lowest, highest):
    """Plays `make(pitch)` `count` times, at uneven moments, pitches and strengths."""
    moments = [seconds * (index + chance.random()) / count for index in range(count)]
    return mix((moment, make(chance.uniform(lowest, highest)) * chance.uniform(0.35, 1)) for moment in moments).full()
