// What a plotter's burst of short lines costs on the Qt surface, from the first line to the
// image ready for the screen.
#include "platform/qt/surface.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr int lines = 10000;

// A circle of 10,000 sub-pixel lines, each starting where the last one ended, or with every
// line apart from the last when `joined` is false.
void plot(cg::qt::Surface& s, bool joined) {
    auto at = [](int i) {
        const double t = 2 * M_PI * i / lines;
        return std::pair{float(15 * (396 + 200 * std::cos(t))),
                         float(15 * (250 + 200 * std::sin(t)))};
    };
    for (int i = 0; i < lines; ++i) {
        auto [x1, y1] = at(i);
        auto [x2, y2] = at(i + 1);
        if (!joined) x1 += 1; // a twip away: the run breaks at every line
        s.line(x1, y1, x2, y2, 0xFF0000);
    }
}

void BM_Burst(benchmark::State& state) {
    const bool joined = state.range(0) != 0;
    const auto style = cg::LineStyle(state.range(1));
    const int width = int(state.range(2));
    const qreal dpr = qreal(state.range(3));
    cg::qt::Surface s(QSize(792, 501), dpr, Qt::white, Qt::black);
    s.setLineStyle(style);
    s.setLineWidth(width);
    for (auto _ : state) {
        plot(s, joined);
        benchmark::DoNotOptimize(s.takeDirtyRect());
    }
    state.SetItemsProcessed(state.iterations() * lines);
}

} // namespace

// joined, style, width, device pixel ratio
BENCHMARK(BM_Burst)
    ->ArgNames({"joined", "style", "width", "dpr"})
    ->Args({1, 0, 1, 1})
    ->Args({1, 1, 1, 1})
    ->Args({1, 2, 1, 1})
    ->Args({1, 0, 2, 1})
    ->Args({1, 1, 1, 2})
    ->Args({0, 0, 1, 1})
    ->Args({0, 1, 1, 1})
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
