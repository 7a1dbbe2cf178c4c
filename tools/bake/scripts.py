"""Finds and loads the scripts under assets/."""
import importlib


def find_scripts(folders, folder, function):
    """The scripts that define the function, as paths relative to assets/. The others are only libraries."""
    marker = f"\ndef {function}(".encode()
    return [str(file.relative_to(folders.assets)) for file in sorted((folders.assets / folder).rglob("*.py"))
            if marker in b"\n" + file.read_bytes()]


def module_name(script):
    return script.removesuffix(".py").removesuffix("/__init__").replace("/", ".")


def load_script(script):
    return importlib.import_module(module_name(script))
