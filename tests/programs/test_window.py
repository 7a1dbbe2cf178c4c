"""The real game in a real window, on a display of its own, under a real pointer."""

import json
import re
import signal
import subprocess
import time

from programs import BOT, GAME, PATIENCE, ProgramTest

# The bot goes the same way first, to find where the buttons are.
REHEARSAL = """
until StoryNext\nwait 1\nlist\ntap StorySkip
until StartLive\nwait 1\nlist\ntap StartLive
until Making\nwait 1\nlist\ntap Making
until Next\nwait 1\nlist
"""
# Wider than the picture and half as high, so that a press lands only if it is both moved and scaled.
WINDOW = (800, 640)
PICTURE_LEFT = 220
PICTURE_SCALE = 0.5


class WindowTest(ProgramTest):
    """One whole run: launch, resize, the story, the waiting room, the stage, quit."""

    def start_display(self):
        """Starts an X server whose picture is kept in a file, and returns that file."""
        command = ("Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24", "-fbdir", self.folder, "-nolisten", "tcp")
        server = self.start_program(*command, stdout=subprocess.PIPE)
        self.environment["DISPLAY"] = ":" + server.stdout.readline().strip()
        return self.folder / "Xvfb_screen0"

    def xdotool(self, *arguments):
        """Runs xdotool and returns what it prints."""
        return self.run_program("xdotool", *map(str, arguments)).stdout.strip()

    def wait_for(self, what, game, look):
        """Returns the first true result of `look`."""
        deadline = time.monotonic() + PATIENCE
        while not (result := look()):
            self.assertIsNone(game.poll(), f"the game ended before {what}")
            self.assertLess(time.monotonic(), deadline, f"waited in vain for {what}")
            time.sleep(0.2)
        return result

    def find_buttons(self):
        """Returns each button's place in the resized window, by name."""
        listing = self.run_program(BOT, script=REHEARSAL).stdout
        return {
            name: (PICTURE_LEFT + round(int(x) * PICTURE_SCALE), round(int(y) * PICTURE_SCALE))
            for name, x, y in re.findall(r"^press (.+) at (\d+),(\d+)$", listing, re.MULTILINE)
        }

    def open_window(self, game, picture):
        """Waits for the window and its first picture, and resizes it."""
        window = self.wait_for("its window", game, lambda: self.xdotool("search", "--onlyvisible", "--name", "Pupcast"))
        width, height = map(int, re.search(r"(\d+)x(\d+)", self.xdotool("getwindowgeometry", window)).groups())
        self.assertLess(height, 768)
        self.assertAlmostEqual(width / height, 720 / 1280, places=2)
        self.wait_for("a picture", game, lambda: len(set(memoryview(picture.read_bytes()).cast("I"))) > 1000)
        self.xdotool("windowmove", window, 0, 0, "windowsize", "--sync", window, *WINDOW)
        return window

    def test_a_new_player_clicks_into_the_first_stream_and_closing_leaves_the_save(self):
        places = self.find_buttons()
        picture = self.start_display()
        log = self.folder / "log"
        game = self.start_program(GAME, "--verbose", stderr=self.enterContext(log.open("w")))
        window = self.open_window(game, picture)

        def click_until_fired(wanted, *on_the_way):
            """Goes by the game's log and never by the clock, so that a slow machine only takes longer."""

            def click():
                for name in (*on_the_way, wanted):
                    self.xdotool("mousemove", "--window", window, *places[name], "click", 1, "sleep", 0.1)
                return f"button {wanted} fired" in log.read_text()

            self.wait_for(f"{wanted} to act", game, click)

        click_until_fired("StoryNext")
        click_until_fired("StartLive", "StoryNext")
        click_until_fired("Making")
        click_until_fired("Next")

        save = self.folder / "pupcast" / "prefs" / "savegamedata"
        # A change of focus may have written one already.
        save.unlink(missing_ok=True)
        game.send_signal(signal.SIGTERM)
        self.assertEqual(game.wait(PATIENCE), 0, log.read_text())
        self.assertEqual(json.loads(save.read_text())["session"], 1)
        again = self.run_program(BOT, "--data-dir", self.folder / "pupcast", script="until StartLive\n")
        self.assertEqual(again.returncode, 0, again.stderr)
