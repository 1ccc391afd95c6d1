#!/bin/sh
# Sets up, builds and runs every test twice: a normal build and one with ASan + UBSan.
set -eu
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/check-layers.sh
jobs="$(nproc)"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DBODELAB_SANITIZE=ON -DBODELAB_BENCH=OFF >/dev/null
cmake --build build-sanitize -j"$jobs"
# Leaks count, except what system libraries keep (scripts/lsan-suppressions.txt says which).
ASAN_OPTIONS=detect_leaks=1
LSAN_OPTIONS="suppressions=$(pwd)/scripts/lsan-suppressions.txt"
UBSAN_OPTIONS=print_stacktrace=1
export ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS
ctest --test-dir build-sanitize --output-on-failure -j"$jobs"
# The window program on a virtual display, in both builds.
scripts/window-check.sh build/bodelab
scripts/window-check.sh build-sanitize/bodelab
# The fuzz targets, briefly (Clang only).
scripts/fuzz.sh
echo "bodelab: all tests passed in both builds"
