// Function graphs that zig-zag across a device column many times, at device pixel ratios 1
// to 4 on the real Qt surface of the main window, and the same drawing exported as a 4x PNG:
// a graph is one run of some ten thousand points, and drawn the way it is seen (one vertical
// span a column) it costs about what a smooth one does.
#include "frame/form1.h"
#include "frame/reference.h"
#include "parabolas/parabolas.h"
#include "qt/drawing_export.h"
#include "qt/program.h"

#include "offscreen_main.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <optional>

namespace {

struct Graph {
    const char* expression;
    double xmin, xmax, ymin, ymax; // the reference's world bounds
};
const std::array<Graph, 3> graphs{{
    {"sin(1000*x)", -9, 9, -6.5, 6.5},
    {"sin(x)", -1e154, 1e154, -6.5, 6.5},
    {"0,01*x^3-0,5*x", -9, 9, -6.5, 6.5}, // a smooth one beside them
}};

// The reference of the case drawn on a program at the case's ratio (tenths of a unit).
struct Drawn {
    explicit Drawn(benchmark::State& state)
        : program(qreal(state.range(1)) / 10)
        , graph(graphs[std::size_t(state.range(0))]) {
        cg::Form1& f = program.form;
        f.xmin = graph.xmin, f.xmax = graph.xmax, f.ymin = graph.ymin, f.ymax = graph.ymax;
        cg::riferiment(f);
        function = cg::Function::read(graph.expression);
        surface().flush();
    }
    cg::qt::Surface& surface() { return program.window.surface(cg::WindowId::Main); }
    void plot() {
        cg::plotFunction(program.form, *function, 0xFF0000);
        surface().flush();
    }
    cg::qt::Program program;
    Graph graph;
    std::optional<cg::Function> function;
};

// "&Funzioni": the graph, the axes over it, the image ready for the screen.
void BM_DenseGraph(benchmark::State& state) {
    Drawn d(state);
    for (auto _ : state)
        d.plot();
    benchmark::DoNotOptimize(d.surface().image().constBits());
}

// "Esporta disegno..." to a 4x PNG after the graph.
void BM_DenseGraphPng4x(benchmark::State& state) {
    Drawn d(state);
    d.plot();
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("disegno.png");
    for (auto _ : state)
        if (!cg::qt::exportPng({d.surface(), {}}, 4, path)) state.SkipWithError("not written");
}

// graph (0 sin(1000*x), 1 sin(x) over -1E154..1E154, 2 a cubic), ratio in tenths
BENCHMARK(BM_DenseGraph)
    ->ArgNames({"graph", "dpr10"})
    ->ArgsProduct({{0, 1, 2}, {10, 15, 20, 30, 40}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DenseGraphPng4x)
    ->ArgNames({"graph", "dpr10"})
    ->ArgsProduct({{0, 1}, {10, 20}})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return cg::bench::offscreenMain(argc, argv, [] { benchmark::RunSpecifiedBenchmarks(); });
}
