#!/bin/sh
# Runs the window program on a virtual X display as a user would: waits for the menu, drags the
# window to 16000 x 16000, answers the exit question, and fails when the program did not end with
# status 0 (a sanitizer build fails on a leak) or its memory ever reached 256 MiB (the window's
# pixels alone would take 1 GB).
# Usage: scripts/window-check.sh BODELAB_BINARY
set -eu
binary=$1
for tool in Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "window check: skipped, $tool is missing"
        exit 0
    fi
done
work=$(mktemp -d)
xvfb_pid=""
program_pid=""
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
DISPLAY=":$(cat "$work/display")"
export DISPLAY

# The window remembers its size: in the scratch folder, not in the user's settings.
XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy "$binary" 2>"$work/stderr" &
program_pid=$!
window=""
for _ in $(seq 300); do
    window=$(xdotool search --pid "$program_pid" 2>/dev/null | tail -1) || true
    [ -n "$window" ] && break
    sleep 0.1
done
if [ -z "$window" ]; then
    echo "window check: no window appeared" >&2
    cat "$work/stderr" >&2
    exit 1
fi
sleep 2 # the menu draws and starts blinking
xdotool windowsize "$window" 16000 16000
sleep 2
peak_kib=$(awk '/^VmHWM/ {print $2}' "/proc/$program_pid/status")
xdotool key --window "$window" 0
sleep 1
xdotool key --window "$window" j
status=0
wait "$program_pid" || status=$?
program_pid=""
if [ "$status" -ne 0 ]; then
    echo "window check: the program ended with status $status" >&2
    cat "$work/stderr" >&2
    exit 1
fi
if [ "$peak_kib" -ge 262144 ]; then
    echo "window check: memory reached $peak_kib KiB with a 16000 x 16000 window" >&2
    exit 1
fi
echo "window check: passed ($binary, peak $peak_kib KiB)"
