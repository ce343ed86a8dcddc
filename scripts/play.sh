#!/usr/bin/env bash
# Sets up, builds and starts the game: in a window where a display exists,
# otherwise a short headless demo that writes a screenshot. Beside it runs the
# statistics server on loopback, unless one already answers there; the game
# plays on its defaults when none can be started.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh build

stats=build/server/zintra-stats
port=8765
data=${XDG_DATA_HOME:-$HOME/.local/share}/zintra-stats

answers() { (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; }

# The remote variables of a normal deployment: both ad networks Vessa, the
# banner shown, traffic allowed, no tester, a video every sixth start.
seed() {
    local entry
    for entry in "_AdSettings NewRewarded Vessa" "_AdSettings NewBanner Vessa" \
        "_AdSettings Banner true" "_Settings allowTraffic true" "_Cheaters cheater null" \
        "_Cheaters canCheat false" "_Cheaters canDebug false" "_AdSettings AdsInterval 6"; do
        # shellcheck disable=SC2086 # each entry is TABLE FIELD VALUE
        "$stats" set $entry --data-dir "$data" || return 1
    done
}

server=""
stop_server() { [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null; true; }
trap stop_server EXIT
if answers; then
    echo "play: a statistics server already answers on port $port"
else
    mkdir -p "$data"
    [ -e "$data/stats.db" ] || seed || echo "play: the remote variables could not be stored"
    "$stats" serve --port "$port" --data-dir "$data" >>"$data/serve.log" 2>&1 &
    server=$!
    for _ in $(seq 50); do answers && break; sleep 0.1; done
    answers || echo "play: the statistics server did not start (see $data/serve.log); playing without it"
fi

status=0
build/zintra "$@" || status=$?
exit "$status"
