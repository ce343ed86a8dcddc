"""Command line of the generator: reads the deck lists of --source and writes
every generated asset under --out."""

import argparse
import os
import sys
import time
from pathlib import Path

from . import bodies, islands, jobs, sounds, templates, ui
from .decklists import DeckListError, load_decks


def _arguments(argv):
    parser = argparse.ArgumentParser(
        prog="generate_assets.py",
        description="Generates card pictures, card bodies, interface pictures, voices, sounds and deck templates.",
    )
    parser.add_argument("--source", required=True, type=Path, help="the assets folder holding decks/*.json")
    parser.add_argument("--out", required=True, type=Path, help="the folder to write the generated assets into")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1, help="worker processes (default: all cores)")
    return parser.parse_args(argv)


def _is_inside(path, folder):
    return path == folder or folder in path.parents


def _deck_jobs(deck, out):
    result = []
    for spec in deck.pictures:
        label = f"{deck.source.name}: {spec.name}"
        picture = out / f"{templates.picture_resource(deck.name, spec.name)}.png"
        result.append(jobs.picture_job(picture, spec.make, deck.source, label))
        if not deck.is_double:
            voice = out / f"{templates.voice_resource(deck.name, spec.name)}.wav"
            result.append(jobs.voice_job(voice, spec.say, deck.source, label))
    return result


def _fixed_jobs(out):
    pictures = [*bodies.PICTURES, *ui.PICTURES, *islands.PICTURES]
    return [jobs.fixed_picture_job(out / path, path) for path in pictures] + [
        jobs.sound_job(out / path, path) for path in sounds.SOUNDS
    ]


def _write_templates(decks, out):
    """Writes the deck templates whose text changed; answers how many."""
    written = 0
    for deck in decks:
        for relative, template in templates.deck_templates(deck).items():
            target = out / relative
            text = templates.to_text(template)
            if target.is_file() and target.read_text(encoding="utf-8") == text:
                continue
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_text(text, encoding="utf-8")
            written += 1
    return written


def _prune(decks, out):
    """Removes pictures and voices of a deck that its list no longer holds."""
    removed = 0
    for deck in decks:
        names = {spec.name for spec in deck.pictures}
        for folder, suffix in ((out / templates.CARD_PICTURES / deck.name, ".png"),
                               (out / templates.VOICES / deck.name, ".wav")):
            if not folder.is_dir():
                continue
            for file in folder.iterdir():
                if file.is_file() and (file.suffix != suffix or file.stem not in names):
                    file.unlink()
                    removed += 1
    return removed


def main(argv):
    args = _arguments(argv)
    started = time.monotonic()
    source, out = args.source.resolve(), args.out.resolve()
    if not (source / "decks").is_dir():
        print(f"generate_assets: error: {source / 'decks'} is not a folder", file=sys.stderr)
        return 1
    if _is_inside(out, source):
        print(f"generate_assets: error: --out must lie outside the source tree {source}", file=sys.stderr)
        return 1
    try:
        decks = load_decks(source / "decks")
    except DeckListError as error:
        print(f"generate_assets: error: {error}", file=sys.stderr)
        return 1

    job_list = [job for deck in decks for job in _deck_jobs(deck, out)] + _fixed_jobs(out)
    made, fresh, errors = jobs.run_all(job_list, max(1, args.jobs))
    for line in errors:
        print(f"generate_assets: error: {line}", file=sys.stderr)
    if errors:
        return 1
    written = _write_templates(decks, out)
    removed = _prune(decks, out)
    pictures = sum(len(deck.pictures) for deck in decks if not deck.is_double)
    print(
        f"generate_assets: {len(decks)} deck lists, {pictures} card pictures; "
        f"{made} files made, {fresh} up to date, {written} templates written, {removed} stale files removed "
        f"in {time.monotonic() - started:.1f} s"
    )
    return 0
