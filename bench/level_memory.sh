#!/usr/bin/env bash
# Peak resident memory of the game's window with the 48-card demo level on
# screen, under a fresh Xvfb. The built game is run from a copy of its assets
# that adds a challenge opening straight on that level; with xdotool, the
# start button is clicked so that all 48 faces are shown, turned and left
# turning on the table. The peak is read from the process when it ends.
#
#   bench/level_memory.sh path/to/zintra
set -euo pipefail

if (($# != 1)) || [[ ! -x $1 ]]; then
    echo "usage: $0 path/to/zintra" >&2
    exit 2
fi
zintra=$(realpath "$1")
assets=$(dirname "$zintra")/assets
work=$(mktemp -d /tmp/zintra-memory-XXXXXX)
xvfb_pid=""
cleanup() {
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# The game finds its assets beside the executable: a tree of links to the
# built ones, plus the one-level challenge.
cp "$zintra" "$work/zintra"
cp -rs "$assets" "$work/assets"
cat >"$work/assets/templates/Challenges/MEMORY_48.json" <<'EOF'
{
  "name": "MEMORY_48",
  "components": [
    {
      "type": "LevelLoader",
      "secondStarScore": 250,
      "levelList": [{"template": "DEMO_04 Level 5"}],
      "easyTargetGame": [false],
      "deckList": [{"template": "Decks/Food"}],
      "audioList": [null],
      "cardType": ["Rounded"],
      "doubleDecker": [false],
      "doubleDeck": [null]
    }
  ]
}
EOF

display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 800x1000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
sleep 1
export DISPLAY=$display SDL_AUDIODRIVER=dummy

# 15 s at 60 frames a second.
"$work/zintra" --data-dir "$work/data" --challenge MEMORY_48 --frames 900 >"$work/log" 2>&1 &
game=$!
peak=0
clicked=no
for ((tick = 0; ; ++tick)); do
    status=$(cat "/proc/$game/status" 2>/dev/null) || break
    kib=$(awk '/^VmHWM:/ {print $2}' <<<"$status")
    ((kib > peak)) && peak=$kib
    # The start button shows after a second, centred near the window's foot.
    if ((tick == 20)) && command -v xdotool >/dev/null; then
        window=$(xdotool search --pid "$game" | head -n 1)
        eval "$(xdotool getwindowgeometry --shell "$window")"
        xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT * 94 / 100)) click 1
        clicked=yes
    fi
    sleep 0.1
done
wait "$game" || true
grep -q "previewTime.s Up" "$work/log" || clicked=no

if [[ $clicked == yes ]]; then
    what="48 cards shown, turned and turning"
else
    what="48 cards face-down (no xdotool to press start)"
fi
echo "peak resident memory with the 48-card level on screen ($what): $((peak / 1024)) MiB"
