"""`cmake --install` gives a tree that runs from anywhere."""

import shutil

from programs import BOT, BUILD, ProgramTest


class InstallTest(ProgramTest):
    """The installed tree, moved after its installation."""

    def test_the_tree_is_whole_and_finds_its_assets(self):
        result = self.run_program("cmake", "--install", BUILD, "--prefix", self.folder / "first")
        self.assertEqual(result.returncode, 0, result.stderr)
        tree = (self.folder / "first").rename(self.folder / "moved")
        for file in ("applications/pupcast.desktop", "icons/hicolor/256x256/apps/pupcast.png",
                     "doc/pupcast/font-licence.txt"):
            self.assertTrue((tree / "share" / file).is_file(), file)

        # The game gets as far as asking for a display; the bot, put in its place, goes on to the menu.
        self.assertIn("no display", self.run_program(tree / "bin/pupcast").stderr)
        result = self.run_program(shutil.copy(BOT, tree / "bin"), script="wait 10\nlist\n")
        self.assertIn("scene Menu", result.stdout, result.stderr)
