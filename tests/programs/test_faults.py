"""Bad input and a broken installation each give one clear line and a failing status."""

import shutil
import subprocess

from programs import BOT, BUILD, GAME, ProgramTest


class FaultTest(ProgramTest):
    """The faults that stop a launch."""

    def assert_refused(self, result, status, words):
        """The program ended with that status, having said those words in a single line."""
        self.assertEqual(result.returncode, status, result.stderr)
        self.assertEqual(len(result.stderr.splitlines()), 1, result.stderr)
        self.assertIn(words, result.stderr)

    def test_bad_usage(self):
        shared = [("--colour",), ("--size", "720"), ("--size", "0x0"), ("--size", "99999x10"), ("--size",)]
        cases = [(program, arguments, arguments[0]) for program in (GAME, BOT) for arguments in shared]
        cases += [
            (GAME, ("--set", "colour=red"), "colour"),
            (BOT, ("--set", "xmas=2"), "xmas"),
            (BOT, ("--seed", "-1"), "--seed"),
            (BOT, ("--now", "2026-02-30 10:00:00"), "--now"),
        ]
        for program, arguments, words in cases:
            with self.subTest(program=program.name, arguments=arguments):
                result = self.run_program(program, *arguments)
                self.assert_refused(result, 2, words)
                self.assertTrue(result.stderr.startswith(program.name + ": "), result.stderr)

    def test_help_and_version_need_no_display(self):
        for program in (GAME, BOT):
            for option in ("--help", "--version"):
                result = self.run_program(program, option)
                self.assertEqual(result.returncode, 0)
                self.assertIn(program.name, result.stdout)

    def test_the_game_does_not_run_unseen(self):
        # As over a remote shell, where the display libraries also miss their runtime folder and say so.
        del self.environment["XDG_RUNTIME_DIR"]
        self.assert_refused(self.run_program(GAME), 1, "no display")

    def test_a_second_copy_is_turned_away(self):
        first = self.start_program(BOT, "--data-dir", self.folder, stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        print("stats", file=first.stdin, flush=True)
        self.assertIn("frames", first.stdout.readline())
        self.assert_refused(self.run_program(BOT, "--data-dir", self.folder), 1, "already running")

    def test_a_data_folder_that_cannot_be_made(self):
        self.assert_refused(self.run_program(BOT, "--data-dir", "/dev/null/saves"), 1, "/dev/null/saves")

    def test_missing_and_malformed_assets(self):
        bot = shutil.copy(BOT, self.folder)
        assets = shutil.copytree(BUILD / "assets", self.folder / "assets")
        for name in ("settings.yaml", "sprites.json", "font.otf"):
            with self.subTest(name):
                (assets / name).write_text("{[ nonsense")
                self.assert_refused(self.run_program(bot), 1, name)
                (assets / name).unlink()
                self.assert_refused(self.run_program(bot), 1, name)
            shutil.copy(BUILD / "assets" / name, assets)

    def test_a_script_line_that_cannot_be_done(self):
        result = self.run_program(BOT, script="wait 0.1\ntap NoSuchButton\nstats\n")
        self.assertEqual(result.returncode, 1)
        self.assertRegex(result.stderr, r"line 2: tap NoSuchButton.*\nscene ")
        self.assertEqual(result.stdout, "")
