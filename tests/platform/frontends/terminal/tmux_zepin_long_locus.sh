#!/bin/sh
# A long ZEPIN locus in a terminal without pixel graphics: the series RLC's input
# admittance over 1 MHz to 100 THz, a billion locus points.  Against 0.00002 mS the
# inductive locus runs from the chart's left end round the lower half of the circle
# for most of the run, so that it keeps growing on the screen however fast the
# machine computes.  Two panes taken while it runs ("[ any key -> Break ]" on the
# status line) show the chart as character art (its circles in white braille cells,
# its scale labels as characters) and the locus in green cells, the later pane with
# more locus cells and all of the earlier ones.  A key ends the run and stays for the
# prompt, which ignores it; D answers the prompt, the main menu follows, Q quits.
# Arguments: the test program (unused), zepin, the examples folder.
set -eu
here=$(cd "$(dirname "$0")" && pwd)  # pane_cells.pl is beside this script
. "$here/tmux_lib.sh"
[ -n "${2:-}" ] || { echo "SKIP: zepin is not built"; exit 77; }

cp "$3/RLCSER.PUX" "$work/"
printf '%s' 'DRLCSER{Enter}I1{Enter}100000000{Enter}10{Enter}100{Enter}0.00002{Enter}' > "$work/locus.keys"
start_shell 120 45
t send-keys "cd $work && $2 --display=terminal --keys=locus.keys; echo exit=\$?" Enter

cat > "$work/check.pl" <<'PERL'
  use strict; use warnings;
  # Arguments: the file to write the locus cells to, and the file of an earlier pane's
  # locus cells (which must all still show, with more beside them).
  my ($out, $earlier) = @ARGV;
  require "pane_cells.pl";
  my ($rowsRef, $coloursRef) = read_pane_cells();
  my @rows = @$rowsRef;
  my @colours = @$coloursRef;
  my $text = join "\n", map { join "", @$_ } @rows;
  die "the status line does not show the run\n" unless $text =~ /\[ any key -> Break \]/;
  for my $label ("+1.0", "+2.0", "+0.5", "-1.0", "-2.0", "-0.5", "2.0", "1.0", "0.5", "0.0") {
    die "no scale label $label\n" unless $text =~ /(?<![\d.+-])\Q$label\E(?!\d)/;
  }
  # Drawn cells right of the readout's marker symbols (column 2 on): the chart's
  # circles in white, the locus (and the two markers on the chart) in green.
  my ($grid, @locus) = (0);
  for my $r (0 .. $#rows) {
    for my $c (2 .. $#{$rows[$r]}) {
      my $ch = $rows[$r][$c];
      next unless ord($ch) >= 0x2801 && ord($ch) <= 0x28FF;
      my $fg = $colours[$r][$c];
      $grid++ if $fg == 97 || $fg == 37;
      push @locus, "$r,$c" if $fg == 32;
    }
  }
  die "only $grid grid cells\n" if $grid < 300;
  die "no locus\n" unless @locus;
  if (defined $earlier) {
    open my $in, "<", $earlier or die "no $earlier\n";
    my %now = map { $_ => 1 } @locus;
    my @before = map { chomp; $_ } <$in>;
    for (@before) { die "the locus cell $_ is gone\n" unless $now{$_}; }
    die "the locus has not grown from " . scalar(@before) . " cells\n" unless @locus > @before;
  }
  open my $o, ">", $out or die "cannot write $out\n";
  print $o "$_\n" for @locus;
  printf "%d grid cells, %d locus cells\n", $grid, scalar(@locus);
PERL
# pane_until WHAT ARGUMENTS...: until the pane passes the check, for up to 20 s.
pane_until() {
  what=$1
  shift
  n=200
  until pane -e > "$work/art" && perl -CSD -I"$here" "$work/check.pl" "$@" < "$work/art" 2> "$work/why"; do
    n=$((n - 1))
    [ $n -gt 0 ] || fail "$what: $(cat "$work/why")"
    sleep 0.1
  done
}
pane_until "the chart while the locus runs" "$work/first"
pane_until "the locus grown while it runs" "$work/second" "$work/first"
t send-keys Space
wait_for "^ *Text / Save to disk / Don't save *\$"
t send-keys d
wait_for '^ *Input admittance / Output admittance / Change / List / Quit *$'
t send-keys q
wait_for '^exit=0$'
echo PASS
