// The hyperbola plotters and the sweep of y = k/x on the real Qt surface of the main window,
// each beside the least any drawing of its points can cost: the same device points, one polyline
// a branch, painted by one painter.
#include "hyperbolas/hyperbolas.h"
#include "program.h"

#include <cmath>
#include <string>

namespace {

using cg::bench::program;

constexpr cg::Colour blue = 0xFF0000;
// Off the origin, so that each branch has a run inside the frame and runs along its edges.
constexpr double xc = 0.5, yc = -0.5, a = 2, b = 1.5, fff = 2.5;
constexpr double k = 4;

using Plotter = void (*)(cg::Form1&, const cg::Value&, const cg::Value&, const cg::Value&,
                         const cg::Value&, const cg::Value&, cg::Colour);

// The plotter also writes its line to the table and asks its three questions (answered No);
// the table is set back to its start between runs, outside the timing, so it does not grow.
void onQtSurface(benchmark::State& state, Plotter plotter) {
    cg::qt::Program& p = program(state);
    cg::qt::Surface& surface = p.window.surface(cg::WindowId::Main);
    const std::string table = p.window.tableText();
    for (auto _ : state) {
        plotter(p.form, xc, yc, a, b, fff, blue);
        surface.flush();
        state.PauseTiming();
        p.window.setTableText(table);
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(surface.image().constBits());
}

// The points a plotter computes for its two branches: one per twip row (rows) or column,
// across the sweep at the centre's offset plus or minus the branch's distance, clamped.
void branchesLimit(benchmark::State& state, bool rows) {
    const cg::Form1& f = program(state).form;
    const double Xc = f.xo + f.scalax * xc, Yc = f.yo - f.scalay * yc;
    const double along = rows ? Yc : Xc, across = rows ? Xc : Yc;
    const double first = rows ? f.qymin : f.qxmin, last = rows ? f.qymax : f.qxmax;
    const double alongScale = rows ? f.scalay : f.scalax, acrossScale = rows ? f.scalax : f.scalay;
    const double transverse = rows ? a : b, other = rows ? b : a;
    cg::bench::Limit limit(state);
    std::size_t points = 0;
    for (auto _ : state) {
        points = 0;
        for (const double side : {1.0, -1.0}) {
            limit.clear();
            const double ratio = side * (transverse / other);
            for (double i = first - along; i <= last - along; i += 1) {
                const double t = i / alongScale;
                const double s = std::sqrt(t * t + other * other);
                const double c = across - acrossScale * (s * ratio);
                if (rows)
                    limit.add(f.clampX(c), along + i);
                else
                    limit.add(along + i, f.clampY(c));
            }
            limit.paint(blue);
            points += limit.points();
        }
    }
    benchmark::DoNotOptimize(limit.image().constBits());
    state.counters["points"] = double(points);
}

void BM_IperboleOnQtSurface(benchmark::State& state) {
    onQtSurface(state, cg::iperbole);
}
BENCHMARK(BM_IperboleOnQtSurface)->Apply(cg::bench::atRatios);

void BM_IperboleLimit(benchmark::State& state) {
    branchesLimit(state, true);
}
BENCHMARK(BM_IperboleLimit)->Apply(cg::bench::atRatios);

void BM_IperbolefyOnQtSurface(benchmark::State& state) {
    onQtSurface(state, cg::iperbolefy);
}
BENCHMARK(BM_IperbolefyOnQtSurface)->Apply(cg::bench::atRatios);

void BM_IperbolefyLimit(benchmark::State& state) {
    branchesLimit(state, false);
}
BENCHMARK(BM_IperbolefyLimit)->Apply(cg::bench::atRatios);

void BM_EquilateraOnQtSurface(benchmark::State& state) {
    cg::qt::Program& p = program(state);
    cg::qt::Surface& surface = p.window.surface(cg::WindowId::Main);
    for (auto _ : state) {
        cg::equilateralBranches(p.form, k, blue);
        surface.flush();
    }
    benchmark::DoNotOptimize(surface.image().constBits());
}
BENCHMARK(BM_EquilateraOnQtSurface)->Apply(cg::bench::atRatios);

// y = k/x, one point per column, the column at x = 0 keeping the ordinate before it and
// starting a second run.
void BM_EquilateraLimit(benchmark::State& state) {
    cg::bench::columnsLimit(state, blue, true, [](double x) { return k / x; });
}
BENCHMARK(BM_EquilateraLimit)->Apply(cg::bench::atRatios);

} // namespace

int main(int argc, char** argv) {
    return cg::bench::runBenchmarks(argc, argv);
}
