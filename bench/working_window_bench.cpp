// "Svolgimento" opened on the real window for a figure of ordinary answers: the working made
// from the answers as typed, laid out as rich text and painted, at pixel ratios 1 and 2.
#include "qt/program.h"
#include "qt/working_window.h"

#include "offscreen_main.h"

#include <QApplication>
#include <QTextBrowser>

#include <benchmark/benchmark.h>

#include <array>
#include <string>

namespace {

// One figure each, as a lesson file holds it.
constexpr std::array<const char*, 4> lessons = {
    "mnucirconferenza1 \"1,5\" \"-2\" \"2,5\" \"5\" no",
    "circonferenza2 \"2\" \"-4\" \"-4\" \"5\" no",
    "mnucirconferenza3 \"1\" \"0\" \"0\" \"2\" \"-1\" \"1\" \"5\" no",
    "mnucirconferenza4 \"1\" \"2\" \"3\" \"-1\" \"0,5\" \"5\" no",
};

void BM_WorkingShown(benchmark::State& state) {
    cg::qt::Program p{qreal(state.range(1))};
    p.window.show(cg::WindowId::Main);
    const std::string text =
        std::string("Conigrafo lezione 1\n") + lessons[std::size_t(state.range(0))] + "\n";
    if (p.lesson.open(text)) {
        state.SkipWithError("the lesson does not open");
        return;
    }
    p.showWorking();
    QApplication::processEvents();
    for (auto _ : state) {
        p.showWorking();
        // Laid out and painted, as the user sees it.
        p.workingWindow()->text().viewport()->repaint();
    }
}
BENCHMARK(BM_WorkingShown)
    ->ArgNames({"command", "dpr"})
    ->ArgsProduct({{0, 1, 2, 3}, {1, 2}})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return cg::bench::offscreenMain(argc, argv, [] { benchmark::RunSpecifiedBenchmarks(); });
}
