"""Rig scripts to rigs/<name>.json."""
from .jobs import BakeError, Job, write_json
from .scripts import find_scripts, load_script


def jobs(folders):
    return [Job(script, bake_rigs, (script,)) for script in find_scripts(folders, "rigs", "rigs")]


def bake_rigs(context, script):
    """Gives each rig's name with the sprites it uses."""
    made = []
    for rig in load_script(script).rigs():
        baked = rig.baked()
        write_json(context.output(f"rigs/{rig.name}.json"), baked)
        used = {piece["sprite"] for skin in baked["skins"].values() for piece in skin["pieces"]}
        made.append([rig.name, sorted(used)])
    return made


def check(rigs_by_script, sprites):
    """Refuses a rig that is made twice, or that uses a sprite nobody draws."""
    makers = {}
    for script, rigs in rigs_by_script.items():
        for name, used in rigs:
            if name in makers:
                raise BakeError(f'assets/{script}: the rig "{name}" is already made by assets/{makers[name]}')
            makers[name] = script
            for sprite in used:
                if sprite not in sprites:
                    raise BakeError(f'assets/{script}: the rig "{name}" uses the missing sprite "{sprite}"')
