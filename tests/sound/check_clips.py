"""Measures the baked clips, and holds the clip lists and their constants together.

Usage: check_clips.py BAKED_ASSETS_FOLDER
"""
import math
import re
import subprocess
import sys
import unittest
import wave
from array import array
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path[:0] = [str(ROOT / "tools"), str(ROOT / "assets")]

from bake.sound import read_lists
from sound.kit.mastering import EFFECT_LOUDNESS, loudness, root_mean_square
from sound.kit.score import duration
from sound.kit.synth import RATE, sample_count

BAKED = Path(sys.argv.pop(1)) / "sound"
LISTS = read_lists(ROOT / "assets")
EFFECTS = [*LISTS["button"].values(), *LISTS["other"].values()]
FULL_SCALE = 32768


def decibels(level, reference):
    return 20 * math.log10(level / reference)


class Clips(unittest.TestCase):
    def test_each_constant_is_the_index_of_its_clip(self):
        header = (ROOT / "src/data/sounds.h").read_text()
        for namespace, clips in (("music", "music"), ("button", "button"), ("effect", "other")):
            body = re.search(rf"namespace {namespace} {{(.*?)}}", header, re.DOTALL)[1]
            constants = re.findall(r"k(\w+) = (\d+);", body)
            self.assertTrue(constants)
            for constant, index in constants:
                self.assertEqual(LISTS[clips].get(int(index), "").title().replace("_", ""), constant)

    def test_effects_are_distinct_equally_loud_and_free_of_clicks(self):
        heard = {}
        for name in EFFECTS:
            with self.subTest(name), wave.open(str(BAKED / f"{name}.wav")) as file:
                self.assertEqual((file.getframerate(), file.getsampwidth(), file.getnchannels()), (RATE, 2, 1))
                frames = file.readframes(file.getnframes())
                self.assertEqual(heard.setdefault(frames, name), name)
                samples = [sample / FULL_SCALE for sample in array("h", frames)]
                self.assertAlmostEqual(decibels(loudness(samples), EFFECT_LOUDNESS), 0, delta=1)
                self.assertLess(max(map(abs, samples)), 0.9)
                self.assertLess(max(map(abs, samples[:2] + samples[-2:])), 0.005)
                self.assertGreater(max(map(abs, samples[: sample_count(0.1)])), 0.01, "starts late")

    def test_tunes_loop_without_a_seam_under_the_effects(self):
        for name in LISTS["music"].values():
            with self.subTest(name):
                decode = ["sox", BAKED / f"{name}.ogg", "-t", "f32", "-c", "1", "-"]
                samples = array("f", subprocess.run(decode, capture_output=True, check=True).stdout)
                written = duration((ROOT / f"assets/sound/tunes/{name}.abc").read_text())
                self.assertGreaterEqual(written, 30)
                self.assertEqual(len(samples), sample_count(written))
                self.assertLess(max(map(abs, samples)), 0.9)
                level = root_mean_square(samples)
                self.assertTrue(-12 < decibels(level, EFFECT_LOUDNESS) < -6)
                self.assertLess(abs(samples[0] - samples[-1]), 0.005, "clicks")
                for edge in (samples[: sample_count(0.005)], samples[-sample_count(0.005) :]):
                    self.assertGreater(decibels(root_mean_square(edge), level), -36, "has a gap")


if __name__ == "__main__":
    unittest.main()
