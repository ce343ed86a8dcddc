#!/usr/bin/env bash
# Start-up cost of the game's window against a bare SDL2 + SDL2_ttf program,
# side by side under a fresh Xvfb: milliseconds from exec to the first
# presented frame and peak resident memory, 5 runs each, then the CPU share of
# an idle game window over 3 s.
#
#   bench/startup_compare.sh path/to/zintra [more zintra arguments...]
#
# zintra runs with --frames 1 and ZINTRA_TRACE_STARTUP=1, which makes it log
# "first frame presented" when its first frame is on screen; the bare program
# prints the same line. Extra arguments go to zintra (e.g. a data directory).
set -euo pipefail

if (($# < 1)) || [[ ! -x $1 ]]; then
    echo "usage: $0 path/to/zintra [zintra arguments...]" >&2
    exit 2
fi
zintra=$(realpath "$1")
shift
extra=("$@")
runs=5
work=$(mktemp -d /tmp/zintra-startup-XXXXXX)
xvfb_pid=""
cleanup() {
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# The bare program: a 540 x 960 window, one line of text and one colour emoji,
# presented once. "software" draws as the game does on a machine without a
# GPU; "defaults" lets SDL choose, which loads OpenGL to present.
cat >"$work/bare.c" <<'EOF'
#include <SDL.h>
#include <SDL_ttf.h>
#include <stdio.h>
#include <string.h>

int main(int argc, char** argv) {
    const int software = argc > 1 && strcmp(argv[1], "software") == 0;
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          540, 960, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, software ? SDL_RENDERER_SOFTWARE : 0);
    if (!renderer) return 1;
    TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 40);
    TTF_Font* emoji = TTF_OpenFont("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", 109);
    if (!font || !emoji) return 1;
    SDL_Color white = {255, 255, 255, 255};
    SDL_Surface* text = TTF_RenderUTF8_Blended(font, "Zintra", white);
    SDL_Surface* face = TTF_RenderUTF8_Blended(emoji, "\xF0\x9F\x90\xB6", white);
    if (!text || !face) return 1;
    SDL_Texture* textTexture = SDL_CreateTextureFromSurface(renderer, text);
    SDL_Texture* faceTexture = SDL_CreateTextureFromSurface(renderer, face);
    SDL_SetRenderDrawColor(renderer, 30, 60, 90, 255);
    SDL_RenderClear(renderer);
    SDL_Rect textRect = {40, 40, text->w, text->h};
    SDL_Rect faceRect = {200, 400, 140, 140};
    SDL_RenderCopy(renderer, textTexture, NULL, &textRect);
    SDL_RenderCopy(renderer, faceTexture, NULL, &faceRect);
    SDL_RenderPresent(renderer);
    printf("first frame presented\n");
    fflush(stdout);
    SDL_DestroyTexture(textTexture);
    SDL_DestroyTexture(faceTexture);
    SDL_FreeSurface(text);
    SDL_FreeSurface(face);
    TTF_CloseFont(font);
    TTF_CloseFont(emoji);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
EOF

# The stopwatch: runs a program with its output on a pipe, notes the time from
# exec to the line "first frame presented", and reports the child's own peak
# resident memory and CPU time once it exits.
cat >"$work/stopwatch.c" <<'EOF'
#define _GNU_SOURCE
#include <stdio.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

int main(int argc, char** argv) {
    int out[2];
    if (argc < 2 || pipe(out) != 0) return 2;
    const double start = now_ms();
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    close(out[1]);
    FILE* lines = fdopen(out[0], "r");
    char line[4096];
    double first = -1;
    while (fgets(line, sizeof line, lines)) {
        if (first < 0 && strstr(line, "first frame presented")) first = now_ms() - start;
    }
    int status = 0;
    struct rusage usage;
    wait4(child, &status, 0, &usage);
    const double wall = now_ms() - start;
    const double cpu = usage.ru_utime.tv_sec * 1e3 + usage.ru_utime.tv_usec / 1e3 +
                       usage.ru_stime.tv_sec * 1e3 + usage.ru_stime.tv_usec / 1e3;
    /* first-frame ms, peak RSS KiB, CPU ms, wall ms, exit status */
    printf("%.1f %ld %.1f %.1f %d\n", first, usage.ru_maxrss, cpu, wall,
           WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    return 0;
}
EOF

cc -O2 -o "$work/bare" "$work/bare.c" $(pkg-config --cflags --libs sdl2 SDL2_ttf)
cc -O2 -o "$work/stopwatch" "$work/stopwatch.c"

display=""
for n in $(seq 97 120); do
    if [[ ! -e /tmp/.X11-unix/X$n && ! -e /tmp/.X$n-lock ]]; then
        display=":$n"
        break
    fi
done
[[ -n $display ]] || { echo "no free X display number" >&2; exit 1; }
Xvfb "$display" -screen 0 1080x1920x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [[ -e /tmp/.X11-unix/X${display#:} ]] && break
    sleep 0.05
done
export DISPLAY=$display
# A throw-away data directory keeps runs alike.
data="$work/data"

declare -A first rss
record() {  # name, then the command
    local name=$1
    shift
    local result
    result=$("$work/stopwatch" "$@" 2>/dev/null)
    read -r ms kib _cpu _wall status <<<"$result"
    if [[ $status != 0 || $ms == -1.0 ]]; then
        echo "$name: run failed (exit $status, first frame $ms)" >&2
        exit 1
    fi
    first[$name]+="$ms "
    rss[$name]+="$((kib / 1024)) "
}

for _ in $(seq "$runs"); do
    record "bare SDL2 + SDL2_ttf (software)" "$work/bare" software
    record "bare SDL2 + SDL2_ttf (SDL defaults)" "$work/bare" defaults
    record "zintra" env ZINTRA_TRACE_STARTUP=1 "$zintra" --frames 1 --data-dir "$data" "${extra[@]}"
done

median() { tr ' ' '\n' | grep -v '^$' | sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
range() { tr ' ' '\n' | grep -v '^$' | sort -n | awk 'NR==1{lo=$1} {hi=$1} END {print lo "-" hi}'; }

printf '\n%-38s %18s %14s %18s %12s\n' "program ($runs runs)" "first frame (ms)" "range" "peak RSS (MiB)" "range"
for name in "bare SDL2 + SDL2_ttf (software)" "bare SDL2 + SDL2_ttf (SDL defaults)" "zintra"; do
    printf '%-38s %18s %14s %18s %12s\n' "$name" \
        "$(median <<<"${first[$name]}")" "$(range <<<"${first[$name]}")" \
        "$(median <<<"${rss[$name]}")" "$(range <<<"${rss[$name]}")"
done
bare_ms=$(median <<<"${first["bare SDL2 + SDL2_ttf (software)"]}")
game_ms=$(median <<<"${first[zintra]}")
awk -v g="$game_ms" -v b="$bare_ms" 'BEGIN {printf "zintra / bare (software): %.2f x\n", g / b}'

# Idle: the difference between a run of 240 frames and one of 60 is 3 s of an
# unchanging window at the paced 60 frames a second, without the start-up.
xvfb_ticks() { awk '{print $14 + $15}' "/proc/$xvfb_pid/stat"; }
idle_run() {  # frames -> "cpu_ms wall_ms xvfb_ms"
    local before after cpu wall
    before=$(xvfb_ticks)
    read -r _ms _kib cpu wall _status <<<"$("$work/stopwatch" "$zintra" --frames "$1" --data-dir "$data" "${extra[@]}" 2>/dev/null)"
    after=$(xvfb_ticks)
    echo "$cpu $wall $(((after - before) * 1000 / $(getconf CLK_TCK)))"
}
read -r cpu_short wall_short x_short <<<"$(idle_run 60)"
read -r cpu_long wall_long x_long <<<"$(idle_run 240)"
awk -v c=$((${cpu_long%.*} - ${cpu_short%.*})) -v w=$((${wall_long%.*} - ${wall_short%.*})) \
    -v x=$((x_long - x_short)) 'BEGIN {
    printf "idle window over %.1f s: zintra %.1f %% of one core, the X server %.1f %%\n",
           w / 1000, 100 * c / w, 100 * x / w }'
