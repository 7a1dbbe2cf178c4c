"""One whole bake."""
import fcntl
from contextlib import contextmanager

from . import art, copies, rigging, sound
from .jobs import BakeError, Runner

PARTS = (art, rigging, sound, copies)


@contextmanager
def exclusive_runner(folders):
    """Waits for any other bake of the same folders: two presets and the preview share them."""
    folders.work.mkdir(parents=True, exist_ok=True)
    with open(folders.work / "lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        yield Runner(folders)


def bake(folders, parts=PARTS):
    """Brings the output folder up to date, and gives the names of the jobs that had to be redone."""
    with exclusive_runner(folders) as runner:
        jobs = [job for part in parts for job in part.jobs(folders)]
        results = runner.run(jobs)
        if runner.errors:
            raise BakeError("\n".join(sorted(set(runner.errors))))

        def results_of(function):
            return {job.name: results[job.name] for job in jobs if job.function is function}

        sprites = art.write_index(folders, results_of(art.bake_sheet))
        rigging.check(results_of(rigging.bake_rigs), sprites)
        runner.remove_leftovers(jobs, also_keep=[art.INDEX])
        return runner.redone
