"""Drawing scripts to atlas pages and sprites.json.

A sheet's work folder keeps each rendered drawing as a tile named after its content, so that a changed sheet renders
only the drawings that changed and writes only the pages they are on.
"""
from .jobs import TOOLS, BakeError, Job, digest, read_json, write_json
from .outlines import collider
from .rasterising import SOURCES, rasterise
from .scripts import find_scripts, load_script, module_name
from .sheet import Sheet

INDEX = "sprites.json"
LARGEST_TILE = 2040

_TILE_MAKERS = (*SOURCES, TOOLS / "rasterising.py", TOOLS / "outlines.py")


def jobs(folders):
    inputs = (*_TILE_MAKERS, TOOLS / "sheet.py")
    return [Job(script, bake_sheet, (script,), inputs) for script in find_scripts(folders, "art", "sprites")]


def _measurements(answer):
    left, top, right, bottom = map(float, answer[:4])
    width, height, opaque, *spans = map(int, answer[4:])
    across = (right - left) / width
    down = (bottom - top) / height
    solid = [(left + x * across, -top - y * down)
             for row, first, end in zip(spans[::3], spans[1::3], spans[2::3])
             for x in (first, end) for y in (row, row + 1)]
    return {"bounds": [round(edge, 3) for edge in (left, -bottom, right, -top)], "size": [width, height],
            "opaque": bool(opaque), "hull": collider(solid)}


def _render_tiles(context, sprites, tile_of, known):
    """The measurements of every tile, rendering those not yet known."""
    folder = context.work_folder()
    tiles = {tile: known[tile] for tile in tile_of.values() if tile in known and (folder / f"{tile}.png").exists()}
    missing = {tile: name for name, tile in tile_of.items() if tile not in tiles}
    for tile, name in missing.items():
        (folder / f"{tile}.svg").write_text(sprites[name].svg, encoding="utf-8")
    requests = [(tile, sprites[name].density, *sprites[name].frame) for tile, name in missing.items()]
    for (tile, name), answer in zip(missing.items(), rasterise(context.folders, folder, ["render"], requests)):
        if answer[0] == "error":
            raise ValueError(f'the sprite "{name}": {" ".join(answer[1:])}')
        tiles[tile] = _measurements(answer)
        if max(tiles[tile]["size"]) > LARGEST_TILE:
            raise ValueError(f'the sprite "{name}" is over {LARGEST_TILE} texels across: lower its density')
    return tiles


def _pack(context, stem, group_tiles, tiles):
    """The pages of one group, each with its tiles' positions."""
    pages = {}
    sizes = [tiles[tile]["size"] for tile in group_tiles]
    for tile, answer in zip(group_tiles, rasterise(context.folders, context.work_folder(), ["pack"], sizes)):
        number, width, height, x, y = map(int, answer)
        page = pages.setdefault(number, {"file": f"atlases/{stem}-{number}.png", "size": [width, height], "tiles": {}})
        page["tiles"][tile] = [x, y]
    return list(pages.values())


def _entry(name, sprite, tile, position):
    entry = {"texels": position + tile["size"], "bounds": tile["bounds"]}
    if sprite.border:
        entry["border"] = sprite.border
    if sprite.outline is True and not tile["hull"]:
        raise ValueError(f'the sprite "{name}" has no solid ink to take an outline from')
    if sprite.outline:
        entry["outline"] = [tile["hull"]] if sprite.outline is True else sprite.outline
    if tile["opaque"]:
        entry["opaque"] = True
    return entry


def _write_pages(context, pages, written_before):
    for page in pages:
        file = context.output(page["file"])
        if page not in written_before or not file.exists():
            requests = [(tile, *position) for tile, position in page["tiles"].items()]
            rasterise(context.folders, context.work_folder(), ["compose", file, *page["size"]], requests)


def bake_sheet(context, script):
    sheet = Sheet()
    load_script(script).sprites(sheet)
    version = digest(b"".join(file.read_bytes() for file in _TILE_MAKERS))
    tile_of = {name: digest(f"{version} {sprite.frame} {sprite.density} {sprite.svg}".encode())
               for name, sprite in sheet.sprites.items()}
    record_file = context.work_folder() / "record.json"
    record = read_json(record_file)
    tiles = _render_tiles(context, sheet.sprites, tile_of, record.get("tiles", {}))

    pages = []
    entries = {}
    for group in sorted({sprite.group for sprite in sheet.sprites.values()}):
        members = {name: tile for name, tile in tile_of.items() if sheet.sprites[name].group == group}
        stem = module_name(script).removeprefix("art.") + (f"-{group.replace('/', '.')}" if group else "")
        for page in _pack(context, stem, list(dict.fromkeys(members.values())), tiles):
            for name, tile in members.items():
                if position := page["tiles"].get(tile):
                    entries[name] = {"page": len(pages), **_entry(name, sheet.sprites[name], tiles[tile], position)}
            pages.append(page)

    # Until the pages are whole again, the record must not vouch for them.
    write_json(record_file, {"tiles": tiles})
    _write_pages(context, pages, record.get("pages", []))
    write_json(record_file, {"tiles": tiles, "pages": pages})
    for file in list(context.work_folder().iterdir()):
        if file != record_file and (file.stem not in tiles or file.suffix == ".svg"):
            file.unlink()
    return {"pages": [{"file": page["file"], "size": page["size"]} for page in pages],
            "sprites": {name: entries[name] for name in sheet.sprites}, "tiles": tile_of}


def write_index(folders, sheets):
    """Joins the sheets' results into the one list the game reads, and gives the sprites by name."""
    pages = []
    sprites = {}
    for script, sheet in sheets.items():
        for name, entry in sheet["sprites"].items():
            if name in sprites:
                first = next(other for other in sheets if name in sheets[other]["sprites"])
                raise BakeError(f'assets/{script}: the sprite "{name}" is already drawn by assets/{first}')
            sprites[name] = {**entry, "page": entry["page"] + len(pages)}
        pages += sheet["pages"]
    write_json(folders.output / INDEX, {"pages": pages, "sprites": sprites})
    return sprites
