#!/bin/sh
# Builds the libFuzzer targets of fuzz/ with Clang (AddressSanitizer and UndefinedBehaviorSanitizer
# on) and runs each for a while, all at once, starting from its committed seed corpus. What a run
# finds is kept in build-fuzz/corpus/; an input that breaks a target is written to
# build-fuzz/findings/ and fails the script.
#   BODELAB_FUZZ_SECONDS  how long each target runs (default 20)
#   BODELAB_FUZZ_JOBS     fuzzing processes per target (default 1; more run in fork mode)
#   BODELAB_FUZZ_ONLY     run only the targets whose names contain this (e.g. Script)
#   BODELAB_JOBS          parallel build jobs (default: one per core)
set -eu
cd "$(dirname "$0")/.."
seconds=${BODELAB_FUZZ_SECONDS:-20}
jobs=${BODELAB_FUZZ_JOBS:-1}
only=${BODELAB_FUZZ_ONLY:-}
if ! command -v clang++ >/dev/null 2>&1; then
    echo "bodelab: fuzz targets skipped: clang++ is missing (scripts/setup.sh installs it)"
    exit 0
fi
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBODELAB_SANITIZE=ON -DBODELAB_FUZZ=ON -DBODELAB_DESKTOP=OFF -DBODELAB_TESTS=OFF \
    -DBODELAB_BENCH=OFF -DBODELAB_WERROR=ON >/dev/null
cmake --build build-fuzz -j"${BODELAB_JOBS:-$(nproc)}" --target fuzz_targets

ASAN_OPTIONS=detect_leaks=1
LSAN_OPTIONS="suppressions=$(pwd)/scripts/lsan-suppressions.txt"
UBSAN_OPTIONS=print_stacktrace=1
export ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS
mkdir -p build-fuzz/findings build-fuzz/logs
pids=""
targets=""
for seeds in fuzz/corpus/*/; do
    name=$(basename "$seeds")
    case "$name" in *"$only"*) ;; *) continue ;; esac
    corpus="build-fuzz/corpus/$name"
    mkdir -p "$corpus"
    cp "$seeds"* "$corpus"/
    fork=""
    if [ "$jobs" -gt 1 ]; then
        fork="-fork=$jobs"
    fi
    # -timeout: no single input may take a second; -rss_limit_mb: nor a gigabyte.
    "build-fuzz/$name" "$corpus" -max_total_time="$seconds" -timeout=1 -rss_limit_mb=1024 \
        $fork -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
        >"build-fuzz/logs/$name.log" 2>&1 &
    pids="$pids $!"
    targets="$targets $name"
done
status=0
set -- $targets
for pid in $pids; do
    name=$1
    shift
    if wait "$pid"; then
        runs=$(grep -o -E '^#[0-9]+' "build-fuzz/logs/$name.log" | tail -1 | tr -d '#')
        echo "fuzz: $name: no finding in ${runs:-?} runs"
    else
        echo "fuzz: $name FAILED; its log:" >&2
        tail -40 "build-fuzz/logs/$name.log" >&2
        status=1
    fi
done
exit $status
