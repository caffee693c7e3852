// The worked solution of each command, from its answers to the window's text and the LaTeX,
// as the Svolgimento window makes it when asked: with ordinary answers (a few varied sets, so
// that no one input is measured alone), and with the huge data that trip the budget.
#include "commands/working.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

struct Case {
    const char* key;
    std::vector<std::vector<std::string>> answers;
};

// The ten vertices of a decagon-like polygon as the program stores them, after the answers.
std::vector<std::string> withPolygon(std::vector<std::string> answers) {
    for (const char* v :
         {"3",  "0", "2,4",  "1,8",  "0,9",  "2,9",  "-0,9", "2,9",  "-2,4", "1,8",
          "-3", "0", "-2,4", "-1,8", "-0,9", "-2,9", "0,9",  "-2,9", "2,4",  "-1,8"})
        answers.push_back(v);
    return answers;
}

const Case ordinary[] = {
    {"lines.point", {{"2,5", "-1"}, {"0", "3"}, {"-4,25", "-0,5"}}},
    {"lines.segment", {{"1", "2", "3", "5"}, {"-2,5", "1", "4", "-3,5"}, {"0", "0", "1,5", "0"}}},
    {"lines.vertical", {{"3", "-9", "9"}, {"-2,5", "-9", "9"}, {"0,1", "-9", "9"}}},
    {"lines.slopeIntercept", {{"0,5", "-3"}, {"-2", "1,25"}, {"0", "4"}}},
    {"lines.generalEquation", {{"1", "2", "3"}, {"-7", "-8,1", "7"}, {"4", "-6", "0,2"}}},
    {"lines.parallel", {{"1", "3", "2"}, {"-2,5", "0,5", "-1,5"}, {"0", "0", "3"}}},
    {"lines.perpendicular", {{"1", "1", "2"}, {"-2,5", "0,5", "-1,5"}, {"3", "-1", "0,25"}}},
    {"lines.twoPoints", {{"0", "0", "2", "1"}, {"-1,5", "2", "3", "-0,5"}, {"1", "1", "4", "7"}}},
    {"polygons.draw", {withPolygon({})}},
    {"polygons.mirrorX", {withPolygon({})}},
    {"polygons.translated", {withPolygon({"2", "-1,5"})}},
    {"polygons.rototranslated",
     {withPolygon({"1", "0", "30"}), withPolygon({"-2", "1", "7"}), withPolygon({"0", "0", "90"})}},
    {"polygons.multipleTranslation", {withPolygon({"5", "1", "0,5"})}},
    {"polygons.multipleRototranslation",
     {withPolygon({"5", "1", "0", "45"}), withPolygon({"5", "0,5", "0,5", "7"})}},
    {"circles.centreRadius", {{"1,5", "-2", "3"}, {"0", "0", "2,25"}, {"-3,5", "0,1", "4"}}},
    {"circles.coefficients", {{"-3", "4", "-1"}, {"2,5", "-1", "-6"}, {"0", "-7", "0,5"}}},
    {"circles.threePoints",
     {{"0,5", "1", "3", "-2,5", "1", "7"},
      {"-1", "0", "5", "0", "0", "1"},
      {"2", "3,5", "-4", "1", "0,25", "-6"}}},
    {"circles.twoPointsTangent",
     {{"1", "0", "3", "2", "0,5"}, {"-2", "1", "4", "-3", "-1,5"}, {"0", "2,5", "1", "-1", "3"}}},
};

void working(benchmark::State& state, const Case& c) {
    std::size_t k = 0;
    for (auto _ : state) {
        const cg::exact::Solution s = cg::workingOf({c.key, c.answers[k++ % c.answers.size()]});
        std::string text = cg::exact::plainText(s) + cg::exact::latex(s);
        benchmark::DoNotOptimize(text);
    }
}

// Data of hundreds of digits: the working must stop its exact arithmetic within 100 ms.
void hugeData(benchmark::State& state, const char* key, std::vector<std::string> answers) {
    for (auto _ : state) {
        const cg::exact::Solution s = cg::workingOf({key, answers});
        std::string text = cg::exact::plainText(s) + cg::exact::latex(s);
        benchmark::DoNotOptimize(text);
        if (!s.decimalFrom && !s.refused) state.SkipWithError("stayed exact");
    }
}

const bool registered = [] {
    for (const Case& c : ordinary)
        benchmark::RegisterBenchmark((std::string("Ordinary/") + c.key).c_str(), working, c)
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(
        "Huge/circles.threePoints", hugeData, "circles.threePoints",
        std::vector<std::string>{"1E300", "1E-300", "-1E300", "1E-300", "1E-300", "1E150"})
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Huge/circles.centreRadius", hugeData, "circles.centreRadius",
                                 std::vector<std::string>{"1E300", "1E-300", "1E-300"})
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(
        "Huge/circles.twoPointsTangent", hugeData, "circles.twoPointsTangent",
        std::vector<std::string>{"1E-300", "1E300", "1E150", "1E-150", "1E-300"})
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Huge/lines.twoPoints", hugeData, "lines.twoPoints",
                                 std::vector<std::string>{"1E300", "1E-300", "1E-300", "1E300"})
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(
        "Huge/polygons.translated", hugeData, "polygons.translated",
        std::vector<std::string>{"1E300", "1E-300", "1E-300", "1E300", "1E300", "1E-300"})
        ->Unit(benchmark::kMillisecond);
    // The most copies the command takes, each one built (a working that lists eleven of them,
    // the copies after its budget in doubles): its time grows with the copies, as the
    // command's drawing does.
    benchmark::RegisterBenchmark(
        "MostCopies/polygons.multipleRototranslation", working,
        Case{"polygons.multipleRototranslation", {withPolygon({"32767", "0,5", "0,5", "7"})}})
        ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace

BENCHMARK_MAIN();
