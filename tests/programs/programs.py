"""What the tests of the built programs share. CTest names the build folder in PUPCAST_BUILD."""

import os
import subprocess
import tempfile
import unittest
from pathlib import Path

BUILD = Path(os.environ["PUPCAST_BUILD"])
GAME = BUILD / "pupcast"
BOT = BUILD / "pupcast-bot"
PATIENCE = 120


class ProgramTest(unittest.TestCase):
    """Runs the programs with a home folder of their own, no display and no sound device."""

    def setUp(self):
        scratch = tempfile.TemporaryDirectory()
        self.addCleanup(scratch.cleanup)
        self.folder = Path(scratch.name)
        unwanted = ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")
        self.environment = {name: value for name, value in os.environ.items() if name not in unwanted}
        self.environment.update(XDG_DATA_HOME=scratch.name, XDG_RUNTIME_DIR=scratch.name, SDL_AUDIODRIVER="absent")

    def run_program(self, *command, script=""):
        """Runs a program to its end."""
        return subprocess.run(
            command, input=script, env=self.environment, capture_output=True, text=True, timeout=PATIENCE, check=False
        )

    def start_program(self, *command, **options):
        """Starts a program that will not outlive the test."""
        process = self.enterContext(subprocess.Popen(command, env=self.environment, text=True, **options))
        self.addCleanup(process.terminate)
        return process
