#!/bin/sh
# One check of the manual pages in docs/man.
#   lint   MAN_DIR MANDOC PAGE...       mandoc -T lint finds nothing of level warning or worse
#   render MAN_DIR MAN PAGE...          man -l renders each page, its NAME line first, with
#                                       nothing on standard error
#   help   MAN_DIR - PROGRAM...         each program's --help names its manual page NAME(1),
#                                       and the page is there
#   menus  MAN_DIR MAN EXAMPLES KWEL PUXAN ZEPIN
#                                       the main menu and the Change menu's commands, as
#                                       each program shows them, are quoted in its page
set -u
check=$1 dir=$2 tool=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# The page as man renders it, in one line per paragraph and single blanks.
rendered() {  # page
  MANWIDTH=2000 LC_ALL=C.UTF-8 "$tool" -l "$dir/$1.1" 2> "$work/man.err" | tr -s ' \t' '  '
}

case "$check" in
  lint)
    for page in "$@"; do
      "$tool" -T lint -W warning "$dir/$page.1" > "$work/lint" 2>&1 || fail "$page.1: $(cat "$work/lint")"
    done
    ;;
  render)
    for page in "$@"; do
      rendered "$page" > "$work/page" || fail "$page.1: man -l failed: $(cat "$work/man.err")"
      [ ! -s "$work/man.err" ] || fail "$page.1: man -l wrote to standard error: $(cat "$work/man.err")"
      grep -q "^ *$page — ." "$work/page" || fail "$page.1: the rendered page has no NAME line for $page"
      for section in SYNOPSIS DESCRIPTION "EXIT STATUS" EXAMPLES "SEE ALSO"; do
        grep -q "^$section\$" "$work/page" || fail "$page.1: no section $section"
      done
    done
    ;;
  help)
    [ "$#" -gt 0 ] || fail "no programs given"
    for program in "$@"; do
      name=$(basename "$program")
      "$program" --help > "$work/help" 2>&1 || fail "$name --help: exit status $?"
      grep -qF "$name(1)" "$work/help" || fail "$name --help does not name its manual $name(1)"
      grep -qF "man $name" "$work/help" || fail "$name --help does not say 'man $name'"
      [ -f "$dir/$name.1" ] || fail "$name --help names a manual that docs/man lacks"
    done
    ;;
  menus)
    examples=$1
    shift
    for program in "$@"; do
      name=$(basename "$program")
      case "$name" in kwel) circuit=RCLOW.KWE ;; *) circuit=RCLOW.PUX ;; esac
      rm -rf "$work/run" && mkdir "$work/run" && cp "$examples/$circuit" "$work/run/"
      printf 'D%s{Enter}{snap main}C{snap change}' "${circuit%.*}" > "$work/keys"
      (cd "$work/run" && "$program" --display=headless --keys="$work/keys" --snap-dir=.) > /dev/null 2>&1
      # Row 25 of the main menu; the Change line without its kind letters.
      main=$(tail -n 1 "$work/run/main.txt" | sed 's/^ *//')
      commands=$(grep 'Change:' "$work/run/change.txt" | sed 's/.*Change: //; s/^\([A-Z], \)*//')
      [ -n "$main" ] && [ -n "$commands" ] || { fail "$name: no menu on the screens"; continue; }
      rendered "$name" > "$work/page"
      grep -qF "$main" "$work/page" || fail "$name.1 does not quote the main menu '$main'"
      grep -qF "$commands" "$work/page" || fail "$name.1 does not quote the Change menu's commands '$commands'"
    done
    ;;
  *)
    fail "unknown check $check"
    ;;
esac
[ "$failures" -eq 0 ] || exit 1
echo "manual pages: $check passed"
