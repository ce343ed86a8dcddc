#!/usr/bin/env bash
# Sets up, builds and starts the game: in a window where a display exists,
# otherwise a short headless demo that writes a screenshot.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh build
exec build/zintra "$@"
