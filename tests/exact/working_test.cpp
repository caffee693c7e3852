// The working's builder: sections in order, results with the table's decimals, refusals, and
// the budget past which it goes on in decimals.
#include "commands/working.h"
#include "exact/working.h"
#include "frame/numbers.h"
#include "support/exercise.h"
#include "support/named_cases.h"
#include "support/time_bound.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace cg::test {
namespace {

using exact::ex;
using exact::Text;
using exact::Working;

// The sum of the data and its square root: a sum of 1E300 and 1E-300 has 601 digits over 301.
void sums(Working& w, std::span<const std::string> texts) {
    w.heading("Somme");
    std::vector<ex> data;
    // The names count from 1 while the texts count from 0, so texts[0] is x1, which the plain text
    // writes as x₁.
    for (std::size_t k = 0; k < texts.size(); ++k)
        data.push_back(w.given(exact::name("x" + std::to_string(k + 1)), texts[k]));
    ex s = 0;
    // Starting from 0, the first step repeats the first datum, so three data give three steps: 2,
    // 5/2, 11/4. Each sum goes through value before its step is written, and the next sum goes on
    // from what value returned; a turn to decimals thus carries into the later sums, with its
    // notice above the step that needed it.
    for (const ex& d : data) {
        s = w.value(s + d);
        w.step(exact::equals("s", s));
    }
    w.result(Text("s"), s, "s=");
    // The abs keeps the root real when the data add up to less than zero.
    w.result(Text("r"), w.value(GiNaC::sqrt(GiNaC::abs(s))), "r=");
}

// The number of answers is left out here, so the tests below can solve it with three texts or with
// two.
const exact::Solver sumsSolver{"test.sums", sums};

TEST(Working, WritesTheSectionsInOrderAndEachResultWithTheTablesDecimal) {
    // Decimals typed with a comma are read as exact fractions: 2 + 1/2 = 5/2, then + 1/4 = 11/4,
    // whose root is √11/2, about 1.658.
    const std::vector<std::string> texts{"2", "0,5", "0,25"};
    const exact::Solution s = exact::solve(sumsSolver, texts);
    ASSERT_FALSE(s.refused) << s.reason;
    EXPECT_EQ(exact::plainText(s), "Somme\n\n"
                                   "Dati\n    x₁ = 2\n    x₂ = 0,5\n    x₃ = 0,25\n\n"
                                   "Calcolo\n    s = 2\n    s = 5/2\n    s = 11/4\n\n"
                                   "Risultato\n    s = 11/4 = 2,75\n    r = √11/2 ≈ 1,66");
    // Asserted, not just expected, because the lines below index both results.
    ASSERT_EQ(s.results.size(), 2u);
    EXPECT_EQ(s.results[0].tableText, "s=2,75");
    EXPECT_EQ(s.results[1].tableText, "r=1,66");
    EXPECT_EQ(s.results[1].decimals, std::vector<std::string>{"1,66"});
    // Stays empty as long as the whole working is exact.
    EXPECT_FALSE(s.decimalFrom);
    const std::string tex = exact::latex(s);
    // A search, not a comparison of the whole document: the rest of the LaTeX may change without
    // breaking this test. The braces round the comma stop TeX from spacing it as punctuation.
    EXPECT_NE(tex.find("\\paragraph{Risultato}\n\\begin{align*}\n"
                       "  & s = \\frac{11}{4} = 2{,}75 \\\\\n"
                       "  & r = \\frac{\\sqrt{11}}{2} \\approx 1{,}66\n"
                       "\\end{align*}"),
              std::string::npos)
        << tex;
}

TEST(Working, HugeDataGoOnInDecimalsFromTheStepTheyGrewAndSaySo) {
    const std::vector<std::string> texts{"1E300", "1E-300", "3"};
    // Declared outside the timed lambda so that the checks can read it after the clock has
    // stopped.
    exact::Solution s;
    EXPECT_LT(cpuTimeOf([&] { s = exact::solve(sumsSolver, texts); }),
              within(std::chrono::milliseconds(100)));
    ASSERT_FALSE(s.refused) << s.reason;
    // decimalFrom is an optional, so this must hold before it is dereferenced below.
    ASSERT_TRUE(s.decimalFrom);
    const exact::Section& at = s.sections.at(s.decimalFrom->section);
    EXPECT_EQ(at.lines.at(s.decimalFrom->line).plain, exact::decimalsNotice);
    // Each datum fits, and so does the first sum; the second does not.
    EXPECT_EQ(at.title, "Calcolo");
    EXPECT_EQ(s.decimalFrom->line, 1u);
    EXPECT_EQ(at.lines.at(0).plain, "s = 10³⁰⁰");
    EXPECT_EQ(at.lines.at(2).plain, "s = 1·10³⁰⁰");
    // In a double 1e300 swallows both 1e-300 and 3, so the total is 1e300 itself; cambia writes
    // the expected text, which keeps its format out of this test.
    EXPECT_EQ(s.results.at(0).tableText, "s=" + cambia(1e300));
}

TEST(Working, SpentTimeAlsoTurnsItToDecimals) {
    const std::vector<std::string> texts{"2", "3"};
    // A limit of minus one millisecond has already run out at the start, so the turn to decimals
    // does not depend on how fast the machine is.
    const exact::Solution s = exact::solve(sumsSolver, texts, {400, std::chrono::milliseconds(-1)});
    ASSERT_TRUE(s.decimalFrom);
    EXPECT_EQ(*s.decimalFrom, (exact::Place{0, 1})); // after the first datum as typed
    // 2 + 3 = 5, whose root 2.236 rounds to 2,24.
    EXPECT_EQ(s.results.at(1).tableText, "r=2,24");
}

// Reads texts[0] without looking at the size; a solver that names its number of answers has solve
// refuse a short list first.
void square(Working& w, std::span<const std::string> texts) {
    const ex a = w.given(Text("a"), texts[0]);
    w.result(Text("p"), w.value(a * a), "p=");
}

TEST(Working, AValueBeyondADoubleEndsItAsTheCommandEnds) {
    const std::vector<std::string> texts{"1E300"};
    // The square of 1E300 is 1E600, which exact arithmetic can hold but a double, ending near
    // 1.8E308, cannot.
    const exact::Solution s = exact::solve({"test.square", square}, texts);
    EXPECT_TRUE(s.refused);
    EXPECT_EQ(s.reason, "p = 1·10⁶⁰⁰ va oltre i numeri che il programma calcola (circa 10³⁰⁸): "
                        "qui il comando si ferma");
}

void dividesByZero(Working& w, std::span<const std::string> texts) {
    const ex a = w.given(Text("a"), texts[0]);
    // The difference cancels to an exact 0 and GiNaC throws while the quotient is being built,
    // before step is entered.
    w.step(exact::equals("q", 1 / (a - a)));
}

TEST(Working, AFaultOfTheArithmeticEndsItCleanly) {
    const std::vector<std::string> texts{"2"};
    const exact::Solution s = exact::solve({"test.zero", dividesByZero}, texts);
    EXPECT_TRUE(s.refused);
    // Only the opening is compared, leaving the words after the colon free.
    EXPECT_TRUE(s.reason.starts_with("il calcolo esatto si è fermato: ")) << s.reason;
}

TEST(Working, TooFewTextsAreRefusedNotReadPast) {
    const std::vector<std::string> texts{"1"};
    // square reads a single text and would manage with the one given, so the refusal can come only
    // from the declared count of 2.
    const exact::Solution s = exact::solve({"test.square", square, 2}, texts);
    EXPECT_TRUE(s.refused);
    EXPECT_EQ(s.reason, "mancano dei dati: ne servono 2");
    // The same through the lookup by key: the last test gives this command six texts, here it gets
    // two.
    EXPECT_TRUE(workingOf({"circles.threePoints", {"1", "2"}}).refused);
}

TEST(Working, AnUnknownKeyHasNoWorkingAndSaysSo) {
    const exact::Solution s = workingOf({"nessuno.comando", {"1"}});
    EXPECT_TRUE(s.refused);
    EXPECT_EQ(s.reason, "questo comando non ha uno svolgimento");
}

TEST(Working, EveryKeyIsOneSolversAndNamedForItsFamily) {
    std::vector<std::string_view> keys;
    // Taken by reference because findWorking's pointer is compared with the address of the
    // element; a copy would never match.
    for (const exact::Solver& s : allWorkings()) {
        EXPECT_NE(s.key.find('.'), std::string_view::npos) << s.key;
        EXPECT_EQ(findWorking(s.key), &s) << s.key;
        // The test of hostile answers loops up to this count, so a solver with zero would drop out
        // of it unnoticed.
        EXPECT_GT(s.answers, 0u) << s.key << " does not say how many texts it reads";
        keys.push_back(s.key);
    }
    // adjacent_find compares neighbours only, so equal keys must first be brought together.
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(std::adjacent_find(keys.begin(), keys.end()), keys.end());
}

// Every solver, every answer that has broken programs in every place: the working ends, in
// time, and writes a document; nothing throws.
TEST(Working, HostileAnswersEndEveryWorkingCleanlyAndInTime) {
    for (const exact::Solver& solver : allWorkings())
        for (std::size_t at = 0; at < solver.answers; ++at)
            for (const HostileAnswer& hostile : hostileAnswers()) {
                std::vector<std::string> texts;
                // The other places get 1, 2, 3, 1 and so on: with four answers and the hostile one
                // at place 1, the texts are 1, hostile, 3, 1.
                for (std::size_t k = 0; k < solver.answers; ++k)
                    texts.push_back(k == at ? hostile.text : std::to_string(k % 3 + 1));
                exact::Solution s;
                const auto took = cpuTimeOf([&] {
                    s = workingOf({std::string(solver.key), texts});
                });
                EXPECT_LT(took, within(std::chrono::milliseconds(100)))
                    << solver.key << " " << hostile.name << " at " << at;
                EXPECT_FALSE(s.sections.empty()) << solver.key << " " << hostile.name;
                // Holds both ways: a refusal must give its reason, and a working that was not
                // refused must leave the reason empty.
                EXPECT_EQ(s.refused, !s.reason.empty()) << solver.key << " " << hostile.name;
            }
}

// Data as large as a student may type, through a real command's working: it ends in time,
// goes on in decimals and keeps the table's decimals.
TEST(Working, ThreePointsFarApartEndWithinTheBudget) {
    const Given given{"circles.threePoints",
                      {"1E300", "1E-300", "-1E300", "1E-300", "1E-300", "1E150"}};
    exact::Solution s;
    EXPECT_LT(cpuTimeOf([&] { s = workingOf(given); }), within(std::chrono::milliseconds(100)));
    // Either ending is accepted; what may not happen is an exact working that claims to have coped
    // with these sizes.
    EXPECT_TRUE(s.decimalFrom || s.refused) << exact::plainText(s);
}

} // namespace
} // namespace cg::test
