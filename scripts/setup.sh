#!/bin/sh
# Installs the Debian packages bodelab needs to build, test and package, when they are missing.
set -eu
cd "$(dirname "$0")/.."
exec scripts/install-missing.sh build-essential cmake pkg-config libsdl2-dev libfreetype-dev \
    libpng-dev zlib1g-dev googletest libgtest-dev libbenchmark-dev fonts-dejavu-core \
    fonts-dejavu-extra unifont xfonts-base dpkg-dev desktop-file-utils appstream groff-base \
    xvfb xdotool openbox x11-utils x11-apps python3 locales libx11-dev lintian clang \
    libclang-rt-14-dev ccache
