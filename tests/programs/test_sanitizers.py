"""Every program of the sanitizer build carries its hooks, whatever it links."""

import os
import re

from programs import BUILD, GAME, ProgramTest

# The build tool that bakes the assets, which is built without the sanitizers.
RASTERISER = "rasteriser"
INTERCEPTION = re.compile(r"\tintercept_tls_get_addr\n\t\t- .*\(Current Value: (\w+)\)")


class SanitizerTest(ProgramTest):
    """The sanitizers' own help gives the options that a program starts with."""

    def test_each_program_leaves_dynamic_thread_storage_alone(self):
        programs = sorted(path for path in BUILD.iterdir() if path.is_file() and os.access(path, os.X_OK))
        self.assertIn(GAME, programs)
        self.environment["ASAN_OPTIONS"] = "help=1"
        for program in (path for path in programs if path.name != RASTERISER):
            with self.subTest(program.name):
                result = self.run_program(program, "--help")
                self.assertEqual(result.returncode, 0, result.stderr)
                value = INTERCEPTION.search(result.stderr)
                self.assertEqual(value and value.group(1), "false")
