// The circle and ellipse plotters on the real Qt surface of the main window, each beside the
// least any drawing of its points can cost: the device points of the same 361 as one polyline,
// one painter.
#include "circles/circles.h"
#include "program.h"

#include <cmath>

namespace {

using cg::bench::program;

constexpr cg::Colour blue = 0xFF0000;
// Both lie inside the large frame, so no point is clamped.
constexpr double xc = 0.5, yc = -0.5, radius = 5;
constexpr double a = 8, b = 5, fff = 6.2449979983983983; // the root of a² - b²

// The points the angular plotters compute, in twips.
void ovalLimit(benchmark::State& state, double ra, double rb) {
    const cg::Form1& f = program(state).form;
    cg::bench::Limit limit(state);
    for (auto _ : state) {
        limit.clear();
        for (int t = 0; t <= 360; ++t) {
            const double theta = t * 3.1415 / 180;
            limit.add(f.clampX(f.xo + f.scalax * xc + std::cos(theta) * (f.scalax * ra)),
                      f.clampY(f.yo - f.scalay * yc + std::sin(theta) * (f.scalay * rb)));
        }
        limit.paint(blue);
    }
    benchmark::DoNotOptimize(limit.image().constBits());
    state.counters["points"] = double(limit.points());
}

void BM_CirconfOnQtSurface(benchmark::State& state) {
    cg::qt::Program& p = program(state);
    cg::qt::Surface& surface = p.window.surface(cg::WindowId::Main);
    for (auto _ : state) {
        cg::circonf(p.form, xc, yc, radius, blue);
        surface.flush();
    }
    benchmark::DoNotOptimize(surface.image().constBits());
}
BENCHMARK(BM_CirconfOnQtSurface)->Apply(cg::bench::atRatios);

void BM_CirconfLimit(benchmark::State& state) {
    ovalLimit(state, radius, radius);
}
BENCHMARK(BM_CirconfLimit)->Apply(cg::bench::atRatios);

// elliss also writes its line to the table and asks its two questions (answered No); the
// table is set back to its start between runs, outside the timing, so it does not grow.
void BM_EllissOnQtSurface(benchmark::State& state) {
    cg::qt::Program& p = program(state);
    cg::qt::Surface& surface = p.window.surface(cg::WindowId::Main);
    const std::string table = p.window.tableText();
    for (auto _ : state) {
        cg::elliss(p.form, xc, yc, a, b, fff, blue);
        surface.flush();
        state.PauseTiming();
        p.window.setTableText(table);
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(surface.image().constBits());
}
BENCHMARK(BM_EllissOnQtSurface)->Apply(cg::bench::atRatios);

void BM_EllissLimit(benchmark::State& state) {
    ovalLimit(state, a, b);
}
BENCHMARK(BM_EllissLimit)->Apply(cg::bench::atRatios);

} // namespace

int main(int argc, char** argv) {
    return cg::bench::runBenchmarks(argc, argv);
}
