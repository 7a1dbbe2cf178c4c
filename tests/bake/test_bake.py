"""Bakes small projects from end to end. RASTERISER names the built tool."""
import json
import os
import shutil
import struct
import tempfile
import unittest
import zlib
from pathlib import Path

from bake import art, copies, rigging
from bake.driver import bake
from bake.jobs import BakeError, Folders

ASSETS = Path(__file__).resolve().parents[2] / "assets"
SQUARE = "rectangle(0, 0, 10, 10, RED)"


def sheet(*lines):
    return "from art.pen import *\ndef sprites(sheet):\n" + "".join(f"    {line}\n" for line in lines)


def rig(*lines):
    body = "".join(f"    {line}\n" for line in ('rig = Rig("pup")', *lines, "yield rig"))
    return "from rigs.kit import *\ndef rigs():\n" + body


class BakeTest(unittest.TestCase):
    def setUp(self):
        self.scratch = Path(self.enterContext(tempfile.TemporaryDirectory())).resolve()
        self.root = self.scratch / "project"
        for library in ("art/pen", "rigs/kit"):
            shutil.copytree(ASSETS / library, self.root / "assets" / library)

    def bake(self, files=None):
        """Writes the sources (None removes one), bakes, and gives what was redone."""
        for name, text in (files or {}).items():
            file = self.root / "assets" / name
            file.parent.mkdir(parents=True, exist_ok=True)
            if text is None:
                file.unlink()
            else:
                file.write_text(text)
        folders = Folders(self.root / "assets", self.root / "out", self.root / "work", Path(os.environ["RASTERISER"]))
        return set(bake(folders, (art, rigging, copies)))

    def baked(self, name="sprites.json"):
        return json.loads((self.root / "out" / name).read_text())

    def texel(self, name, x, y):
        """The page's RGBA at an offset from the sprite's top left texel."""
        index = self.baked()
        sprite = index["sprites"][name]
        page = index["pages"][sprite["page"]]
        png = (self.root / "out" / page["file"]).read_bytes()
        packed = b""
        at = 8
        while at < len(png):
            length, kind = struct.unpack_from(">I4s", png, at)
            packed += png[at + 8:at + 8 + length] if kind == b"IDAT" else b""
            at += length + 12
        row = zlib.decompress(packed)[(sprite["texels"][1] + y) * (page["size"][0] * 4 + 1):]
        self.assertEqual(row[0], 0, "rows are unfiltered")
        return tuple(row[1 + (sprite["texels"][0] + x) * 4:][:4])

    def test_a_sprite_is_trimmed_around_its_origin_and_its_collider_leaves_the_shadow_out(self):
        self.bake({"art/a.py": sheet(
            'brick = rectangle(-10, -40, 30, 20, RED)',
            'sheet.add("trimmed", brick, density=2)',
            'sheet.add("clipped", clip(box(-10, -40, 30, 20), dot(0, 0, 300)), density=2)',
            'sheet.add("grounded", shadow(0, 0, 90, 30) + brick, density=2, outline=True)',
            'sheet.add("round", dot(0, 0, 50), outline=True)',
            'sheet.add("given", brick, outline=[[(0, 0), (9, 0), (0, 5)]], border=(1, 2, 3, 4))')})
        sprites = self.baked()["sprites"]
        for name in ("trimmed", "clipped"):
            self.assertEqual(sprites[name]["bounds"], [-10.5, 19.5, 20.5, 40.5])
            self.assertEqual(sprites[name]["texels"][2:], [62, 42])
            self.assertNotIn("opaque", sprites[name])
        self.assertEqual(sprites["grounded"]["outline"], [[[-10, 20], [20, 20], [20, 40], [-10, 40]]])
        self.assertEqual(len(sprites["round"]["outline"][0]), 8)
        self.assertEqual(sprites["given"]["outline"], [[[0, -5], [9, 0], [0, 0]]])
        self.assertEqual(sprites["given"]["border"], [1, 4, 3, 2])

    def test_pages_are_premultiplied_extruded_grouped_and_overflow(self):
        self.bake({"art/a.py": sheet(
            'sheet.add("half", rectangle(0, 0, 8, 8, "#FF0000", 0.5), frame=(0, 0, 8, 8))',
            'for name in ("solid", "twin"): sheet.add(name, rectangle(0, 0, 8, 8, "#0000FF"), frame=(0, 0, 8, 8))',
            'for size in (740, 741): sheet.add(f"big{size}", rectangle(0, 0, size, size), group="big")')})
        sprites = self.baked()["sprites"]
        self.assertEqual(self.texel("half", 3, 3), (128, 0, 0, 128))
        self.assertEqual(self.texel("solid", -4, 15), (0, 0, 255, 255))
        self.assertTrue(sprites["solid"]["opaque"])
        self.assertEqual(sprites["solid"], sprites["twin"])
        self.assertEqual(len({sprites[name]["page"] for name in ("solid", "big740", "big741")}), 3)

    def test_an_outline_keeps_its_width_when_scaled_and_a_bite_is_inked_and_filled(self):
        self.bake({"art/a.py": sheet(
            'sheet.add("scaled", place(shape(box(0, 0, 10, 10), RED), scale=4, outline=6), density=1)',
            'food = bitten(rectangle(0, 0, 100, 100, "#FF0000"), [(100, 50, 30)], "#00FF00", depth=14)',
            'sheet.add("bitten", food, frame=(0, 0, 140, 100), density=1)')})
        self.assertEqual(self.baked()["sprites"]["scaled"]["bounds"], [-4, -44, 44, 4])
        row = [self.texel("bitten", x, 50) for x in range(40, 140)]
        runs = [texel for texel, following in zip(row, row[1:]) if texel == following]
        self.assertEqual(list(dict.fromkeys(runs)), [(255, 0, 0, 255), (0, 255, 0, 255), (90, 49, 48, 255), (0,) * 4])
        self.assertEqual(set(row[40:]), {(0,) * 4})

    def test_a_rig_is_baked_y_up_with_indices_and_sorted_keys(self):
        self.bake({"art/a.py": sheet(f'sheet.add("ear", {SQUARE})'), "rigs/pup.py": rig(
            'rig.part("ear", sprite="ear", at=(3, -4), rotate=10)',
            'flick = rig.animation("flick", 1).move("ear", (1, 5, 6), (0, 0, 0, "OutBack"))',
            'flick.fade("ear", (0, 0.5)).switch("ear", (0.5, None))')})
        pup = self.baked("rigs/pup.json")
        self.assertEqual(pup["bones"][1], {"name": "ear", "parent": 0, "pose": [3, 4, -10, 1, 1]})
        flick = pup["animations"]["flick"]
        self.assertEqual(flick["tracks"][1:], [
            {"target": 1, "property": "y", "keys": [[0, 0, "OutBack"], [1, -6, "InOutSine"]]},
            {"target": 0, "property": "alpha", "keys": [[0, 0.5, "Linear"]]}])
        self.assertEqual(flick["switches"], [{"slot": 0, "keys": [[0.5, None]]}])

    def test_only_what_changed_is_redone(self):
        self.bake({"art/sizes.py": "SIZE = 5",
                   "art/a.py": sheet("from art.sizes import SIZE", 'sheet.add("a", dot(0, 0, SIZE))',
                                     f'sheet.add("same", {SQUARE}, group="same")'),
                   "art/b.py": sheet(f'sheet.add("b", {SQUARE})'),
                   "text/en.yaml": "hello: Hello"})
        self.root = Path(shutil.copytree(self.root, self.scratch / "copy", copy_function=shutil.copyfile))
        self.assertEqual(self.bake(), set())

        def pictures():
            return {file: file.stat().st_mtime_ns for file in self.root.rglob("*.png")}

        before = pictures()
        self.assertEqual(self.bake({"art/sizes.py": "SIZE = 9"}), {"art/a.py"})
        self.assertEqual(len(pictures().items() - before.items()), 2, "one tile and its page")
        self.assertEqual(len(pictures()), len(before))
        self.assertGreater(self.baked()["sprites"]["a"]["bounds"][2], 9)
        self.assertEqual(self.bake({"text/en.yaml": "hello: Woof"}), {"text/en.yaml"})

        page = self.root / "out/atlases/b-0.png"
        page.unlink()
        self.assertEqual(self.bake(), {"art/b.py"})
        self.assertTrue(page.exists())
        self.bake({"art/b.py": None})
        self.assertFalse(page.exists())
        self.assertNotIn("b", self.baked()["sprites"])

    def test_an_error_is_one_line_with_the_file_and_the_name_until_it_is_mended(self):
        self.bake({"art/a.py": sheet(f'sheet.add("taken", {SQUARE})')})
        cases = [
            ("art/bad.py", sheet(f'sheet.add("taken", {SQUARE})'), '"taken".*art/a.py'),
            ("art/bad.py", sheet(f'for _ in "ab": sheet.add("twice", {SQUARE})'), ':3.*"twice"'),
            ("art/bad.py", sheet('sheet.add("blank", NOTHING)'), '"blank": nothing is drawn'),
            ("art/bad.py", sheet('sheet.add("wide", rectangle(0, 0, 1400, 2))'), '"wide".*density'),
            ("art/bad.py", sheet(f'sheet.add("dent", {SQUARE}, outline=[[(0, 0), (9, 0), (1, 1), (0, 9)]])'), '"dent"'),
            ("art/bad.py", sheet("sheet.add(,)"), ":3.*SyntaxError"),
            ("rigs/bad.py", rig('rig.part("ear", sprite="lost")'), 'sprite "lost"'),
            ("rigs/bad.py", rig('rig.bone("ear", "lost")'), ':4.*bone "lost"'),
            ("rigs/bad.py", rig('rig.animation("wag", 1).hop("lost", 5)'), 'bone "lost"'),
            ("rigs/bad.py", rig('rig.skin().put("lost", "taken")'), 'slot "lost"'),
            ("rigs/bad.py", rig('rig.skin("hat", includes="lost")'), 'skin "lost"'),
            ("rigs/bad.py", rig('rig.skin("a", "b")', 'rig.skin("b", "a")'), "includes itself"),
            ("rigs/bad.py", rig('rig.animation("wag", 1).rotate("root", (0, 1, "Wobbly"))'), '"Wobbly"'),
        ]
        for file, text, expected in cases:
            with self.subTest(expected):
                for _ in range(2):
                    with self.assertRaisesRegex(BakeError, rf"\Aassets/{file}.*{expected}.*\Z"):
                        self.bake({file: text})
                self.bake({file: None})


if __name__ == "__main__":
    unittest.main()
