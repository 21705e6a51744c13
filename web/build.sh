#!/bin/sh
# Builds the web page: web/build.sh SOURCE BUILD makes BUILD/site, a folder any
# static file server can serve.  Debian's emscripten package does the build; it
# finds its own JavaScript modules through NODE_PATH.  Its cache of prebuilt
# libraries is used through a build-local folder of links, frozen, so nothing is
# ever fetched or built into it (the build asks for no port).
set -eu
src=$(cd "$1" && pwd)
mkdir -p "$2"
build=$(cd "$2" && pwd)
jobs=${JOBS:-4}
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
system_cache=$(env -u EM_CACHE em-config CACHE)
export EM_CACHE="$build/em-cache"
if [ ! -d "$EM_CACHE" ]; then
  cp -rs "$system_cache" "$EM_CACHE.part"
  mv "$EM_CACHE.part" "$EM_CACHE"
fi
emcmake cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" -j "$jobs"
echo "web page built in $build/site"
