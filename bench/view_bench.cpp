// The classroom view switched on a lesson of a hundred figures, on the real, shown main window
// at pixel ratio 2: the menu row clicked as a user clicks it, then the window painted whole.
// Each round switches the setting, so the figure is the mean of switching on and off. Numbers
// and labels are laid out again and painted over the drawing; equal units draw the whole
// lesson again in the widened bounds, its undo history keeping no images on the way.
#include "commands/menu.h"
#include "qt/program.h"

#include "offscreen_main.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <string>

namespace {

// 25 each of points, circles with their centres, ellipses with centre and foci and parabolas
// with focus and vertex, spread over the default bounds.
std::string hundredFigures() {
    std::string text = "Conigrafo lezione 1\n";
    const auto n = [](double v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        for (char& c : s)
            if (c == '.') c = ',';
        return "\"" + s + "\"";
    };
    for (int k = 0; k < 25; ++k) {
        const double x = -8 + (k % 9) * 2, y = -5 + (k % 6) * 2;
        const std::string colour = n(1 + k % 7);
        text += "mnupunto " + n(x) + " " + n(y) + " " + colour + "\n";
        text += "mnucirconferenza1 " + n(x / 2) + " " + n(y / 2) + " " + n(1 + k % 4) + " " +
                colour + " sì\n";
        text += "mnuellisse1 " + n(-x / 2) + " " + n(y / 3) + " " + n(2 + k % 3) + " " +
                n(1 + k % 2) + " " + colour + " sì sì\n";
        text += "mnuparabola3 " + n(x / 3) + " " + n(-y) + " " + n(x / 3 + 1) + " " +
                n(-y + 1 + k % 3) + " " + colour + " sì\n";
    }
    return text;
}

// The lesson open on the main window, shown and painted whole at pixel ratio 2.
struct ShownLesson {
    cg::qt::Program p{2.0};
    bool opened = false;
    cg::qt::SurfaceView* canvas = nullptr;
    ShownLesson() {
        p.window.run(cg::startButton, cg::OnFailure::Silent);
        opened = !p.lesson.open(hundredFigures());
        p.window.show(cg::WindowId::Main);
        canvas = &p.window.mainWindow().canvas();
        canvas->updateDirty();
        canvas->repaint();
        QApplication::processEvents();
    }
    // Whether the benchmark is skipped, as it is when the lesson does not open.
    bool skips(benchmark::State& state) const {
        if (!opened) state.SkipWithError("the lesson does not open");
        return !opened;
    }
};

void BM_ViewToggle(benchmark::State& state, cg::ViewAction action) {
    ShownLesson shown;
    if (shown.skips(state)) return;
    const cg::MenuItem& row = *cg::findViewItem(action);
    for (auto _ : state) {
        shown.p.click(row);
        shown.canvas->repaint();
    }
    state.counters["steps"] = double(shown.p.lesson.done());
}
BENCHMARK_CAPTURE(BM_ViewToggle, numbers, cg::ViewAction::AxisNumbers)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ViewToggle, labels, cg::ViewAction::Labels)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ViewToggle, units, cg::ViewAction::EqualUnits)->Unit(benchmark::kMillisecond);

// What switching units leaves for later: the first undo after it, which finds no image kept
// along the lesson and paints the drawing from its start (the switch itself untimed), and the
// undone figure drawn again.
void BM_UndoAfterUnits(benchmark::State& state) {
    ShownLesson shown;
    if (shown.skips(state)) return;
    const cg::MenuItem& row = *cg::findViewItem(cg::ViewAction::EqualUnits);
    const cg::MenuItem& undo = *cg::findLessonItem(cg::LessonAction::Undo);
    const cg::MenuItem& redo = *cg::findLessonItem(cg::LessonAction::Redo);
    for (auto _ : state) {
        state.PauseTiming();
        shown.p.click(row);
        shown.canvas->repaint();
        state.ResumeTiming();
        shown.p.click(undo);
        shown.canvas->repaint();
        shown.p.click(redo);
        shown.canvas->repaint();
    }
    state.counters["steps"] = double(shown.p.lesson.done());
}
BENCHMARK(BM_UndoAfterUnits)->Unit(benchmark::kMillisecond);

// The projector size stepped from 1 to 2 and back, alternately, on the same shown window: at 2
// the whole drawing is painted again from its record with pens and marks twice their size; at
// 1 the surface's own image is shown again. The figure is the mean of the two.
void BM_ProjectorSize(benchmark::State& state) {
    ShownLesson shown;
    if (shown.skips(state)) return;
    const cg::MenuItem& larger = *cg::findViewItem(cg::ViewAction::Larger);
    const cg::MenuItem& normal = *cg::findViewItem(cg::ViewAction::NormalSize);
    bool large = false;
    for (auto _ : state) {
        large = !large;
        shown.p.click(large ? larger : normal);
        shown.canvas->repaint();
    }
    state.counters["steps"] = double(shown.p.lesson.done());
}
BENCHMARK(BM_ProjectorSize)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return cg::bench::offscreenMain(argc, argv, [] { benchmark::RunSpecifiedBenchmarks(); });
}
