// "R&igato" and "&Tarato" on the real Qt surface of the main window, from the default
// reference to ones so dense that grid lines and ticks lie closer than a device pixel, at
// device pixel ratios 1 and 2. Each run draws over the one before, as a user asking again
// does: the drawing's record keeps one grid, the screen is painted every time.
// Then the exports after one grid and after two hundred in a row on the densest reference a
// user types (-100000 to 100000 by -70000 to 70000), at ratio 2.
#include "commands/reference_commands.h"
#include "frame/form1.h"
#include "frame/reference.h"
#include "qt/drawing_export.h"
#include "qt/program.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <memory>

namespace {

// The world bounds of each case: x from, x to, y from, y to.
constexpr std::array<std::array<double, 4>, 6> references{{
    {-9, 9, -6.5, 6.5},
    {0, 200, 0, 200},
    {0, 1300, 0, 900},  // a line every device pixel or so at ratio 2
    {0, 2600, 0, 1800}, // at ratio 1, two lines every pixel
    {0, 20000, 0, 20000},
    {0, 1e308, 0, 1e308},
}};

// Draws the reference's grid ("R&igato") or its ticks ("&Tarato").
template <void (*draw)(cg::Form1&)> void BM_Reference(benchmark::State& state) {
    const auto& b = references[std::size_t(state.range(0))];
    cg::qt::Program program{qreal(state.range(1))};
    cg::Form1& form = program.form;
    form.xmin = b[0], form.xmax = b[1], form.ymin = b[2], form.ymax = b[3];
    cg::riferiment(form); // rifdato is set by the start-up: the bounds are taken as they are
    cg::qt::Surface& surface = program.window.surface(cg::WindowId::Main);
    surface.flush();
    for (auto _ : state) {
        draw(form);
        surface.flush();
    }
    benchmark::DoNotOptimize(surface.image().constBits());
}
// reference, device pixel ratio
BENCHMARK(BM_Reference<cg::drawGrid>)
    ->Name("Grid")
    ->ArgNames({"reference", "dpr"})
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {1, 2}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Reference<cg::drawTicked>)
    ->Name("Ticked")
    ->ArgNames({"reference", "dpr"})
    ->ArgsProduct({{0, 4, 5}, {1, 2}})
    ->Unit(benchmark::kMillisecond);

enum Format { Pdf, Svg, Png4x };

void BM_ExportAfterGrids(benchmark::State& state) {
    const auto format = Format(state.range(0));
    cg::qt::Program program{2};
    cg::Form1& form = program.form;
    form.xmin = -100000, form.xmax = 100000, form.ymin = -70000, form.ymax = 70000;
    cg::riferiment(form);
    cg::qt::Surface& surface = program.window.surface(cg::WindowId::Main);
    surface.flush();
    for (int k = 0; k < state.range(1); ++k) {
        cg::drawGrid(form);
        surface.flush();
    }
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("disegno");
    for (auto _ : state) {
        const cg::qt::ClientArea area{surface, {}};
        const bool written = format == Pdf   ? cg::qt::exportPdf(area, "", QFont(), path + ".pdf")
                             : format == Svg ? cg::qt::exportSvg(area, path + ".svg")
                                             : cg::qt::exportPng(area, 4, path + ".png");
        if (!written) state.SkipWithError("not written");
    }
    state.counters["record MB"] = double(surface.drawing().bytes()) / (1024 * 1024);
}
// format (0 PDF, 1 SVG, 2 PNG 4x), grids drawn
BENCHMARK(BM_ExportAfterGrids)
    ->ArgNames({"format", "grids"})
    ->ArgsProduct({{0, 1, 2}, {1, 200}})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
