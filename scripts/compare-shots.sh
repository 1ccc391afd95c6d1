#!/bin/sh
# Runs every key script of tests/shots/ (and the browser test's) with a render tool into
# OUTDIR/NAME/, and, given a second folder written the same way, compares the two byte for byte.
# Usage: scripts/compare-shots.sh BODELAB_SHOT OUTDIR [REFERENCE_DIR]
set -eu
if [ $# -lt 2 ]; then
    echo "usage: $0 BODELAB_SHOT OUTDIR [REFERENCE_DIR]" >&2
    exit 2
fi
tool=$1
out=$2
reference=${3:-}
root="$(cd "$(dirname "$0")/.." && pwd)"
mkdir -p "$out"
for script in "$root"/tests/shots/*.shot "$root"/tests/web/rc-lowpass.shot; do
    name=$(basename "$script" .shot)
    rm -rf "${out:?}/$name"
    mkdir -p "$out/$name"
    "$tool" "$script" "$out/$name" || { echo "shots: $name: the render tool failed" >&2; exit 1; }
done
[ -n "$reference" ] || exit 0
status=0
for folder in "$reference"/*/; do
    name=$(basename "$folder")
    if diff -r -q "$folder" "$out/$name" >/dev/null 2>&1; then
        echo "same: $name"
    else
        echo "DIFFERENT: $name" >&2
        diff -r -q "$folder" "$out/$name" >&2 || true
        status=1
    fi
done
exit $status
