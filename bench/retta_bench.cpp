// The line plotter on the real Qt surface of the main window, beside the least any drawing of
// the same line can cost: its points as one polyline, painted by one painter.
#include "lines/lines.h"
#include "program.h"

namespace {

using cg::bench::program;

constexpr cg::Colour blue = 0xFF0000;
constexpr double slope = 0.5, intercept = 1; // crosses the whole large frame inside it

void BM_RettaOnQtSurface(benchmark::State& state) {
    cg::qt::Program& p = program();
    cg::qt::Surface& surface = p.window.surface(cg::WindowId::Main);
    for (auto _ : state) {
        cg::retta(p.form, slope, intercept, blue);
        surface.flush();
    }
    benchmark::DoNotOptimize(surface.image().constBits());
}
BENCHMARK(BM_RettaOnQtSurface)->Unit(benchmark::kMicrosecond);

// The same positions retta computes, one per twip, as pixels of a polyline.
void BM_RettaLimit(benchmark::State& state) {
    const cg::Form1& f = program().form;
    cg::bench::Limit limit;
    for (auto _ : state) {
        limit.clear();
        for (double i = f.qxmin - f.xo; i <= f.qxmax - f.xo; i += 1) {
            const double y = i / f.scalax * slope + intercept;
            limit.add(f.xo + i, f.clampY(f.yo - f.scalay * y));
        }
        limit.paint(blue);
    }
    benchmark::DoNotOptimize(limit.image().constBits());
    state.counters["points"] = double(limit.points());
}
BENCHMARK(BM_RettaLimit)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return cg::bench::runBenchmarks(argc, argv);
}
