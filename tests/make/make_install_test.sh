#!/bin/sh
# The Makefile's way to the tools and to an install, as dry runs (nothing is built):
# `make run` builds the tools README calls with the program; `make install` installs
# under PREFIX, by default /usr/local for root and ~/.local for a user (an `id` on
# PATH plays either); `make deb` packages a build configured for /usr.
# Arguments: make, the source folder.
set -u
make=$1
src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
dry() {  # uid target [make arguments]
  printf '#!/bin/sh\necho %s\n' "$1" > "$work/bin/id"
  chmod +x "$work/bin/id"
  shift
  PATH="$work/bin:$PATH" HOME="$work/home" "$make" -C "$src" --no-print-directory -n "$@" BUILD="$work/build" \
    RUN_DIR="$work/run" > "$work/out" 2>&1 || fail "make -n $*: $(cat "$work/out")"
}

dry 1000 run PROGRAM=kwel
build_line=$(grep -F -- "cmake --build $work/build" "$work/out")
for tool in obr2png circuit2spice circuit2csv spice2circuit; do
  case " $build_line " in *" $tool "*) ;; *) fail "make run does not build $tool: '$build_line'" ;; esac
done

dry 0 install
grep -qF -- "cmake --install $work/build --prefix \"/usr/local\"" "$work/out" ||
  fail "as root, make install does not install into /usr/local: $(grep -F -- --install "$work/out")"
dry 1000 install
grep -qF -- "cmake --install $work/build --prefix \"$work/home/.local\"" "$work/out" ||
  fail "as a user, make install does not install into ~/.local: $(grep -F -- --install "$work/out")"
dry 1000 install PREFIX=/opt/circuits
grep -qF -- "--prefix \"/opt/circuits\"" "$work/out" || fail "make install PREFIX=/opt/circuits is not followed"

dry 0 deb DEB_BUILD="$work/deb"
grep -qF -- "-DCMAKE_INSTALL_PREFIX=/usr" "$work/out" || fail "make deb does not configure for /usr"
grep -qF -- "cpack -G DEB" "$work/out" || fail "make deb does not run cpack's DEB generator"

[ "$failures" -eq 0 ] || exit 1
echo "make run builds the tools; make install follows PREFIX (root /usr/local, user ~/.local); make deb packages /usr"
