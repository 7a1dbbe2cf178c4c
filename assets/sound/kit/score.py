"""Plays ABC notation on the General MIDI sound font."""

import re
import subprocess
import tempfile
from array import array
from fractions import Fraction
from pathlib import Path

from .synth import RATE, Sound, sample_count

SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
CHANNELS = 2
ROOM = ("-o", "synth.reverb.room-size=0.5", "-o", "synth.reverb.level=0.6", "-o", "synth.chorus.active=0")

CELESTA = 8
GLOCKENSPIEL = 9
MUSIC_BOX = 10
VIBRAPHONE = 11
MARIMBA = 12
GUITAR = 24
PIZZICATO = 45
HARP = 46


def perform(abc):
    """The interleaved stereo samples of a score, its last notes ringing out. A flaw in it is an error."""
    with tempfile.TemporaryDirectory() as folder:
        score, midi, samples = (Path(folder, name) for name in ("score.abc", "score.mid", "samples.raw"))
        score.write_text(abc)
        report = subprocess.run(["abc2midi", score, "-o", midi], capture_output=True, text=True, check=False).stdout
        if complaint := re.search(r"^(Error|Warning).*", report, re.MULTILINE):
            raise ValueError(complaint[0])
        output = ("-r", str(RATE), "-T", "raw", "-O", "float", "-F", samples)
        subprocess.run(["fluidsynth", "-niq", *ROOM, *output, SOUND_FONT, midi], capture_output=True, check=True)
        return array("f", samples.read_bytes())


def phrase(instrument, notes, tempo=160):
    """A few notes for a recipe, in C, a plain note being half a beat."""
    stereo = perform(f"X:1\nM:none\nL:1/8\nQ:1/4={tempo}\nK:C\n%%MIDI program {instrument}\n{notes}\n")
    return Sound([left + right for left, right in zip(stereo[::2], stereo[1::2])]).full()


def duration(abc):
    """The written length of a tune in seconds. Its voices must all have the same number of bars, with no repeats."""
    bars = {voice.count("|") for voice in re.split(r"^V:", abc, flags=re.MULTILINE)[1:]}
    if len(bars) != 1:
        raise ValueError(f"the voices must have one length, not {sorted(bars)} bars")
    metre = Fraction(re.search(r"^M:(\S+)", abc, re.MULTILINE)[1])
    beat, tempo = re.search(r"^Q:(\S+)=(\d+)", abc, re.MULTILINE).groups()
    return float(bars.pop() * metre / Fraction(beat) * 60 / int(tempo))


def loop(abc):
    """A tune cut to its written length, with what rings on past the end laid over the start."""
    samples = perform(abc)
    length = sample_count(duration(abc)) * CHANNELS
    samples.extend([0.0] * (length - len(samples)))
    for index, ringing in enumerate(samples[length:]):
        samples[index] += ringing
    return samples[:length]
