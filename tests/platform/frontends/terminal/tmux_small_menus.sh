#!/bin/sh
# The three programs in the smallest terminals they take, 80 x 24 and 80 x 25: the
# banner's question, the main menu on the text screen's bottom row (on the pane's
# last row), the Change menu and its save question, each read whole on a row of its
# own; a graph's status-line prompt read whole too.  In 24 rows the bottom row's menu
# stays in view (the top row is left out), and the banner, whose bottom row is blank,
# keeps its top row.
# Arguments: the terminal's rows, kwel, puxan, zepin (each may be empty), the
# examples folder.
set -eu
. "$(dirname "$0")/tmux_lib.sh"
rows=$1
kwel=${2:-} puxan=${3:-} zepin=${4:-}
examples=$5
[ -n "$kwel$puxan$zepin" ] || { echo "SKIP: no program is built"; exit 77; }
cp "$examples/RCLOW.KWE" "$examples/RCLOW.PUX" "$examples/RLCSER.PUX" "$work/"

start_shell 80 "$rows"
run "cd $work"
save_stty before

# menu_row TEXT: TEXT whole, alone on the pane's last row.
last_row_is() { [ "$(pane | sed -n "${rows}p" | sed 's/^ *//; s/ *$//')" = "$1" ]; }
menu_row() { wait_until "'$1' is not whole on the last row" last_row_is "$1"; }
# whole TEXT: TEXT alone on a row of the pane.
whole() { wait_for "^ *$1 *\$"; }

# numbers N...: types each number and Enter.
numbers() {
  for n in "$@"; do
    t send-keys -l -- "$n"
    t send-keys Enter
  done
}
# start PROGRAM QUESTION CIRCUIT MAIN-MENU: the banner (its top row, a rule of 80
# characters, on the pane's first row), the circuit loaded, the main menu.
rule=$(printf '%80s' '' | sed 's/ /─/g')
first_row_is_rule() { [ "$(pane | sed -n 1p)" = "$rule" ]; }
start() {
  t send-keys "clear; $1 --display=terminal; echo exit=\$?" Enter
  whole "$2"
  wait_until "the banner's top row is not shown" first_row_is_rule
  t send-keys d
  wait_for "$3"
  t send-keys -l "$3"
  t send-keys Enter
  menu_row "$4"
}
# graph MAIN-MENU PROMPT: the graph's status-line prompt, D, the main menu again.
graph() {
  whole "$2"
  t send-keys d
  menu_row "$1"
}
# quit: Q at the main menu ends the program.
quit() {
  t send-keys q
  wait_for '^exit=0$'
}

if [ -n "$kwel" ]; then
  menu='Numeric / Graphic / Change / List / Quit'
  start "$kwel" 'Input from keyboard or disk ?' RCLOW "$menu"
  t send-keys c
  whole 'Change: E, R, C, Nodes, File;'
  t send-keys k
  whole 'Save on the disk ?'
  t send-keys n
  menu_row "$menu"
  t send-keys g
  numbers 0 510 100 -0.5 1.5 0.5
  t send-keys g
  graph "$menu" "Text / Save on disk / Don't save"
  quit
fi
if [ -n "$puxan" ]; then
  menu='Numeric / U graph / P graph / Change / List / Quit'
  start "$puxan" 'Input from keyboard or disku ?' RCLOW "$menu"
  t send-keys c
  whole 'Change: R, C, tErminate, Nodes, File, Quit;'
  t send-keys q
  menu_row "$menu"
  t send-keys u
  numbers 0.01 100 3 -47 5
  t send-keys g
  graph "$menu" "Text / Save to disk / Don't save"
  quit
fi
if [ -n "$zepin" ]; then
  menu='Input admittance / Output admittance / Change / List / Quit'
  start "$zepin" 'Input from keybord or disk ?' RLCSER "$menu"
  t send-keys c
  whole 'Change: R, L, C, Term. resistance, Nodes, File;'
  t send-keys q
  menu_row "$menu"
  t send-keys i
  numbers 0.5 5 1 3 10
  graph "$menu" "Text / Save to disk / Don't save"
  quit
fi
same_stty
echo "PASS"
