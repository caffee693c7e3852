// "Traslazione &multipla" at its largest, 32,767 copies of a polygon of nine vertices, run as a
// click runs it on the program at device pixel ratios 1 to 3: copies that leave the drawing at
// once, and copies that stay on it, each drawn over the one before.
#include "commands/menu.h"
#include "commands/startup.h"
#include "qt/program.h"
#include "qt/qt_window.h"

#include "offscreen_main.h"

#include "answering.h"

#include <benchmark/benchmark.h>

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace {

// The real window, answering the command's boxes.
using AnsweringWindow = cg::bench::Answering<cg::qt::QtWindow>;

struct Translation {
    const char* dx;
    const char* dy;
};
const std::array<Translation, 2> translations{{
    {"-10", "7,18"}, // the copies leave the drawing after the first
    {"0,0001", "0"}, // all of them on it
}};

void BM_MultipleTranslation(benchmark::State& state) {
    auto own = std::make_unique<AnsweringWindow>(qreal(state.range(1)) / 100);
    AnsweringWindow& window = *own;
    cg::qt::Program program(std::move(own));
    program.window.run(cg::startButton, cg::OnFailure::Silent);
    const auto click = [&](const char* name, std::vector<std::string> answers) {
        window.answers.assign(answers.begin(), answers.end());
        program.click(*cg::findMenuItem(name));
    };
    click("mnuinputvertici", {"9", "0", "0", "1", "0", "2", "1", "2", "2", "1", "3", "0", "2", "-1",
                              "2", "-1", "1", "-1", "0"});
    click("mnudisegnapoligono", {"2"});
    const Translation& t = translations[std::size_t(state.range(0))];
    for (auto _ : state) {
        const std::size_t before = program.form.figures.size();
        click("mnumultiplatra", {"32767", t.dx, t.dy, "5"});
        if (program.form.figures.size() != before + 32767) state.SkipWithError("no copies");
        state.PauseTiming();
        click("mnucancella", {});
        state.ResumeTiming();
    }
}

// translation (0 leaving the drawing, 1 staying on it), ratio in hundredths
BENCHMARK(BM_MultipleTranslation)
    ->ArgNames({"copies", "dpr100"})
    ->ArgsProduct({{0, 1}, {100, 125, 150, 200, 300}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    return cg::bench::offscreenMain(argc, argv, [] { benchmark::RunSpecifiedBenchmarks(); });
}
