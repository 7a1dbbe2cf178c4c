"""Bakes the clips of sound/clips.yaml: a job for each tune and for each file of effect recipes."""
import ast
import importlib
import re
import shutil

from .jobs import BakeError, Job

CLIP_LISTS = "sound/clips.yaml"


def read_lists(assets):
    """The clip lists, as {list: {index: name}}."""
    lists = {}
    clips = None
    for number, line in enumerate((assets / CLIP_LISTS).read_text().splitlines(), 1):
        line = line.partition("#")[0].rstrip()
        entry = re.fullmatch(r" +(\d+): +(\w+)", line)
        if line in ("music:", "button:", "other:"):
            clips = lists.setdefault(line[:-1], {})
        elif entry and clips is not None and int(entry[1]) not in clips:
            clips[int(entry[1])] = entry[2]
        elif line:
            raise BakeError(f"assets/{CLIP_LISTS}:{number}: expected a list, or a free index and a clip's name")
    return lists


def jobs(folders):
    lists = read_lists(folders.assets)
    tunes = sorted(folders.assets.glob("sound/tunes/*.abc"))
    recipes = {script.stem: _recipe_names(script) for script in sorted(folders.assets.glob("sound/effects/*.py"))}
    _match([*lists.pop("music", {}).values()], [tune.stem for tune in tunes], "tune")
    _match([name for clips in lists.values() for name in clips.values()], sum(recipes.values(), []), "recipe")
    return [
        Job("sound/clips", _copy_lists, inputs=[folders.assets / CLIP_LISTS]),
        *(Job(f"sound/tunes/{tune.name}", _bake_tune, (tune.stem,), [tune]) for tune in tunes),
        *(Job(f"sound/effects/{subject}", _bake_effects, (subject, names)) for subject, names in recipes.items()),
    ]


def _recipe_names(script):
    """Read without running the script, which only its own job may import."""
    try:
        statements = ast.parse(script.read_text()).body
    except SyntaxError as error:
        raise BakeError(f"assets/sound/effects/{script.name}:{error.lineno}: {error.msg}") from error
    return [each.name for each in statements if isinstance(each, ast.FunctionDef) and not each.name.startswith("_")]


def _match(listed, made, source):
    for name in listed + made:
        if listed.count(name) != 1 or made.count(name) != 1:
            raise BakeError(f"assets/{CLIP_LISTS}: '{name}' needs one entry and one {source}, "
                            f"and has {listed.count(name)} and {made.count(name)}")


def _kit(module):
    # Imported inside a job, so that the job is redone when the kit changes.
    return importlib.import_module(f"sound.kit.{module}")


def _copy_lists(context):
    shutil.copyfile(context.folders.assets / CLIP_LISTS, context.output(CLIP_LISTS))


def _bake_tune(context, name):
    abc = (context.folders.assets / f"sound/tunes/{name}.abc").read_text()
    _kit("mastering").write_tune(_kit("score").loop(abc), context.output(f"sound/{name}.ogg"))


def _bake_effects(context, subject, names):
    recipes = importlib.import_module(f"sound.effects.{subject}")
    for name in names:
        _kit("synth").chance.seed(name)
        _kit("mastering").write_effect(getattr(recipes, name)(), context.output(f"sound/{name}.wav"))
