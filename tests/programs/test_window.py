"""The real game in a real window, on a display of its own, under a real pointer."""

import re
import signal
import subprocess
import time

from programs import BOT, GAME, PATIENCE, ProgramTest

# Brings a new save to its first button.
TO_FIRST_BUTTON = "wait 10\nlist\n"
# Wider than the picture and half as high, so that a press lands only if it is both moved and scaled.
WINDOW = (800, 640)
PICTURE_LEFT = 220
PICTURE_SCALE = 0.5


class WindowTest(ProgramTest):
    """One whole run: launch, resize, press, quit."""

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

    def test_a_click_reaches_a_button_and_a_signal_ends_the_game_cleanly(self):
        listing = self.run_program(BOT, script=TO_FIRST_BUTTON).stdout
        name, x, y = re.search(r"^press (.+) at (\d+),(\d+)$", listing, re.MULTILINE).groups()

        picture = self.start_display()
        log = self.folder / "log"
        game = self.start_program(GAME, "--verbose", stderr=self.enterContext(log.open("w")))
        window = self.wait_for("its window", game, lambda: self.xdotool("search", "--onlyvisible", "--name", "Pupcast"))
        width, height = map(int, re.search(r"(\d+)x(\d+)", self.xdotool("getwindowgeometry", window)).groups())
        self.assertLess(height, 768)
        self.assertAlmostEqual(width / height, 720 / 1280, places=2)
        self.wait_for("a picture", game, lambda: len(set(memoryview(picture.read_bytes()).cast("I"))) > 1000)

        self.xdotool("windowmove", window, 0, 0, "windowsize", "--sync", window, *WINDOW)
        spot = (PICTURE_LEFT + round(int(x) * PICTURE_SCALE), round(int(y) * PICTURE_SCALE))

        def click_acts():
            self.xdotool("mousemove", "--window", window, *spot, "click", 1, "sleep", 0.3)
            return f"button {name} fired" in log.read_text()

        self.wait_for(f"{name} to act", game, click_acts)
        game.send_signal(signal.SIGTERM)
        self.assertEqual(game.wait(PATIENCE), 0, log.read_text())
