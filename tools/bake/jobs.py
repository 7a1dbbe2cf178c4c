"""Runs the bake's jobs in parallel, and only those whose inputs differ from last time.

Stamps hold relative paths and content hashes only, so a baked folder stays valid when it is copied or moved.
"""
import hashlib
import json
import multiprocessing
import os
import shutil
import sys
import traceback
from pathlib import Path
from typing import Callable, NamedTuple

TOOLS = Path(__file__).resolve().parent


class BakeError(Exception):
    """A fault in the sources, told in one line that names the file."""


class Folders(NamedTuple):
    """Where the sources are, where the game's files go, and where the bake keeps its own."""
    assets: Path
    output: Path
    work: Path
    rasteriser: Path


class Job(NamedTuple):
    """`function(context, *arguments)` runs in a process of its own and may return anything JSON can hold.

    It runs again when its arguments, its function's module, one of the files `inputs` or a module it imported from
    assets/ has changed, or when one of its outputs is gone.
    """
    name: str
    function: Callable
    arguments: tuple = ()
    inputs: tuple = ()


class Context:
    """What a running job is given."""

    def __init__(self, folders, name):
        self.folders = folders
        self.outputs = []
        self._name = name

    def output(self, relative):
        """Claims a file of the output folder and gives its path. A file that no job claims is removed."""
        self.outputs.append(str(relative))
        path = self.folders.output / relative
        path.parent.mkdir(parents=True, exist_ok=True)
        return path

    def work_folder(self):
        """The job's own folder, kept between runs."""
        folder = work_folder(self.folders, self._name)
        folder.mkdir(parents=True, exist_ok=True)
        return folder


def work_folder(folders, job_name):
    return folders.work / "jobs" / job_name.replace("/", ".")


def digest(data):
    return hashlib.sha1(data).hexdigest()[:20]


def read_json(path):
    """What an earlier run left, or nothing."""
    try:
        return json.loads(path.read_bytes())
    except (FileNotFoundError, ValueError):
        return {}


def write_json(path, value):
    """Replaces the file in one step, and leaves it alone when it would not change."""
    text = json.dumps(value, separators=(",", ":"))
    if path.exists() and path.read_text() == text:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    draft = path.with_name(path.name + ".draft")
    draft.write_text(text)
    draft.replace(path)


def _describe(error, job, assets):
    """One line: the innermost place in a script that led to the error, and the error."""
    if isinstance(error, BakeError):
        return str(error)
    places = [(frame.filename, frame.lineno) for frame in traceback.extract_tb(error.__traceback__)]
    if isinstance(error, SyntaxError):
        places.append((error.filename, error.lineno))
    scripts = [f"{Path(file).relative_to(assets.parent)}:{line}" for file, line in places
               if Path(file).is_relative_to(assets) and Path(file).parent.name not in ("pen", "kit")]
    return f"{scripts[-1] if scripts else f'{assets.name}/{job.name}'}: {type(error).__name__}: {error}"


def _execute(task):
    job, folders = task
    context = Context(folders, job.name)
    sys.path.insert(0, str(folders.assets))
    try:
        result = job.function(context, *job.arguments)
    except Exception as error:
        return job, {"error": _describe(error, job, folders.assets)}
    files = (Path(getattr(module, "__file__", None) or "/") for module in list(sys.modules.values()))
    imports = sorted(str(file.relative_to(folders.assets)) for file in files if file.is_relative_to(folders.assets))
    return job, {"result": result, "outputs": context.outputs, "imports": imports}


class Runner:
    """Remembers what each job read, wrote and returned."""

    def __init__(self, folders):
        self.folders = folders
        self.redone = []
        self.errors = []
        self._stamps_file = folders.work / "stamps.json"
        self._stamps = read_json(self._stamps_file)
        self._hashes = {}

    def run(self, jobs):
        """Brings the jobs up to date and gives the results of those that succeeded, by name."""
        stale = [job for job in jobs if not self._is_fresh(job)]
        if stale:
            self._redo(stale)
        return {job.name: self._stamps[job.name]["result"] for job in jobs if job.name in self._stamps}

    def remove_leftovers(self, jobs, also_keep):
        """Removes the stamps, outputs and work folders of everything but these jobs, which have all succeeded."""
        if len(self._stamps) != len(jobs):
            self._stamps = {job.name: self._stamps[job.name] for job in jobs}
            write_json(self._stamps_file, self._stamps)
        claimed = {output for stamp in self._stamps.values() for output in stamp["outputs"]} | set(also_keep)
        for file in list(self.folders.output.rglob("*")):
            if str(file.relative_to(self.folders.output)) not in claimed and file.is_file():
                file.unlink()
        in_use = {work_folder(self.folders, job.name) for job in jobs}
        for folder in set(self.folders.work.glob("jobs/*")) - in_use:
            shutil.rmtree(folder)

    def _redo(self, jobs):
        # A job that is interrupted may have overwritten outputs, so its old stamp must go first.
        for job in jobs:
            self._stamps.pop(job.name, None)
        write_json(self._stamps_file, self._stamps)
        # Hashed beforehand, so that a script saved while its job runs is seen as changed next time.
        for script in self.folders.assets.rglob("*.py"):
            self._hash(script)
        # A fresh process for each job shows exactly which modules that job imports.
        with multiprocessing.get_context("fork").Pool(min(len(jobs), os.cpu_count()), maxtasksperchild=1) as pool:
            for job, stamp in pool.imap_unordered(_execute, [(job, self.folders) for job in jobs]):
                if "error" in stamp:
                    self.errors.append(stamp["error"])
                else:
                    self._stamps[job.name] = {**stamp, "key": self._key(job, stamp["imports"])}
                    self.redone.append(job.name)
        write_json(self._stamps_file, self._stamps)

    def _is_fresh(self, job):
        stamp = self._stamps.get(job.name, {"imports": [], "key": None})
        return (stamp["key"] == self._key(job, stamp["imports"])
                and all((self.folders.output / output).exists() for output in stamp["outputs"]))

    def _key(self, job, imports):
        files = [sys.modules[job.function.__module__].__file__, *job.inputs]
        files += [f"{self.folders.assets}/{module}" for module in imports]
        arguments = repr(job.arguments).replace(str(self.folders.assets), "")
        return digest((arguments + "".join(self._hash(file) for file in files)).encode())

    def _hash(self, file):
        file = str(file)
        if file not in self._hashes:
            self._hashes[file] = digest(Path(file).read_bytes()) if os.path.isfile(file) else "missing"
        return self._hashes[file]
