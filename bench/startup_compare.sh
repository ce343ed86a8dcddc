#!/usr/bin/env bash
# Start-up cost of the game's window against a bare SDL2 + SDL2_ttf program
# (bench/startup/bare_window.c): milliseconds from exec to the first presented
# frame and peak resident memory, then the CPU share of the idle game window.
# The game runs twice over: on a first start (the language window opens over
# the map) and on a start after the first run, which should cost the same.
#
#   bench/startup_compare.sh path/to/zintra [more zintra arguments...]
#
# Every run gets an X server of its own, started fresh and left to settle, so
# that no run pays for the one before it (a program that has just exited keeps
# its server busy for tens of milliseconds). The programs take turns within
# each round, the first place rotating from round to round, with a pause
# between runs; one unmeasured round first fills the file cache for all.
# zintra runs with --frames 1 and ZINTRA_TRACE_STARTUP=1, which makes it log
# "first frame presented" once its first frame is on screen; the bare program
# prints the same line. Extra arguments go to zintra (e.g. --challenge NAME).
#
# ROUNDS (5), PAUSE (seconds between runs, 1), SETTLE (seconds a fresh server
# is left alone, 1) and IDLE_SECONDS (10) change the defaults.
set -euo pipefail

if (($# < 1)) || [[ ! -x $1 ]]; then
    echo "usage: $0 path/to/zintra [zintra arguments...]" >&2
    exit 2
fi
zintra=$(realpath "$1")
shift
extra=("$@")
rounds=${ROUNDS:-5}
pause=${PAUSE:-1}
settle=${SETTLE:-1}
idle_seconds=${IDLE_SECONDS:-10}
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d /tmp/zintra-startup-XXXXXX)
xvfb_pid=""
game_pid=""
stop_server() {
    if [[ -n $xvfb_pid ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=""
    fi
}
cleanup() {
    [[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null
    stop_server
    rm -rf "$work"
}
trap cleanup EXIT

read -ra sdl_flags <<<"$(pkg-config --cflags --libs sdl2 SDL2_ttf)"
cc -O2 -o "$work/bare" "$here/startup/bare_window.c" "${sdl_flags[@]}"
cc -O2 -o "$work/stopwatch" "$here/startup/stopwatch.c"

# A fresh Xvfb for each run, settled.
# shellcheck source-path=SCRIPTDIR source=support/fresh_xvfb.sh
source "$(dirname "$(realpath "$0")")/support/fresh_xvfb.sh"
start_server() { start_xvfb 1080x1920x24 "$settle"; }

# Throw-away data directories keep runs alike: one that never gets past the
# first start (its language window stays open), one whose first run is over.
data="$work/data"
later="$work/later"
"$zintra" settings set-string _Tutorial OK --data-dir "$later" >/dev/null
names=("bare SDL2 + SDL2_ttf (software)" "bare SDL2 + SDL2_ttf (SDL defaults)" "zintra"
    "zintra (first run over)")
run_program() {  # index into names -> the stopwatch's line
    case $1 in
        0) "$work/stopwatch" "$work/bare" software ;;
        1) "$work/stopwatch" "$work/bare" defaults ;;
        2) ZINTRA_TRACE_STARTUP=1 "$work/stopwatch" "$zintra" --frames 1 --data-dir "$data" \
            "${extra[@]}" ;;
        3) ZINTRA_TRACE_STARTUP=1 "$work/stopwatch" "$zintra" --frames 1 --data-dir "$later" \
            "${extra[@]}" ;;
    esac 2>/dev/null
}

declare -A first rss
measure() {  # index into names, then "record" or "warm up"
    local name=${names[$1]} result ms kib status
    start_server
    result=$(run_program "$1")
    stop_server
    read -r ms kib _cpu _wall status <<<"$result"
    if [[ $status != 0 || $ms == -1.0 ]]; then
        echo "$name: run failed (exit $status, first frame $ms)" >&2
        exit 1
    fi
    if [[ $2 == record ]]; then
        first[$name]+="$ms "
        rss[$name]+="$((kib / 1024)) "
    fi
    sleep "$pause"
}

for index in "${!names[@]}"; do
    measure "$index" "warm up"
done
for ((round = 0; round < rounds; ++round)); do
    for ((turn = 0; turn < ${#names[@]}; ++turn)); do
        measure $(((round + turn) % ${#names[@]})) record
    done
done

median() { tr ' ' '\n' | grep -v '^$' | sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
range() { tr ' ' '\n' | grep -v '^$' | sort -n | awk 'NR==1{lo=$1} {hi=$1} END {print lo "-" hi}'; }

printf '\n%-38s %18s %14s %18s %12s\n' "program ($rounds rounds)" "first frame (ms)" "range" \
    "peak RSS (MiB)" "range"
for name in "${names[@]}"; do
    printf '%-38s %18s %14s %18s %12s\n' "$name" \
        "$(median <<<"${first[$name]}")" "$(range <<<"${first[$name]}")" \
        "$(median <<<"${rss[$name]}")" "$(range <<<"${rss[$name]}")"
done
game_ms=$(median <<<"${first[zintra]}")
awk -v f="$game_ms" -v l="$(median <<<"${first[zintra (first run over)]}")" \
    'BEGIN {printf "zintra first run / first run over, medians: %.2f x\n", f / l}'
for name in "${names[0]}" "${names[1]}"; do
    awk -v g="$game_ms" -v b="$(median <<<"${first[$name]}")" -v n="$name" \
        'BEGIN {printf "zintra / %s, medians: %.2f x\n", n, g / b}'
done

# Idle: the game's window left alone once its first frame is shown and its
# opening has played, measured from the CPU times of the game and the server.
ticks_of() { awk '{print $14 + $15}' "/proc/$1/stat"; }
start_server
ZINTRA_TRACE_STARTUP=1 "$zintra" --data-dir "$data" "${extra[@]}" >"$work/idle.log" 2>&1 &
game_pid=$!
for _ in $(seq 200); do
    grep -q "first frame presented" "$work/idle.log" && break
    sleep 0.05
done
grep -q "first frame presented" "$work/idle.log" || { echo "zintra: no first frame" >&2; exit 1; }
sleep 2
game_before=$(ticks_of "$game_pid")
server_before=$(ticks_of "$xvfb_pid")
sleep "$idle_seconds"
game_after=$(ticks_of "$game_pid")
server_after=$(ticks_of "$xvfb_pid")
kill "$game_pid"
wait "$game_pid" 2>/dev/null || true
game_pid=""
awk -v g=$((game_after - game_before)) -v x=$((server_after - server_before)) \
    -v s="$idle_seconds" -v hz="$(getconf CLK_TCK)" 'BEGIN {
    printf "idle window over %d s: zintra %.2f %% of one core, the X server %.2f %%\n",
           s, 100 * g / hz / s, 100 * x / hz / s }'
