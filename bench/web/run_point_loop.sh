#!/bin/sh
# The engine's time points natively and as the web page builds them, side by
# side: bench/web/run_point_loop.sh SOURCE BUILD [POINTS] [CORE].  Builds
# point_loop.cpp with the engine's sources twice (the native compiler at -O3; em++
# with the page's flags, web/emscripten_build.cmake), runs each pinned to one core
# (taskset, core 0 unless told) and prints both and their ratio.
set -eu
src=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)
points=${3:-100000}
core=${4:-0}
sources=""
for dir in transient network kwel_record base; do
  for f in $(grep -o '[a-z_0-9]*\.cpp' "$src/$dir/CMakeLists.txt" | sort -u); do sources="$sources $src/$dir/$f"; done
done
includes="-I$src -I$src/platform"
c++ -O3 -DNDEBUG -std=c++20 $includes "$src/bench/web/point_loop.cpp" $sources -o "$out/point_loop_native"
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
system_cache=$(env -u EM_CACHE em-config CACHE)
export EM_CACHE="$out/em-cache"
if [ ! -d "$EM_CACHE" ]; then
  cp -rs "$system_cache" "$EM_CACHE.part"
  mv "$EM_CACHE.part" "$EM_CACHE"
fi
em++ -O3 -DNDEBUG -fexceptions -msimd128 -std=c++20 $includes -include "$src/web/compat/library_gaps.h" \
  "$src/bench/web/point_loop.cpp" $sources -o "$out/point_loop.js" -sENVIRONMENT=node -sWASM_ASYNC_COMPILATION=0
taskset -c "$core" "$out/point_loop_native" "$points" > "$out/native.txt"
taskset -c "$core" node "$out/point_loop.js" "$points" > "$out/wasm.txt"
paste "$out/native.txt" "$out/wasm.txt" | awk -F'\t' '{
  split($1, n, " "); split($2, w, " ");
  printf "%s %s %s native %s ns, WebAssembly %s ns a point, ratio %.2f (%s)\n", n[1], n[2], n[3], n[4], w[4],
         w[4] / n[4], n[9] == w[9] ? "the same voltages" : "THE VOLTAGES DIFFER"
}'
