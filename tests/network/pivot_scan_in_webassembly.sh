#!/bin/sh
# Builds pivot_scan_check.cpp as the web page builds the engine (emscripten,
# -O3, WebAssembly's vector instructions) and runs it under node.
# pivot_scan_in_webassembly.sh SOURCE BUILD.  The cache of prebuilt libraries is
# used through a folder of links, as web/build.sh does, so nothing is fetched.
set -eu
src=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
system_cache=$(env -u EM_CACHE em-config CACHE)
export EM_CACHE="$out/em-cache"
if [ ! -d "$EM_CACHE" ]; then
  cp -rs "$system_cache" "$EM_CACHE.part"
  mv "$EM_CACHE.part" "$EM_CACHE"
fi
em++ -O3 -msimd128 -std=c++20 -Wall -Wextra -Werror -I"$src" -I"$src/platform" \
  -include "$src/web/compat/library_gaps.h" \
  "$src/tests/network/pivot_scan_check.cpp" -o "$out/pivot_scan_check.js" \
  -sENVIRONMENT=node -sWASM_ASYNC_COMPILATION=0
node "$out/pivot_scan_check.js"
