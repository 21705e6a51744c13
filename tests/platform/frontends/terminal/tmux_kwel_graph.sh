#!/bin/sh
# KWEL's scope graph in a terminal without pixel graphics: the RC low-pass example
# drawn as character art.  The dotted grid shows as whole lines of drawn cells (the
# six time divisions and the four voltage divisions), and the two curves as drawn
# cells between the grid lines in most columns of the plot; the prompt under it
# as readable characters.
# Arguments: the test program (unused), kwel, the examples folder.
set -eu
. "$(dirname "$0")/tmux_lib.sh"
[ -n "${2:-}" ] || { echo "SKIP: kwel is not built"; exit 77; }

cp "$3/RCLOW.KWE" "$work/"
printf 'DRCLOW{Enter}G0{Enter}510{Enter}100{Enter}-0.5{Enter}1.5{Enter}0.5{Enter}G' > "$work/graph.keys"
start_shell 120 45
t send-keys "cd $work && $2 --display=terminal --keys=graph.keys; echo exit=\$?" Enter
cat > "$work/check.pl" <<'PERL'
  use strict; use warnings;
  my @rows = map { chomp; [split //] } <STDIN>;
  my $drawn = sub { my $ch = $rows[$_[0]][$_[1]] // " "; return $ch ne " " && ord($ch) >= 0x2801; };
  # A 120 x 45 terminal holds the 4:3 picture exactly (cells twice as high as wide).
  my ($top, $left, $w, $h) = (0, 0, 120, 45);
  die "nothing drawn\n" unless grep { my $r = $_; grep { $drawn->($r, $_) } 0 .. 119 } 0 .. $#rows;
  # The plot area: x 100..610 and y 10..310 of the 640x350 screen.
  my ($c0, $c1) = ($left + int(100 / 640 * $w), $left + int(610 / 640 * $w));
  my ($r0, $r1) = ($top + int(10 / 350 * $h), $top + int(310 / 350 * $h));
  my ($fullCols, $fullRows, $curveCols) = (0, 0, 0);
  for my $c ($c0 .. $c1) {
    my $n = grep { $drawn->($_, $c) } $r0 .. $r1;
    $fullCols++ if $n >= 0.7 * ($r1 - $r0 + 1);
  }
  for my $r ($r0 .. $r1) {
    my $n = grep { $drawn->($r, $_) } $c0 .. $c1;
    $fullRows++ if $n >= 0.7 * ($c1 - $c0 + 1);
  }
  for my $c ($c0 + 1 .. $c1 - 1) {
    my $n = grep { $drawn->($_, $c) } $r0 + 1 .. $r1 - 1;
    $curveCols++ if $n >= 3;
  }
  die "only $fullCols grid columns\n" if $fullCols < 6;
  die "only $fullRows grid rows\n" if $fullRows < 4;
  die "curves in only $curveCols columns\n" if $curveCols < 0.6 * ($c1 - $c0 - 1);
  print "grid columns $fullCols, grid rows $fullRows, curve columns $curveCols\n";
PERL
n=80
until pane > "$work/art" && perl -CSD "$work/check.pl" < "$work/art" 2> "$work/why"; do
  n=$((n - 1))
  [ $n -gt 0 ] || fail "the graph does not show: $(cat "$work/why")"
  sleep 0.1
done
# The status-line prompt reads as characters, on a row of its own.
wait_for "^ *Text / Save on disk / Don't save *\$"
t send-keys d
wait_for 'Graphic / '
t send-keys q
wait_for '^exit=0$'
