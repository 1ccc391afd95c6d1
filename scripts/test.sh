#!/bin/sh
# Sets up, builds and runs every test twice (a normal build and one with ASan + UBSan), then
# builds the programs for release, installs them into a scratch directory, checks what was
# installed and makes the Debian package. Warnings are errors in every build.
set -eu
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/check-layers.sh
jobs="${BODELAB_JOBS:-$(nproc)}" # BODELAB_JOBS=8 on a machine shared with others
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBODELAB_WERROR=ON >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DBODELAB_SANITIZE=ON -DBODELAB_BENCH=OFF \
    -DBODELAB_WERROR=ON >/dev/null
cmake --build build-sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-sanitize --output-on-failure -j"$jobs"
scripts/test-install.sh
echo "bodelab: all tests passed in both builds; the release build installs and packages"
