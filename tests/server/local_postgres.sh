#!/usr/bin/env bash
# A throwaway PostgreSQL server for the tests, in a folder of their own:
#   local_postgres.sh start DIR   initialises and starts it, prints its URL
#   local_postgres.sh stop DIR    stops it
# It listens only on a Unix socket in DIR. Run as root, it runs as the
# postgres user, which owns DIR from then on. When it cannot start, it says
# why on standard error and exits 1.
set -euo pipefail
command=${1:?usage: local_postgres.sh start|stop DIR}
dir=${2:?usage: local_postgres.sh start|stop DIR}

bin=$(find /usr/lib/postgresql -maxdepth 2 -name bin -type d 2>/dev/null | sort -V | tail -n 1)
if [ -z "$bin" ] || [ ! -x "$bin/initdb" ]; then
    echo "the PostgreSQL server programs are not installed (Debian package postgresql)" >&2
    exit 1
fi
as_owner() {
    if [ "$(id -u)" = 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

case $command in
start)
    if [ "$(id -u)" = 0 ]; then
        id postgres >/dev/null 2>&1 || { echo "there is no postgres user to run the server as" >&2; exit 1; }
        chown postgres: "$dir"
    fi
    as_owner "$bin/initdb" -D "$dir/data" -A trust -U postgres --no-sync -E UTF8 >"$dir/initdb.log" 2>&1 ||
        { echo "initdb failed: $(tail -n 3 "$dir/initdb.log")" >&2; exit 1; }
    as_owner "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 20 \
        -o "-k $dir -c listen_addresses= -p 5432" start >/dev/null 2>&1 ||
        { echo "the server did not start: $(tail -n 3 "$dir/server.log" 2>/dev/null)" >&2; exit 1; }
    echo "postgresql:///postgres?host=$dir&port=5432&user=postgres"
    ;;
stop)
    as_owner "$bin/pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null 2>&1 || true
    ;;
*)
    echo "usage: local_postgres.sh start|stop DIR" >&2
    exit 2
    ;;
esac
