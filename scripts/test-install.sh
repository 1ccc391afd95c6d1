#!/bin/sh
# The release build of the programs with GCC, as a packager makes it, with Debian's hardening
# flags: installed into a scratch directory, the installed render tool run, the window's icon
# looked at on a virtual display, the desktop entry, metainfo and man pages validated, the
# command line's exit codes, the Debian package made and checked by lintian.
#   BODELAB_PACKAGE_MAINTAINER  who signs the package ("Name <address>"; default: a test build's
#                               name at the reserved domain .example, for a package never shipped)
set -eu
cd "$(dirname "$0")/.."
jobs="${BODELAB_JOBS:-$(nproc)}"
maintainer="${BODELAB_PACKAGE_MAINTAINER:-bodelab test build <test-build@bodelab.example>}"
fail() {
    echo "bodelab: $*" >&2
    exit 1
}

scratch="$(mktemp -d)"
xvfb_pid=""
program_pid=""
cleanup() {
    [ -z "$program_pid" ] || kill "$program_pid" 2>/dev/null || true
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

# A package signed with an address that cannot be one is refused when the build is configured.
if cmake -S . -B "$scratch/unsigned" -DBODELAB_PACKAGE_MAINTAINER="bodelab <bodelab@invalid>" \
    -DBODELAB_DESKTOP=OFF -DBODELAB_SHOT=OFF -DBODELAB_TESTS=OFF -DBODELAB_BENCH=OFF \
    >"$scratch/unsigned.log" 2>&1; then
    fail "a maintainer at the host 'invalid' was taken"
fi
grep -q 'BODELAB_PACKAGE_MAINTAINER "bodelab <bodelab@invalid>" is not' "$scratch/unsigned.log" ||
    { cat "$scratch/unsigned.log"; fail "the refused maintainer was not named"; }

# GCC, as Debian builds its packages: with Clang, C++ code gets no fortified printf family.
compiler=g++
# A folder configured earlier for another compiler is set up anew (CMake keeps its first one).
if [ -f build-release/CMakeCache.txt ] &&
    ! grep -q "^CMAKE_CXX_COMPILER:FILEPATH=.*/$compiler\$" build-release/CMakeCache.txt; then
    rm -rf build-release
fi
CXX="$compiler" cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DBODELAB_WERROR=ON \
    -DBODELAB_TESTS=OFF -DBODELAB_BENCH=OFF -DBODELAB_HARDENING=ON -DCMAKE_INSTALL_PREFIX=/usr \
    -DBODELAB_PACKAGE_MAINTAINER="$maintainer" >/dev/null
cmake --build build-release -j"$jobs"

root="$scratch/root"
DESTDIR="$root" cmake --install build-release >/dev/null
for f in bin/bodelab bin/bodelab-shot share/applications/bodelab.desktop \
    share/man/man1/bodelab.1.gz share/man/man1/bodelab-shot.1.gz share/doc/bodelab/README.md \
    share/doc/bodelab/pictures/measuring.png \
    share/doc/bodelab/LICENSE share/doc/bodelab/copyright share/doc/bodelab/changelog.gz \
    share/doc/bodelab/changelog.Debian.gz share/doc/bodelab/LICENSES/README.md \
    share/doc/bodelab/LICENSES/OFL-1.1.txt share/doc/bodelab/LICENSES/Bitstream-Vera.txt \
    share/doc/bodelab/LICENSES/misc-fixed.txt share/bodelab/screenshots/rc-lowpass.png \
    share/lintian/overrides/bodelab; do
    [ -f "$root/usr/$f" ] || fail "not installed: /usr/$f"
done
for size in 16 32 48 64 128 256; do
    icon="share/icons/hicolor/${size}x${size}/apps/bodelab.png"
    [ -f "$root/usr/$icon" ] || fail "not installed: /usr/$icon"
done
metainfo="$(ls "$root"/usr/share/metainfo/*.metainfo.xml)"
if ldd "$root/usr/bin/bodelab" | grep -q libpng; then fail "bodelab links libpng"; fi

# The installed render tool on a script: the menu, and Alt+G's picture of the same page.
printf 'wait 40\nshot menu\nkey Alt+G\n' >"$scratch/script.txt"
"$root/usr/bin/bodelab-shot" "$scratch/script.txt" "$scratch/out" ||
    fail "the installed bodelab-shot failed"
for f in menu.png menu.txt tones.txt GRAB_01.png; do
    [ -s "$scratch/out/$f" ] || [ "$f" = tones.txt ] || fail "bodelab-shot wrote no $f"
done
cmp -s "$scratch/out/menu.png" "$scratch/out/GRAB_01.png" ||
    fail "the Alt+G picture differs from the shot"
grep -q '"Wählen Sie !"' "$scratch/out/menu.txt" || fail "the shot's text log lacks the menu"

# The command line answers without a display: 0 for help and version, 2 and two lines for a fault.
bodelab="$root/usr/bin/bodelab"
"$bodelab" --version | grep -q '^bodelab [0-9]' || fail "bodelab --version"
LANG=de_DE.UTF-8 "$bodelab" --help | grep -q '^Aufruf: bodelab' || fail "German help"
LANG=C "$bodelab" --help | grep -q '^Usage: bodelab' || fail "English help"
"$root/usr/bin/bodelab-shot" --help | grep -q '^Usage: bodelab-shot' || fail "bodelab-shot --help"
for bad in --frob "--scale 0" "--scheme x" --scale; do
    status=0
    # shellcheck disable=SC2086 # each case is split into its words on purpose
    LANG=C "$bodelab" $bad >"$scratch/stdout" 2>"$scratch/stderr" || status=$?
    [ "$status" -eq 2 ] || fail "bodelab $bad: exit status $status, not 2"
    # The fault, the usage line and where the help is, as GNU programs say it.
    [ "$(wc -l <"$scratch/stderr")" -eq 3 ] ||
        fail "bodelab $bad: not one line, the usage and the pointer to --help"
    [ ! -s "$scratch/stdout" ] || fail "bodelab $bad: wrote on stdout"
done

# Desktop entry, metainfo, man pages: not even a hint.
desktop-file-validate "$root/usr/share/applications/bodelab.desktop" >"$scratch/desktop" 2>&1 ||
    { cat "$scratch/desktop"; fail "desktop entry"; }
[ ! -s "$scratch/desktop" ] || { cat "$scratch/desktop"; fail "desktop entry"; }
appstreamcli validate --no-net --pedantic "$metainfo" >"$scratch/appstream" 2>&1 ||
    { cat "$scratch/appstream"; fail "metainfo"; }
grep -q '<image type="source" width="640" height="480">https://[^<]*/screenshots/rc-lowpass.png<' \
    "$metainfo" || fail "the metainfo names no screenshot of the shipped picture"
for page in bodelab bodelab-shot; do
    gzip -dc "$root/usr/share/man/man1/$page.1.gz" | groff -man -ww -z >"$scratch/groff" 2>&1
    [ ! -s "$scratch/groff" ] || { cat "$scratch/groff"; fail "man page $page.1"; }
done

# The window's icon, for window managers that do not look it up through the desktop entry: the
# 64 x 64 picture, opaque in its middle.
if command -v Xvfb >/dev/null && command -v xdotool >/dev/null && command -v xprop >/dev/null; then
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$scratch/display" ] && break
        sleep 0.1
    done
    DISPLAY=":$(cat "$scratch/display")" XDG_CONFIG_HOME="$scratch/config" SDL_AUDIODRIVER=dummy \
        "$bodelab" --mute 2>"$scratch/window-stderr" &
    program_pid=$!
    window=""
    for _ in $(seq 100); do
        window=$(DISPLAY=":$(cat "$scratch/display")" xdotool search --pid "$program_pid" \
            2>/dev/null | tail -1) || true
        [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { cat "$scratch/window-stderr"; fail "the installed bodelab showed no window"; }
    DISPLAY=":$(cat "$scratch/display")" xprop -id "$window" -notype 32c _NET_WM_ICON |
        sed 's/^_NET_WM_ICON = //' | tr -d ' ' | tr ',' '\n' >"$scratch/icon"
    [ "$(sed -n '1p;2p' "$scratch/icon" | tr '\n' ' ')" = "64 64 " ] ||
        fail "the window's icon is not 64 x 64: $(head -c 80 "$scratch/icon")"
    [ "$(wc -l <"$scratch/icon")" -eq $((2 + 64 * 64)) ] || fail "the window's icon is cut short"
    # Row 32, column 32 (after width and height): alpha is the top byte of each ARGB value.
    middle=$(sed -n "$((2 + 32 * 64 + 32 + 1))p" "$scratch/icon")
    [ $((middle >> 24)) -eq 255 ] || fail "the window's icon is not opaque in its middle"
    kill "$program_pid"
    wait "$program_pid" 2>/dev/null || true
    program_pid=""
else
    echo "bodelab: window icon not looked at: Xvfb, xdotool and xprop are needed"
fi

# The Debian package, and what it holds.
rm -f build-release/bodelab_*.deb
(cd build-release && cpack -G DEB >/dev/null)
deb="$(ls build-release/bodelab_*.deb)"
dpkg-deb -c "$deb" | awk '{ print $6 }' | sort >"$scratch/deb-files"
cat "$scratch/deb-files"
for f in ./usr/bin/bodelab ./usr/bin/bodelab-shot ./usr/share/applications/bodelab.desktop \
    ./usr/share/icons/hicolor/16x16/apps/bodelab.png ./usr/share/man/man1/bodelab.1.gz \
    ./usr/share/doc/bodelab/copyright ./usr/share/doc/bodelab/changelog.Debian.gz; do
    grep -qx "$f" "$scratch/deb-files" || fail "the package lacks $f"
done
dpkg-deb -f "$deb" Package Version Maintainer Depends
version="$(dpkg-deb -f "$deb" Version)"
dpkg-deb -x "$deb" "$scratch/unpacked"
logged="$(gzip -dc "$scratch/unpacked/usr/share/doc/bodelab/changelog.Debian.gz" |
    dpkg-parsechangelog -l- -S Version)"
[ "$logged" = "$version" ] || fail "the package is $version, its changelog's latest entry $logged"
[ "$(dpkg-deb -f "$deb" Maintainer)" = "$maintainer" ] || fail "the package's maintainer"

# lintian: no error and no warning; the informational tags are shown, and none of them may say a
# protection of the hardening flags is missing. The overrides that stand are in
# dist/bodelab.lintian-overrides, each with its reason.
status=0
lintian --fail-on error,warning --display-info --pedantic "$deb" >"$scratch/lintian" 2>&1 ||
    status=$?
grep -v '^running with root privileges' "$scratch/lintian" || true
[ "$status" -eq 0 ] || fail "lintian found errors or warnings in the package"
if grep -q ' hardening-' "$scratch/lintian"; then fail "a hardening flag is missing"; fi
for program in bodelab bodelab-shot; do
    readelf -d "$scratch/unpacked/usr/bin/$program" | grep -q 'BIND_NOW' ||
        fail "$program is not bound at start (-z now)"
    readelf -l "$scratch/unpacked/usr/bin/$program" | grep -q 'GNU_RELRO' ||
        fail "$program has no read-only relocations (-z relro)"
    readelf -h "$scratch/unpacked/usr/bin/$program" | grep -q 'DYN' ||
        fail "$program is not position-independent"
    readelf -W --dyn-syms "$scratch/unpacked/usr/bin/$program" | grep -q '__stack_chk_fail' ||
        fail "$program has no stack protector"
    readelf -W --dyn-syms "$scratch/unpacked/usr/bin/$program" | grep -q '_chk@' ||
        fail "$program calls no fortified functions"
done
echo "bodelab: release build installed, validated and packaged ($compiler): $deb"
