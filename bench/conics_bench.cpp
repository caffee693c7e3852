// The conic plotter on the real Qt surface of the main window, with the axes it is followed
// by, each beside the least any drawing of its points can cost: the same points (the one walk
// both take), one polyline a run, one painter, no axes.
#include "conics/conics.h"
#include "conics/walk.h"
#include "frame/reference.h"
#include "program.h"

namespace {

using cg::bench::program;
using cg::conics::Shape;

constexpr cg::Colour blue = 0xFF0000;
constexpr double h = 0.7071067811865476; // turned 45°

// Each crosses the large frame's edges somewhere, so that some of its points are clamped.
const Shape ellipse{Shape::Kind::Ellipse, 0.5, -0.5, h, h, 9, 4};
const Shape hyperbola{Shape::Kind::Hyperbola, 0.5, -0.5, h, h, 2, 1.5};
const Shape parabola{Shape::Kind::Parabola, 0.5, -0.5, h, -h, 1, 0};

void conicaOnQtSurface(benchmark::State& state, const Shape& shape) {
    cg::qt::Program& p = program(state);
    cg::qt::Surface& surface = p.window.surface(cg::WindowId::Main);
    for (auto _ : state) {
        cg::conica(p.form, shape, blue);
        cg::soloassi(p.form);
        surface.flush();
    }
    benchmark::DoNotOptimize(surface.image().constBits());
}

void conicaLimit(benchmark::State& state, const Shape& shape) {
    const cg::Form1& f = program(state).form;
    cg::bench::Limit limit(state);
    for (auto _ : state) {
        limit.clear();
        cg::conics::walkConic(
            f, shape, [&](double X, double Y) { limit.add(f.clampX(X), f.clampY(Y)); },
            [&] { limit.lift(); });
        limit.paint(blue);
    }
    benchmark::DoNotOptimize(limit.image().constBits());
    state.counters["points"] = double(limit.points());
}

BENCHMARK_CAPTURE(conicaOnQtSurface, ellisse, ellipse)
    ->Name("BM_ConicaOnQtSurface/ellisse")
    ->Apply(cg::bench::atRatios);
BENCHMARK_CAPTURE(conicaLimit, ellisse, ellipse)
    ->Name("BM_ConicaLimit/ellisse")
    ->Apply(cg::bench::atRatios);
BENCHMARK_CAPTURE(conicaOnQtSurface, iperbole, hyperbola)
    ->Name("BM_ConicaOnQtSurface/iperbole")
    ->Apply(cg::bench::atRatios);
BENCHMARK_CAPTURE(conicaLimit, iperbole, hyperbola)
    ->Name("BM_ConicaLimit/iperbole")
    ->Apply(cg::bench::atRatios);
BENCHMARK_CAPTURE(conicaOnQtSurface, parabola, parabola)
    ->Name("BM_ConicaOnQtSurface/parabola")
    ->Apply(cg::bench::atRatios);
BENCHMARK_CAPTURE(conicaLimit, parabola, parabola)
    ->Name("BM_ConicaLimit/parabola")
    ->Apply(cg::bench::atRatios);

} // namespace

int main(int argc, char** argv) {
    return cg::bench::runBenchmarks(argc, argv);
}
