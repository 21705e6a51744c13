#!/bin/sh
# Installs the build into a scratch prefix and checks what landed there: the seven
# executables in bin/, their manual pages in share/man/man1/ (found by man through
# that prefix), the examples as they are in the source tree and the licences in
# share/doc/circuit-suite/; then each installed program draws an installed example
# headless (in a copy, as a user runs them) and the tools read one.
# Arguments: the build folder, the source folder.
set -u
build=$1 src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

cmake --install "$build" --prefix "$prefix" > "$work/install.log" 2>&1 || {
  cat "$work/install.log"
  echo "FAIL: the install failed"
  exit 1
}
doc=$prefix/share/doc/circuit-suite
for name in kwel puxan zepin circuit2spice circuit2csv obr2png spice2circuit; do
  [ -x "$prefix/bin/$name" ] || fail "bin/$name is not installed"
  [ -f "$prefix/share/man/man1/$name.1" ] || fail "share/man/man1/$name.1 is not installed"
  cmp -s "$src/docs/man/$name.1" "$prefix/share/man/man1/$name.1" || fail "$name.1 differs from docs/man"
  if command -v man > /dev/null; then
    MANWIDTH=80 man -M "$prefix/share/man" "$name" > "$work/page" 2> "$work/man.err" && [ -s "$work/page" ] ||
      fail "man does not find $name in the prefix: $(cat "$work/man.err")"
  fi
done
for file in LICENSE LICENSE-font.txt README.md; do
  [ -f "$doc/$file" ] || fail "share/doc/circuit-suite/$file is not installed"
done
diff -r "$src/examples" "$doc/examples" > "$work/diff" 2>&1 || fail "the installed examples differ: $(head -n 5 "$work/diff")"

# The programs on the examples, in a copy of the installed folder.
cp -R "$doc/examples" "$work/circuits"
cd "$work/circuits" || exit 1
mkdir snaps
for run in "kwel rc_lowpass.keys kwel-rc-lowpass" "puxan puxan_rc_lowpass.keys puxan-rc-lowpass" \
           "zepin zepin/series_rlc.keys zepin-series-rlc"; do
  set -- $run
  "$prefix/bin/$1" --display=headless --keys="$2" --snap-dir=snaps > "$work/out" 2>&1 ||
    fail "installed $1 on $2: exit status $?: $(cat "$work/out")"
  [ -s "snaps/$3.png" ] || fail "installed $1 on $2 drew no snapshot $3.png"
done
"$prefix/bin/circuit2spice" RCLOW.KWE --window 0 510 > "$work/netlist" 2> "$work/err" ||
  fail "installed circuit2spice: $(cat "$work/err")"
grep -q '^\.tran' "$work/netlist" || fail "installed circuit2spice wrote no .tran"
"$prefix/bin/circuit2csv" RCLOW.PUX --band 0.01 100 > "$work/table" 2> "$work/err" || fail "installed circuit2csv: $(cat "$work/err")"
[ "$(wc -l < "$work/table")" -eq 512 ] || fail "installed circuit2csv: not a header and 511 rows"

[ "$failures" -eq 0 ] || exit 1
echo "install: programs, tools, manual pages, examples and licences in place; the programs run"
