#!/usr/bin/env bash
# Load on the statistics endpoint: the same wrk runs (-t4 -c64 on loopback)
# against a PHP script under nginx with 15 php-fpm workers on SQLite in WAL
# mode (synchronous FULL and OFF), and against zintra-stats on SQLite, on
# PostgreSQL and as two processes sharing PostgreSQL; value reads and counter
# writes, interleaved and spaced. Prints requests/s and p99 for each run,
# checks that every answered write was counted, then posts a fixed number of
# writes to each zintra-stats set-up and checks the count is exact.
#   bench/server_load.sh [BUILD DIR]
#   DURATION (seconds per run, default 10), ROUNDS (default 2), PAUSE (seconds
#   between runs, default 3), EXACT (writes of the fixed-count check, 5000),
#   TARGETS (a subset of the targets named below)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
duration=${DURATION:-10}
rounds=${ROUNDS:-2}
pause=${PAUSE:-3}
exact=${EXACT:-5000}
stats=$PWD/$build/server/zintra-stats
here=$PWD/bench/server_load
[ -x "$stats" ] || { echo "server_load: $stats is missing; build first"; exit 1; }

missing=()
for package in wrk nginx php-fpm php-sqlite3; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$package")
done
if ((${#missing[@]} > 0)); then
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
php_fpm=$(find /usr/sbin -name 'php-fpm*' | sort -V | tail -n 1)

work=$(mktemp -d /tmp/zintra-load-XXXXXX)
# The database server runs as the postgres user, which must reach its folder.
chmod 711 "$work"
running=()
postgres=""
cleanup() {
    stop_target
    [ -n "$postgres" ] && bash tests/server/local_postgres.sh stop "$work/pg"
    rm -rf "$work"
}
trap cleanup EXIT

free_port() {
    python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'
}
answers() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }
wait_for() {
    local port
    for port in "$@"; do
        for _ in $(seq 100); do answers "$port" && break; sleep 0.05; done
        answers "$port" || { echo "server_load: nothing answers on port $port"; exit 1; }
    done
}

mkdir -p "$work/pg"
if url=$(bash tests/server/local_postgres.sh start "$work/pg"); then
    postgres=$url
    "$stats" set _Settings allowTraffic true --db "$postgres"
else
    echo "server_load: PostgreSQL could not start; its runs are left out"
fi
"$stats" set _Settings allowTraffic true --data-dir "$work/sqlite"

# Each target is started afresh for each run and stopped after it; ports[]
# holds where it listens, store[] how to list its counts.
ports=()
store=()
start_php() {
    local sync=$1 dir=$work/php-$1 port
    port=$(free_port)
    mkdir -p "$dir/php"
    if [ ! -e "$dir/php/stats.db" ]; then
        "$stats" set _Settings allowTraffic true --data-dir "$dir/php"
    fi
    cp "$here/zintra.php" "$dir/"
    sed -e "s|@DIR@|$dir|g" -e "s|@SYNC@|$sync|g" -e "s|@USER@|$(id -un)|g" \
        "$here/php-fpm.conf.in" >"$dir/php-fpm.conf"
    sed -e "s|@DIR@|$dir|g" -e "s|@PORT@|$port|g" "$here/nginx.conf.in" >"$dir/nginx.conf"
    "$php_fpm" -R -F -y "$dir/php-fpm.conf" >"$dir/php-fpm.out" 2>&1 &
    running+=($!)
    nginx -c "$dir/nginx.conf" -g 'daemon off;' >"$dir/nginx.out" 2>&1 &
    running+=($!)
    ports=("$port")
    store=(--data-dir "$dir/php")
}
start_stats() {
    local count=$1 port
    shift
    ports=()
    for _ in $(seq "$count"); do
        port=$(free_port)
        "$stats" serve --port "$port" "$@" >>"$work/stats.log" 2>&1 &
        running+=($!)
        ports+=("$port")
    done
    store=("$@")
}
start_target() {
    case $1 in
    php-sync-full) start_php FULL ;;
    php-sync-off) start_php OFF ;;
    stats-sqlite) start_stats 1 --data-dir "$work/sqlite" ;;
    stats-postgres) start_stats 1 --db "$postgres" ;;
    stats-postgres-x2) start_stats 2 --db "$postgres" ;;
    esac
    wait_for "${ports[@]}"
}
stop_target() {
    local pid
    for pid in "${running[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    running=()
}

count() {
    "$stats" list "${store[@]}" | awk -F'\t' '$1=="_Stats" && $2=="startUp" && $3=="Android" {n=$4} END {print n+0}'
}

# Runs wrk on every port of the target at once, the connections and threads
# split between them; prints "REQUESTS/S P99_MS ANSWERED ERRORS".
load() {
    local workload=$1 threads=$((4 / ${#ports[@]})) connections=$((64 / ${#ports[@]})) port
    local outputs=()
    for port in "${ports[@]}"; do
        ZINTRA_BENCH_DIR=$here wrk -t"$threads" -c"$connections" -d"${duration}s" \
            -s "$here/$workload.lua" "http://127.0.0.1:$port/brelo/php/zintra.php" \
            >"$work/wrk.$port" 2>&1 &
        outputs+=("$work/wrk.$port")
    done
    # This runs in a subshell of its own: its only children are the wrk runs.
    wait
    awk '/^result/ {r += $2; if ($3 > p) p = $3; a += $4; e += $5} END {printf "%d %.2f %d %d\n", r, p, a, e}' \
        "${outputs[@]}"
}

targets=(php-sync-full php-sync-off stats-sqlite)
[ -n "$postgres" ] && targets+=(stats-postgres stats-postgres-x2)
# TARGETS="stats-sqlite stats-postgres" runs only those.
[ -n "${TARGETS:-}" ] && read -r -a targets <<<"$TARGETS"
failed=0
printf '%-20s %-6s %12s %10s  %s\n' target load "requests/s" "p99 ms" "check"
for round in $(seq "$rounds"); do
    for workload in read write; do
        for target in "${targets[@]}"; do
            start_target "$target"
            before=$(count)
            read -r rate p99 answered errors < <(load "$workload")
            after=$(count)
            stop_target
            check="errors $errors"
            if [ "$workload" = write ]; then
                counted=$((after - before))
                # Requests in flight when wrk stops are counted but not answered.
                if ((counted < answered || counted > answered + 64)); then
                    check="$check, FAILED: $answered answered, $counted counted"
                    failed=1
                else
                    check="$check, $answered answered, $counted counted"
                fi
            fi
            printf '%-20s %-6s %12s %10s  %s (round %s)\n' "$target" "$workload" "$rate" "$p99" \
                "$check" "$round"
            sleep "$pause"
        done
    done
done

for target in "${targets[@]}"; do
    [[ $target == stats-* ]] || continue
    start_target "$target"
    before=$(count)
    urls=()
    for port in "${ports[@]}"; do urls+=("http://127.0.0.1:$port/brelo/php/zintra.php"); done
    answered=$(python3 "$here/exact_count.py" "$exact" 32 "${urls[@]}")
    after=$(count)
    stop_target
    if ((answered == exact && after - before == exact)); then
        echo "$target: $exact writes posted, $answered answered OK, $((after - before)) counted: exact"
    else
        echo "$target: $exact writes posted, $answered answered OK, $((after - before)) counted: NOT EXACT"
        failed=1
    fi
done
exit "$failed"
