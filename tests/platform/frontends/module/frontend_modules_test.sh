#!/bin/bash
# One case of the front-end modules, with the programs placed in a scratch folder.
# Usage: frontend_modules_test.sh CASE BUILD_DIR "KWEL;PUXAN;ZEPIN" NEEDS_MISSING_MODULE
#        OTHER_VERSION_MODULE INSTALLED_MODULE_DIR
set -u
case_name=$1 build=$2 programs=$3 needs_missing=$4 other_version=$5 installed_dir=$6
IFS=';' read -r -a program_list <<< "$programs"
kwel=${program_list[0]}

fail() { echo "FAIL ($case_name): $*"; exit 1; }
skip() { echo "SKIP ($case_name): $*"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
work=$(cd "$work" && pwd -P)
mkdir "$work/bin"
keys="$work/none.keys"
: > "$keys"

# Runs the kwel placed in bin/ with the given display; sets status and err.
run_kwel() {  # display [extra options]
  local display=$1
  shift
  DISPLAY=:97 "$work/bin/kwel" --display="$display" --keys="$keys" "$@" < /dev/null > "$work/out" 2> "$work/err"
  status=$?
  err=$(cat "$work/err")
}

# Runs a command without a terminal: in a session of its own a program has no
# /dev/tty either, so the terminal front-end finds none even when the tests run from one.
no_terminal() {
  if command -v setsid >/dev/null 2>&1; then setsid -w "$@"; else "$@"; fi
}

expect_status() {
  [ "$status" -eq "$1" ] || fail "exit status $status, expected $1; standard error: $err"
}

case "$case_name" in
  program_libraries)
    # A headless run must not load the window's or the terminal's libraries.
    for p in "${program_list[@]}"; do
      [ -x "$p" ] || continue
      found=$(ldd "$p" | grep -E -i 'sdl|x11|xcb|wayland|ncurses|tinfo|chafa|asound|pulse|glib|gobject')
      [ -z "$found" ] || fail "$(basename "$p") links front-end libraries: $found"
    done
    ;;
  missing_module)
    cp "$kwel" "$work/bin/kwel"
    for display in window terminal; do
      module=libsuite_$display.so
      [ -e "$installed_dir/$module" ] && skip "$module is installed in $installed_dir"
      run_kwel "$display"
      expect_status 2
      expected="kwel: the $display front-end cannot be loaded: $module is in none of the folders $work/bin, $work/bin/../lib/circuit_suite, $installed_dir"
      [ "$err" = "$expected" ] || fail "standard error: '$err', expected '$expected'"
    done
    ;;
  missing_library)
    cp "$kwel" "$work/bin/kwel"
    cp "$needs_missing" "$work/bin/libsuite_window.so"
    run_kwel window
    expect_status 2
    case "$err" in
      "kwel: the window front-end cannot be loaded: "*libfrontend_test_vanishing.so*) ;;
      *) fail "standard error does not name the missing library: '$err'" ;;
    esac
    ;;
  other_version)
    cp "$kwel" "$work/bin/kwel"
    cp "$other_version" "$work/bin/libsuite_terminal.so"
    run_kwel terminal
    expect_status 2
    expected="kwel: the terminal front-end cannot be loaded: $work/bin/libsuite_terminal.so belongs to another version of the programs"
    [ "$err" = "$expected" ] || fail "standard error: '$err', expected '$expected'"
    ;;
  auto_without_module)
    # With a display named but no module, the program runs as it does headless.
    cp "$kwel" "$work/bin/kwel"
    for display in auto headless; do
      run_kwel "$display" --screen="$work/$display"
      expect_status 3
    done
    for kind in txt attr png; do
      [ -s "$work/headless.$kind" ] || fail "no last screen ($kind) written"
      cmp -s "$work/auto.$kind" "$work/headless.$kind" || fail "the last screens ($kind) differ"
    done
    ;;
  installed)
    prefix="$work/prefix"
    cmake --install "$build" --prefix "$prefix" > "$work/install.log" 2>&1 || fail "install failed: $(cat "$work/install.log")"
    for display in window terminal; do
      module=$(find "$prefix" -path "*/circuit_suite/libsuite_$display.so" | head -n 1)
      [ -n "$module" ] || fail "libsuite_$display.so is not installed under */circuit_suite"
    done
    # No display and no terminal: the installed modules load, and their front-ends
    # then say why they cannot start.
    for display in window terminal; do
      no_terminal env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/kwel" --display=$display --keys="$keys" < /dev/null \
        > "$work/out" 2> "$work/err"
      status=$?
      err=$(cat "$work/err")
      expect_status 2
      [ -n "$err" ] || fail "no reason given for the $display"
      case "$err" in *"cannot be loaded"*) fail "the installed $display module was not found: $err" ;; esac
    done
    ;;
  *)
    fail "unknown case"
    ;;
esac
echo "PASS ($case_name)"
