# The cells of a tmux pane captured with escapes (capture-pane -e), read from standard
# input: returns two references, the rows of characters and, cell by cell, the
# foreground colour each is shown in (SGR 30-37 and 90-97; 0 for the default).
use strict;
use warnings;

sub read_pane_cells {
  my (@rows, @colours);
  while (my $line = <STDIN>) {
    chomp $line;
    my (@chars, @fg);
    my $fg = 0;
    while ($line =~ /\G(?:\e\[([0-9;]*)m|(.))/gs) {
      if (defined $1) {
        for my $n (split /;/, $1 eq "" ? "0" : $1) {
          $fg = $n if ($n >= 30 && $n <= 37) || ($n >= 90 && $n <= 97);
          $fg = 0 if $n == 0 || $n == 39;
        }
      } else {
        push @chars, $2;
        push @fg, $fg;
      }
    }
    push @rows, \@chars;
    push @colours, \@fg;
  }
  return (\@rows, \@colours);
}

1;
