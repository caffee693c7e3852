// Opening a lesson of a thousand figure steps on the real main window at pixel ratio 2: read,
// then replayed onto the screen, each step checked as it is done. A third of the steps are
// points, a third circles and a third lines swept across the whole frame; and the longest
// lesson of curves, opened or refused at its last step, and the first undos after opening it.
// Undo in the thousand steps, the drawing put back from the surface's history, and the memory
// that history holds.
#include "commands/startup.h"
#include "frame/processor_time.h"
#include "lesson/lesson.h"
#include "qt/qt_window.h"
#include "qt/surface.h"
#include "qt/surface_history.h"

#include "lesson_text.h"
#include "offscreen_main.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr int steps = 1000;
// Curve steps alternating sines and hyperbolas with all they draw: 450 of them near the most
// drawing an opened lesson may cost (lesson/lesson_file.h).
constexpr int longest = 450;

std::string thousandSteps() {
    return cg::bench::mixedLesson(steps);
}

struct Watched {
    cg::qt::QtWindow window{2.0};
    cg::lesson::LessonWindow watched{window};
    cg::Form1 form{watched};
    cg::qt::SurfaceHistory drawing{window};
    std::unique_ptr<cg::lesson::Lesson> lesson;
    Watched() {
        window.attach(form);
        cg::form1Load(form);
        lesson = std::make_unique<cg::lesson::Lesson>(form, watched, drawing);
    }
};

// The lesson opened on a fresh program each time, timed from the file's text to the screen's
// image; `opens` says whether it should open or be refused.
void openEachTime(benchmark::State& state, const std::string& text, int count, bool opens) {
    for (auto _ : state) {
        state.PauseTiming();
        auto program = std::make_unique<Watched>();
        state.ResumeTiming();
        if (!program->lesson->open(text) != opens)
            state.SkipWithError(opens ? "the lesson did not open" : "the lesson opened");
        program->window.surface(cg::WindowId::Main).flush();
        state.PauseTiming();
        program.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

void BM_OpenThousandSteps(benchmark::State& state) {
    openEachTime(state, thousandSteps(), steps, true);
}
BENCHMARK(BM_OpenThousandSteps)->Unit(benchmark::kMillisecond);

// Long lessons of curves, the longest near the most drawing an opened lesson may cost: the
// processor time of opening it, read, checked and drawn on the screen, as the user waits for it.
void BM_OpenCurveSteps(benchmark::State& state) {
    const int count = int(state.range(0));
    openEachTime(state, cg::bench::curveLesson(count), count, true);
}
BENCHMARK(BM_OpenCurveSteps)
    ->ArgName("steps")
    ->Arg(100)
    ->Arg(longest)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// The same lesson with a last step that no longer works, opened over the empty lesson: what a
// refusal costs, every step tried before the last one fails.
void BM_RefuseCurveSteps(benchmark::State& state) {
    const int count = int(state.range(0));
    openEachTime(state, cg::bench::curveLesson(count) + "mnupunto \"1\"\n", count, false);
}
BENCHMARK(BM_RefuseCurveSteps)
    ->ArgName("steps")
    ->Arg(longest)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// The first undos after opening the longest lesson of curves, as the user waits for each: the
// undo up to the image ready for the screen, and the work the program then does before the
// next key is taken (queued after the open too, so counted in the first undo). The processor
// time of all `undos` of them; the first and the worst of them as counters.
void BM_UndoAfterOpening(benchmark::State& state) {
    const int undos = int(state.range(0));
    const std::string text = cg::bench::curveLesson(longest);
    std::chrono::nanoseconds first{}, worst{};
    for (auto _ : state) {
        state.PauseTiming();
        auto program = std::make_unique<Watched>();
        if (program->lesson->open(text)) state.SkipWithError("the lesson did not open");
        cg::qt::Surface& surface = program->window.surface(cg::WindowId::Main);
        surface.takeDirtyRect();
        state.ResumeTiming();
        for (int i = 0; i < undos; ++i) {
            const std::chrono::nanoseconds start = cg::threadProcessorTime();
            if (i == 0) program->drawing.prepareUndo();
            if (!program->lesson->undo()) state.SkipWithError("nothing to undo");
            benchmark::DoNotOptimize(surface.takeDirtyRect());
            benchmark::DoNotOptimize(surface.image().constBits());
            program->drawing.prepareUndo();
            const std::chrono::nanoseconds took = cg::threadProcessorTime() - start;
            if (i == 0) first = std::max(first, took);
            worst = std::max(worst, took);
        }
        state.PauseTiming();
        state.counters["record_mb"] = double(surface.drawing().bytes()) / (1024 * 1024);
        state.counters["images"] = double(program->drawing.images());
        program.reset();
        state.ResumeTiming();
    }
    state.counters["first_ms"] = double(first.count()) / 1e6;
    state.counters["worst_ms"] = double(worst.count()) / 1e6;
    state.SetItemsProcessed(state.iterations() * undos);
}
BENCHMARK(BM_UndoAfterOpening)
    ->ArgName("undos")
    ->Arg(1)
    ->Arg(30)
    ->Arg(300)
    ->Iterations(2)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// The lesson opened once for the benchmarks that go back in it.
Watched& opened() {
    static Watched* program = [] {
        auto* p = new Watched;
        if (p->lesson->open(thousandSteps())) std::abort();
        return p;
    }();
    return *program;
}

// Undo of `n` steps one after the other, each up to the image ready for the screen, from
// `depth` steps before the end (gone back to untimed, from the end, with the work the program
// does between two undos after the last of them: what is kept on the way there is what an
// undo finds); done again, untimed, for the next round. The `n` undos follow one another
// with nothing between them, as fast as keys cannot.
void undoSteps(benchmark::State& state, int n, int depth = 0) {
    Watched& p = opened();
    cg::qt::Surface& surface = p.window.surface(cg::WindowId::Main);
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < depth; ++i)
            p.lesson->undo();
        // What the program does between two undos, once the screen is shown.
        if (depth > 0) p.drawing.prepareUndo();
        surface.takeDirtyRect();
        state.ResumeTiming();
        for (int i = 0; i < n; ++i) {
            if (!p.lesson->undo()) state.SkipWithError("nothing to undo");
            benchmark::DoNotOptimize(surface.takeDirtyRect());
            benchmark::DoNotOptimize(surface.image().constBits());
        }
        state.PauseTiming();
        for (int i = 0; i < n + depth; ++i)
            p.lesson->redo();
        surface.takeDirtyRect();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// The steps before the end are a point, a line and a circle; further back the nearest image
// kept is a packed one.
void BM_UndoOneStep(benchmark::State& state) {
    undoSteps(state, 1, int(state.range(0)));
}
BENCHMARK(BM_UndoOneStep)
    ->ArgName("depth")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(30)
    ->Arg(300)
    ->Unit(benchmark::kMillisecond);

void BM_UndoTenSteps(benchmark::State& state) {
    undoSteps(state, 10);
}
BENCHMARK(BM_UndoTenSteps)->Unit(benchmark::kMillisecond);

// The memory of the opened lesson's drawing: its record, and what its history holds besides.
void BM_HistoryMemory(benchmark::State& state) {
    Watched& p = opened();
    const cg::qt::Surface& surface = p.window.surface(cg::WindowId::Main);
    std::size_t record = 0, history = 0;
    for (auto _ : state) {
        record = surface.drawing().bytes();
        history = p.drawing.bytes();
        benchmark::DoNotOptimize(record + history);
    }
    state.counters["record_bytes"] = double(record);
    state.counters["history_bytes"] = double(history);
    state.counters["with_history_over_record"] = double(record + history) / double(record);
    state.counters["images"] = double(p.drawing.images());
}
BENCHMARK(BM_HistoryMemory);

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
