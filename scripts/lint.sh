#!/usr/bin/env bash
# Checks the formatting of every C++ file and runs clang-tidy over the engine,
# game, app and server sources compiled in a configured build tree:
# scripts/lint.sh [BUILD DIR] [--format-only]. Fails on any finding;
# clang-tidy's checks and their exceptions live in .clang-tidy.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
format_only=${2:-}
folders=(ads app bench challenge core level menu net platform server tests)
# clang-tidy over the tests would add two thirds to the lint's time on two
# cores; they are only checked for formatting.
tidy_folders=(ads app bench challenge core level menu net platform server)

find "${folders[@]}" -name '*.cpp' -o -name '*.h' | sort |
    xargs clang-format --dry-run --Werror
[ "$format_only" = "--format-only" ] && exit 0

database=$build/lint
python3 scripts/lint_database.py "$build" "$database"
log=$database/clang-tidy.log
pattern="^$PWD/($(IFS='|' && echo "${tidy_folders[*]}"))/"
if ! python3 -c 'import json, sys; print("\n".join(e["file"] for e in json.load(sys.stdin)))' \
    <"$database/compile_commands.json" | grep -E "$pattern" | sort |
    xargs -P "$(nproc)" -n 1 clang-tidy-16 -p "$database" --quiet >"$log" 2>&1; then
    grep -v -E '^[0-9]+ warnings? generated\.$' "$log"
    echo "clang-tidy found problems (full output in $log)"
    exit 1
fi
