"""Talks to the rasteriser, whose commands are described in rasteriser/commands.h."""
import subprocess

from .jobs import TOOLS

SOURCES = tuple(sorted((TOOLS / "rasteriser").iterdir()))


def rasterise(folders, tile_folder, command, requests):
    """Sends the requests, each a sequence of words, and gives the words of each answer."""
    lines = "".join(" ".join(map(str, request)) + "\n" for request in requests)
    process = subprocess.run([folders.rasteriser, *map(str, command)], cwd=tile_folder, input=lines, text=True,
                             capture_output=True)
    if process.returncode != 0:
        raise RuntimeError(f"the rasteriser failed ({process.returncode}): {' '.join(process.stderr.split())}")
    return [line.split() for line in process.stdout.splitlines()]
