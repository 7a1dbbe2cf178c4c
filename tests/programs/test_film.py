"""The bot's film keeps a picture for every moment that it was asked for."""

from programs import BOT, ProgramTest


class FilmTest(ProgramTest):
    def test_pictures_less_than_a_second_apart_are_all_kept(self):
        film = self.folder / "film"
        result = self.run_program(BOT, "--size", "90x160", "--film", film, "--film-every", "0.25", script="wait 1\n")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(sorted(path.name for path in film.iterdir()), [f"0000{n}.png" for n in range(5)])
