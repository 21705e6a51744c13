#!/bin/sh
# `make run PROGRAM=NAME`: a NAME that is not a program of this tree gives one line
# that says it is not built and names the programs there are, ends make with a
# failure, and starts nothing (no cmake, no build or run folder); each program of
# the tree passes that check (a dry run lists its start).
# A cmake on PATH that only leaves a mark catches a build begun after all.
# Arguments: make, the source folder.
set -u
make=$1
src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
printf '#!/bin/sh\ntouch "%s/cmake-called"\nexit 1\n' "$work" > "$work/bin/cmake"
chmod +x "$work/bin/cmake"
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

programs=""
for p in kwel puxan zepin; do
  [ -f "$src/$p/CMakeLists.txt" ] && programs="$programs $p"
done
programs=${programs# }

# Names that are not programs here: unknown, empty, a program's name in capitals.
for name in x "" KWEL; do
  rm -rf "$work/build" "$work/run" "$work/cmake-called"
  PATH="$work/bin:$PATH" "$make" -C "$src" --no-print-directory run PROGRAM="$name" BUILD="$work/build" \
    RUN_DIR="$work/run" > "$work/out" 2>&1
  status=$?
  lines=$(wc -l < "$work/out")
  [ "$status" -ne 0 ] || fail "PROGRAM='$name': make ended with status 0"
  [ "$lines" -eq 1 ] || fail "PROGRAM='$name': $lines lines of output, not one"
  grep -qF "PROGRAM=$name is not built: the programs here are $programs" "$work/out" ||
    fail "PROGRAM='$name': the line does not say that it is not built and name the programs ($programs)"
  for left in build run cmake-called; do
    [ ! -e "$work/$left" ] || fail "PROGRAM='$name': $left exists: a build began"
  done
  sed "s/^/  PROGRAM='$name' | /" "$work/out"
done

for name in $programs; do
  PATH="$work/bin:$PATH" "$make" -C "$src" --no-print-directory -n run PROGRAM="$name" BUILD="$work/build" \
    RUN_DIR="$work/run" > "$work/out" 2>&1 || fail "PROGRAM=$name: the dry run failed: $(cat "$work/out")"
  grep -qF "$work/build/$name/$name" "$work/out" || fail "PROGRAM=$name: the dry run does not start $name"
done

[ "$failures" -eq 0 ] || exit 1
echo "make run: $programs accepted; other names refused in one line"
