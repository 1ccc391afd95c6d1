#!/bin/sh
# Sets up, builds and starts bodelab: only what the program needs to build and run is installed,
# and only the program is built (no tests, no benchmarks).
#   BODELAB_JOBS  parallel compiler processes (default: one per core, as many as free memory holds)
set -eu
cd "$(dirname "$0")/.."
jobs="${BODELAB_JOBS:-}"
if [ -z "$jobs" ]; then
    # One compiler process takes up to about 320 MB: on a small school PC the cores are not the
    # limit.
    jobs=$(nproc)
    available_kb=$(awk '/^MemAvailable:/ { print $2 }' /proc/meminfo 2>/dev/null || true)
    fit=$((${available_kb:-0} / 400000))
    [ "$fit" -ge 1 ] || fit=1
    [ "$jobs" -le "$fit" ] || jobs=$fit
fi
case "$jobs" in
'' | *[!0-9]* | 0*)
    echo "bodelab: BODELAB_JOBS must be a number of jobs from 1 up, not '$jobs'" >&2
    exit 2
    ;;
esac
scripts/install-missing.sh build-essential cmake pkg-config libsdl2-dev libfreetype-dev \
    zlib1g-dev fonts-dejavu-core fonts-dejavu-extra unifont xfonts-base
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBODELAB_TESTS=OFF -DBODELAB_BENCH=OFF \
    >/dev/null
cmake --build build -j"$jobs" --target bodelab
exec build/bodelab "$@"
