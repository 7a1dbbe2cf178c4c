"""What the game relies on in the animations of the dog and the spirits."""
import sys
import unittest
from pathlib import Path
from unittest import mock

ASSETS = Path(__file__).resolve().parents[2] / "assets"


class CharactersTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # The other tests bake projects of their own, whose packages have the same names.
        with mock.patch.object(sys, "path", [str(ASSETS), *sys.path]), mock.patch.dict(sys.modules):
            from rigs import spirit
            from rigs.dog import skeleton
            cls.dog = next(skeleton.rigs()).baked()
            cls.spirit = next(spirit.rigs()).baked()
        cls.dog_loops = [name for name, _, _ in skeleton.LOOPS]

    def test_loops_end_in_the_pose_they_start_in(self):
        loops = [(self.dog, name) for name in self.dog_loops]
        loops += [(self.spirit, name) for name in self.spirit["animations"] if name.startswith("idle")]
        for rig, name in loops:
            for track in rig["animations"][name]["tracks"]:
                bone = rig["bones"][track["target"]]["name"]
                if not bone.startswith("particle"):
                    with self.subTest(animation=name, bone=bone, property=track["property"]):
                        self.assertAlmostEqual(track["keys"][0][1], track["keys"][-1][1], delta=0.01)

    def test_every_one_shot_of_the_dog_cues_its_sound_once(self):
        for name, animation in self.dog["animations"].items():
            if name not in self.dog_loops:
                with self.subTest(name):
                    self.assertEqual(len(animation["events"]), 1)
