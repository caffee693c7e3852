// The parabola plotter and the function sweep on the real Qt surface of the main window, each
// beside the least any drawing of its curve can cost: the same points computed as the plotter
// computes them, as the device points the surface paints, one polyline a run. The function
// sweep runs for two of the seven names and for a parsed expression.
#include "parabolas/parabolas.h"
#include "program.h"

#include <cmath>
#include <optional>

namespace {

using cg::bench::onQtSurface;

constexpr cg::Colour blue = 0xFF0000;

// y = 0,1·x² − 5 stays inside the default frame from edge to edge.
constexpr double a = 0.1, b = 0, c = -5;

void BM_ParabolaOnQtSurface(benchmark::State& state) {
    onQtSurface(state, [](cg::Form1& f) { cg::parabola(f, a, b, c, blue); });
}
BENCHMARK(BM_ParabolaOnQtSurface)->Apply(cg::bench::atRatios);

void BM_ParabolaLimit(benchmark::State& state) {
    cg::bench::columnsLimit(state, blue, false, [](double x) { return (a * x) * x + b * x + c; });
}
BENCHMARK(BM_ParabolaLimit)->Apply(cg::bench::atRatios);

void functionOnQtSurface(benchmark::State& state, const char* text) {
    const std::optional<cg::Function> function = cg::Function::read(text);
    if (!function) {
        state.SkipWithError("the expression is not read");
        return;
    }
    onQtSurface(state, [&](cg::Form1& f) { cg::plotFunction(f, *function, blue); });
}

// Two of the seven names, log(x) without a value at half of the positions, and an expression
// the parser reads, with the decimal comma.
BENCHMARK_CAPTURE(functionOnQtSurface, sin, "sin(x)")
    ->Name("BM_PlotFunctionOnQtSurface/sin(x)")
    ->Apply(cg::bench::atRatios);
BENCHMARK_CAPTURE(functionOnQtSurface, log, "log(x)")
    ->Name("BM_PlotFunctionOnQtSurface/log(x)")
    ->Apply(cg::bench::atRatios);
BENCHMARK_CAPTURE(functionOnQtSurface, parsed, "0,01*x^3-0,5*x")
    ->Name("BM_PlotFunctionOnQtSurface/0,01*x^3-0,5*x")
    ->Apply(cg::bench::atRatios);
// The pole rule, bisecting at each of the six poles and six zeros of the tangent, and the
// domain rule, lifting the pen left of x = 1.
BENCHMARK_CAPTURE(functionOnQtSurface, tan, "tan(x)")
    ->Name("BM_PlotFunctionOnQtSurface/tan(x)")
    ->Apply(cg::bench::atRatios);
BENCHMARK_CAPTURE(functionOnQtSurface, domain, "sqrt(x-1)+3")
    ->Name("BM_PlotFunctionOnQtSurface/sqrt(x-1)+3")
    ->Apply(cg::bench::atRatios);

// The function read and evaluated as the plotter evaluates it (a parsed expression by the
// parser), the run broken where there is no value and at the poles, as the graph breaks it.
void functionLimit(benchmark::State& state, const char* text) {
    const std::optional<cg::Function> function = cg::Function::read(text);
    if (!function) {
        state.SkipWithError("the expression is not read");
        return;
    }
    cg::bench::columnsLimit(
        state, blue, false, [&](double x) { return (*function)(x); }, true);
}

BENCHMARK_CAPTURE(functionLimit, sin, "sin(x)")
    ->Name("BM_PlotFunctionLimit/sin(x)")
    ->Apply(cg::bench::atRatios);
BENCHMARK_CAPTURE(functionLimit, log, "log(x)")
    ->Name("BM_PlotFunctionLimit/log(x)")
    ->Apply(cg::bench::atRatios);
BENCHMARK_CAPTURE(functionLimit, parsed, "0,01*x^3-0,5*x")
    ->Name("BM_PlotFunctionLimit/0,01*x^3-0,5*x")
    ->Apply(cg::bench::atRatios);

BENCHMARK_CAPTURE(functionLimit, tan, "tan(x)")
    ->Name("BM_PlotFunctionLimit/tan(x)")
    ->Apply(cg::bench::atRatios);
BENCHMARK_CAPTURE(functionLimit, domain, "sqrt(x-1)+3")
    ->Name("BM_PlotFunctionLimit/sqrt(x-1)+3")
    ->Apply(cg::bench::atRatios);

} // namespace

int main(int argc, char** argv) {
    return cg::bench::runBenchmarks(argc, argv);
}
