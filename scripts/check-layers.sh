#!/bin/sh
# Fails when a folder includes one above it, or SDL or Emscripten is included outside its backend.
set -eu
cd "$(dirname "$0")/.."
status=0
check() { # folder, the folders it must not include
    folder=$1; shift
    for above in "$@"; do
        if grep -rn --include='*.cpp' --include='*.h' "#include \"$above/" "$folder" 2>/dev/null; then
            echo "layers: $folder must not include $above/" >&2
            status=1
        fi
    done
}
check graphics circuits png platform state ui filters results explain wien shell shot app
check png circuits platform state ui filters results explain wien shell shot app
check platform circuits png state ui filters results explain wien shell shot app
check state png ui filters results explain wien shell shot app
check ui png filters results explain wien shell shot app
check filters png results explain wien shell shot app
check results png explain wien shell shot app
check explain png results wien shell shot app
check wien png results explain shell shot app
check shell png shot app
check app shot
check shot app
# The physics stands on the C++ standard library alone: its own headers, and standard headers,
# whose names have neither a dot nor a slash.
if grep -rn --include='*.cpp' --include='*.h' -E '^[[:space:]]*#[[:space:]]*include' circuits |
    grep -v -E '#[[:space:]]*include[[:space:]]*("circuits/[A-Za-z0-9_]+[.]h"|<[a-z_]+>)'; then
    echo "layers: circuits/ includes only itself and the C++ standard library" >&2
    status=1
fi
if grep -rn --include='*.cpp' --include='*.h' -E '#include *[<"]SDL' . \
    --exclude-dir=build --exclude-dir=build-sanitize --exclude-dir=build-release \
    --exclude-dir=build-web --exclude-dir=build-fuzz --exclude-dir=node_modules \
    --exclude-dir=.git | grep -v -E '^\./(platform/sdl|tests)/'; then
    echo "layers: SDL is included outside platform/sdl/" >&2
    status=1
fi
if grep -rn --include='*.cpp' --include='*.h' -E '#include *[<"]emscripten' . \
    --exclude-dir=build --exclude-dir=build-sanitize --exclude-dir=build-release \
    --exclude-dir=build-web --exclude-dir=build-fuzz --exclude-dir=node_modules \
    --exclude-dir=.git | grep -v -E '^\./platform/web/'; then
    echo "layers: Emscripten is included outside platform/web/" >&2
    status=1
fi
if grep -rn --include='*.cpp' --include='*.h' 'platform/headless/' app shell results filters ui state explain wien 2>/dev/null; then
    echo "layers: the headless backend is for the render tool and tests only" >&2
    status=1
fi
exit $status
