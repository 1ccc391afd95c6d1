#!/bin/sh
# Runs the window program on a virtual X display as a user would, once on a bare display (a kiosk
# or a school lab's X session) and once under a window manager (openbox), and fails when it does
# not behave:
# - dragged to 16000 x 16000 its memory stays below 256 MiB (the pixels alone would take 1 GB);
# - Alt+Enter and --fullscreen cover the display and show the page there (the screen, read back
#   with xwd, against the render tool's picture of the same page), Alt+Enter brings the window
#   back where and as large as it was, and only such a size is remembered; a remembered full
#   screen gives way to --windowed and --scale;
# - 50 quick Alt+Enter presses leave the main menu showing, its exit question unasked;
# - any window size (down to 1 x 1) is survived;
# - a window destroyed by another program and a SIGHUP end it as a close does: status 0, the
#   window remembered, nothing on stderr;
# - the title reads in WM_NAME and _NET_WM_NAME, and xdotool finds it by name, in the C, C.UTF-8
#   and de_DE.UTF-8 locales;
# - --scale 2 on a 1280 x 1024 display opens at the scale that fits and says so in one line;
# - without a display it says so in one line, in German in a German locale, with status 1.
# - on a full disk (a small tmpfs, when run as root) the old settings stay and neither the
#   program nor the render tool leaves a part-written file.
# Every run must end with status 0 (a sanitizer build fails on a leak) and, unless said, print
# nothing on stderr (the first start on a new account included).
# Usage: scripts/window-check.sh BODELAB_BINARY [BODELAB_SHOT_BINARY]
set -eu
binary=$1
shot=${2:-$(dirname "$binary")/bodelab-shot}
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb xdotool xwininfo xprop xwd openbox python3; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "window check: skipped, $tool is missing (scripts/setup.sh installs it)"
        exit 0
    fi
done
# A sanitizer build lists the leak suppressions it used on stderr, which must stay empty.
LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0"
export LSAN_OPTIONS
work=$(mktemp -d)
xvfb_pid=""
manager_pid=""
program_pid=""
small=""
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    [ -n "$small" ] && umount "$small" 2>/dev/null || true
    [ -n "$manager_pid" ] && kill "$manager_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
pass=""

fail() {
    echo "window check ($pass): $*" >&2
    [ -s "$work/stderr" ] && sed 's/^/  stderr: /' "$work/stderr" >&2
    exit 1
}

# A virtual display of the given size; DISPLAY names it.
start_display() {
    Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    DISPLAY=":$(cat "$work/display")"
    export DISPLAY
}

stop_display() {
    [ -n "$manager_pid" ] && kill "$manager_pid" 2>/dev/null || true
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    manager_pid=""
    xvfb_pid=""
    rm -f "$work/display"
}

# The program with the given arguments, its settings in the scratch folder (a new account's
# when that is empty); waits for its window and the menu.
config="$work/config"
start() {
    XDG_CONFIG_HOME="$config" SDL_AUDIODRIVER=dummy "$binary" "$@" 2>"$work/stderr" &
    program_pid=$!
    window=""
    for _ in $(seq 300); do
        window=$(xdotool search --pid "$program_pid" 2>/dev/null | tail -1) || true
        [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || fail "no window appeared"
    sleep 2 # the menu draws and starts blinking
    if [ -n "$manager_pid" ]; then
        xdotool windowactivate --sync "$window" 2>/dev/null || true
    else
        xdotool windowfocus --sync "$window" 2>/dev/null || true
    fi
}

# Waits for the program's end and fails unless it ended with status 0.
expect_end() {
    status=0
    for _ in $(seq 100); do
        kill -0 "$program_pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$program_pid" 2>/dev/null; then
        fail "$1: the program did not end"
    fi
    wait "$program_pid" || status=$?
    program_pid=""
    [ "$status" -eq 0 ] || fail "$1: the program ended with status $status"
}

# Answers the menu's exit question.
end_by_keys() {
    xdotool key --window "$window" 0
    sleep 1
    xdotool key --window "$window" j
    expect_end "$1"
}

expect_quiet() {
    [ ! -s "$work/stderr" ] || fail "$1: stderr is not empty"
}

alive() {
    kill -0 "$program_pid" 2>/dev/null || fail "$1: the program ended"
}

# "X Y WIDTH HEIGHT" of the program's window on the screen.
geometry() {
    xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /^ *Width:/ {w=$2} /^ *Height:/ {h=$2} END {print x, y, w, h}'
}

expect_geometry() {
    sleep 1
    got=$(geometry)
    [ "$got" = "$2" ] || fail "$1: the window is at $got, not $2"
}

# The screen shows the main menu's page where the window's geometry says it is, at the largest
# whole scale that fits (up to 8), centred; a blinking prompt may differ.
expect_menu_shown() {
    set -- "$1" $(geometry)
    scale=$(($4 / 640 < $5 / 480 ? $4 / 640 : $5 / 480))
    [ "$scale" -le 8 ] || scale=8
    [ "$scale" -ge 1 ] || fail "$1: the window is smaller than the page"
    xwd -root -silent -out "$work/screen.xwd"
    python3 "$here/window-picture.py" "$work/shots/menu.png" "$work/screen.xwd" \
        $(($2 + ($4 - 640 * scale) / 2)) $(($3 + ($5 - 480 * scale) / 2)) "$scale" 1 \
        >"$work/picture.txt" || fail "$1: the screen does not show the menu: $(cat "$work/picture.txt")"
}

expect_settings() {
    got=$(grep -v '^#' "$config/bodelab/window.conf" | tr '\n' ' ')
    [ "$got" = "$2" ] || fail "$1: remembered '$got', not '$2'"
}

# The page the screens are compared with, as the render tool draws it two seconds in.
printf 'wait 36\nshot menu\n' >"$work/menu.txt"
"$shot" "$work/menu.txt" "$work/shots" >/dev/null

# The German locale, made in the scratch folder when the system has none.
if ! LC_ALL=de_DE.UTF-8 locale charmap 2>/dev/null | grep -q UTF-8; then
    mkdir -p "$work/locales"
    if command -v localedef >/dev/null 2>&1 &&
        localedef -i de_DE -f UTF-8 "$work/locales/de_DE.UTF-8" 2>/dev/null; then
        LOCPATH="$work/locales"
        export LOCPATH
    else
        echo "window check: no de_DE.UTF-8 locale (the locales package makes it); titles checked in C and C.UTF-8"
    fi
fi

# No display: one line, in the help's language, and status 1.
pass="no display"
for lang in C de_DE.UTF-8; do
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER LC_ALL=$lang "$binary" 2>"$work/stderr" ||
        status=$?
    [ "$status" -eq 1 ] || fail "$lang: status $status"
    [ "$(wc -l <"$work/stderr")" -eq 1 ] || fail "$lang: not one line"
done
grep -q "^bodelab: keine Anzeige" "$work/stderr" || fail "de_DE.UTF-8: the line is not German"

peak_kib=0
for pass in "no window manager" "openbox"; do
    rm -rf "$work/config"
    start_display 1920x1080x24
    if [ "$pass" = openbox ]; then
        openbox >"$work/openbox.log" 2>&1 &
        manager_pid=$!
        sleep 1
    fi
    # The page at 2x, centred (the window manager adds its frame).
    start
    expect_quiet "first start"
    windowed=$(geometry)
    set -- $windowed
    [ "$3 $4" = "1280 960" ] || fail "the first window is $windowed, not 1280 x 960"
    expect_menu_shown "windowed"
    xdotool key alt+Return
    expect_geometry "Alt+Enter" "0 0 1920 1080"
    expect_menu_shown "full screen by Alt+Enter"
    xdotool key alt+Return
    expect_geometry "Alt+Enter again" "$windowed"
    expect_menu_shown "back from full screen"
    end_by_keys "ended windowed"
    expect_quiet "ended windowed"
    expect_settings "ended windowed" "width=1280 height=960 fullscreen=no "

    # Full screen from the start is remembered; --windowed and --scale open a window.
    start --fullscreen
    expect_geometry "--fullscreen" "0 0 1920 1080"
    expect_menu_shown "--fullscreen"
    end_by_keys "ended in full screen"
    expect_settings "ended in full screen" "width=1280 height=960 fullscreen=yes "
    start
    expect_geometry "full screen remembered" "0 0 1920 1080"
    xdotool key alt+Return
    sleep 1
    set -- $(geometry)
    [ "$3 $4" = "1280 960" ] || fail "out of a remembered full screen the window is $*"
    end_by_keys "remembered full screen left"
    expect_settings "remembered full screen left" "width=1280 height=960 fullscreen=no "
    for how in --windowed "--scale 1"; do
        start --fullscreen
        end_by_keys "full screen again"
        start $how
        set -- $(geometry)
        [ "$1" != 0 ] && [ "$3" -lt 1920 ] || fail "$how opened $*"
        expect_menu_shown "$how"
        end_by_keys "$how"
        expect_quiet "$how"
    done

    # Quick Alt+Enter presses: no Enter reaches the program, the menu stays.
    start
    keys=""
    for _ in $(seq 50); do
        keys="$keys alt+Return"
    done
    xdotool key --delay 15 $keys
    sleep 2
    alive "50 Alt+Enter"
    expect_menu_shown "after 50 Alt+Enter"
    end_by_keys "after 50 Alt+Enter"
    expect_quiet "after 50 Alt+Enter"

    # Any size, and a huge one without the memory for it.
    start --windowed
    for size in "320 240" "1 1" "600 400" "640 1" "1 480" "1000 100" "639 479" "100 1000" \
        "16000 16000"; do
        xdotool windowsize "$window" $size
        sleep 0.5
        alive "a window of $size"
    done
    sleep 1
    kib=$(awk '/^VmHWM/ {print $2}' "/proc/$program_pid/status")
    [ "$kib" -gt "$peak_kib" ] && peak_kib=$kib
    [ "$kib" -lt 262144 ] || fail "memory reached $kib KiB with a 16000 x 16000 window"
    end_by_keys "after the sizes"
    expect_quiet "after the sizes"

    # Ends from outside.
    start --windowed
    xdotool windowsize "$window" 1000 800
    sleep 1
    rm -f "$work/config/bodelab/window.conf"
    xdotool windowclose "$window"
    expect_end "window destroyed"
    expect_quiet "window destroyed"
    expect_settings "window destroyed" "width=1000 height=800 fullscreen=no "
    start
    rm -f "$work/config/bodelab/window.conf"
    kill -HUP "$program_pid"
    expect_end "SIGHUP"
    expect_quiet "SIGHUP"
    expect_settings "SIGHUP" "width=1000 height=800 fullscreen=no "

    # A full disk (a small file system, filled): the old settings stay, and neither the program
    # nor the render tool leaves a part-written file. Mounting one needs root.
    if [ "$pass" = "no window manager" ] && [ "$(id -u)" -eq 0 ] && mkdir -p "$work/small" &&
        mount -t tmpfs -o size=64k tmpfs "$work/small" 2>/dev/null; then
        small="$work/small"
        mkdir -p "$small/config/bodelab" "$small/shots"
        printf 'width=1000\nheight=800\nfullscreen=no\n' >"$small/config/bodelab/window.conf"
        dd if=/dev/zero of="$small/filler" bs=4096 2>/dev/null || true
        config="$small/config"
        start --windowed
        xdotool windowsize "$window" 1100 900
        sleep 1
        end_by_keys "full disk"
        grep -q "^bodelab: cannot remember the window in $small/config/bodelab/window.conf: " \
            "$work/stderr" && [ "$(wc -l <"$work/stderr")" -eq 1 ] ||
            fail "full disk: not the one line"
        expect_settings "full disk" "width=1000 height=800 fullscreen=no "
        [ ! -e "$config/bodelab/window.conf.new" ] || fail "full disk: window.conf.new is left"
        config="$work/config"
        status=0
        "$shot" "$work/menu.txt" "$small/shots" 2>"$work/stderr" >/dev/null || status=$?
        [ "$status" -eq 1 ] || fail "full disk: the render tool ended with status $status"
        # Whatever is there is whole: as the run with room wrote it (an empty tone list is).
        for file in "$small/shots"/*; do
            [ -e "$file" ] || continue
            cmp -s "$file" "$work/shots/$(basename "$file")" ||
                fail "full disk: the render tool left $(basename "$file") of $(wc -c <"$file") bytes"
        done
        [ ! -e "$small/shots/menu.png" ] || fail "full disk: menu.png was written"
        umount "$small"
        small=""
    elif [ "$pass" = "no window manager" ]; then
        echo "window check: full disk not checked (mounting a small file system needs root)"
    fi

    # The title of the RC low-pass dialog, for clients that read WM_NAME and those that read
    # _NET_WM_NAME.
    for locale in C C.UTF-8 de_DE.UTF-8; do
        [ "$locale" = de_DE.UTF-8 ] && ! LC_ALL=$locale locale charmap 2>/dev/null | grep -q UTF-8 &&
            continue
        LC_ALL=$locale
        export LC_ALL
        start
        xdotool key --window "$window" 1
        sleep 1
        LC_ALL=$locale xprop -id "$window" WM_NAME >"$work/wm_name"
        grep -qx 'WM_NAME(STRING) = "bodelab - RC-Tiefpass"' "$work/wm_name" ||
            fail "$locale: $(cat "$work/wm_name")"
        LC_ALL=C.UTF-8 xprop -id "$window" _NET_WM_NAME >"$work/net_wm_name"
        grep -qx '_NET_WM_NAME(UTF8_STRING) = "bodelab – RC-Tiefpass"' "$work/net_wm_name" ||
            fail "$locale: $(cat "$work/net_wm_name")"
        LC_ALL=$locale xdotool search --name "^bodelab - RC-Tiefpass" | grep -qx "$window" ||
            fail "$locale: xdotool search --name does not find the window"
        kill -TERM "$program_pid"
        expect_end "$locale: SIGTERM"
        expect_quiet "$locale"
        unset LC_ALL
    done
    stop_display
done

# A scale the display has no room for.
pass="a 1280 x 1024 display"
rm -rf "$work/config"
start_display 1280x1024x24
start --scale 2
set -- $(geometry)
[ "$3 $4" = "640 480" ] || fail "--scale 2 opened $3 x $4"
[ "$(cat "$work/stderr")" = "bodelab: --scale 2 does not fit the display; the window opens at --scale 1" ] ||
    fail "--scale 2 said '$(cat "$work/stderr")'"
: >"$work/stderr"
expect_menu_shown "--scale 2 at 1x"
end_by_keys "--scale 2 at 1x"
stop_display

echo "window check: passed ($binary, peak $peak_kib KiB)"
