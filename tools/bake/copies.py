"""What the game reads as it is: the tables, the texts, the settings and the font."""
import shutil
from pathlib import Path

from .jobs import BakeError, Job

_COPIED = ("content/**/*", "text/**/*", "settings.yaml")
_FROM_THE_SYSTEM = {"font.otf": Path("/usr/share/fonts/opentype/mplus/Mplus2-ExtraBold.otf"),
                    "font-licence.txt": Path("/usr/share/doc/fonts-mplus/copyright")}


def jobs(folders):
    files = {str(file.relative_to(folders.assets)): file
             for pattern in _COPIED for file in sorted(folders.assets.glob(pattern)) if file.is_file()}
    return [Job(name, copy, (file, name), (file,)) for name, file in (files | _FROM_THE_SYSTEM).items()]


def copy(context, file, name):
    if not file.exists():
        raise BakeError(f"{file}: missing; install the packages of packages.txt")
    shutil.copyfile(file, context.output(name))
