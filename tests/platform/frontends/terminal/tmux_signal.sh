#!/bin/sh
# The terminal comes back sane when the program is ended mid-screen: by SIGTERM or
# SIGHUP sent to it, by Ctrl-C typed, and by a failure inside the program (the
# test program's F key throws an exception nobody catches).
# Arguments: the test program, kwel (may be empty).
set -eu
. "$(dirname "$0")/tmux_lib.sh"
program=${2:-$1}
[ -n "$program" ] || program=$1

start_shell 100 30
save_stty before
for how in TERM HUP ctrl-c failure; do
  [ "$how" = failure ] && program=$1
  rm -f "$work/pid"
  t send-keys "sh -c 'echo \$\$ > $work/pid; exec $program --display=terminal'; echo exit=\$?" Enter
  wait_for 'Input from keyboard or disk ?'
  case $how in
    ctrl-c) t send-keys C-c; expect= ;;
    TERM) kill -TERM "$(cat "$work/pid")"; expect=143 ;;
    HUP) kill -HUP "$(cat "$work/pid")"; expect=129 ;;
    failure) t send-keys k; wait_for 'Graphic / '; t send-keys f; expect=134 ;;
  esac
  # The shell drops the rest of a command line that Ctrl-C interrupted.
  if [ -n "$expect" ]; then wait_for "^exit=$expect\$"; else wait_gone 'Input from keyboard'; fi
  pane | grep -q 'Input from keyboard' && fail "ending by $how left the program's screen behind"
  same_stty
  run clear
done
echo "PASS"
