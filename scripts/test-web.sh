#!/bin/sh
# The browser tests: the page from build-web/ in Debian's Chromium, keys and taps, compared with
# what build/bodelab-shot renders for the same keys. Run scripts/build-web.sh and build the desktop
# first (scripts/test.sh does both).
set -eu
cd "$(dirname "$0")/.."
if command -v npm >/dev/null 2>&1; then npm_package=""; else npm_package="npm"; fi
scripts/install-missing.sh chromium python3 $npm_package
# playwright-core drives the Chromium that is installed; it never downloads a browser.
export PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
node tests/web/browser-test.mjs build-web build/bodelab-shot tests/web/rc-lowpass.shot \
    build/browser-test
# The measuring mode, switched on by the page's remembered switch.
BODELAB_MEASURE=1 node tests/web/browser-test.mjs build-web build/bodelab-shot \
    tests/web/rc-measuring.shot build/browser-test-measuring
# Taps alone on phone and tablet screens, the layout, offline use and the single-file page.
node tests/web/touch-test.mjs build-web build/bodelab-shot tests/web/touch-path.shot \
    build/touch-test
