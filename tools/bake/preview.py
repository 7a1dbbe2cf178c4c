"""Pictures of baked sprites and rigs, for the artist, without the game."""
import argparse
import fnmatch
import shutil
import subprocess
import sys
from html import escape
from pathlib import Path
from typing import NamedTuple

from . import art, rigging
from .driver import exclusive_runner
from .jobs import TOOLS, BakeError, Folders, read_json, work_folder
from .posing import posed
from .rasterising import rasterise

_GAP = 14
_LABEL_HEIGHT = 20
_LETTER_WIDTH = 7.6
_AT_REST = {"duration": 0, "tracks": [], "switches": []}


class Cell(NamedTuple):
    """A labelled picture around its origin; `box` is left, top, right and bottom."""
    label: str
    svg: str
    box: tuple
    starts_row: bool = False


def _images(folders, sheets):
    """Every sprite as a cell that shows its tile."""
    images = {}
    for script, sheet in sheets.items():
        folder = work_folder(folders, script).relative_to(folders.work)
        for name, entry in sheet["sprites"].items():
            left, bottom, right, top = entry["bounds"]
            image = (f'<image href="{folder}/{sheet["tiles"][name]}.png" x="{left}" y="{-top}" width="{right - left}"'
                     f' height="{top - bottom}" preserveAspectRatio="none"/>')
            images[name] = Cell(name, image, (left, -top, right, -bottom))
    return images


def _guides(entry):
    """The pivot and the collider."""
    polygons = (" ".join(f"{x},{-y}" for x, y in corners) for corners in entry.get("outline", []))
    return ('<g fill="none" stroke="#06F"><path d="M-6,0 H6 M0,-6 V6"/>'
            + "".join(f'<polygon points="{points}"/>' for points in polygons) + "</g>")


def _sheet_cells(runner, options):
    wanted = {file.resolve() for file in options.scripts}
    jobs = [job for job in art.jobs(runner.folders) if runner.folders.assets / job.name in wanted]
    if len(jobs) < len(wanted):
        raise BakeError("name scripts under assets/art/ that define sprites(sheet)")
    sheets = runner.run(jobs)
    entries = {name: entry for sheet in sheets.values() for name, entry in sheet["sprites"].items()}
    return [cell._replace(svg=cell.svg + (_guides(entries[name]) if options.guides else ""))
            for name, cell in _images(runner.folders, sheets).items()
            if any(fnmatch.fnmatch(name, pattern) for pattern in options.only or ["*"])]


def _look_up(table, kind, name):
    if name not in table:
        raise BakeError(f'there is no {kind} "{name}"')
    return table[name]


def _frame(pieces, images):
    """The SVG of a posed rig, and the corners of its pieces."""
    svg = ""
    corners = []
    for sprite, (axis_x, axis_y, origin), (red, green, blue, alpha) in pieces:
        _, image, (left, top, right, bottom), _ = _look_up(images, "sprite", sprite)
        if abs((axis_x.conjugate() * axis_y).imag) < 1e-4 or alpha <= 0:
            continue
        corners += [(origin + axis_x * x - axis_y * y).conjugate() for x in (left, right) for y in (top, bottom)]
        if (red, green, blue) != (1, 1, 1):
            tint = f"tint{red}-{green}-{blue}"
            image = (f'<filter id="{tint}" color-interpolation-filters="sRGB"><feColorMatrix values="{red} 0 0 0 0'
                     f' 0 {green} 0 0 0 0 0 {blue} 0 0 0 0 0 1 0"/></filter><g filter="url(#{tint})">{image}</g>')
        matrix = f"{axis_x.real} {-axis_x.imag} {-axis_y.real} {axis_y.imag} {origin.real} {-origin.imag}"
        svg += f'<g transform="matrix({matrix})" opacity="{alpha}">{image}</g>'
    return svg, corners


def _rig_cells(runner, options):
    art_jobs = art.jobs(runner.folders)
    results = runner.run(art_jobs + rigging.jobs(runner.folders))
    images = _images(runner.folders, {job.name: results.pop(job.name) for job in art_jobs if job.name in results})
    _look_up({name: script for script, rigs in results.items() for name, _ in rigs}, "rig", options.name)
    rig = read_json(runner.folders.output / "rigs" / f"{options.name}.json")
    cells = []
    corners = [0j]
    for combination in options.skin or ["default"]:
        skins = combination.split("+")
        for skin in skins:
            _look_up(rig["skins"], "skin", skin)
        for name in options.animations or [""]:
            animation = _look_up(rig["animations"], "animation", name) if name else _AT_REST
            count = options.frames if name else 1
            times = options.times or [animation["duration"] * index / count for index in range(count)]
            for index, time in enumerate(times):
                svg, reach = _frame(posed(rig, skins, animation, time), images)
                corners += reach
                label = f"{time:.2f}" if index else f"{combination} {name} {time:.2f}"
                cells.append(Cell(label, svg, (), starts_row=index == 0 and len(times) > 1))
    across = [corner.real for corner in corners]
    down = [corner.imag for corner in corners]
    return [cell._replace(box=(min(across), min(down), max(across), max(down))) for cell in cells]


def _lay_out(cells, zoom, row_width):
    """The cells in rows, as SVG, with its width and height."""
    svg = ""
    x = y = width = height = _GAP
    for cell in cells:
        left, top, right, bottom = (edge * zoom for edge in cell.box)
        cell_width = max(right - left, len(cell.label) * _LETTER_WIDTH)
        if x > _GAP and (cell.starts_row or x + cell_width > row_width):
            x = _GAP
            y = height
        svg += (f'<text x="{x}" y="{y + 12}" font-family="sans-serif" font-size="13">{escape(cell.label)}</text>'
                f'<g transform="translate({x - left} {y + _LABEL_HEIGHT - top}) scale({zoom})">{cell.svg}</g>')
        x += cell_width + _GAP
        width = max(width, x)
        height = max(height, y + _LABEL_HEIGHT + bottom - top + _GAP)
    return svg, round(width), round(height)


def _write(folders, cells, options):
    svg, width, height = _lay_out(cells, options.zoom, options.width)
    background = f'<rect width="{width}" height="{height}" fill="{options.background}"/>'
    (folders.work / "preview.svg").write_text(background + svg, encoding="utf-8")
    request = ("preview", 1, 0, 0, width, height)
    [answer] = rasterise(folders, folders.work, ["render"], [request])
    if answer[0] == "error":
        raise BakeError(" ".join(answer[1:]))
    options.output.parent.mkdir(parents=True, exist_ok=True)
    shutil.move(folders.work / "preview.png", options.output)
    print(f"{options.output}: {len(cells)} pictures, {width} x {height}")


def _parse_options():
    common = argparse.ArgumentParser(add_help=False)
    common.add_argument("-o", "--output", type=Path, required=True, help="the PNG to write")
    common.add_argument("--zoom", type=float, default=1)
    common.add_argument("--width", type=int, default=1900, help="where rows wrap")
    common.add_argument("--background", default="#FFE6D8")
    parser = argparse.ArgumentParser(prog="preview", description=__doc__)
    commands = parser.add_subparsers(required=True)
    sheet = commands.add_parser("sheet", parents=[common], help="the sprites of drawing scripts, labelled")
    sheet.add_argument("scripts", nargs="+", type=Path)
    sheet.add_argument("--only", action="append", metavar="PATTERN", help="such as 'bun/*'; may be repeated")
    sheet.add_argument("--guides", action="store_true", help="mark pivots and colliders")
    sheet.set_defaults(cells=_sheet_cells)
    rig = commands.add_parser("rig", parents=[common], help="a filmstrip for each skin and animation")
    rig.add_argument("name")
    rig.add_argument("animations", nargs="*", help="none shows the rig at rest")
    rig.add_argument("--skin", action="append", help="skins joined by +; may be repeated")
    rig.add_argument("--frames", type=int, default=6)
    rig.add_argument("--times", type=lambda text: [float(time) for time in text.split(",")], help="such as 0,0.4")
    rig.set_defaults(cells=_rig_cells)
    return parser.parse_args()


def _built_folders():
    project = TOOLS.parent.parent
    build = project / "build"
    if not (build / "build.ninja").exists():
        subprocess.run(["cmake", "--preset", "release"], cwd=project, stdout=subprocess.DEVNULL, check=True)
    ninja = subprocess.run(["ninja", "-C", build, "rasteriser"], capture_output=True, text=True)
    if ninja.returncode != 0:
        sys.exit(ninja.stdout + ninja.stderr)
    return Folders(project / "assets", build / "assets", build / "bake", build / "rasteriser")


def main():
    options = _parse_options()
    with exclusive_runner(_built_folders()) as runner:
        try:
            if cells := options.cells(runner, options):
                _write(runner.folders, cells, options)
            elif not runner.errors:
                raise BakeError("there is no such sprite")
        except BakeError as error:
            runner.errors.append(str(error))
        if runner.errors:
            sys.exit("\n".join(dict.fromkeys(runner.errors)))
