# shellcheck shell=bash disable=SC2154,SC2034  # $work and xvfb_pid belong to the sourcing script
# Sourced by the window benchmarks. start_xvfb SIZE SETTLE_SECONDS starts a
# fresh Xvfb on a free display (its number written to $work/display), sets
# xvfb_pid and exports DISPLAY once the server takes clients, then leaves it
# SETTLE_SECONDS to settle. Needs $work.
start_xvfb() {
    local ready=$work/display
    rm -f "$ready"
    Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$ready" >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 200); do
        [[ -s $ready ]] && break
        sleep 0.05
    done
    [[ -s $ready ]] || { echo "Xvfb did not start" >&2; exit 1; }
    DISPLAY=":$(head -n 1 "$ready")"
    export DISPLAY
    sleep "$2"
}
