"""Brings clips to their common loudness and writes them."""

import math
import subprocess
from array import array
from itertools import accumulate

from .score import CHANNELS
from .synth import RATE, Sound, sample_count

# Root mean square, as a fraction of full scale: of an effect's loudest moment, and of a whole tune.
EFFECT_LOUDNESS = 0.11
MUSIC_LOUDNESS = 0.04

MOMENT = 0.15
BASS_CUT = 150
KNEE = 0.5
CEILING = 0.85
LIMITING_ROUNDS = 4
INAUDIBLE = 0.003
FADE_IN = 0.002
FADE_OUT = 0.02
VORBIS_QUALITY = "5"


def without_bass(samples, cutoff):
    """The samples with what lies under `cutoff` rolled off."""
    follow = 1 - math.exp(-math.tau * cutoff / RATE)
    bass = accumulate(samples, lambda level, sample: level + follow * (sample - level), initial=0.0)
    return [sample - level for sample, level in zip(samples, bass)]


def loudness(samples):
    """How loud the loudest moment seems: the ear sums over a moment, and makes little of bass."""
    window = sample_count(MOMENT)
    heard = without_bass(samples, BASS_CUT) + [0.0] * window
    energy = list(accumulate((sample * sample for sample in heard), initial=0.0))
    return math.sqrt(max(end - start for start, end in zip(energy, energy[window:])) / window)


def root_mean_square(samples):
    """The average level."""
    return math.hypot(*samples) / math.sqrt(len(samples))


def limited(sample):
    """Rounds off a peak over the knee, so that it never reaches the ceiling."""
    if -KNEE < sample < KNEE:
        return sample
    room = CEILING - KNEE
    return math.copysign(KNEE + room * math.tanh((abs(sample) - KNEE) / room), sample)


def trimmed(sound):
    """The samples without the silence at either end, fading in and out."""
    samples = sound.full().samples
    audible = [index for index, sample in enumerate(samples) if abs(sample) > INAUDIBLE]
    samples = samples[audible[0] : audible[-1] + 1]
    for index in range(sample_count(FADE_IN)):
        samples[index] *= index / sample_count(FADE_IN)
    for index in range(sample_count(FADE_OUT)):
        samples[-1 - index] *= index / sample_count(FADE_OUT)
    return samples


def write_effect(sound, path):
    """Writes a recipe's sound as a mono WAV file."""
    samples = trimmed(sound)
    # Limiting takes some loudness from a spiky sound, which the next round gives back.
    for _ in range(LIMITING_ROUNDS):
        samples = (Sound(samples) * (EFFECT_LOUDNESS / loudness(samples))).samples
        if max(map(abs, samples)) < CEILING:
            break
        samples = list(map(limited, samples))
    _encode(samples, 1, ("-b", "16", "-t", "wav", path))


def write_tune(samples, path):
    """Writes a stereo loop as an Ogg Vorbis file."""
    gain = MUSIC_LOUDNESS / root_mean_square(samples)
    _encode(samples, CHANNELS, ("-C", VORBIS_QUALITY, "-t", "ogg", path, "vol", str(gain)))


def _encode(samples, channels, output):
    # Without dither and with a fixed seed, the same samples give the same file.
    command = ["sox", "-D", "-R", "-t", "f32", "-r", str(RATE), "-c", str(channels), "-", *output]
    subprocess.run(command, input=array("f", samples).tobytes(), check=True)
