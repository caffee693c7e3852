// The classroom view switched on a lesson of a hundred figures, on the real, shown main window
// at pixel ratio 2: the menu row clicked as a user clicks it, then the window painted whole.
// Each round switches the setting, so the figure is the mean of switching on and off. Numbers
// and labels are laid out again and painted over the drawing; equal units draw the whole
// lesson again in the widened bounds.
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

void BM_ViewToggle(benchmark::State& state, cg::ViewAction action) {
    cg::qt::Program p{2.0};
    cg::qt::QtWindow& window = p.window;
    window.run(cg::startButton, cg::OnFailure::Silent);
    if (p.lesson.open(hundredFigures())) {
        state.SkipWithError("the lesson does not open");
        return;
    }
    window.show(cg::WindowId::Main);
    cg::qt::SurfaceView& canvas = window.mainWindow().canvas();
    const cg::MenuItem& row = *cg::findViewItem(action);
    canvas.updateDirty();
    canvas.repaint();
    QApplication::processEvents();
    for (auto _ : state) {
        p.click(row);
        canvas.repaint();
    }
    state.counters["steps"] = double(p.lesson.done());
}
BENCHMARK_CAPTURE(BM_ViewToggle, numbers, cg::ViewAction::AxisNumbers)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ViewToggle, labels, cg::ViewAction::Labels)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ViewToggle, units, cg::ViewAction::EqualUnits)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return cg::bench::offscreenMain(argc, argv, [] { benchmark::RunSpecifiedBenchmarks(); });
}
