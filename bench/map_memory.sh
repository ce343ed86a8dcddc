#!/usr/bin/env bash
# Peak resident memory of the game's window on the island map as a player uses
# it, under a fresh Xvfb: the built game from an empty data directory, its
# window at its default size, the adults map. With xdotool the mouse wheel
# scrolls the map from Hare Island at the bottom up through every island to
# the top and back down, then the first node is clicked to open its pop-up;
# ImageMagick's import takes the window before and after each step to check
# that the map moved and the pop-up opened. The peak is read from the process
# just before it is ended.
#
#   bench/map_memory.sh path/to/zintra
#
# NOTCHES (60, enough for the seven islands' 14,000 canvas units at 320 a
# notch) and NOTCH_DELAY (milliseconds between notches, 40) change the defaults;
# SHOTS=DIR keeps the window's shots there.
set -euo pipefail

if (($# != 1)) || [[ ! -x $1 ]]; then
    echo "usage: $0 path/to/zintra" >&2
    exit 2
fi
for tool in xdotool import compare; do
    command -v "$tool" >/dev/null || { echo "$0 needs $tool" >&2; exit 2; }
done
zintra=$(realpath "$1")
notches=${NOTCHES:-60}
notch_delay=${NOTCH_DELAY:-40}
work=$(mktemp -d /tmp/zintra-map-memory-XXXXXX)
xvfb_pid=""
game=""
cleanup() {
    [[ -n $game ]] && kill "$game" 2>/dev/null && wait "$game" 2>/dev/null
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# shellcheck source-path=SCRIPTDIR source=support/fresh_xvfb.sh
source "$(dirname "$(realpath "$0")")/support/fresh_xvfb.sh"
start_server() { start_xvfb 800x1000x24 1; }

peak=0
sample() {
    local kib
    kib=$(awk '/^VmHWM:/ {print $2}' "/proc/$game/status" 2>/dev/null) ||
        { echo "zintra ended early; its log:" >&2; tail -n 5 "$work/log" >&2; exit 1; }
    ((kib > peak)) && peak=$kib
    return 0
}
# Waits that many seconds, sampling the peak meanwhile.
wait_sampling() {
    for _ in $(seq $(($1 * 10))); do
        sample
        sleep 0.1
    done
}
shot() {
    import -window "$window" "$work/$1.png"
    [[ -z ${SHOTS:-} ]] || cp "$work/$1.png" "$SHOTS/"
}
# How different two shots are: the share of pixels that differ, 0 to 1.
difference() {
    local pixels
    pixels=$(compare -metric AE -fuzz 2% "$work/$1.png" "$work/$2.png" null: 2>&1 || true)
    awk -v p="$pixels" -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN {printf "%.3f", p / (w * h)}'
}
expect() {  # description, then an awk condition on the difference d
    local d=$2
    if ! awk -v d="$d" "BEGIN {exit !($3)}"; then
        echo "$1 (share of pixels changed: $d)" >&2
        exit 1
    fi
}
wheel() {  # button (4 up, 5 down)
    for _ in $(seq "$notches"); do
        xdotool click "$1"
        sleep "$(awk -v ms="$notch_delay" 'BEGIN {print ms / 1000}')"
        sample
    done
}

start_server
export SDL_AUDIODRIVER=dummy
"$zintra" --data-dir "$work/data" >"$work/log" 2>&1 &
game=$!
wait_sampling 3
window=$(xdotool search --sync --onlyvisible --pid "$game" | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT * 4 / 10))
shot bottom

wheel 4
wait_sampling 2
shot top
expect "the wheel did not move the map up" "$(difference bottom top)" "d > 0.2"

wheel 5
wait_sampling 2
shot back
expect "the map did not come back down to Hare Island" "$(difference bottom back)" "d < 0.05"

# The first node, at the foot of Hare Island: canvas (373, 447) of 1440 x 2560.
xdotool mousemove --window "$window" $((WIDTH * 373 / 1440)) $((HEIGHT - HEIGHT * 447 / 2560))
xdotool click 1
wait_sampling 2
shot popup
expect "the first node's pop-up did not open" "$(difference back popup)" "d > 0.2"

sample
kill "$game"
wait "$game" 2>/dev/null || true
game=""
echo "peak resident memory of the map window (${WIDTH} x ${HEIGHT}; every adults island" \
    "scrolled through and back, a node's pop-up open): $((peak / 1024)) MiB"
