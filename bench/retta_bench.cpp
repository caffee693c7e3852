// The line plotter on the real Qt surface of the main window, beside the least any drawing of
// the same line can cost: its points as one polyline, painted by one painter.
#include "lines/lines.h"
#include "qt_program.h"

namespace {

using namespace cg::bench;

constexpr double slope = 0.5, intercept = 1; // crosses the whole large frame inside it

void BM_RettaOnQtSurface(benchmark::State& state) {
    onQtSurface(state, [](cg::Form1& f) { cg::retta(f, slope, intercept, blue); });
}
BENCHMARK(BM_RettaOnQtSurface)->Unit(benchmark::kMicrosecond);

// The same positions retta computes, one per twip, as pixels of a polyline.
void BM_OnePolylineLimit(benchmark::State& state) {
    polylineLimit(state, [](double x) { return x * slope + intercept; });
}
BENCHMARK(BM_OnePolylineLimit)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return cg::bench::run(argc, argv);
}
