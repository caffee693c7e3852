// Appending to the results table of the real main window, shown, its table shown: a long lesson
// writes a thousand entries or more, each one line break and a numbered text, as `entry` writes
// them; each append is laid out and scrolled to as the user sees it.
#include "qt/program.h"

#include "offscreen_main.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int appends = 1000;

void BM_ThousandAppends(benchmark::State& state) {
    cg::qt::Program program{1.0};
    cg::qt::QtWindow& window = program.window;
    window.show(cg::WindowId::Main);
    window.showTable(true);
    QApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        window.setTableText("Sistema di riferimento:\r\n");
        state.ResumeTiming();
        for (int i = 1; i <= appends; ++i)
            window.appendTable("\r\n " + std::to_string(i) + ") y=0,5x+1");
        // What the appends left to do before the user sees them: the table's repaint.
        QApplication::processEvents();
    }
    benchmark::DoNotOptimize(window.tableText().size());
    state.SetItemsProcessed(state.iterations() * appends);
}
BENCHMARK(BM_ThousandAppends)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return cg::bench::offscreenMain(argc, argv, [] { benchmark::RunSpecifiedBenchmarks(); });
}
