#!/bin/bash
# One case of the window front-end, run on a virtual X server (Xvfb) whose screen
# is kept in a file, so that what the window shows can be compared with the
# headless snapshot of the same run.  Keys are typed with xdotool through the X
# server as a keyboard would.  Exit status 77 (skip) where no X server can start.
#
#   window_x_test.sh CASE PROBE SCREEN_COMPARE CLOSE_WINDOW TONE_CHECK [KWEL [PUXAN [ZEPIN [CIRCUIT2CSV]]]]
set -u
case_name=$1 probe=$2 compare=$3 close_window=$4 tone_check=$5 kwel=${6:-} puxan=${7:-} zepin=${8:-}
circuit2csv=${9:-}
here=$(cd "$(dirname "$0")" && pwd)

skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL ($case_name): $*"; exit 1; }

for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed (Debian packages xvfb and xdotool)"
done
case "$case_name" in
  kwel_menu | kwel_hint | hints_off | kwel_readout | kwel_copy | kwel_csv | kwel_markers) [ -x "$kwel" ] || skip "kwel is not built${kwel:+ ($kwel missing)}" ;;
  puxan_readout | puxan_csv) [ -x "$puxan" ] || skip "puxan is not built${puxan:+ ($puxan missing)}" ;;
  zepin_readout | zepin_csv) [ -x "$zepin" ] || skip "zepin is not built${zepin:+ ($zepin missing)}" ;;
esac
if [ "$case_name" = puxan_graph ] && [ ! -x "$puxan" ]; then skip "puxan is not built${puxan:+ ($puxan missing)}"; fi
if [ "$case_name" = zepin_long_locus ] && [ ! -x "$zepin" ]; then skip "zepin is not built${zepin:+ ($zepin missing)}"; fi

work=$(mktemp -d "${TMPDIR:-/tmp}/window_test.XXXXXX")
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
cd "$work" || exit 1

# The X server picks a free display number and writes it to descriptor 3 when ready.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -fbdir "$work" 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do
  [ -s "$work/display" ] && break
  kill -0 "${pids[0]}" 2>/dev/null || break
  sleep 0.1
done
[ -s "$work/display" ] || skip "no X server could start: $(tail -n 3 "$work/xvfb.log" | tr '\n' ' ')"
export DISPLAY=":$(head -n 1 "$work/display")"
unset WAYLAND_DISPLAY
export SDL_VIDEODRIVER=x11
export SDL_AUDIODRIVER=dummy
# In sanitizer builds: the libraries of the window system, loaded and unloaded by
# the video system, leave allocations behind whose owner the leak checker cannot
# name.  Memory errors are still caught; the window's own code is leak-checked by
# the unit tests.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
screen="$work/Xvfb_screen0"

# Starts a window run in the background: run_pid, win, and the window's geometry.
start_window() {
  "$@" >"$work/run.out" 2>&1 &
  run_pid=$!
  pids+=("$run_pid")
  win=$(timeout 10 xdotool search --sync --onlyvisible --pid "$run_pid" 2>/dev/null | head -n 1)
  [ -n "$win" ] || fail "no window appeared: $(cat "$work/run.out")"
  # The pointer goes to the screen's corner, off the window: the readout of a graph
  # under it shows in the strip only where a case moves it there.
  xdotool mousemove --sync 0 0
  xdotool windowfocus --sync "$win" 2>/dev/null || xdotool windowfocus "$win"
  read_geometry
}
read_geometry() {
  eval "$(xdotool getwindowgeometry --shell "$win")"
  win_x=$X win_y=$Y win_w=$WIDTH win_h=$HEIGHT
}

# Waits for the run to end: status.
wait_exit() {
  for _ in $(seq $(($1 * 10))); do
    kill -0 "$run_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$run_pid" 2>/dev/null && fail "the program did not end: $(cat "$work/run.out")"
  wait "$run_pid"
  status=$?
}

# The runs show the hint strip under the picture (--hints=on, the default); a case
# with --hints=off empties this.
layout=--hint-strip

# Compares the window's area with a picture until they agree (the window may still
# be drawing) or five seconds pass.
compare_until() {
  local picture=$1
  shift
  for _ in $(seq 50); do
    "$compare" "$screen" "$picture" "$win_x" "$win_y" "$win_w" "$win_h" $layout "$@" >"$work/compare.out" 2>&1 && {
      cat "$work/compare.out"
      return 0
    }
    sleep 0.1
  done
  cat "$work/compare.out"
  fail "the window does not show $picture (title: $(xdotool getwindowname "$win"); pointer: $(xdotool getmouselocation))"
}

# Asks the window to close as the window manager's close button does; the run must
# end with status 0.
close_and_expect_zero() {
  "$close_window" "$win" || fail "cannot send the close request"
  wait_exit 5
  [ "$status" = 0 ] || fail "closing the window gave exit status $status: $(cat "$work/run.out")"
}

# The snapshot picture a headless run of the same keys leaves: NAME.png.
headless_picture() {  # NAME KEYS-FILE PROGRAM...
  local name=$1 keys=$2
  shift 2
  "$@" --display=headless ${keys:+--keys=$keys} --screen="$name" >"$work/headless.out" 2>&1
  [ -s "$name.png" ] || fail "the headless run wrote no $name.png: $(cat "$work/headless.out")"
}

# The pointer readout of a graph: the pointer moved over graphics column COLUMN (of
# 640) at half the picture's height, the window's title must be the program's
# title (base_title, read while the pointer is off the window), " - " and TEXT, or
# the title alone for an empty TEXT.
readout_at() {  # COLUMN TEXT
  local column=$1 text=$2 height pw ph px py title=
  read_geometry
  height=$((win_w * 3 / 4 < win_h * 25 / 26 ? win_w * 3 / 4 : win_h * 25 / 26))
  ph=$height pw=$(((height * 4 + 1) / 3 < win_w ? (height * 4 + 1) / 3 : win_w))
  px=$(((win_w - pw) / 2)) py=$(((win_h - ph - ph / 25) / 2))
  xdotool mousemove --window "$win" $((px + (column * pw + 639) / 640)) $((py + ph / 2))
  for _ in $(seq 100); do
    title=$(xdotool getwindowname "$win")
    [ "$title" = "$base_title${text:+ - $text}" ] && return 0
    sleep 0.1
  done
  fail "at column $column the title reads '$title', not '$base_title${text:+ - $text}'"
}

# What the readout shows at row ROW of a circuit2csv table, from the first COUNT
# fields: "name value unit" for each "name [unit]" of the header, six digits.
expected_readout() {  # CSV ROW COUNT
  LC_ALL=C awk -F, -v row="$2" -v count="$3" '
    NR == 1 { for (i = 1; i <= count; ++i) { h[i] = $i } }
    NR == row + 1 {
      out = ""
      for (i = 1; i <= count; ++i) {
        name = h[i]; unit = ""
        if (match(name, / \[.*\]$/)) { unit = substr(name, RSTART + 2, RLENGTH - 3); name = substr(name, 1, RSTART - 1) }
        out = out (i > 1 ? "  " : "") name " " sprintf("%.6g", $i + 0) (unit != "" ? " " unit : "")
      }
      print out
    }' "$1"
}

# Waits until the window's title is the program's title, " - " and TEXT.
title_until() {  # TEXT
  local title=
  for _ in $(seq 100); do
    title=$(xdotool getwindowname "$win")
    [ "$title" = "$base_title - $1" ] && return 0
    sleep 0.1
  done
  fail "the title reads '$title', not '$base_title - $1'"
}

# The RC low-pass graph (kwel) or the LC band-pass gain graph (puxan) in a window,
# circuit2csv's table of it in table.csv: program, base_title.
show_graph() {  # kwel | puxan
  [ -x "$circuit2csv" ] || skip "circuit2csv is not built"
  if [ "$1" = kwel ]; then
    program=$kwel circuit=RCLOW.KWE
    keys='DRCLOW{Enter}G0{Enter}510{Enter}100{Enter}-0.5{Enter}1.5{Enter}0.5{Enter}G'
    "$circuit2csv" "$here/../../../../examples/$circuit" --window 0 510 -o table.csv || fail "circuit2csv failed"
  else
    program=$puxan circuit=LCBAND.PUX
    keys='DLCBAND{Enter}U0.1{Enter}10{Enter}0{Enter}-60{Enter}10{Enter}G'
    "$circuit2csv" "$here/../../../../examples/$circuit" --band 0.1 10 -o table.csv || fail "circuit2csv failed"
  fi
  cp "$here/../../../../examples/$circuit" . || fail "no $circuit"
  printf '%s' "$keys" >graph.keys
  headless_picture graph graph.keys "$program"
  start_window "$program" --display=window --keys=graph.keys
  compare_until graph.png
  base_title=$(xdotool getwindowname "$win")
}

# The first COUNT fields of circuit2csv's table: the columns of that graph.
table_columns() {  # CSV COUNT
  cut -d, -f "1-$2" "$1"
}

case "$case_name" in
  text_screen)
    export WINDOW_PROBE=screen
    headless_picture expected "" "$probe"
    start_window "$probe" --display=window
    compare_until expected.png --cursor
    # The cursor blinks: the window shows it on and off, always in the cell where the
    # program left it (looked at until both were seen).
    seen_on=0 seen_off=0
    for _ in $(seq 100); do
      "$compare" "$screen" expected.png "$win_x" "$win_y" "$win_w" "$win_h" $layout --cursor >"$work/blink.out" 2>&1 ||
        fail "$(cat "$work/blink.out")"
      if grep -q ' 0 cells' "$work/blink.out"; then seen_off=1; fi
      if grep -q ' 1 cells (22,25)$' "$work/blink.out"; then seen_on=1; fi
      [ $seen_on = 1 ] && [ $seen_off = 1 ] && break
      sleep 0.1
    done
    [ $seen_on = 1 ] && [ $seen_off = 1 ] || fail "the cursor at (22,25) does not blink (on $seen_on, off $seen_off)"
    echo "cursor blinks at column 22, row 25"
    close_and_expect_zero
    ;;
  ega_text_screen)
    # The 8x14 character set of an EGA: 640x350 text pixels, also shown at 4:3.
    export WINDOW_PROBE=screen
    headless_picture expected "" "$probe" --adapter=ega
    start_window "$probe" --display=window --adapter=ega
    compare_until expected.png --cursor
    grep -q '^picture 640x350 ' "$work/compare.out" || fail "the EGA text screen is not 640x350"
    close_and_expect_zero
    ;;
  graphics_screen)
    export WINDOW_PROBE=screen
    printf 'g' >g.keys
    headless_picture expected g.keys "$probe"
    start_window "$probe" --display=window --keys=g.keys
    compare_until expected.png
    # A window of another shape shows the same picture at 4:3 between black bars.
    xdotool windowsize "$win" 1000 600
    for _ in $(seq 30); do
      read_geometry
      [ "$win_w" = 1000 ] && [ "$win_h" = 600 ] && break
      sleep 0.1
    done
    [ "$win_w" = 1000 ] || fail "the window was not resized"
    compare_until expected.png
    close_and_expect_zero
    ;;
  keys)
    export WINDOW_PROBE=keys WINDOW_PROBE_LOG="$work/keys.log"
    # The letters outside the US layout get keycodes of their own before the run,
    # and are pressed by their key names: the key typer then presses those keys as
    # they are.  (Typing them as text makes it bind a spare keycode around each
    # letter and unbind it at once; a window that reads the key after the unbinding
    # finds no letter on it, so the letter is lost on a busy machine.)  One typer
    # for all keys keeps their order.
    "$(dirname "$close_window")/map_keysyms" rcaron Ccaron || fail "cannot map the letters"
    start_window "$probe" --display=window
    # Alt+Enter belongs to the window (full screen), not to the program, and so does
    # Ctrl+Shift+C (copy the text screen).
    xdotool key --delay 30 alt+m alt+o rcaron Return F1 Up ctrl+c ctrl+shift+c a shift+Ccaron alt+Return Escape
    wait_exit 5
    [ "$status" = 0 ] || fail "exit status $status: $(cat "$work/run.out")"
    expected=$'0 50\n0 24\n169\n13\n0 59\n0 72\n3\n97\n128\n27'
    got=$(cat "$work/keys.log")
    [ "$got" = "$expected" ] || fail "keys read: $(echo "$got" | tr '\n' ',') expected $(echo "$expected" | tr '\n' ','); the run said: $(cat "$work/run.out")"
    echo "keys read: $(echo "$got" | tr '\n' ',')"
    ;;
  close_mid_run)
    export WINDOW_PROBE=busy WINDOW_PROBE_LOG="$work/busy.log"
    start_window "$probe" --display=window
    for _ in $(seq 30); do
      grep -q busy "$work/busy.log" 2>/dev/null && break
      sleep 0.1
    done
    # While the program computes, the window keeps showing new frames, also after
    # it was moved.
    xdotool windowmove "$win" 40 30
    for _ in $(seq 50); do
      read_geometry
      [ "$win_x" = 40 ] && [ "$win_y" = 30 ] && break
      sleep 0.1
    done
    [ "$win_x" = 40 ] && [ "$win_y" = 30 ] || fail "the window did not move (at $win_x,$win_y)"
    cp "$screen" frame1
    new_frame=0
    for _ in $(seq 50); do
      sleep 0.1
      cmp -s frame1 "$screen" || { new_frame=1; break; }
    done
    [ $new_frame = 1 ] || fail "no new frame was shown while the program computed"
    close_and_expect_zero
    grep -q unwound "$work/busy.log" || fail "the program's end of run did not happen"
    echo "closed mid-run: exit status 0, the program ended as it does on Quit"
    ;;
  tone)
    export WINDOW_PROBE=tone WINDOW_PROBE_LOG="$work/tone.log"
    export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/speaker.raw"
    timeout 20 "$probe" --display=window >"$work/run.out" 2>&1
    status=$?
    [ "$status" = 0 ] || fail "exit status $status: $(cat "$work/run.out")"
    ms=$(sed -n 's/^delay //p' "$work/tone.log")
    # A delay never ends early; on a busy machine it may end late (the bound only
    # catches a delay that waits for something else, such as a frame or an event).
    [ -n "$ms" ] && [ "$ms" -ge 300 ] && [ "$ms" -le 500 ] || fail "a delay of 300 ms took ${ms:-?} ms"
    echo "a delay of 300 ms took $ms ms"
    # 440 Hz as the timer plays it (1193182 / 2711), for as long as the tone was on:
    # the recording holds the tone's samples whatever pace the audio output keeps.
    "$tone_check" "$work/speaker.raw" 48000 440.126 "$ms" || fail "the speaker did not play 440 Hz for $ms ms"
    ;;
  no_audio)
    export WINDOW_PROBE=tone WINDOW_PROBE_LOG="$work/tone.log"
    export SDL_AUDIODRIVER=no_such_audio_driver
    timeout 20 "$probe" --display=window >"$work/run.out" 2>&1
    status=$?
    [ "$status" = 0 ] || fail "without audio the run gave exit status $status: $(cat "$work/run.out")"
    grep -q '^delay ' "$work/tone.log" || fail "the run did not get through its tone"
    echo "without an audio device the tone is silent and the run ends with status 0"
    ;;
  alsa_quiet)
    # The ALSA driver on a machine without a sound card: the sound library's
    # complaints do not reach the user's terminal.
    [ -e /dev/snd ] && skip "this machine has a sound device"
    export WINDOW_PROBE=tone WINDOW_PROBE_LOG="$work/tone.log"
    export SDL_AUDIODRIVER=alsa
    timeout 20 "$probe" --display=window >"$work/run.out" 2>&1
    status=$?
    [ "$status" = 0 ] || fail "with ALSA and no card the run gave exit status $status: $(cat "$work/run.out")"
    grep -q '^delay ' "$work/tone.log" || fail "the run did not get through its tone"
    ! grep -q 'ALSA' "$work/run.out" || fail "the sound library's messages were shown: $(head -3 "$work/run.out")"
    echo "with ALSA and no sound card nothing is written to the terminal"
    ;;
  kwel_menu)
    headless_picture expected "$here/kwel_menu.keys" "$kwel"
    start_window "$kwel" --display=window --keys="$here/kwel_menu.keys"
    compare_until expected.png --cursor ${WINDOW_TEST_SCREENSHOT:+--crop "$WINDOW_TEST_SCREENSHOT"}
    close_and_expect_zero
    ;;
  kwel_copy)
    # Ctrl+Shift+C puts the text screen on the clipboard as the headless text
    # snapshot of the same keys writes it; the screen stays as it was.
    command -v xclip >/dev/null 2>&1 || skip "xclip is not installed (Debian package xclip)"
    headless_picture expected "$here/kwel_menu.keys" "$kwel"
    start_window "$kwel" --display=window --keys="$here/kwel_menu.keys"
    compare_until expected.png --cursor
    xdotool key ctrl+shift+c
    for _ in $(seq 100); do
      timeout 5 xclip -o -selection clipboard >copied.txt 2>/dev/null && cmp -s copied.txt expected.txt && break
      sleep 0.1
    done
    cmp copied.txt expected.txt || fail "the clipboard holds '$(head -c 200 copied.txt)', not the text snapshot"
    compare_until expected.png --cursor
    close_and_expect_zero
    ;;
  puxan_graph)
    # The main menu after a circuit typed by the script, then a voltage-gain graph
    # asked for at the window's keyboard: each screen as the headless run of the same
    # keys leaves it.
    headless_picture menu "$here/puxan_menu.keys" "$puxan"
    grep -q '^ *Numeric / U graph / P graph / Change / List / Quit *$' menu.txt ||
      fail "the headless run did not reach the main menu: $(tail -n 3 menu.txt)"
    { cat "$here/puxan_menu.keys"; printf '%s' 'U0.01{Enter}100{Enter}5{Enter}-45{Enter}5{Enter}G'; } >graph.keys
    headless_picture graph graph.keys "$puxan"
    start_window "$puxan" --display=window --keys="$here/puxan_menu.keys"
    compare_until menu.png --cursor
    xdotool key --delay 30 u 0 period 0 1 Return 1 0 0 Return 5 Return minus 4 5 Return 5 Return g
    compare_until graph.png
    close_and_expect_zero
    ;;
  zepin_long_locus)
    # The series RLC's input admittance over 1 MHz to 100 THz, a billion locus points:
    # against 0.00002 mS the inductive locus runs from the chart's left end round the
    # lower half of the circle for most of the run, so that it keeps growing on the
    # screen however fast the machine computes.  Two frames taken while it runs show
    # the chart (as the headless run leaves it when a key ends the locus at once) with
    # the locus drawn over it, the later one with more of the locus and all of the
    # earlier.  A key ends the run and stays for the prompt, which ignores it; D
    # answers the prompt and the main menu follows.
    chart_frame=$(dirname "$compare")/chart_frame
    cp "$here/../../../../examples/RLCSER.PUX" . || fail "no RLCSER.PUX"
    printf '%s' 'DRLCSER{Enter}I1{Enter}100000000{Enter}10{Enter}100{Enter}0.00002{Enter}' >locus.keys
    { cat locus.keys; printf '%s' '{busy 0} '; } >chart.keys
    { cat chart.keys; printf 'D'; } >menu.keys
    headless_picture chart chart.keys "$zepin"
    headless_picture menu menu.keys "$zepin"
    grep -q '^ *Input admittance / Output admittance / Change / List / Quit *$' menu.txt ||
      fail "the headless run did not return to the main menu: $(tail -n 3 menu.txt)"
    start_window "$zepin" --display=window --keys=locus.keys
    # The status line (from row 468 down) shows the run's, not the prompt's, text.
    frame_until() {  # WHAT OPTIONS...: until a frame shows it, for up to 20 s
      local what=$1
      shift
      for _ in $(seq 200); do
        "$chart_frame" "$screen" chart.png "$win_x" "$win_y" "$win_w" "$win_h" 2 "$@" $layout >"$work/frame.out" 2>&1 && {
          cat "$work/frame.out"
          return 0
        }
        sleep 0.1
      done
      cat "$work/frame.out"
      fail "the window does not show $what"
    }
    frame_until "the chart while the locus runs" first.png --running 468
    frame_until "the locus grown while it runs" second.png --running 468 --after first.png --grown
    xdotool key space
    frame_until "the prompt after the locus, the locus kept" stopped.png --after second.png
    xdotool key d
    compare_until menu.png --cursor
    xdotool key q
    wait_exit 10
    [ "$status" = 0 ] || fail "Quit gave exit status $status: $(cat "$work/run.out")"
    ;;
  kwel_hint)
    # A refused number: the screen stays as the headless run of the same keys leaves
    # it, and the strip under it shows what the field takes; the hint goes when a
    # value is taken.
    hint_picture=$(dirname "$compare")/hint_picture
    printf '%s' 'KR{Enter}299{Enter}' >refused.keys
    headless_picture refused refused.keys "$kwel"
    printf '%s' 'KR{Enter}299{Enter}3{Enter}' >taken.keys
    headless_picture taken taken.keys "$kwel"
    "$hint_picture" "Number of nodes: from 2 to 50" hint.png || fail "cannot draw the hint's picture"
    start_window "$kwel" --display=window --keys=refused.keys
    compare_until refused.png --cursor --hint hint.png
    xdotool key --delay 30 3 Return
    # The strip is black again (it counts among the bars).
    compare_until taken.png --cursor
    close_and_expect_zero
    ;;
  hints_off)
    # --hints=off: no strip, the picture as large as the window takes, the bars black
    # after a refused value.
    layout=
    printf '%s' 'KR{Enter}299{Enter}' >refused.keys
    headless_picture refused refused.keys "$kwel"
    start_window "$kwel" --display=window --hints=off --keys=refused.keys
    compare_until refused.png --cursor
    close_and_expect_zero
    ;;
  kwel_readout | puxan_readout)
    # The RC low-pass graph and the LC band-pass gain graph: the readout at three
    # columns names the values circuit2csv computes there, to the digits shown.
    [ -x "$circuit2csv" ] || skip "circuit2csv is not built"
    if [ "$case_name" = kwel_readout ]; then
      program=$kwel circuit=RCLOW.KWE
      keys='DRCLOW{Enter}G0{Enter}510{Enter}100{Enter}-0.5{Enter}1.5{Enter}0.5{Enter}G'
      "$circuit2csv" "$here/../../../../examples/$circuit" --window 0 510 -o table.csv || fail "circuit2csv failed"
    else
      program=$puxan circuit=LCBAND.PUX
      keys='DLCBAND{Enter}U0.1{Enter}10{Enter}0{Enter}-60{Enter}10{Enter}G'
      "$circuit2csv" "$here/../../../../examples/$circuit" --band 0.1 10 -o table.csv || fail "circuit2csv failed"
    fi
    cp "$here/../../../../examples/$circuit" . || fail "no $circuit"
    printf '%s' "$keys" >graph.keys
    headless_picture graph graph.keys "$program"
    start_window "$program" --display=window --keys=graph.keys
    compare_until graph.png
    base_title=$(xdotool getwindowname "$win")
    for column in 100 355 610; do
      readout_at "$column" "$(expected_readout table.csv $((column - 99)) 3)"
    done
    # The strip under the picture shows the readout too, the picture stays as it was.
    "$(dirname "$compare")/hint_picture" "$(expected_readout table.csv 511 3)" readout.png ||
      fail "cannot draw the readout's picture"
    compare_until graph.png --hint readout.png
    # Beside the graph's columns nothing is read out.
    readout_at 50 ""
    close_and_expect_zero
    ;;
  kwel_csv | puxan_csv)
    # Ctrl+Shift+S saves the graph's values as circuit2csv writes that graph's
    # columns, under a new name each time; the screen stays as it was.
    show_graph "${case_name%_csv}"
    count=3
    table_columns table.csv $count >expected.csv
    xdotool key ctrl+shift+s
    title_until "saved GRAPH1.CSV"
    cmp GRAPH1.CSV expected.csv || fail "GRAPH1.CSV is not circuit2csv's table: $(diff GRAPH1.CSV expected.csv | head -5)"
    xdotool key ctrl+shift+s
    title_until "saved GRAPH2.CSV"
    cmp GRAPH2.CSV expected.csv || fail "GRAPH2.CSV is not circuit2csv's table"
    cmp GRAPH1.CSV expected.csv || fail "GRAPH1.CSV was changed"
    "$(dirname "$compare")/hint_picture" "saved GRAPH2.CSV" saved.png || fail "cannot draw the strip's picture"
    compare_until graph.png --hint saved.png
    close_and_expect_zero
    ;;
  kwel_markers)
    # A click pins a marker beside the screen, a second one a second with the
    # difference of the two; a third starts again.  The picture stays as it was.
    show_graph kwel
    at() { expected_readout table.csv $(($1 - 99)) 3; }
    difference() {  # FROM TO: the time's and the voltages' differences, six digits
      LC_ALL=C awk -F, -v a=$(($1 - 99)) -v b=$(($2 - 99)) '
        NR == 1 { for (i = 1; i <= 3; ++i) { name[i] = $i; sub(/ \[.*\]$/, "", name[i]) } }
        NR == a + 1 { for (i = 1; i <= 3; ++i) va[i] = $i }
        NR == b + 1 { for (i = 1; i <= 3; ++i) vb[i] = $i }
        END { printf "\316\224%s %s s  \316\224%s %s V  \316\224%s %s V\n", name[1], sprintf("%.6g", vb[1] - va[1]),
              name[2], sprintf("%.6g", vb[2] - va[2]), name[3], sprintf("%.6g", vb[3] - va[3]) }' table.csv
    }
    readout_at 150 "$(at 150)"
    xdotool click 1
    title_until "$(at 150) | marker $(at 150)"
    readout_at 400 "$(at 400) | marker $(at 150)"
    xdotool click 1
    title_until "$(at 400) | marker $(at 150) | marker $(at 400) | $(difference 150 400)"
    # The strip shows the same line (its character set has no delta: d), the picture
    # stays as it was.
    strip=$(at 400)" | marker $(at 150) | marker $(at 400) | $(difference 150 400)"
    "$(dirname "$compare")/hint_picture" "${strip//$'\316\224'/d}" strip.png || fail "cannot draw the strip's picture"
    compare_until graph.png --hint strip.png
    readout_at 600 "$(at 600) | marker $(at 150) | marker $(at 400) | $(difference 150 400)"
    xdotool click 1
    title_until "$(at 600) | marker $(at 600)"
    # A click beside the graph pins nothing.
    readout_at 50 "marker $(at 600)"
    xdotool click 1
    readout_at 600 "$(at 600) | marker $(at 600)"
    close_and_expect_zero
    ;;
  zepin_csv)
    # The chart's locus saved: circuit2csv's columns of the input chart, each row one
    # of its table's rows, in the order drawn.
    [ -x "$circuit2csv" ] || skip "circuit2csv is not built"
    cp "$here/../../../../examples/RLCSER.PUX" . || fail "no RLCSER.PUX"
    "$circuit2csv" RLCSER.PUX --zepin --band 0.5 5 --reference 10 -o table.csv || fail "circuit2csv failed"
    table_columns table.csv 3 >expected.csv
    printf '%s' 'DRLCSER{Enter}I0.5{Enter}5{Enter}1{Enter}2{Enter}10{Enter}' >chart.keys
    headless_picture chart chart.keys "$zepin"
    start_window "$zepin" --display=window --keys=chart.keys
    compare_until chart.png
    base_title=$(xdotool getwindowname "$win")
    xdotool key ctrl+shift+s
    title_until "saved GRAPH1.CSV"
    [ "$(head -n 1 GRAPH1.CSV)" = "$(head -n 1 expected.csv)" ] || fail "the header is '$(head -n 1 GRAPH1.CSV)'"
    rows=$(($(wc -l <GRAPH1.CSV) - 1))
    [ "$rows" -gt 10 ] || fail "GRAPH1.CSV has $rows rows"
    # In order: the rows of GRAPH1.CSV form a subsequence of the table's.
    LC_ALL=C awk 'NR == FNR { want[++n] = $0; next } FNR > 1 && k < n && $0 == want[k + 1] { ++k } END { exit k != n }' \
      <(tail -n +2 GRAPH1.CSV) expected.csv || fail "GRAPH1.CSV's rows are not rows of circuit2csv's table"
    echo "$rows locus points saved"
    close_and_expect_zero
    ;;
  zepin_readout)
    # The series RLC's input admittance: the readout at the middle of the chart names
    # a locus point of circuit2csv's table, its frequency, g and b to the digits shown.
    [ -x "$circuit2csv" ] || skip "circuit2csv is not built"
    cp "$here/../../../../examples/RLCSER.PUX" . || fail "no RLCSER.PUX"
    "$circuit2csv" RLCSER.PUX --zepin --band 0.5 5 --reference 10 -o table.csv || fail "circuit2csv failed"
    printf '%s' 'DRLCSER{Enter}I0.5{Enter}5{Enter}1{Enter}2{Enter}10{Enter}' >chart.keys
    headless_picture chart chart.keys "$zepin"
    start_window "$zepin" --display=window --keys=chart.keys
    compare_until chart.png
    base_title=$(xdotool getwindowname "$win")
    read_geometry
    xdotool mousemove --window "$win" $((win_w / 2)) $((win_h / 2))
    title=
    for _ in $(seq 100); do
      title=$(xdotool getwindowname "$win")
      [ "$title" != "$base_title" ] && break
      sleep 0.1
    done
    shown=${title#"$base_title - "}
    LC_ALL=C awk -F, -v shown="$shown" 'NR > 1 {
        text = sprintf("f %.6g Hz  g in %.6g  b in %.6g  G in %.6g mS  B in %.6g mS", $1, $2, $3, $2 * 10, $3 * 10)
        if (text == shown) found = 1
      } END { exit !found }' table.csv || fail "the readout '$shown' is no locus point of the table"
    close_and_expect_zero
    ;;
  *)
    fail "unknown case"
    ;;
esac
echo "PASS ($case_name)"
