// Each problem on ordinary figures, from its answers to the table's entry, the marks and lines
// drawn, and its worked solution's text and LaTeX, as a teacher meets it: the command and then
// the Svolgimento asked for it. On a window that draws nothing, so that the figures are the
// problems' own arithmetic and the sweeps of the lines they draw, not the screen's.
#include "commands/menu.h"
#include "commands/startup.h"
#include "commands/working.h"
#include "lesson/null_window.h"

#include "answering.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace {

using Answering = cg::bench::Answering<cg::lesson::NullWindow>;

struct Case {
    const char* name;
    const char* item;
    std::vector<std::vector<std::string>> answers; // a few sets, taken in turn
};

// The figures: 1) x² + y² = 25, 2) y = x + 1, 3) y = x² - 2x - 3, 4) x²/9 + y²/4 = 1,
// 5) y = x³/4 - 2x.
const Case cases[] = {
    {"Intersection/circleLine", "mnuintersezione", {{"1", "2", "2"}, {"2", "1", "3"}}},
    {"Intersection/parabolaLine", "mnuintersezione", {{"3", "2", "2"}}},
    {"Intersection/ellipseLine", "mnuintersezione", {{"4", "2", "2"}}},
    {"Intersection/circleParabola", "mnuintersezione", {{"1", "3", "2"}}},
    {"Intersection/circleEllipse", "mnuintersezione", {{"1", "4", "2"}, {"4", "1", "3"}}},
    {"Intersection/parabolaEllipse", "mnuintersezione", {{"3", "4", "2"}}},
    {"Intersection/graphLine", "mnuintersezione", {{"5", "2", "2"}}},
    {"Intersection/graphCircle", "mnuintersezione", {{"5", "1", "2"}}},
    {"Intersection/graphParabola", "mnuintersezione", {{"3", "5", "2"}}},
    {"Position", "mnuposizione", {{"2", "1", "2"}, {"2", "4", "2"}}},
    {"TangentsFrom", "mnutangenti", {{"1", "7", "1", "2"}, {"4", "0", "3", "2"}}},
    {"TangentAt", "mnutangente", {{"1", "3", "4", "2"}, {"3", "0,5", "2"}}},
    {"TangentAt/graph", "mnutangente", {{"5", "1", "2"}, {"5", "0,5", "3"}}},
    {"Distance", "mnudistanza", {{"2", "4", "-1", "2"}, {"2", "0,5", "3", "2"}}},
    {"Chord", "mnucorda", {{"2", "1", "2"}, {"2", "3", "2"}}},
};

void problem(benchmark::State& state, const Case& c) {
    Answering win;
    cg::Form1 form{win};
    cg::form1Load(form);
    const std::vector<std::vector<std::string>> figures = {
        {"mnucirconferenza1", "0", "0", "5", "2"},
        {"mnuretta2", "1", "1", "2"},
        {"mnuparabola1", "1", "-2", "-3", "2"},
        {"mnuellisse1", "0", "0", "3", "2", "2"},
        {"mnufunzione", "x^3/4-2*x", "2"}};
    for (const auto& f : figures) {
        win.answers.assign(f.begin() + 1, f.end());
        cg::runMenuItem(form, *cg::findMenuItem(f[0]));
    }
    const cg::MenuItem& item = *cg::findMenuItem(c.item);
    const std::string table = win.table;
    const std::size_t figuresBefore = form.figures.size(), givensBefore = form.givens.size();
    const double contatore = form.contatore;
    std::size_t k = 0;
    for (auto _ : state) {
        const auto& a = c.answers[k++ % c.answers.size()];
        win.answers.assign(a.begin(), a.end());
        cg::runMenuItem(form, item);
        if (form.givens.size() == givensBefore) {
            state.SkipWithError("the problem was refused");
            break;
        }
        const cg::exact::Solution s = cg::workingOf(form.givens.back());
        if (s.refused) {
            state.SkipWithError("the working was refused");
            break;
        }
        std::string text = cg::exact::plainText(s) + cg::exact::latex(s);
        benchmark::DoNotOptimize(text);
        // Back to the figures alone, so that every run meets the same table.
        state.PauseTiming();
        win.table = table;
        form.figures.resize(figuresBefore);
        form.givens.resize(givensBefore);
        form.contatore = contatore;
        state.ResumeTiming();
    }
}

const bool registered = [] {
    for (const Case& c : cases)
        benchmark::RegisterBenchmark(c.name, problem, c)->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace

BENCHMARK_MAIN();
