#!/bin/sh
# Builds the web page with Debian's Emscripten into build-web/: index.html, bodelab.js,
# bodelab.wasm, the key bar's and the layout's scripts, the icons, the manifest and the service
# worker: a static page for any static file server, to install on a tablet's home screen. Beside
# it bodelab-single.html, the same page in one file that runs from a folder or a USB stick.
set -eu
cd "$(dirname "$0")/.."
# The font baker runs here (FreeType and the fonts); the page is built by emcc. nodejs may come
# from elsewhere than Debian (a newer one) under the same package name.
scripts/install-missing.sh build-essential cmake libfreetype-dev zlib1g-dev fonts-dejavu-core \
    fonts-dejavu-extra unifont xfonts-base emscripten nodejs
# emcc's optimizer needs Debian's JavaScript modules (acorn), which a node from elsewhere does
# not look for.
export NODE_PATH=/usr/share/nodejs
jobs="${BODELAB_JOBS:-$(nproc)}"
# So does the icon drawer (the program's own drawing code, written out through zlib).
cmake -S . -B build-web/font-baker -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBODELAB_DESKTOP=OFF \
    -DBODELAB_SHOT=ON -DBODELAB_TESTS=OFF -DBODELAB_BENCH=OFF -DBODELAB_WERROR=ON >/dev/null
cmake --build build-web/font-baker -j"$jobs" --target bake_fonts draw_icon
# Compiled at -O2 (the first menu frame comes 25 ms later from -Os code, which is only 12 %
# smaller) and linked for size (-Oz in CMakeLists.txt).
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" \
    -DBODELAB_FONT_BAKER="$PWD/build-web/font-baker/bake_fonts" \
    -DBODELAB_ICON_DRAWER="$PWD/build-web/font-baker/draw_icon" -DBODELAB_WERROR=ON >/dev/null
cmake --build build-web -j"$jobs"
echo "bodelab: the page is in build-web/ (index.html and its files; try:" \
    "python3 -m http.server -d build-web), and in one file: build-web/bodelab-single.html"
