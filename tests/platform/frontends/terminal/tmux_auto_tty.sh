#!/bin/sh
# The automatic choice of the front-end without a desktop display: a program whose
# output is piped into a log (`make run | tee log`), or whose input and output are
# both redirected, still has its terminal and takes it (/dev/tty); keys typed there
# work, Q ends it with status 0 and the terminal's modes as they were, and the log
# holds no complaint about keys.  Keys piped in as the key script (--keys=-) are
# typed first and the user goes on at the terminal.  Without any terminal (a new
# session without one) and without a key script, the program says in one line why
# nothing can show it and which --display to give, and ends with status 2.
# Arguments: the test program.
set -eu
. "$(dirname "$0")/tmux_lib.sh"
demo=$1

start_shell 100 30
run "cd $work && unset DISPLAY WAYLAND_DISPLAY"
save_stty before

# through COMMAND: runs the demo as COMMAND says ({} is the demo), K, then Q.
through() {
  rm -f "$work/status"
  run clear
  t send-keys "{ $(printf '%s' "$1" | sed "s|{}|$demo|"); echo \"status=\$?\" > $work/status; } 2>&1 | tee $work/log" Enter
  wait_for 'Input from keyboard or disk ?'
  t send-keys k
  wait_for 'Graphic / Keys / Busy / Quit'
  t send-keys q
  wait_until "the demo did not end (through '$1')" test -s "$work/status"
  [ "$(cat "$work/status")" = "status=0" ] || fail "through '$1': $(cat "$work/status"); log: $(cat "$work/log")"
  ! grep -q 'key script' "$work/log" || fail "through '$1' the run was headless: $(cat "$work/log")"
  same_stty
}
through '{}'
through '{} < /dev/null'

# Keys piped in: the script's K is typed first, the user's Q ends the run.
run clear
t send-keys "printf K | $demo --keys=-; echo exit=\$?" Enter
wait_for 'Graphic / Keys / Busy / Quit'
t send-keys q
wait_for '^exit=0$'
same_stty

# No terminal at all.
if command -v setsid >/dev/null 2>&1; then
  run clear
  run "setsid -w $demo < /dev/null > out 2> err; echo \$? > status"
  [ "$(cat "$work/status")" = 2 ] || fail "without a terminal: status $(cat "$work/status"), not 2"
  [ "$(wc -l < "$work/err")" -eq 1 ] || fail "without a terminal, not one line: $(cat "$work/err")"
  grep -q '^termdemo: nothing can show the program: .*no terminal.*; give --display=headless with --keys=FILE' \
    "$work/err" || fail "without a terminal the line does not say why and what to give: $(cat "$work/err")"
fi
echo "PASS"
