#!/usr/bin/env bash
# Wall time of the bot playing every challenge of the adults map and then of
# the kids map from the island map, headless on one core, each mode from an
# empty data directory. Checks that both runs exit cleanly, that every result
# line has at least one star and that each mode played all of its map's
# challenges once at least.
#
#   bench/map_bot.sh path/to/zintra
#
# CORE (the core to run on, 0), SEED (1), ADULTS (210) and KIDS (45), the
# challenges each map holds, change the defaults.
set -euo pipefail

if (($# != 1)) || [[ ! -x $1 ]]; then
    echo "usage: $0 path/to/zintra" >&2
    exit 2
fi
zintra=$(realpath "$1")
core=${CORE:-0}
seed=${SEED:-1}
declare -A expected=([adults]=${ADULTS:-210} [kids]=${KIDS:-45})
work=$(mktemp -d /tmp/zintra-map-bot-XXXXXX)
trap 'rm -rf "$work"' EXIT

now() { date +%s.%N; }

# Plays one mode through and prints its line, keeping its seconds for the total;
# fails with the reason.
play_mode() {
    local mode=$1 log=$work/$1.log start end status=0
    start=$(now)
    taskset -c "$core" "$zintra" --headless --seed "$seed" --data-dir "$work/data-$mode" \
        --mode "$mode" --autoplay --autoplay-challenges 1000 >"$log" 2>&1 || status=$?
    end=$(now)
    if ((status != 0)); then
        echo "$mode: the bot exited with $status; last lines:" >&2
        tail -n 5 "$log" >&2
        exit 1
    fi
    local results starless distinct
    results=$(grep -c '^result: ' "$log" || true)
    starless=$(grep '^result: ' "$log" | grep -vcE ' stars=[123] ' || true)
    distinct=$(grep '^result: ' "$log" | sed -E 's/^result: challenge=(.*) (score=.*|timeout)$/\1/' |
        sort -u | wc -l)
    if ((starless > 0)); then
        echo "$mode: $starless of $results results without a star:" >&2
        grep '^result: ' "$log" | grep -vE ' stars=[123] ' | head -n 5 >&2
        exit 1
    fi
    if ((distinct != expected[$mode])); then
        echo "$mode: $distinct distinct challenges played, the map holds ${expected[$mode]}" >&2
        exit 1
    fi
    local seconds
    seconds=$(awk -v s="$start" -v e="$end" 'BEGIN {print e - s}')
    echo "$seconds" >"$work/$mode.seconds"
    awk -v t="$seconds" -v m="$mode" -v n="$results" -v d="$distinct" \
        'BEGIN {printf "%-6s %4d challenges (%d results, all starred) %8.2f s\n", m, d, n, t}'

}

echo "the bot on the island map, headless on core $core, seed $seed:"
play_mode adults
play_mode kids
awk -v a="$(cat "$work/adults.seconds")" -v k="$(cat "$work/kids.seconds")" \
    'BEGIN {printf "both modes back to back                              %8.2f s\n", a + k}'
