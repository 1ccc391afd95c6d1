#!/bin/sh
# Sets up, builds and runs every test: a normal build, the same tests built with Clang, the web
# page in a real browser, and a build with ASan + UBSan; then builds the programs for release,
# installs them into a scratch directory, checks what was installed and makes the Debian package.
# Warnings are errors in every build.
# BODELAB_JOBS limits the parallel jobs (default: one per core).
set -eu
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/check-layers.sh
jobs="${BODELAB_JOBS:-$(nproc)}"
# The tests and benchmarks by name: scripts/run.sh builds into the same folder without them.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBODELAB_WERROR=ON -DBODELAB_TESTS=ON \
    -DBODELAB_BENCH=ON >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"
# The tests built and run once more with Clang, so the sources stay what both compilers take
# (through ccache: a second run costs little).
CC=clang CXX=clang++ cmake -S . -B build-clang -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBODELAB_TESTS=ON -DBODELAB_BENCH=OFF -DBODELAB_WERROR=ON -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
    >/dev/null
cmake --build build-clang -j"$jobs"
ctest --test-dir build-clang --output-on-failure -j"$jobs"
BODELAB_JOBS="$jobs" scripts/build-web.sh
scripts/test-web.sh
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DBODELAB_SANITIZE=ON -DBODELAB_BENCH=OFF \
    -DBODELAB_WERROR=ON >/dev/null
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
BODELAB_JOBS="$jobs" scripts/fuzz.sh
BODELAB_JOBS="$jobs" scripts/test-install.sh
echo "bodelab: all tests passed: desktop build, Clang build, web page in Chromium, sanitizer build," \
    "window, fuzz targets; the release build installs and packages"
