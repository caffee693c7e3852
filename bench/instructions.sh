#!/usr/bin/env bash
# Instructions per run of each plotter on the real Qt surface and of its limit, at device pixel
# ratios 1 and 2, counted by callgrind: unlike the wall clock of a shared machine, the same on
# every run. Each benchmark runs once and six times, one iteration each; the difference over
# five is one run without the start-up. Prints both counts and their ratio per pair; the thin
# curve pair last, counted per call.
# Usage: bench/instructions.sh [BUILD_DIR] [FILTER]   (defaults: build, every pair)
# Needs Debian's valgrind.
set -euo pipefail
build=$(readlink -f "${1:-build}") filter=${2:-.}
command -v valgrind >/dev/null || { echo "instructions.sh needs valgrind: apt-get install valgrind" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$tmp

# The instructions of one benchmark run `reps` times; the table's reset between the runs of a
# plotter that writes to it is paused in the timing, and left out here too.
count() { # bench name reps
  valgrind --tool=callgrind --callgrind-out-file=/dev/null \
    --toggle-collect='*::BM_*(benchmark::State&)' \
    --toggle-collect='*::functionOnQtSurface(benchmark::State&, char const*)' \
    --toggle-collect='*::functionLimit(benchmark::State&, char const*)' \
    --toggle-collect='*::conicaOnQtSurface(benchmark::State&, cg::conics::Shape const&)' \
    --toggle-collect='*::conicaLimit(benchmark::State&, cg::conics::Shape const&)' \
    --toggle-collect='cg::qt::QtWindow::setTableText*' --toggle-collect='cg::Function::read*' \
    "$build/bench/$1" --benchmark_filter="^$2\$" --benchmark_min_time=0 \
    --benchmark_repetitions="$3" 2>&1 >/dev/null | awk '/Collected :/ {print $4}'
}
perRun() { # bench name
  local one six
  one=$(count "$1" "$2" 1) six=$(count "$1" "$2" 6)
  echo $(((six - one) / 5))
}

pairs=()
for ratio in 1 2; do
  for pair in \
    "retta_bench BM_RettaOnQtSurface BM_RettaLimit" \
    "circles_bench BM_CirconfOnQtSurface BM_CirconfLimit" \
    "circles_bench BM_EllissOnQtSurface BM_EllissLimit" \
    "hyperbolas_bench BM_IperboleOnQtSurface BM_IperboleLimit" \
    "hyperbolas_bench BM_IperbolefyOnQtSurface BM_IperbolefyLimit" \
    "hyperbolas_bench BM_EquilateraOnQtSurface BM_EquilateraLimit" \
    "parabolas_bench BM_ParabolaOnQtSurface BM_ParabolaLimit" \
    "parabolas_bench BM_PlotFunctionOnQtSurface/sin\(x\) BM_PlotFunctionLimit/sin\(x\)" \
    "parabolas_bench BM_PlotFunctionOnQtSurface/log\(x\) BM_PlotFunctionLimit/log\(x\)" \
    "parabolas_bench BM_PlotFunctionOnQtSurface/0,01\*x\^3-0,5\*x BM_PlotFunctionLimit/0,01\*x\^3-0,5\*x" \
    "parabolas_bench BM_PlotFunctionOnQtSurface/tan\(x\) BM_PlotFunctionLimit/tan\(x\)" \
    "parabolas_bench BM_PlotFunctionOnQtSurface/sqrt\(x-1\)\+3 BM_PlotFunctionLimit/sqrt\(x-1\)\+3" \
    "conics_bench BM_ConicaOnQtSurface/ellisse BM_ConicaLimit/ellisse" \
    "conics_bench BM_ConicaOnQtSurface/iperbole BM_ConicaLimit/iperbole" \
    "conics_bench BM_ConicaOnQtSurface/parabola BM_ConicaLimit/parabola"; do
    read -r bench surface limit <<<"$pair"
    pairs+=("$bench $surface/dpr:$ratio $limit/dpr:$ratio")
  done
done
printf "%-44s %12s %12s %6s\n" "instructions per run" "on surface" "limit" "ratio"
for pair in "${pairs[@]}"; do
  read -r bench surface limit <<<"$pair"
  [[ $surface =~ $filter ]] || continue
  s=$(perRun "$bench" "$surface") l=$(perRun "$bench" "$limit")
  awk -v n="${surface//\\/}" -v s="$s" -v l="$l" \
    'BEGIN { printf "%-44s %12d %12d %6.2f\n", n, s, l, s / l }'
done

# The thin curve against writing its pixels: one run of each is a function of its own, counted
# alone (the set-up, the same on both sides, left out) over five repetitions of one iteration
# each, each on a rasteriser of its own.
perCall() { # bench name function
  local total
  total=$(valgrind --tool=callgrind --callgrind-out-file=/dev/null --toggle-collect="*$3*" \
    "$build/bench/$1" --benchmark_filter="^$2\$" --benchmark_min_time=0 \
    --benchmark_repetitions=5 2>&1 >/dev/null | awk '/Collected :/ {print $4}')
  echo $((total / 5))
}
for ratio in 1 2 3; do
  surface=BM_ThinCurve/dpr:$ratio limit=BM_ThinCurvePixelsWritten/dpr:$ratio
  [[ $surface =~ $filter ]] || continue
  s=$(perCall surface_bench "$surface" paintThinCurve) l=$(perCall surface_bench "$limit" writeThinCurve)
  awk -v n="$surface" -v s="$s" -v l="$l" 'BEGIN { printf "%-44s %12d %12d %6.2f\n", n, s, l, s / l }'
done
