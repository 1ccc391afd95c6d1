#!/bin/sh
# What bodelab costs while it waits, and how soon it shows its first menu, in a real window under
# Xvfb, beside a minimal SDL2 program that shows one picture and waits on events.
#
# usage: bench/idle.sh [BUILD-DIR] [SECONDS-PER-SCREEN]   (defaults: build, 10)
#
# For each waiting screen (menu, dialog mode prompt, value entry, result screen, exit question,
# an explanation, the Wien section) it drives the window there with xdotool, lets it settle and
# prints the CPU share of one core and the wake-ups a second (voluntary context switches of all
# threads, from /proc). Then the time from process start to the first full menu frame, the median
# of several starts, polled from the X server (bench/window/FirstFrame.c). The minimal program
# runs twice there: with SDL's defaults (an OpenGL texture behind the window surface) and with the
# window system's own image transfer, which bodelab uses.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
span=${2:-10}
starts=${BENCH_STARTS:-7}

need=""
for tool in Xvfb:xvfb xdotool:xdotool xdpyinfo:x11-utils python3:python3 cc:gcc; do
    command -v "${tool%%:*}" >/dev/null 2>&1 || need="$need ${tool#*:}"
done
for lib in x11 libpng sdl2; do
    pkg-config --exists "$lib" || need="$need libx11-dev libpng-dev libsdl2-dev"
done
if [ -n "$need" ]; then
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $need >/dev/null
fi

work=$(mktemp -d)
pids=""
cleanup() {
    for p in $pids; do kill "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT INT TERM
# The window's remembered size goes to the scratch folder, not to the user's settings.
export XDG_CONFIG_HOME="$work/config"

cc -O2 -o "$work/MinimalWindow" "$here/window/MinimalWindow.c" $(pkg-config --cflags --libs sdl2 libpng)
cc -O2 -o "$work/FirstFrame" "$here/window/FirstFrame.c" $(pkg-config --cflags --libs x11 libpng)

# A display of our own.
display=77
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1920x1200x24 -nolisten tcp >/dev/null 2>&1 &
pids="$pids $!"
export DISPLAY=":$display"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# The first menu frame as the render tool draws it: what the window must show.
printf 'wait 1\nshot first\n' >"$work/first.txt"
"$build/bodelab-shot" "$work/first.txt" "$work" >/dev/null

# Starts a program under the poller; sets $started_ms and $started_pid.
start() {
    if ! out=$("$work/FirstFrame" "$work/first.png" "$@" 2>>"$work/stderr"); then
        echo "bench/idle.sh: $1 did not show its first frame:" >&2
        cat "$work/stderr" >&2
        exit 1
    fi
    started_ms=${out% *}
    started_pid=${out#* }
    pids="$pids $started_pid"
}
median() {
    sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
measure() {
    python3 "$here/window/measure_idle.py" "$1" "$span"
}
row() {
    printf '%-28s %8s %10s %14s %10s\n' "$@"
}

row "waiting screen" "CPU %" "wake-ups/s" "minimal CPU %" "wake-ups/s"
start minimal "$work/MinimalWindow" "$work/first.png"
minimal_pid=$started_pid
sleep 1
minimal=$(measure "$minimal_pid")
kill "$minimal_pid"

start bodelab "$build/bodelab"
bodelab_pid=$started_pid
window=$(xdotool search --pid "$bodelab_pid" --name '^bodelab$' | head -n 1)
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
keys() {
    # Slower than a blink cycle, so each key is answered before the next comes.
    for k in "$@"; do xdotool key --delay 60 "$k"; sleep 0.6; done
    sleep 2
}
screen() {
    name=$1
    shift
    keys "$@"
    set -- $(measure "$bodelab_pid") $minimal
    row "$name" "$1" "$2" "$3" "$4"
}
screen "menu"
screen "dialog mode prompt" 1
screen "value entry (R)" f
screen "result screen" 4 period 7 Return k Return 1 0 0 Return n Return 1 0 Return j
screen "exit question" x 0
screen "explanation F1" n F1
screen "Wien section" Return 7
kill "$bodelab_pid"

echo
row "start to first menu frame" "median ms" "of starts" "" ""
for program in "minimal, SDL defaults" "minimal, image transfer" bodelab; do
    times=""
    for _ in $(seq "$starts"); do
        case $program in
        "minimal, SDL defaults") start minimal "$work/MinimalWindow" "$work/first.png" ;;
        "minimal, image transfer")
            start minimal env SDL_FRAMEBUFFER_ACCELERATION=0 "$work/MinimalWindow" "$work/first.png"
            ;;
        *) start bodelab "$build/bodelab" ;;
        esac
        kill "$started_pid"
        times="$times $started_ms"
        sleep 0.3
    done
    row "$program" "$(echo $times | tr ' ' '\n' | median)" "$starts" "" ""
done
if [ -s "$work/stderr" ]; then
    echo
    echo "the programs said:"
    sort -u "$work/stderr"
fi
