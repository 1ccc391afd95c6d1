#!/bin/sh
# The web page in Debian's Chromium beside a static canvas page, in one run: key -> frame (median
# of 41 digits and 41 Backspaces in a value entry), idle CPU and wake-ups of the renderer over
# 20 s at the menu, navigation -> first menu frame (median of 15 loads), and the page's size.
#
# usage: bench/web.sh [PAGE-DIR ...]   (default: build-web; give two to set builds side by side)
# Options for bench/web.mjs go in BENCH_WEB_OPTIONS, e.g. "--keys 60 --seconds 30".
set -eu
cd "$(dirname "$0")/.."
if command -v npm >/dev/null 2>&1; then npm_package=""; else npm_package="npm"; fi
scripts/install-missing.sh chromium python3 nodejs $npm_package
export PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
[ $# -gt 0 ] || set -- build-web
# shellcheck disable=SC2086
node bench/web.mjs ${BENCH_WEB_OPTIONS:-} "$@"
for dir in "$@"; do
    wasm=$(wc -c <"$dir/bodelab.wasm")
    js=$(wc -c <"$dir/bodelab.js")
    gz=$(( $(gzip -9 <"$dir/bodelab.wasm" | wc -c) + $(gzip -9 <"$dir/bodelab.js" | wc -c) ))
    echo "$dir: bodelab.wasm $wasm B + bodelab.js $js B = $((wasm + js)) B, gzip -9 $gz B"
done
