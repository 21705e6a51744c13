#!/bin/sh
# PUXAN in a terminal without pixel graphics: the RC low-pass example loaded, the
# main menu reached, and its voltage-gain graph drawn as character art.  The dotted
# grid shows as whole lines of drawn cells (the decade grid's frequency lines and the
# 5 dB gain lines from 3 dB down, so that 0 dB lies between two of them), the curve
# as cells in the first curve colour (green) across most of the plot's columns,
# falling from the top at the low frequencies to the bottom at the high ones; the
# prompt under it as readable characters.
# Arguments: the test program (unused), puxan, the examples folder.
set -eu
here=$(cd "$(dirname "$0")" && pwd)  # pane_cells.pl is beside this script
. "$here/tmux_lib.sh"
[ -n "${2:-}" ] || { echo "SKIP: puxan is not built"; exit 77; }

cp "$3/RCLOW.PUX" "$work/"
printf 'DRCLOW{Enter}' > "$work/load.keys"
start_shell 120 45
t send-keys "cd $work && $2 --display=terminal --keys=load.keys; echo exit=\$?" Enter
wait_for '^ *Numeric / U graph / P graph / Change / List / Quit *$'
t send-keys u
wait_for 'Band \[kHz\]:'
t send-keys -l '0.01'
t send-keys Enter
t send-keys -l '100'
t send-keys Enter
wait_for 'Gain \[dB\]:'
t send-keys -l '3'
t send-keys Enter
t send-keys -l -- '-47'
t send-keys Enter
t send-keys -l '5'
t send-keys Enter g
cat > "$work/check.pl" <<'PERL'
  use strict; use warnings;
  require "pane_cells.pl";
  my ($rowsRef, $coloursRef) = read_pane_cells();
  my @rows = @$rowsRef;
  my @colours = @$coloursRef;
  my $drawn = sub { my $ch = $rows[$_[0]][$_[1]] // " "; return $ch ne " " && ord($ch) >= 0x2801; };
  my $curve = sub { return $drawn->(@_) && ($colours[$_[0]][$_[1]] // 0) == 32; };
  # A 120 x 45 terminal holds the 4:3 picture exactly (cells twice as high as wide).
  my ($w, $h) = (120, 45);
  # The plot area: x 100..610 and y 10..310 of the 640x350 screen.
  my ($c0, $c1) = (int(100 / 640 * $w), int(610 / 640 * $w));
  my ($r0, $r1) = (int(10 / 350 * $h), int(310 / 350 * $h));
  my ($fullCols, $fullRows) = (0, 0);
  for my $c ($c0 .. $c1) {
    my $n = grep { $drawn->($_, $c) } $r0 .. $r1;
    $fullCols++ if $n >= 0.7 * ($r1 - $r0 + 1);
  }
  for my $r ($r0 .. $r1) {
    my $n = grep { $drawn->($r, $_) } $c0 .. $c1;
    $fullRows++ if $n >= 0.7 * ($c1 - $c0 + 1);
  }
  # The curve: its mean row in each column that shows it.
  my %at;
  for my $c ($c0 + 1 .. $c1 - 1) {
    my @in = grep { $curve->($_, $c) } $r0 .. $r1;
    next unless @in;
    my $sum = 0;
    $sum += $_ for @in;
    $at{$c} = $sum / @in;
  }
  my @columns = sort { $a <=> $b } keys %at;
  die "only $fullCols grid columns\n" if $fullCols < 20;
  die "only $fullRows grid rows\n" if $fullRows < 8;
  die "the curve in only " . scalar(@columns) . " columns\n" if @columns < 0.6 * ($c1 - $c0 - 1);
  # About 0 dB (a tenth down the plot) at the band's start, below -40 dB at its end.
  my ($first, $last) = ($at{$columns[0]}, $at{$columns[-1]});
  die "the curve starts at row $first\n" if $first > $r0 + 0.2 * ($r1 - $r0);
  die "the curve ends at row $last\n" if $last < $r0 + 0.85 * ($r1 - $r0);
  for my $i (1 .. $#columns) {
    die "the curve rises at column $columns[$i]\n" if $at{$columns[$i]} < $at{$columns[$i - 1]} - 1;
  }
  printf "grid columns %d, grid rows %d, curve in %d columns from row %.1f to %.1f\n", $fullCols, $fullRows,
         scalar(@columns), $first, $last;
PERL
n=80
until pane -e > "$work/art" && perl -CSD -I"$here" "$work/check.pl" < "$work/art" 2> "$work/why"; do
  n=$((n - 1))
  [ $n -gt 0 ] || fail "the graph does not show: $(cat "$work/why")"
  sleep 0.1
done
wait_for "^ *Text / Save to disk / Don't save *\$"
t send-keys d
wait_for '^ *Numeric / U graph / P graph / Change / List / Quit *$'
t send-keys q
wait_for '^exit=0$'
echo PASS
