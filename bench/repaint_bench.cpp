// A figure's repaint on the real, shown main window: the circle drawn, what it changed handed
// to the window, the window painted; with the results table shown over the drawing and with
// it hidden. The table lies over the drawing but is not changed by it.
#include "circles/circles.h"
#include "frame/form1.h"
#include "qt/program.h"

#include "offscreen_main.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_FigureRepaint(benchmark::State& state) {
    const bool tableShown = state.range(0) != 0;
    cg::qt::Program p{1.0};
    cg::qt::QtWindow& window = p.window;
    window.show(cg::WindowId::Main);
    // A long lesson's table: text to lay out and scroll bars to draw.
    std::string table = "Sistema di riferimento:";
    for (int i = 1; i <= 500; ++i)
        table += "\r\n " + std::to_string(i) + ") Circonferenza: centro C(0,5;-0,5) raggio r=5";
    window.setTableText(table);
    window.showTable(tableShown);
    cg::qt::SurfaceView& canvas = window.mainWindow().canvas();
    canvas.updateDirty();
    QApplication::processEvents();
    for (auto _ : state) {
        cg::circonf(p.form, 0.5, -0.5, 5, 0xFF0000);
        canvas.updateDirty();
        QApplication::processEvents();
    }
}
// table shown (1) or hidden (0)
BENCHMARK(BM_FigureRepaint)->ArgName("table")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return cg::bench::offscreenMain(argc, argv, [] { benchmark::RunSpecifiedBenchmarks(); });
}
