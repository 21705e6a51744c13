#!/bin/sh
# A run of KWEL's linear RC low-pass up to t = 1E19 in a terminal: it would never
# end, yet its waiting line shows while it runs, Esc ends it without a table, and
# the main menu then quits on Q.
# Arguments: the test program (unused), kwel, the examples folder.
set -eu
. "$(dirname "$0")/tmux_lib.sh"
[ -n "${2:-}" ] || { echo "SKIP: kwel is not built"; exit 77; }

cp "$3/RCLOW.KWE" "$work/"
printf 'DRCLOW{Enter}N1E19{Enter}' > "$work/far.keys"
start_shell 80 25
t send-keys "cd $work && $2 --display=terminal --keys=far.keys; echo exit=\$?" Enter
wait_for 'please wait\]'
t send-keys Escape
wait_for 'Numeric / Graphic / Change / List / Quit'
pane | grep -q 'Voltage refer' && fail "a table after Esc"
t send-keys q
wait_for '^exit=0$'
