"""Running the generation jobs on all cores, skipping outputs that are newer
than everything they are made from."""

import multiprocessing
import os
import traceback
from dataclasses import dataclass
from pathlib import Path

from . import bodies, islands, paint, pictures, sounds, ui, voices, wavefile

PACKAGE_DIR = Path(__file__).resolve().parent
# Code that every picture's look depends on.
SHARED_PICTURE_SOURCES = (paint.__file__, str(PACKAGE_DIR / "symbols.py"), __file__)


@dataclass(frozen=True)
class Job:
    kind: str  # "picture", "voice", "fixedPicture" or "sound"
    out: str  # path of the file to write
    # A card picture's way of making, the text to speak, or the name of a
    # fixed picture or sound.
    payload: object
    inputs: tuple  # files whose changes make the output stale
    label: str  # how errors name the job


def picture_job(out, make, deck_source, label):
    inputs = (str(deck_source), pictures.painter_source(make), pictures.__file__, *SHARED_PICTURE_SOURCES)
    return Job("picture", str(out), make, inputs, label)


def voice_job(out, text, deck_source, label):
    return Job("voice", str(out), text, (str(deck_source), voices.__file__, wavefile.__file__), label)


def fixed_picture_job(out, relative_path):
    module = _fixed_picture_module(relative_path)
    return Job("fixedPicture", str(out), relative_path, (module.__file__, *SHARED_PICTURE_SOURCES), relative_path)


def sound_job(out, relative_path):
    return Job("sound", str(out), relative_path, (sounds.__file__, wavefile.__file__), relative_path)


def _fixed_picture_module(relative_path):
    for module in (bodies, ui, islands):
        if relative_path in module.PICTURES:
            return module
    raise KeyError(relative_path)


def is_fresh(job):
    try:
        built = os.stat(job.out).st_mtime
    except FileNotFoundError:
        return False
    return all(os.stat(source).st_mtime <= built for source in job.inputs)


def _produce(job, temporary):
    if job.kind == "picture":
        pictures.render(job.payload).save(temporary, "PNG")
    elif job.kind == "fixedPicture":
        _fixed_picture_module(job.payload).PICTURES[job.payload]().save(temporary, "PNG")
    elif job.kind == "voice":
        voices.speak(job.payload, temporary)
    elif job.kind == "sound":
        sounds.write(job.payload, temporary)
    else:
        raise ValueError(f"unknown job kind {job.kind}")


def run_one(job):
    """Makes one output; answers None, or a line saying what went wrong."""
    out = Path(job.out)
    out.parent.mkdir(parents=True, exist_ok=True)
    # Written beside the output and renamed, so a stopped build never leaves
    # a half-written file that looks up to date.
    temporary = out.with_name(f".{out.stem}.{os.getpid()}.tmp{out.suffix}")
    try:
        _produce(job, temporary)
        os.replace(temporary, out)
        return None
    except ValueError as error:  # the entry asks for something that cannot be made
        temporary.unlink(missing_ok=True)
        return f"{job.label}: {error}"
    except Exception as error:  # one failing job must not hide the others
        temporary.unlink(missing_ok=True)
        detail = "".join(traceback.format_exception_only(type(error), error)).strip()
        return f"{job.label}: {detail}"


def run_all(job_list, workers):
    """Runs the stale jobs; answers (number run, number skipped, error lines)."""
    stale = [job for job in job_list if not is_fresh(job)]
    if not stale:
        return 0, len(job_list), []
    # Slow jobs first keeps every worker busy to the end.
    order = {"fixedPicture": 0, "picture": 1, "voice": 2, "sound": 3}
    stale.sort(key=lambda job: order[job.kind])
    if workers <= 1 or len(stale) == 1:
        results = [run_one(job) for job in stale]
    else:
        with multiprocessing.get_context("fork").Pool(workers) as pool:
            results = pool.map(run_one, stale, chunksize=1)
    errors = [line for line in results if line is not None]
    return len(stale), len(job_list) - len(stale), errors
