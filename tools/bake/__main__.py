"""The command that the build runs."""
import argparse
import sys
from pathlib import Path

from .driver import bake
from .jobs import BakeError, Folders


def main():
    parser = argparse.ArgumentParser(prog="bake", description="Bakes the assets that have changed.")
    for name in Folders._fields:
        parser.add_argument(f"--{name}", required=True, type=lambda text: Path(text).resolve())
    try:
        redone = bake(Folders(**vars(parser.parse_args())))
    except BakeError as error:
        sys.exit(str(error))
    if redone:
        print(f"Baked {', '.join(sorted(redone)) if len(redone) < 5 else f'{len(redone)} sources'}")


main()
