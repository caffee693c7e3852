// Opening a lesson of a thousand figure steps on the real main window at pixel ratio 2: read,
// tried out in full on a window of no screen, then replayed onto the screen. A third of the
// steps are points, a third circles and a third lines swept across the whole frame.
#include "commands/startup.h"
#include "lesson/lesson.h"
#include "qt/qt_window.h"

#include "offscreen_main.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int steps = 1000;

std::string thousandSteps() {
    std::string text = "Conigrafo lezione 1\n";
    for (int i = 0; i < steps; ++i) {
        const std::string a = std::to_string(i % 7 - 3), b = std::to_string(i % 5 - 2);
        switch (i % 3) {
        case 0:
            text += "mnupunto \"" + a + "\" \"" + b + "\" \"2\"\n";
            break;
        case 1:
            text += "mnucirconferenza1 \"" + a + "\" \"" + b + "\" \"2\" \"5\" no\n";
            break;
        default:
            text += "mnuretta2 \"" + a + "\" \"" + b + "\" \"3\"\n";
            break;
        }
    }
    return text;
}

struct Watched {
    cg::qt::QtWindow window{2.0};
    cg::lesson::LessonWindow watched{window};
    cg::Form1 form{watched};
    cg::lesson::NoDrawingHistory drawing;
    std::unique_ptr<cg::lesson::Lesson> lesson;
    Watched() {
        window.attach(form);
        cg::form1Load(form);
        lesson = std::make_unique<cg::lesson::Lesson>(form, watched, drawing);
    }
};

void BM_OpenThousandSteps(benchmark::State& state) {
    const std::string text = thousandSteps();
    for (auto _ : state) {
        state.PauseTiming();
        auto program = std::make_unique<Watched>();
        state.ResumeTiming();
        if (program->lesson->open(text)) state.SkipWithError("the lesson did not open");
        program->window.surface(cg::WindowId::Main).flush();
        state.PauseTiming();
        program.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * steps);
}
BENCHMARK(BM_OpenThousandSteps)->Unit(benchmark::kMillisecond);

// One wheel step over a lesson of a hundred figures (the same mix): every figure drawn again
// in the new bounds on the real surface at pixel ratio 2, flushed to the screen's image.
void BM_RedrawHundredFigures(benchmark::State& state) {
    std::string text = thousandSteps();
    std::size_t at = 0;
    for (int line = 0; line <= 100; ++line)
        at = text.find('\n', at) + 1;
    text.resize(at);
    Watched program;
    if (program.lesson->open(text)) state.SkipWithError("the lesson did not open");
    const cg::WorldBounds bounds[] = {{-7.2, 7.2, -5.2, 5.2}, {-9, 9, -6.5, 6.5}};
    int k = 0;
    for (auto _ : state) {
        if (!program.lesson->redrawIn(bounds[k++ % 2])) state.SkipWithError("no redraw");
        program.window.surface(cg::WindowId::Main).flush();
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_RedrawHundredFigures)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return cg::bench::offscreenMain(argc, argv, [] { benchmark::RunSpecifiedBenchmarks(); });
}
