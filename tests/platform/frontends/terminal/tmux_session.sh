#!/bin/sh
# Whole runs in a terminal.  The test program starts in the terminal, shows its
# banner and the input question, K leads to the menu line, Q ends it, and the shell
# comes back with the terminal's modes as they were.  kwel (where it is built) starts
# the same way, in the PC's colours, and K opens its keyboard dialogue; a fatal
# start-up message stays on the shell's screen after the program has ended.
# Arguments: the test program, kwel (may be empty).
set -eu
. "$(dirname "$0")/tmux_lib.sh"
demo=$1
kwel=${2:-}

start_shell 100 30
save_stty before
t send-keys "$demo --display=terminal; echo exit=\$?" Enter
wait_for 'Input from keyboard or disk ?'
pane | grep -q 'ready\$ stty' && fail "the program did not switch to its own screen"
t send-keys K
wait_for 'Graphic / Keys / Busy / Quit'
t send-keys q
wait_for '^exit=0$'
wait_for 'ready\$ *$'
pane | grep -q 'Input from keyboard' && fail "the program's screen was left behind"
same_stty

if [ -n "$kwel" ]; then
  run clear
  t send-keys "$kwel --display=terminal; echo exit=\$?" Enter
  wait_for 'Input from keyboard or disk ?'
  wait_for 'K W E L'
  # The banner's colours: black on light grey (ANSI 30 on 47), the title box on
  # bright white (107), the yellow line (93).
  for want in '30m' '47m' '107m' '93m'; do
    wait_until "colour sequence '$want' missing in the banner" shows_coloured "$want"
  done
  t send-keys k
  wait_gone 'Input from keyboard or disk ?'
  t send-keys C-c
  wait_gone 'K W E L'
  wait_for 'ready\$ *$'
  same_stty
fi

# A fatal start-up message stays readable after the program has ended.
run clear
t send-keys "${kwel:-$demo} --display=terminal --adapter=cga; echo exit=\$?" Enter
wait_for '^exit=0$'
pane | grep -B1 '^exit=0$' | grep -q '^ *Invalid graphic card\. *$' || fail "the start-up message was not kept"
same_stty
echo "PASS"
