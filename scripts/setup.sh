#!/bin/sh
# Installs the Debian packages bodelab needs to build and test, when they are missing.
set -eu
packages="build-essential cmake pkg-config libsdl2-dev libfreetype-dev libpng-dev zlib1g-dev googletest
libgtest-dev libbenchmark-dev fonts-dejavu-core fonts-dejavu-extra unifont xfonts-base
xvfb xdotool clang libclang-rt-14-dev"
missing=""
for p in $packages; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
if [ -n "$missing" ]; then
    echo "bodelab: installing$missing"
    if [ "$(id -u)" -eq 0 ]; then as_root=""; else as_root="sudo"; fi
    $as_root apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $as_root apt-get install -y -qq $missing
fi
