// The main window resized on a lesson of a hundred figures at pixel ratio 2: the layout, and
// the drawing painted again from its record at the new size, then copied to the window, table
// over the drawing or beside it. The offscreen screen has a ratio of 1, so the copy to it is
// cheaper than a real high-density screen's; the replay, the larger part, is at ratio 2 times
// the zoom, as on such a screen.
#include "qt/menu_bar.h"
#include "qt/program.h"

#include "lesson_text.h"
#include "offscreen_main.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

void BM_ResizeHundredFigures(benchmark::State& state) {
    cg::qt::Program p{2.0};
    if (p.lesson.open(cg::bench::mixedLesson(100))) state.SkipWithError("the lesson did not open");
    p.window.show(cg::WindowId::Main);
    cg::ViewSettings view = p.form.view;
    view.tableBeside = state.range(0) != 0;
    p.changeView(view);
    cg::qt::MainWindow& main = p.window.mainWindow();
    const int bar = main.menus().height();
    const QSize sizes[] = {{1100, 700 + bar}, {1300, 830 + bar}};
    int k = 0;
    QApplication::processEvents();
    for (auto _ : state) {
        main.resize(sizes[k++ % 2]);
        QApplication::processEvents();
        main.canvas().repaint();
    }
    state.counters["zoom"] = main.canvas().zoom();
}
// the table over the drawing (0) or beside it (1)
BENCHMARK(BM_ResizeHundredFigures)
    ->ArgName("beside")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return cg::bench::offscreenMain(argc, argv, [] { benchmark::RunSpecifiedBenchmarks(); });
}
