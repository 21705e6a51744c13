#!/bin/sh
# The graphics screen in a terminal without pixel graphics: the test drawing (a
# grid of 4 x 4 fields and one period of a sine) as character art over the whole
# terminal with its 4:3 shape kept; drawn cells lie on the grid lines and the
# curve, and the rest stays blank.
# Arguments: the test program.
set -eu
. "$(dirname "$0")/tmux_lib.sh"

start_shell 100 40
t send-keys "$1 --display=terminal; echo exit=\$?" Enter
wait_for 'Input from keyboard or disk ?'
t send-keys k
wait_for 'Graphic / '
t send-keys g
wait_gone 'Graphic / '
cat > "$work/check.pl" <<'PERL'
  use strict; use warnings;
  my @rows = map { chomp; [split //] } <STDIN>;
  my ($top, $bottom, $left, $right) = (1e9, -1, 1e9, -1);
  my $drawn = sub { my ($r, $c) = @_; my $ch = $rows[$r][$c] // " "; return $ch ne " "; };
  for my $r (0 .. $#rows) { for my $c (0 .. $#{$rows[$r]}) {
    next unless $drawn->($r, $c);
    $top = $r if $r < $top; $bottom = $r if $r > $bottom; $left = $c if $c < $left; $right = $c if $c > $right; } }
  die "nothing drawn\n" if $bottom < 0;
  my ($w, $h) = ($right - $left + 1, $bottom - $top + 1);
  # The whole terminal in one direction, 4:3 on cells twice as high as wide.
  die "picture ${w}x$h does not fill the 100x40 terminal\n" unless $w >= 99 || $h >= 39;
  my $shape = $w / $h / 2;
  die "picture ${w}x$h is not 4:3 (" . sprintf("%.2f", $shape) . ")\n" if abs($shape - 4 / 3) > 0.12;
  my $col = sub { $left + int($_[0] / 640 * $w) };
  my $row = sub { $top + int($_[0] / 350 * $h) };
  my (%gridCol, %gridRow, %near);
  for my $x (0, 160, 320, 480, 639) { $gridCol{$col->($x) + $_} = 1 for -1 .. 1; }
  for my $y (0, 87, 174, 261, 348) { $gridRow{$row->($y) + $_} = 1 for -1 .. 1; }
  # Grid lines: a full line of drawn cells near each.
  for my $x (0, 160, 320, 480, 639) {
    my $best = 0;
    for my $c ($col->($x) - 1 .. $col->($x) + 1) {
      my $n = grep { $drawn->($_, $c) } $top .. $bottom; $best = $n if $n > $best; }
    die "vertical grid line x=$x: only $best of $h cells drawn\n" if $best < 0.9 * $h;
  }
  for my $y (0, 87, 174, 261, 348) {
    my $best = 0;
    for my $r ($row->($y) - 1 .. $row->($y) + 1) {
      my $n = grep { $drawn->($r, $_) } $left .. $right; $best = $n if $n > $best; }
    die "horizontal grid line y=$y: only $best of $w cells drawn\n" if $best < 0.9 * $w;
  }
  # The curve: a drawn cell within a row of it in every column, and nothing drawn
  # away from the grid and the curve.
  my ($hits, $tries, $stray, $empty) = (0, 0, 0, 0);
  for my $c ($left .. $right) {
    my ($lo, $hi) = (1e9, -1);
    for my $sub (0 .. 3) {
      my $x = ($c - $left + $sub / 4) / $w * 640;
      my $r = $row->(175 - 140 * sin(2 * 3.14159265358979 * $x / 640));
      $lo = $r if $r < $lo; $hi = $r if $r > $hi; }
    $near{"$_,$c"} = 1 for $lo - 1 .. $hi + 1;
    next if $gridCol{$c};
    $tries++;
    $hits++ if grep { $drawn->($_, $c) } $lo - 1 .. $hi + 1;
  }
  die "the curve shows in only $hits of $tries columns\n" if $hits < 0.95 * $tries;
  for my $r ($top .. $bottom) { for my $c ($left .. $right) {
    next if $gridRow{$r} || $gridCol{$c} || $near{"$r,$c"};
    $empty++; $stray++ if $drawn->($r, $c); } }
  die "$stray of $empty cells away from grid and curve are drawn\n" if $stray > 0.02 * $empty;
  print "picture ${w}x$h at ($left,$top): curve in $hits/$tries columns, $stray/$empty stray cells\n";
PERL
# The picture may still be on its way: look again for a while before failing.
n=30
until pane > "$work/art" && perl -CSD "$work/check.pl" < "$work/art" 2> "$work/why"; do
  n=$((n - 1))
  [ $n -gt 0 ] || fail "the drawing does not show: $(cat "$work/why")"
  sleep 0.1
done
t send-keys x
wait_for 'Graphic / '
t send-keys q
wait_for '^exit=0$'
cat "$work/art"
echo "PASS"
