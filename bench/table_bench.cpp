// Appending to the results table of the real main window, shown, its table shown: a long lesson
// writes a thousand entries or more, each one line break and a numbered text, as `entry` writes
// them; the benchmark ends when the table has painted its newest line in view, as the user sees
// it.
#include "qt/program.h"

#include "offscreen_main.h"

#include <QApplication>
#include <QEvent>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int appends = 1000;

// Counts the paints of a widget.
struct Paints : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == QEvent::Paint;
        return false;
    }
};

void BM_ThousandAppends(benchmark::State& state) {
    cg::qt::Program program{1.0};
    cg::qt::QtWindow& window = program.window;
    window.show(cg::WindowId::Main);
    window.showTable(true);
    QApplication::processEvents();
    QPlainTextEdit& table = window.mainWindow().table();
    Paints paints;
    table.viewport()->installEventFilter(&paints);
    for (auto _ : state) {
        state.PauseTiming();
        window.setTableText("Sistema di riferimento:\r\n");
        QApplication::processEvents();
        const int painted = paints.count;
        state.ResumeTiming();
        for (int i = 1; i <= appends; ++i)
            window.appendTable("\r\n " + std::to_string(i) + ") y=0,5x+1");
        // What the appends left to do before the user sees them: the table's repaint, with
        // the newest line in view.
        for (int k = 0; k < 100 && paints.count == painted; ++k)
            QApplication::processEvents();
    }
    const QTextCursor cursor = table.textCursor();
    if (paints.count < state.iterations() || !cursor.atEnd() ||
        !table.viewport()->rect().contains(table.cursorRect()))
        state.SkipWithError("the table was not painted with its newest line in view");
    benchmark::DoNotOptimize(window.tableText().size());
    state.SetItemsProcessed(state.iterations() * appends);
}
BENCHMARK(BM_ThousandAppends)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return cg::bench::offscreenMain(argc, argv, [] { benchmark::RunSpecifiedBenchmarks(); });
}
