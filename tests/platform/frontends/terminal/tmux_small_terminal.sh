#!/bin/sh
# A terminal smaller than 80 x 25 shows a message instead of a broken screen; made
# larger, it shows the screen centred, in the PC's colours.
# Arguments: the test program.
set -eu
. "$(dirname "$0")/tmux_lib.sh"

start_shell 70 20
save_stty before
t send-keys "$1 --display=terminal; echo exit=\$?" Enter
wait_for 'needs a terminal of at least'
pane_text | grep -q 'needs a terminal of at least 80 x 24 characters; this one is 70 x 20. Please make it larger.' ||
  fail "the message does not give the sizes"
pane | grep -q 'Input from keyboard' && fail "the screen was drawn into a terminal too small for it"

t resize-window -x 100 -y 30
wait_for 'Input from keyboard or disk ?'
# Centred: 10 columns and 2 rows of margin; the prompt is on row 11.
prompt_centred() { [ "$(pane | sed -n '13p')" = "          Input from keyboard or disk ?" ]; }
wait_until "the prompt is not where the centred screen puts it" prompt_centred
# PC red (4) is ANSI red (31), PC blue (1) ANSI blue (34), PC brown (6) ANSI
# yellow (33), PC light blue (9) bright blue (94).
colour_row() { pane -e | sed -n '11p' | grep -q "$1"; }
for want in '31mred' '34mblue' '33mbrown' '94mlight-blue'; do
  wait_until "colour sequence '$want' missing in row 11" colour_row "$want"
done
t resize-window -x 72 -y 22
wait_for 'needs a terminal of at least'
pane_text | grep -q 'this one is 72 x 22' || fail "the message did not follow the resize"
t resize-window -x 90 -y 26
wait_for 'Input from keyboard or disk ?'
t send-keys k
wait_for 'Graphic / '
t send-keys q
wait_for '^exit=0$'
same_stty
echo "PASS"
