#!/bin/sh
# The release build of the programs (Clang when it is installed, else GCC), as a packager makes
# it: installed into a scratch directory, the installed render tool run, the desktop entry,
# metainfo and man pages validated, the command line's exit codes, the Debian package made.
set -eu
cd "$(dirname "$0")/.."
jobs="${BODELAB_JOBS:-$(nproc)}"
fail() {
    echo "bodelab: $*" >&2
    exit 1
}

if command -v clang++ >/dev/null 2>&1; then compiler=clang++; else compiler=g++; fi
CXX="$compiler" cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DBODELAB_WERROR=ON \
    -DBODELAB_TESTS=OFF -DBODELAB_BENCH=OFF -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
cmake --build build-release -j"$jobs"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
root="$scratch/root"
DESTDIR="$root" cmake --install build-release >/dev/null
for f in bin/bodelab bin/bodelab-shot share/applications/bodelab.desktop \
    share/icons/hicolor/48x48/apps/bodelab.png share/icons/hicolor/128x128/apps/bodelab.png \
    share/icons/hicolor/256x256/apps/bodelab.png share/man/man1/bodelab.1 \
    share/man/man1/bodelab-shot.1 share/doc/bodelab/README.md share/doc/bodelab/LICENSE \
    share/doc/bodelab/copyright share/doc/bodelab/LICENSES/README.md \
    share/doc/bodelab/LICENSES/OFL-1.1.txt share/doc/bodelab/LICENSES/Bitstream-Vera.txt \
    share/doc/bodelab/LICENSES/misc-fixed.txt; do
    [ -f "$root/usr/$f" ] || fail "not installed: /usr/$f"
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
    [ "$(wc -l <"$scratch/stderr")" -eq 2 ] || fail "bodelab $bad: not one line and the usage"
    [ ! -s "$scratch/stdout" ] || fail "bodelab $bad: wrote on stdout"
done

# Desktop entry (hints are fine), metainfo, man pages: no error, no warning.
desktop-file-validate "$root/usr/share/applications/bodelab.desktop" >"$scratch/desktop" 2>&1 ||
    { cat "$scratch/desktop"; fail "desktop entry"; }
if grep -v ': hint: ' "$scratch/desktop" | grep -q .; then
    cat "$scratch/desktop"
    fail "desktop entry"
fi
appstreamcli validate --no-net "$metainfo" >"$scratch/appstream" 2>&1 ||
    { cat "$scratch/appstream"; fail "metainfo"; }
for page in bodelab bodelab-shot; do
    groff -man -ww -z "$root/usr/share/man/man1/$page.1" >"$scratch/groff" 2>&1
    [ ! -s "$scratch/groff" ] || { cat "$scratch/groff"; fail "man page $page.1"; }
done

# The Debian package, and what it holds.
rm -f build-release/bodelab_*.deb
(cd build-release && cpack -G DEB >/dev/null)
deb="$(ls build-release/bodelab_*.deb)"
dpkg-deb -c "$deb" | awk '{ print $6 }' | sort >"$scratch/deb-files"
cat "$scratch/deb-files"
for f in ./usr/bin/bodelab ./usr/bin/bodelab-shot ./usr/share/applications/bodelab.desktop \
    ./usr/share/icons/hicolor/256x256/apps/bodelab.png ./usr/share/man/man1/bodelab.1 \
    ./usr/share/doc/bodelab/copyright; do
    grep -qx "$f" "$scratch/deb-files" || fail "the package lacks $f"
done
dpkg-deb -f "$deb" Package Version Depends
echo "bodelab: release build installed, validated and packaged ($compiler): $deb"
