#!/bin/sh
# Sets up, builds and starts bodelab.
set -eu
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBODELAB_BENCH=OFF >/dev/null
cmake --build build -j"$(nproc)" --target bodelab
exec build/bodelab
