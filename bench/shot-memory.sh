#!/bin/sh
# The render tool's peak memory on a short and a long key script: 1,000 and 1,000,000 keys that
# open and leave the exit question and the Wien section over and over (a tone signal and two
# window titles each round). Both figures should be the same: the script is read as the run goes,
# and nothing the run does is kept beyond what the next shot needs.
#
# usage: bench/shot-memory.sh [BUILD-DIR ...]   (default: build)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
[ $# -gt 0 ] || set -- "$here/../build"
command -v /usr/bin/time >/dev/null 2>&1 || {
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq time >/dev/null
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
for keys in 1000 1000000; do
    awk -v rounds=$((keys / 5)) 'BEGIN {
        print "wait 40"
        for (i = 0; i < rounds; i++) {
            print "key 0\nwait 20\nkey n\nwait 40\nkey 7\nwait 40\nkey x\nwait 10\nkey x\nwait 40"
        }
        print "shot end"
    }' >"$work/keys-$keys.txt"
done
printf '%-40s %10s %14s %16s\n' "render tool" "keys" "max RSS KiB" "tones written"
for build in "$@"; do
    for keys in 1000 1000000; do
        rm -rf "$work/out"
        rss=$( { /usr/bin/time -f '%M' "$build/bodelab-shot" "$work/keys-$keys.txt" "$work/out" \
            >/dev/null; } 2>&1 | tail -n 1)
        printf '%-40s %10s %14s %16s\n' "$build" "$keys" "$rss" "$(wc -l <"$work/out/tones.txt")"
    done
done
