#!/usr/bin/env bash
# Start-up time: fork to the first window mapped, for Conigrafo's start screen and for a bare
# Qt Widgets window (bare_window), taken in turns under one Xvfb; prints the medians and
# their ratio. Usage: bench/startup.sh [BUILD_DIR] [ROUNDS]   (defaults: build, 30)
# Needs Debian's xvfb.
set -euo pipefail
build=$(readlink -f "${1:-build}") rounds=${2:-30}
command -v Xvfb >/dev/null || { echo "startup.sh needs Xvfb: apt-get install xvfb" >&2; exit 1; }
tmp=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$tmp"' EXIT
for _ in $(seq 300); do [ -s "$tmp/display" ] && break; sleep 0.01; done
export DISPLAY=:$(head -n 1 "$tmp/display") QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$tmp
# One run of each first, so that both start from a warm file cache.
"$build/bench/map_time" "$build/bench/bare_window" >/dev/null
"$build/bench/map_time" "$build/conigrafo" >/dev/null
for _ in $(seq "$rounds"); do
  "$build/bench/map_time" "$build/bench/bare_window" >>"$tmp/bare"
  "$build/bench/map_time" "$build/conigrafo" >>"$tmp/conigrafo"
done
median() { sort -n "$1" | awk '{v[NR] = $1} END {print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2)}'; }
bare=$(median "$tmp/bare") conigrafo=$(median "$tmp/conigrafo")
awk -v b="$bare" -v c="$conigrafo" -v n="$rounds" 'BEGIN {
  printf "fork to first window mapped, median of %d runs under Xvfb\n", n
  printf "  bare Qt Widgets window  %7.1f ms\n", b / 1000
  printf "  Conigrafo start screen  %7.1f ms\n", c / 1000
  printf "  ratio                   %7.2f\n", c / b }'
