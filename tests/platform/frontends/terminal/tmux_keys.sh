#!/bin/sh
# Keys as the terminal sends them arrive as PC codes: cursor and editing keys,
# F1 and F10, Alt with a letter, a UTF-8 letter of the code page, and a lone Esc.
# The short choice tones stay silent; the error tone rings the bell.
# Arguments: the test program.
set -eu
. "$(dirname "$0")/tmux_lib.sh"

start_shell 100 30
t set-option -g bell-action any
t send-keys "$1 --display=terminal; echo exit=\$?" Enter
wait_for 'Input from keyboard or disk ?'
t send-keys k
wait_for 'Graphic / '
t send-keys k
wait_for 'Keys (Esc twice ends)'
[ "$(t display -p '#{window_bell_flag}')" = 0 ] || fail "a choice tone rang the bell"
# The echo wraps at column 80: the codes are compared without blanks.
echoed() { pane | tr -d ' \n' | grep -q -- "$(echo "$1" | tr -d ' ')"; }
# wait_echoed CODES: until the echo shows them.
wait_echoed() {
  n=50
  until echoed "$1"; do
    n=$((n - 1))
    [ $n -gt 0 ] || fail "the keys did not arrive as: $1"
    sleep 0.1
  done
}
want='0:72 0:80 0:75 0:77 0:73 0:81 0:71 0:79 0:82 0:83 0:59 0:68 0:50 0:24 130:0 97:0 9:0 8:0 13:0'
t send-keys Up Down Left Right PPage NPage Home End IC DC F1 F10 M-m M-o é a Tab BSpace Enter
wait_echoed "$want"
# Each Esc alone: the next one is sent once the first has been read as a lone Esc.
t send-keys Escape
wait_echoed "$want 27:0"
t send-keys Escape
wait_for 'end of keys'
echoed "$want 27:0 27:0" || fail "the keys did not arrive as: $want 27:0 27:0"
n=50
while [ "$(t display -p '#{window_bell_flag}')" != 1 ] && [ $n -gt 0 ]; do sleep 0.1; n=$((n - 1)); done
[ $n -gt 0 ] || fail "the error tone did not ring the bell"
t send-keys Space
wait_for 'Graphic / '
t send-keys q
wait_for '^exit=0$'
echo "PASS"
