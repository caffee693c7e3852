// The line plotter on the real Qt surface of the main window, beside the least any drawing of
// the same line can cost: its device points as one polyline, painted by one painter.
#include "lines/lines.h"
#include "program.h"

namespace {

constexpr cg::Colour blue = 0xFF0000;
constexpr double slope = 0.5, intercept = 1; // crosses the whole large frame inside it

void BM_RettaOnQtSurface(benchmark::State& state) {
    cg::bench::onQtSurface(state, [](cg::Form1& f) { cg::retta(f, slope, intercept, blue); });
}
BENCHMARK(BM_RettaOnQtSurface)->Apply(cg::bench::atRatios);

// The same positions retta computes, one per twip.
void BM_RettaLimit(benchmark::State& state) {
    cg::bench::columnsLimit(state, blue, false, [](double x) { return x * slope + intercept; });
}
BENCHMARK(BM_RettaLimit)->Apply(cg::bench::atRatios);

} // namespace

int main(int argc, char** argv) {
    return cg::bench::runBenchmarks(argc, argv);
}
