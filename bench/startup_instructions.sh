#!/usr/bin/env bash
# The instructions (valgrind's callgrind, user space, the dynamic loader's included) of the
# same forks as startup.sh, each beside its yardstick, until the window's first paint is done:
# the start screen against a bare window without menus, and the main window, "&Inizio" pressed
# as soon as the start screen is up, against a bare window without menus followed by one with
# the menus. Figures a busy machine does not blur.
# Usage: bench/startup_instructions.sh [BUILD_DIR]. Needs Debian's xvfb and valgrind.
set -euo pipefail
build=$(readlink -f "${1:-build}")
command -v valgrind >/dev/null || { echo "needs valgrind: apt-get install valgrind" >&2; exit 1; }
. "$(dirname "$0")/xvfb.sh"
# Millions of instructions of the program itself, the last process valgrind reports on.
count() {
  STARTUP_T0=$EPOCHREALTIME valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" \
    2>&1 >/dev/null | awk '/Collected/ {v = $4} END {printf "%.1f", v / 1e6}'
}
s=$(count "$build/bench/started_program" --start-painted)
b=$(count "$build/bench/bare_window" --painted)
m=$(count "$build/bench/started_program" --main-painted)
ba=$(count "$build/bench/bare_window" --after-start --painted)
awk -v s="$s" -v b="$b" -v m="$m" -v ba="$ba" 'BEGIN {
  printf "fork to the start screen painted        %7.1f M instructions\n", s
  printf "  a bare window without menus           %7.1f M            ratio %5.3f\n", b, s / b
  printf "fork to the main window painted         %7.1f M instructions\n", m
  printf "  bare windows without, then with menus %7.1f M            ratio %5.3f\n", ba, m / ba }'
