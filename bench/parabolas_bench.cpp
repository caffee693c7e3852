// The parabola plotter and the function sweep on the real Qt surface of the main window, each
// beside the least any drawing of its curve can cost: the same points computed directly and
// painted as one polyline. The function sweep runs for two of the seven names and for a
// parsed expression.
#include "parabolas/parabolas.h"
#include "program.h"

#include <cmath>
#include <optional>

namespace {

using cg::bench::onQtSurface;
using cg::bench::polylineLimit;

constexpr cg::Colour blue = 0xFF0000;

// y = 0,1·x² − 5 stays inside the default frame from edge to edge.
constexpr double a = 0.1, b = 0, c = -5;

void BM_ParabolaOnQtSurface(benchmark::State& state) {
    onQtSurface(state, [](cg::Form1& f) { cg::parabola(f, a, b, c, blue); });
}
BENCHMARK(BM_ParabolaOnQtSurface)->Unit(benchmark::kMicrosecond);

void BM_ParabolaLimit(benchmark::State& state) {
    polylineLimit(state, blue, [](double x) { return (a * x) * x + b * x + c; });
}
BENCHMARK(BM_ParabolaLimit)->Unit(benchmark::kMicrosecond);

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
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(functionOnQtSurface, log, "log(x)")
    ->Name("BM_PlotFunctionOnQtSurface/log(x)")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(functionOnQtSurface, parsed, "0,01*x^3-0,5*x")
    ->Name("BM_PlotFunctionOnQtSurface/0,01*x^3-0,5*x")
    ->Unit(benchmark::kMicrosecond);
// The pole rule, bisecting at each of the six poles and six zeros of the tangent, and the
// domain rule, lifting the pen left of x = 1; each beside its limit, which joins everything.
BENCHMARK_CAPTURE(functionOnQtSurface, tan, "tan(x)")
    ->Name("BM_PlotFunctionOnQtSurface/tan(x)")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(functionOnQtSurface, domain, "sqrt(x-1)+3")
    ->Name("BM_PlotFunctionOnQtSurface/sqrt(x-1)+3")
    ->Unit(benchmark::kMicrosecond);

void BM_PlotFunctionLimitSin(benchmark::State& state) {
    polylineLimit(state, blue, [](double x) { return std::sin(x); });
}
BENCHMARK(BM_PlotFunctionLimitSin)
    ->Name("BM_PlotFunctionLimit/sin(x)")
    ->Unit(benchmark::kMicrosecond);

void BM_PlotFunctionLimitLog(benchmark::State& state) {
    polylineLimit(state, blue, [](double x) { return x > 0 ? std::log(x) : 0; });
}
BENCHMARK(BM_PlotFunctionLimitLog)
    ->Name("BM_PlotFunctionLimit/log(x)")
    ->Unit(benchmark::kMicrosecond);

void BM_PlotFunctionLimitCubic(benchmark::State& state) {
    polylineLimit(state, blue, [](double x) { return 0.01 * x * x * x - 0.5 * x; });
}
BENCHMARK(BM_PlotFunctionLimitCubic)
    ->Name("BM_PlotFunctionLimit/0,01*x^3-0,5*x")
    ->Unit(benchmark::kMicrosecond);

void BM_PlotFunctionLimitTan(benchmark::State& state) {
    polylineLimit(state, blue, [](double x) { return std::tan(x); });
}
BENCHMARK(BM_PlotFunctionLimitTan)
    ->Name("BM_PlotFunctionLimit/tan(x)")
    ->Unit(benchmark::kMicrosecond);

void BM_PlotFunctionLimitDomain(benchmark::State& state) {
    polylineLimit(state, blue, [](double x) { return x >= 1 ? std::sqrt(x - 1) + 3 : 0; });
}
BENCHMARK(BM_PlotFunctionLimitDomain)
    ->Name("BM_PlotFunctionLimit/sqrt(x-1)+3")
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return cg::bench::runBenchmarks(argc, argv);
}
