"""Command line of the curve's generator: expands the difficulty table and
writes what the islands need under --out: templates, the list of islands, the
map sections, and the previews, island and road pictures."""

import argparse
import json
import multiprocessing
import os
import sys
import time
from pathlib import Path

from . import curve, curvefiles, islandart, leveldecks, mapsections, previews, roadart, roadpath, templates

PACKAGE_DIR = Path(__file__).resolve().parent


def _arguments(argv):
    parser = argparse.ArgumentParser(prog="generate_curve.py", description=__doc__)
    parser.add_argument("--source", required=True, type=Path, help="the assets folder (decks, layouts, templates)")
    parser.add_argument("--table", required=True, type=Path, help="the difficulty table")
    parser.add_argument("--out", required=True, type=Path, help="the built assets, card pictures included")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1, help="worker processes (default: all cores)")
    return parser.parse_args(argv)


def _deck_names(source):
    """{deck: [picture names in list order]} of every deck list."""
    names = {}
    for path in sorted((source / "decks").glob("*.json")):
        with open(path, encoding="utf-8") as file:
            deck = json.load(file)
        names[deck["deck"]] = [picture["name"] for picture in deck["pictures"]]
    return names


def _read(path):
    with open(path, encoding="utf-8") as file:
        return json.load(file)


def _first_table(source, challenge):
    """(layout, deck, picture names in dealing order) of the first level of a
    challenge."""
    if not challenge.hand_written:
        level = challenge.levels[0]
        return level.layout, level.deck, level.pictures
    loader = _read(source / "templates" / "Challenges" / f"{challenge.template}.json")["components"][0]
    level = _read(source / "templates" / "Levels" / f"{loader['levelList'][0]['template']}.json")
    layout = next(c for c in level["components"] if c["type"] == "LoadLayout")["cardsLayout"]["template"]
    deck = loader["deckList"][0]["template"].split("/", 1)[1]
    return layout.split("/", 1)[1], deck, [p["name"] for p in _read(source / "decks" / f"{deck}.json")["pictures"]]


def _check(source, expanded):
    """Lines naming what a challenge needs and the assets lack."""
    faults = []
    for _, challenges in expanded:
        for challenge in challenges:
            if challenge.hand_written:
                if not (source / "templates" / "Challenges" / f"{challenge.template}.json").is_file():
                    faults.append(f"{challenge.node}: hand-written template {challenge.template} is missing")
                continue
            for level in challenge.levels:
                if not (source / "templates" / "Layouts" / f"{level.layout}.json").is_file():
                    faults.append(f"{challenge.node}: unknown layout {level.layout}")
    return faults


def _write_if_changed(target, text):
    if target.is_file() and target.read_text(encoding="utf-8") == text:
        return 0
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_text(text, encoding="utf-8")
    return 1


def _roads(expanded):
    """Each island's road and node places, by island code."""
    roads = {}
    for row, challenges in expanded:
        code = row["code"]
        if code not in islandart.ISLANDS:
            raise ValueError(f"{row['island']}: no island picture is drawn for the code {code}")
        try:
            roads[code] = roadpath.lay_out(islandart.coast(code), len(challenges))
        except ValueError as error:
            raise ValueError(f"{row['island']}: {error}") from error
    return roads


def _write_documents(out, expanded, roads):
    files = curvefiles.template_files(expanded)
    files[curvefiles.ISLAND_LIST] = curvefiles.island_list(expanded)
    files.update(mapsections.section_files(files[curvefiles.ISLAND_LIST], roads))
    written = sum(_write_if_changed(out / path, curvefiles.to_text(doc)) for path, doc in files.items())
    removed = 0
    level_decks = [f"templates/{folder}" for folder in leveldecks.FOLDERS]
    for folder in (curvefiles.CHALLENGES, curvefiles.LEVELS, mapsections.SECTIONS, *level_decks):
        for file in (out / folder).glob("*.json"):
            if f"{folder}/{file.name}" not in files:
                file.unlink()
                removed += 1
    return written, removed


def _is_fresh(out, inputs):
    try:
        built = os.stat(out).st_mtime
    except FileNotFoundError:
        return False
    return all(os.stat(source).st_mtime <= built for source in inputs)


def _save(image, out):
    out.parent.mkdir(parents=True, exist_ok=True)
    temporary = out.with_name(f".{out.stem}.{os.getpid()}.tmp.png")
    image.save(temporary, "PNG")
    os.replace(temporary, out)


PAINTERS = {"island": islandart.picture, "road": roadart.picture, "preview": previews.render}


def _run_job(job):
    kind, out, arguments = job
    try:
        _save(PAINTERS[kind](*arguments), Path(out))
        return None
    except Exception as error:  # one failing picture must not hide the others
        return f"{out}: {error}"


def _sources(*names):
    return [str(PACKAGE_DIR / name) for name in names]


def _picture_jobs(source, out, table_path, expanded, roads):
    code = _sources("previews.py", "islandart.py", "curve.py", "curvecli.py", "leveldecks.py")
    # The road's course follows the island's outline and its number of nodes.
    course = [str(table_path), *_sources("islandart.py", "roadpath.py", "sectionlayout.py", "paint.py")]
    layouts = source / "templates" / "Layouts"
    jobs = []
    for row, challenges in expanded:
        island, road = row["code"], roads[row["code"]]
        target = out / f"{curvefiles.ISLAND_PICTURES}/{island}.png"
        jobs.append((("island", str(target), (island, row["island"], road)), [*course, *_sources("emoji.py")]))
        target = out / f"{mapsections.road_picture(island)}.png"
        sand = islandart.ISLANDS[island].sand
        jobs.append((("road", str(target), (sand, road.points)), [*course, *_sources("roadart.py")]))
        for challenge in challenges:
            layout, deck, names = _first_table(source, challenge)
            pictures = [out / f"{templates.picture_resource(deck, name)}.png" for name in names[:8]]
            target = out / f"{curvefiles.PREVIEWS}/{challenge.template}.png"
            # The deck list's order decides which pictures the preview shows.
            deck_list = source / "decks" / f"{deck}.json"
            inputs = [str(table_path), str(layouts / f"{layout}.json"), str(deck_list), *code, *map(str, pictures)]
            jobs.append((("preview", str(target), (str(layouts), layout, pictures)), inputs))
    return [job for job, inputs in jobs if not _is_fresh(job[1], inputs)], len(jobs)


def main(argv):
    args = _arguments(argv)
    started = time.monotonic()
    source, out = args.source.resolve(), args.out.resolve()
    try:
        names = _deck_names(source)
        expanded = curve.expand(curve.load(args.table, {deck: len(pictures) for deck, pictures in names.items()}))
        leveldecks.assign(expanded, names)
    except (OSError, ValueError, KeyError) as error:
        print(f"generate_curve: error: {args.table}: {error}", file=sys.stderr)
        return 1
    faults = _check(source, expanded)
    for line in faults:
        print(f"generate_curve: error: {line}", file=sys.stderr)
    if faults:
        return 1
    try:
        roads = _roads(expanded)
    except ValueError as error:
        print(f"generate_curve: error: {error}", file=sys.stderr)
        return 1
    written, removed = _write_documents(out, expanded, roads)
    stale, total = _picture_jobs(source, out, args.table.resolve(), expanded, roads)
    if len(stale) > 1 and args.jobs > 1:
        with multiprocessing.get_context("fork").Pool(args.jobs) as pool:
            errors = [line for line in pool.map(_run_job, stale, chunksize=4) if line]
    else:
        errors = [line for line in map(_run_job, stale) if line]
    for line in errors:
        print(f"generate_curve: error: {line}", file=sys.stderr)
    if errors:
        return 1
    nodes = sum(len(challenges) for _, challenges in expanded)
    print(f"generate_curve: {len(expanded)} islands, {nodes} nodes; {written} documents written, "
          f"{removed} removed, {len(stale)} of {total} pictures made in {time.monotonic() - started:.1f} s")
    return 0
