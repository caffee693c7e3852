#!/usr/bin/env bash
# Start-up times under one Xvfb, each taken in turns with its yardstick, bare Qt Widgets
# windows (bare_window) holding about the same, their texts in the same fonts:
# - fork to the start screen mapped, against a bare window without menus;
# - fork to the main window mapped, "&Inizio" pressed as soon as the start screen is up
#   (started_program), against a bare window without menus followed, once painted, by a bare
#   window with the main window's menus, the same windows shown in the same order; and, for
#   what the main window alone costs, against the bare window with the menus alone;
# - "&Inizio" to the main window shown, its first paint done, pressed as soon as the start
#   screen is up and pressed 0,3 s later, the program idle by then as it is when a user presses;
# - the same two forks until the window's first paint is done, rather than until it is
#   mapped: a window is mapped before its texts are laid out in their fonts and painted.
# Prints the medians and the ratios. Usage: bench/startup.sh [BUILD_DIR] [ROUNDS]
# (defaults: build, 30). Needs Debian's xvfb.
set -euo pipefail
build=$(readlink -f "${1:-build}") rounds=${2:-30}
. "$(dirname "$0")/xvfb.sh"
map="$build/bench/map_time"
# One run of each first, so that all start from a warm file cache.
"$map" "$build/bench/bare_window" >/dev/null
"$map" "$build/bench/bare_window" --menus >/dev/null
"$map" "$build/conigrafo" >/dev/null
"$map" --map 2 "$build/bench/bare_window" --after-start >/dev/null
"$map" --map 2 "$build/bench/started_program" >/dev/null
for _ in $(seq "$rounds"); do
  "$map" "$build/bench/bare_window" >>"$tmp/bare"
  "$map" "$build/conigrafo" >>"$tmp/start"
  "$map" "$build/bench/bare_window" --menus >>"$tmp/bareMenus"
  "$map" --map 2 "$build/bench/bare_window" --after-start >>"$tmp/bareAfter"
  "$map" --map 2 "$build/bench/started_program" >>"$tmp/main"
  timeout 20 "$build/bench/started_program" --inizio-time >>"$tmp/inizio"
  timeout 20 "$build/bench/started_program" --inizio-later-time >>"$tmp/inizioLater"
  # The fork's moment read by the shell just before it forks.
  STARTUP_T0=$EPOCHREALTIME timeout 20 "$build/bench/bare_window" --painted >>"$tmp/barePainted"
  STARTUP_T0=$EPOCHREALTIME timeout 20 "$build/bench/started_program" --start-painted \
    >>"$tmp/startPainted"
  STARTUP_T0=$EPOCHREALTIME timeout 20 "$build/bench/bare_window" --after-start --painted \
    >>"$tmp/bareAfterPainted"
  STARTUP_T0=$EPOCHREALTIME timeout 20 "$build/bench/started_program" --main-painted \
    >>"$tmp/mainPainted"
done
median() { sort -n "$1" | awk '{v[NR] = $1} END {print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2)}'; }
awk -v b="$(median "$tmp/bare")" -v s="$(median "$tmp/start")" \
  -v bm="$(median "$tmp/bareMenus")" -v ba="$(median "$tmp/bareAfter")" \
  -v m="$(median "$tmp/main")" \
  -v i="$(median "$tmp/inizio")" -v il="$(median "$tmp/inizioLater")" -v n="$rounds" \
  -v bp="$(median "$tmp/barePainted")" -v sp="$(median "$tmp/startPainted")" \
  -v bap="$(median "$tmp/bareAfterPainted")" -v mp="$(median "$tmp/mainPainted")" 'BEGIN {
  printf "medians of %d runs under Xvfb\n", n
  printf "fork to the start screen mapped         %7.1f ms\n", s / 1000
  printf "  a bare window without menus           %7.1f ms   ratio %5.2f\n", b / 1000, s / b
  printf "fork to the main window mapped (Inizio) %7.1f ms\n", m / 1000
  printf "  bare windows without, then with menus %7.1f ms   ratio %5.2f\n", ba / 1000, m / ba
  printf "  a bare window with the same menus     %7.1f ms   ratio %5.2f\n", bm / 1000, m / bm
  printf "Inizio to the main window shown         %7.1f ms\n", i / 1000
  printf "  Inizio pressed 0,3 s after the paint  %7.1f ms\n", il / 1000
  printf "fork to the start screen painted        %7.1f ms\n", sp / 1000
  printf "  a bare window without menus           %7.1f ms   ratio %5.2f\n", bp / 1000, sp / bp
  printf "fork to the main window painted         %7.1f ms\n", mp / 1000
  printf "  bare windows without, then with menus %7.1f ms   ratio %5.2f\n", bap / 1000, mp / bap }'
