# Shared parts of the tmux tests: a private tmux server with a plain shell in a pane
# of a chosen size, keys sent to it, and waiting for text to appear on the pane.
command -v tmux >/dev/null 2>&1 || { echo "SKIP: tmux is not installed"; exit 77; }

export TERM=xterm LANG=C.UTF-8 LC_ALL=C.UTF-8
socket="terminal-test-$$"
work=$(mktemp -d)
cleanup() {
  tmux -L "$socket" kill-server >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

t() { tmux -L "$socket" "$@"; }
pane() { t capture-pane -p "$@"; }
# The pane's text as one line, runs of blanks and line ends as one blank.
pane_text() { pane | tr '\n' ' ' | tr -s ' '; }
fail() {
  echo "FAIL: $*"
  echo "--- the pane:"
  pane
  exit 1
}
# wait_for REGEX [tenths of a second]: until a line of the pane matches.
wait_for() {
  n=${2:-50}
  while [ "$n" -gt 0 ]; do
    pane | grep -q -- "$1" && return 0
    sleep 0.1
    n=$((n - 1))
  done
  fail "'$1' did not appear"
}
# wait_gone REGEX: until no line matches.
wait_gone() {
  n=50
  while [ "$n" -gt 0 ]; do
    pane | grep -q -- "$1" || return 0
    sleep 0.1
    n=$((n - 1))
  done
  fail "'$1' did not go away"
}
# wait_until WHAT COMMAND...: until the command succeeds (a frame may reach the pane
# in pieces), failing with "WHAT" after five seconds of tries.
wait_until() {
  what=$1
  shift
  n=50
  until "$@"; do
    n=$((n - 1))
    [ "$n" -gt 0 ] || fail "$what"
    sleep 0.1
  done
}
# The pane with its colour sequences shows TEXT (a fixed string).
shows_coloured() { pane -e | grep -qF -- "$1"; }
# start_shell COLUMNS ROWS
start_shell() {
  t -u -f /dev/null new-session -d -x "$1" -y "$2" "env PS1='ready\$ ' ENV= sh"
  wait_for 'ready\$'
}
# run COMMAND: types a shell command and waits until it has finished.
step=0
run() {
  step=$((step + 1))
  t send-keys "$1; echo step-$step" Enter
  wait_for "^step-$step\$"
}
# The terminal's modes (not its size), kept to compare after the program.
save_stty() { run "stty -g > $work/stty.$1"; }
same_stty() {
  save_stty after
  cmp -s "$work/stty.before" "$work/stty.after" || fail "the terminal settings changed: $(diff "$work/stty.before" "$work/stty.after")"
}
