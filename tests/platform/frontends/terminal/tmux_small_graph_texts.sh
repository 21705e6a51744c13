#!/bin/sh
# The texts of the graphs in the smallest terminals, 80 x 25 and 80 x 24, shown as
# character art: ZEPIN's readout, four lines of f, g and b written ten pixels apart,
# reads whole, each line on a row of its own in their order, the reference
# admittance below them, also over the kept chart after a change, whose scale
# labels, put back from the screen images, read as characters; KWEL's axis labels
# read whole, the end label of the time axis with its unit; text typed into KWEL's
# graph reads as typed.
# Arguments: the terminal's rows, kwel, zepin (each may be empty), the examples folder.
set -eu
. "$(dirname "$0")/tmux_lib.sh"
rows=$1
kwel=${2:-} zepin=${3:-}
examples=$4
[ -n "$kwel$zepin" ] || { echo "SKIP: neither kwel nor zepin is built"; exit 77; }
cp "$examples/RCLOW.KWE" "$examples/RLCSER.PUX" "$work/"

start_shell 80 "$rows"
run "cd $work"
# whole TEXT: TEXT alone on a row of the pane (a fixed string but for the blanks).
whole() { wait_for "^ *$1 *\$"; }
# shows TEXT: TEXT (a fixed string) on one row of the pane.
shows() { pane | grep -qF -- "$1"; }

if [ -n "$zepin" ]; then
  printf '%s' 'DRLCSER{Enter}I0.5{Enter}5{Enter}1{Enter}3{Enter}10{Enter}' > "$work/chart.keys"
  t send-keys "clear; $zepin --display=terminal --keys=chart.keys; echo exit=\$?" Enter
  whole "Text / Save to disk / Don't save"
  # One readout line: the frequency, g and b in the exponent form, nothing cut.
  value='[0-9]\.[0-9][0-9]E[-+][0-9][0-9]'
  readout_rows() {
    for f in 0.50 1.00 3.00 5.00; do
      pane | grep -n -- "$f MHz:[ -]\{0,1\}$value[-+]j $value\([^0-9]\|\$\)" | head -n 1 | cut -d: -f1
    done
  }
  in_order() {
    set -- $(readout_rows)
    [ $# -eq 4 ] && [ "$1" -lt "$2" ] && [ "$2" -lt "$3" ] && [ "$3" -lt "$4" ] || return 1
    below=$(pane | grep -n -- 'refer\. admit\.  10\.000 mS\.' | head -n 1 | cut -d: -f1)
    [ -n "$below" ] && [ "$below" -gt "$4" ]
  }
  wait_until "the four readout lines do not read whole in their order: $(readout_rows | tr '\n' ' ')" in_order
  t send-keys d
  whole 'Input admittance / Output admittance / Change / List / Quit'
  # R1 typed again as 50 Ohm, and the kept chart put back from its screen images:
  # its scale labels read as characters again, the new readout whole.
  t send-keys c r 1 Enter 1 Enter 2 Enter
  t send-keys -l 0.05
  t send-keys Enter n
  whole 'Input admittance / Output admittance / Change / List / Quit'
  t send-keys i n
  whole "Text / Save to disk / Don't save"
  labels() {
    for label in '+1.0' '+2.0' '+0.5' '2.0' '1.0' '0.5' '0.0' '-2.0' '-0.5' '-1.0'; do
      pane | grep -qE -- "(^|[^0-9.+-])$(printf '%s' "$label" | sed 's/[.+]/\\&/g')([^0-9]|\$)" || return 1
    done
  }
  wait_until "the kept chart's scale labels do not read as characters" labels
  wait_until "the four readout lines of the kept chart do not read whole in their order" in_order
  t send-keys d
  whole 'Input admittance / Output admittance / Change / List / Quit'
  t send-keys q
  wait_for '^exit=0$'
fi

if [ -n "$kwel" ]; then
  printf '%s' 'DRCLOW{Enter}G0{Enter}510{Enter}100{Enter}-0.5{Enter}1.5{Enter}0.5{Enter}G' > "$work/graph.keys"
  t send-keys "clear; $kwel --display=terminal --keys=graph.keys; echo exit=\$?" Enter
  whole "Text / Save on disk / Don't save"
  for label in 'U2-3;' 'U1-3;' '1.500 V' 'step' '0.500 V' '-0.500 V' '0.000 µs' '(step 100.000 µs)' '510.000 µs'; do
    wait_until "the label '$label' does not read whole" shows "$label"
  done
  t send-keys t
  wait_for 'end: <ESC>'
  t send-keys -l 'RC low-pass'
  t send-keys Escape
  whole "Text / Save on disk / Don't save"
  wait_until "the typed text does not read as typed" shows 'RC low-pass'
  t send-keys d
  whole 'Numeric / Graphic / Change / List / Quit'
  t send-keys q
  wait_for '^exit=0$'
fi
echo "PASS"
