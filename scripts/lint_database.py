#!/usr/bin/env python3
"""Writes a copy of a build's compile_commands.json that clang-tidy can read.

GCC's precompiled headers are not readable by clang, which picks up the .gch
beside any header passed with -include. The copy includes each target's
prefix header as plain text from a folder without a .gch, and leaves out the
commands that only build the precompiled headers. A source that several
targets compile (the test main) is kept once: clang-tidy runs every command
it finds for a file. -Werror is dropped: compiler warnings are GCC's to report
in the build, and clang's own would otherwise stop the lint as errors.
"""

import json
import pathlib
import shlex
import shutil
import sys

PREFIX_HEADER = "cmake_pch.hxx"
DROPPED_FLAGS = {"-Winvalid-pch", "-Werror"}


def plain_prefix_header(header: pathlib.Path, build: pathlib.Path, out: pathlib.Path) -> str:
    copy = out / header.parent.relative_to(build) / PREFIX_HEADER
    copy.parent.mkdir(parents=True, exist_ok=True)
    shutil.copyfile(header, copy)
    return str(copy)


def lint_arguments(entry: dict, build: pathlib.Path, out: pathlib.Path) -> list[str]:
    arguments = []
    words = iter(entry.get("arguments") or shlex.split(entry["command"]))
    for word in words:
        if word in DROPPED_FLAGS:
            continue
        arguments.append(word)
        if word == "-include":
            header = pathlib.Path(next(words))
            if header.name == PREFIX_HEADER:
                arguments.append(plain_prefix_header(header, build, out))
            else:
                arguments.append(str(header))
    return arguments


def main() -> None:
    if len(sys.argv) != 3:
        sys.exit("usage: lint_database.py BUILD_DIR OUT_DIR")
    build = pathlib.Path(sys.argv[1]).resolve()
    out = pathlib.Path(sys.argv[2]).resolve()
    out.mkdir(parents=True, exist_ok=True)
    entries = json.loads((build / "compile_commands.json").read_text())
    lint_entries = {}
    for entry in entries:
        source = entry["file"]
        if source.endswith(PREFIX_HEADER + ".cxx") or source in lint_entries:
            continue
        lint_entries[source] = {
            "directory": entry["directory"],
            "file": source,
            "arguments": lint_arguments(entry, build, out),
        }
    (out / "compile_commands.json").write_text(json.dumps(list(lint_entries.values()), indent=1))


if __name__ == "__main__":
    main()
