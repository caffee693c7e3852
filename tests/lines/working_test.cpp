// The worked solutions of the point, segment and line commands: exact results for simple data,
// the refusals in words, and their agreement with what each command writes and builds.
#include "frame/numbers.h"
#include "support/agreement.h"
#include "support/named_cases.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace cg::test {
namespace {

using test::PrintTo;

// Each case gives a name, a command, its typed answers, the expected result lines, the table's
// texts and the figure. Results are exact, with a decimal added after = when two places suffice
// and after ≈ when they are rounded. For 4, −6 and 0,2 the slope is −4/−6 = 2/3 and the intercept
// −0,2/−6 = 1/30; multiplying by 30 gives 20x − 30y + 1 = 0. A Line figure holds the three
// coefficients of ax + by + c = 0, so a sloping line reads m, −1, q and a vertical one 1, 0, −c.
const BuildingCase cases[] = {
    {"PointInTheFourthQuadrant",
     "lines.point",
     {"2,5", "-1"},
     {"P(5/2; −1) = (2,5; −1)", "P sta nel quarto quadrante"},
     {},
     {"Point: 5/2 −1"}},
    {"PointOnTheYAxis",
     "lines.point",
     {"0", " 3 "},
     {"P(0; 3)", "P sta sull'asse y"},
     {},
     {"Point: 0 3"}},
    {"SegmentWithARootLength",
     "lines.segment",
     {"1", "2", "3", "5"},
     {"lunghezza: AB = √13 ≈ 3,61", "punto medio: M(2; 7/2) = (2; 3,5)",
      "coefficiente angolare: m = 3/2 = 1,5"},
     {},
     {"Segment: 1 2 3 5"}},
    {"SegmentLengthSquareFactorsOut",
     "lines.segment",
     {"0", "0", "-2", "4"},
     {"lunghezza: AB = 2√5 ≈ 4,47", "punto medio: M(−1; 2)", "coefficiente angolare: m = −2"},
     {},
     {"Segment: 0 0 −2 4"}},
    {"VerticalSegmentHasNoSlope",
     "lines.segment",
     {"1", "2", "1", "-0,5"},
     {"lunghezza: AB = 5/2 = 2,5", "punto medio: M(1; 3/4) = (1; 0,75)",
      "il segmento è verticale, A e B hanno la stessa ascissa: il coefficiente angolare non "
      "esiste"},
     {},
     {"Segment: 1 2 1 −1/2"}},
    {"SegmentOfOnePoint",
     "lines.segment",
     {"1", "1", "1", "1"},
     {"lunghezza: AB = 0", "punto medio: M(1; 1)",
      "A e B coincidono: il segmento si riduce a un punto e non ha coefficiente angolare"},
     {},
     {"Segment: 1 1 1 1"}},
    {"VerticalLine",
     "lines.vertical",
     {"-2,5", "-9", "9"},
     {"equazione: x = −5/2", "forma implicita: x + 5/2 = 0",
      "la retta è parallela all'asse y: il coefficiente angolare non esiste",
      "intersezione con l'asse x: P(−5/2; 0) = (−2,5; 0)"},
     {},
     {"Line: 1 0 5/2"}},
    {"VerticalLineOnTheRightEdge",
     "lines.vertical",
     {"9", "-9", "9"},
     {"equazione: x = 9", "forma implicita: x − 9 = 0",
      "la retta è parallela all'asse y: il coefficiente angolare non esiste",
      "intersezione con l'asse x: P(9; 0)"},
     {},
     {"Line: 1 0 −9"}},
    {"SlopeInterceptImplicitFormInWholeNumbers",
     "lines.slopeIntercept",
     {"0,5", "-3"},
     {"m = 1/2 = 0,5", "q = −3", "forma esplicita: y = (1/2)x − 3",
      "forma implicita: x − 2y − 6 = 0", "intersezione con l'asse y: Q(0; −3)",
      "intersezione con l'asse x: P(6; 0)"},
     {},
     {"Line: 1/2 −1 −3"}},
    {"HorizontalLineMissesTheXAxis",
     "lines.slopeIntercept",
     {"0", "2"},
     {"m = 0", "q = 2", "forma esplicita: y = 2", "forma implicita: y − 2 = 0",
      "intersezione con l'asse y: Q(0; 2)", "la retta è parallela all'asse x e non lo interseca"},
     {},
     {"Line: 0 −1 2"}},
    {"SlopeInterceptThroughTheOrigin",
     "lines.slopeIntercept",
     {"-1", "0"},
     {"m = −1", "q = 0", "forma esplicita: y = −x", "forma implicita: x + y = 0",
      "la retta passa per l'origine O(0; 0), dove taglia i due assi"},
     {},
     {"Line: −1 −1 0"}},
    {"GeneralEquationStrStyleInTheTable",
     "lines.generalEquation",
     {"1", "2", "3"},
     {"m = −1/2 = −0,5", "q = −3/2 = −1,5", "forma esplicita: y = −(1/2)x − 3/2",
      "forma implicita: x + 2y + 3 = 0", "intersezione con l'asse y: Q(0; −3/2) = (0; −1,5)",
      "intersezione con l'asse x: P(−3; 0)"},
     {"y=-.5", "x+-1.5"},
     {"Line: −1/2 −1 −3/2"}},
    {"GeneralEquationSimplified",
     "lines.generalEquation",
     {"4", "-6", "0,2"},
     {"m = 2/3 ≈ 0,67", "q = 1/30 ≈ 0,03", "forma esplicita: y = (2/3)x + 1/30",
      "forma implicita: 20x − 30y + 1 = 0", "intersezione con l'asse y: Q(0; 1/30) ≈ (0; 0,03)",
      "intersezione con l'asse x: P(−1/20; 0) = (−0,05; 0)"},
     {"y= .666666666666667", "x+ .0333333333333333"},
     {"Line: 2/3 −1 1/30"}},
    {"Parallel",
     "lines.parallel",
     {"1", "3", "2"},
     {"m′ = 2", "q = 1", "forma esplicita: y = 2x + 1", "forma implicita: 2x − y + 1 = 0",
      "intersezione con l'asse y: Q(0; 1)", "intersezione con l'asse x: P(−1/2; 0) = (−0,5; 0)"},
     {"y= 2", "x+ 1"},
     {"Line: 2 −1 1"}},
    {"PerpendicularBarePatternInTheTable",
     "lines.perpendicular",
     {"1", "1", "2"},
     {"m′ = −1/2 = −0,5", "q = 3/2 = 1,5", "forma esplicita: y = −(1/2)x + 3/2",
      "forma implicita: x + 2y − 3 = 0", "intersezione con l'asse y: Q(0; 3/2) = (0; 1,5)",
      "intersezione con l'asse x: P(3; 0)"},
     {"y=-,5", "x+1,5"},
     {"Line: −1/2 −1 3/2"}},
    {"TwoPoints",
     "lines.twoPoints",
     {"0", "0", "2", "1"},
     {"m = 1/2 = 0,5", "q = 0", "forma esplicita: y = (1/2)x", "forma implicita: x − 2y = 0",
      "la retta passa per l'origine O(0; 0), dove taglia i due assi"},
     {"y=0,5", "x+0"},
     {"Line: 1/2 −1 0"}},
    {"TwoPointsWithThirds",
     "lines.twoPoints",
     {"0", "1", "3", "2"},
     {"m = 1/3 ≈ 0,33", "q = 1", "forma esplicita: y = (1/3)x + 1",
      "forma implicita: x − 3y + 3 = 0", "intersezione con l'asse y: Q(0; 1)",
      "intersezione con l'asse x: P(−3; 0)"},
     {"y=0,33", "x+1"},
     {"Line: 1/3 −1 1"}},
};

// Both parameterised tests below run over the whole cases table, so a new row has to satisfy the
// exact results and the decimal comparison alike.
class LineWorking : public ::testing::TestWithParam<BuildingCase> {};

TEST_P(LineWorking, GivesTheExactResultsTheTablesTextsAndTheFigure) {
    expectBuilding(GetParam());
}

TEST_P(LineWorking, PastItsBudgetEndsAlikeInDecimals) {
    expectSameInDecimals(GetParam());
}

// GoogleTest needs the names within one instantiation to be unique and built from letters and
// digits, so the first field of a row cannot hold blanks or hyphens. The same name may return in
// another table, because that belongs to another suite.
INSTANTIATE_TEST_SUITE_P(Lines, LineWorking, ::testing::ValuesIn(cases), byName);

// Registered as LineWorking, while the parameterised tests are registered as Lines/LineWorking, so
// the different fixture classes do not collide.
TEST(LineWorking, TheImplicitFormLeadsWithAPositiveCoefficient) {
    const std::vector<std::string> r =
        resultLines(workingOf({"lines.slopeIntercept", {"-0,4", "1"}}));
    // The fourth line is read below, after m, q and the explicit form, so a shorter result has to
    // stop the test here.
    ASSERT_GE(r.size(), 4u);
    // With m = −2/5 and q = 1, clearing the fraction in mx − y + q = 0 gives −2x − 5y + 5 = 0. All
    // signs are then turned so that x leads with +2.
    EXPECT_EQ(r[3], "forma implicita: 2x + 5y − 5 = 0");
}

// Answers go straight to the working here, without running a command, so the vertical line's row
// carries the frame limits −9 and 9 itself. Two points are refused in two ways: the same text "1"
// twice is caught with three answers, before yB is needed, while "1" and "1,0" differ as text and
// fail later, when their equal values would make the slope's divisor zero.
const RefusalCase refusals[] = {
    {"VerticalLineBeyondTheFrame",
     "lines.vertical",
     {"9,5", "-9", "9"},
     "c = 9,5 non è compreso tra −9 e 9: la retta cadrebbe fuori dal riferimento"},
    {"VerticalLineWithNoAnswer", "lines.vertical", {"", "-9", "9"}, "manca il valore di c"},
    {"PerpendicularToAHorizontalLine",
     "lines.perpendicular",
     {"1", "1", "0"},
     "m = 0: la retta data è orizzontale, la perpendicolare per P è verticale e il suo "
     "coefficiente angolare non esiste (divisione per zero)"},
    {"TwoPointsTypedWithTheSameAbscissa",
     "lines.twoPoints",
     {"1", "0", "1"},
     "A e B hanno la stessa ascissa, scritta allo stesso modo (1): la retta per A e B è "
     "verticale e il comando non la accetta"},
    {"TwoPointsWithTheSameAbscissaWrittenApart",
     "lines.twoPoints",
     {"1", "0", "1,0", "3"},
     "A e B hanno la stessa ascissa: la retta per A e B è parallela all'asse y e il "
     "coefficiente angolare non esiste (divisione per zero)"},
    {"GeneralEquationOfAVerticalLine",
     "lines.generalEquation",
     {"1", "0", "3"},
     "b = 0: la retta è parallela all'asse y e il comando non la accetta"},
    {"FractionTypedWithABar", "lines.slopeIntercept", {"-2/3", "1"}, "\"-2/3\" non è un numero"},
    {"SegmentWithAWord", "lines.segment", {"1", "2", "tre", "4"}, "\"tre\" non è un numero"},
    {"PointWithOneAnswer", "lines.point", {"1"}, "mancano dei dati: ne servono 2"},
};

class LineRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(LineRefusal, SaysWhyInWordsAndBuildsNothing) {
    expectRefusal(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Lines, LineRefusal, ::testing::ValuesIn(refusals), byName);

// A command that refuses its answers has recorded them first: its working says why.
struct CommandRefusalCase {
    const char* name;
    const char* menu;
    // What the window replies, prompt by prompt. An empty list acts as a cancelled first prompt,
    // and a trailing "2" is the colour.
    std::vector<std::string> answers;
    // What the form must have recorded, which is not simply a copy of the answers: the colour is
    // left out, a cancelled prompt appears as an empty text, and the vertical line adds the frame
    // limits, so {"-9,5"} becomes {"-9,5", "-9", "9"}.
    std::vector<std::string> given;
    std::string reason;
};

// These rows reach refusals by way of the menu commands, so they also fix how far the prompts
// went. Equal texts for xA and xB leave three recorded answers, whereas "1" and "1,0" leave four,
// because yB was still asked.
const CommandRefusalCase commandRefusals[] = {
    {"VerticalLineBeyondTheFrame",
     "mnuretta1",
     {"-9,5"},
     {"-9,5", "-9", "9"},
     "c = −9,5 non è compreso tra −9 e 9: la retta cadrebbe fuori dal riferimento"},
    {"VerticalLineCancelled", "mnuretta1", {}, {"", "-9", "9"}, "manca il valore di c"},
    {"PerpendicularToAHorizontalLine",
     "mnuretta6",
     {"1", "1", "0", "2"},
     {"1", "1", "0"},
     "m = 0: la retta data è orizzontale, la perpendicolare per P è verticale e il suo "
     "coefficiente angolare non esiste (divisione per zero)"},
    {"TwoPointsTypedWithTheSameAbscissa",
     "mnuretta5",
     {"1", "0", "1"},
     {"1", "0", "1"},
     "A e B hanno la stessa ascissa, scritta allo stesso modo (1): la retta per A e B è "
     "verticale e il comando non la accetta"},
    {"TwoPointsWithTheSameAbscissaWrittenApart",
     "mnuretta5",
     {"1", "0", "1,0", "3", "2"},
     {"1", "0", "1,0", "3"},
     "A e B hanno la stessa ascissa: la retta per A e B è parallela all'asse y e il "
     "coefficiente angolare non esiste (divisione per zero)"},
    {"PointWithAWord", "mnupunto", {"due", "1", "2"}, {"due", "1"}, "\"due\" non è un numero"},
    {"SegmentCancelledAtTheLastEnd",
     "mnusegmento",
     {"1", "2", "3", "", "2"},
     {"1", "2", "3", ""},
     "manca il valore di yB"},
};

class LineCommandRefusal : public ::testing::TestWithParam<CommandRefusalCase> {};

TEST_P(LineCommandRefusal, RecordsItsAnswersBeforeItFails) {
    const CommandRefusalCase& c = GetParam();
    StartedForm s;
    const Worked w = runAndWork(s, c.menu, c.answers);
    // The user is warned exactly once by the command itself; the working's reason is checked apart
    // from that warning.
    EXPECT_EQ(s.win.warnings.size(), 1u);
    // Stops the test when the run gave no working, since the entry and the solution read below
    // would then have nothing behind them.
    ASSERT_TRUE(w.gave);
    EXPECT_EQ(s.form.givens.back().texts, c.given);
    EXPECT_TRUE(w.solution.refused);
    EXPECT_EQ(w.solution.reason, c.reason);
}

INSTANTIATE_TEST_SUITE_P(Lines, LineCommandRefusal, ::testing::ValuesIn(commandRefusals), byName);

// Each command on random ordinary answers: its working's results are the table's texts, its
// exact figures the figures it recorded.
struct AgreementCase {
    const char* name;
    const char* menu;
    // A plain function pointer is enough because the lambdas below capture nothing. The generator
    // is passed by reference, so each call moves it on and the next run gets new answers.
    std::vector<std::string> (*answers)(std::mt19937&);
};

std::string any(std::mt19937& r) {
    return ordinaryNumber(r);
}
// A number that is not zero, however typed.
std::string nonZero(std::mt19937& r) {
    // Draws again until the value differs from zero. The comparison is on the parsed number and
    // not on the text, so "0" and "0,0" are both rejected.
    for (;;)
        if (std::string t = ordinaryNumber(r); parseNumber(t) != 0.0) return t;
}

// The generators steer clear of answers that the refusal tables list as having no slope: b = 0 in
// the general equation, m = 0 for the perpendicular, and equal abscissas for two points. Without
// that a random run could end in a refusal instead of a result to compare. The closing "2" in each
// row answers the colour prompt.
const AgreementCase agreements[] = {
    {"Point", "mnupunto",
     [](std::mt19937& r) -> std::vector<std::string> {
         // Elements of a braced list are evaluated from left to right, so the draws are taken in
         // prompt order and a given seed assigns them to the same prompts.
         return {any(r), any(r), "2"};
     }},
    {"Segment", "mnusegmento",
     [](std::mt19937& r) -> std::vector<std::string> {
         return {any(r), any(r), any(r), any(r), "2"};
     }},
    {"VerticalLine", "mnuretta1",
     [](std::mt19937& r) -> std::vector<std::string> {
         return {any(r), "2"};
     }},
    {"SlopeIntercept", "mnuretta2",
     [](std::mt19937& r) -> std::vector<std::string> {
         return {any(r), any(r), "2"};
     }},
    {"GeneralEquation", "mnuretta3",
     [](std::mt19937& r) -> std::vector<std::string> {
         return {any(r), nonZero(r), any(r), "2"};
     }},
    {"Parallel", "mnuretta4",
     [](std::mt19937& r) -> std::vector<std::string> {
         return {any(r), any(r), any(r), "2"};
     }},
    {"Perpendicular", "mnuretta6",
     [](std::mt19937& r) -> std::vector<std::string> {
         return {any(r), any(r), nonZero(r), "2"};
     }},
    {"TwoPoints", "mnuretta5",
     [](std::mt19937& r) -> std::vector<std::string> {
         const std::string xa = any(r), ya = any(r);
         std::string xb = any(r);
         // Compares values, because "1" and "1,0" would be refused just as two equal texts are. xa
         // stays fixed and xb is drawn again until the two differ.
         while (parseNumber(xb) == parseNumber(xa))
             xb = any(r);
         return {xa, ya, xb, any(r), "2"};
     }},
};

class LineAgreement : public ::testing::TestWithParam<AgreementCase> {};

TEST_P(LineAgreement, TheWorkingsResultsAreTheTablesTexts) {
    const AgreementCase& c = GetParam();
    // The fixed seed makes the engine's sequence the same on every run, so a failure can be
    // repeated. It is created outside the loop; inside, all hundred runs would draw the same
    // answers.
    std::mt19937 random(20261224);
    for (int run = 0; run < 100; ++run) {
        // A new form for each run keeps the table, the counter and the recorded answers of one
        // command from mixing with the next one's.
        StartedForm s;
        const std::vector<std::string> answers = c.answers(random);
        // Adds the drawn answers to any failure message in this pass, as they are written nowhere
        // else.
        SCOPED_TRACE(::testing::PrintToString(answers));
        // The command's doubles are the typed decimals rounded, then one or two operations
        // on them: a few units in the last place, which the fifteen digits of a Str-style
        // number show where they turn its last digit ("8,1" is no double: −7/−8,1 is written
        // .864197530864198, the exact 70/81 .864197530864197).
        expectAgreement(runAndWork(s, c.menu, answers), {.relative = 1e-15, .absolute = 1e-13});
        // Leaves after the first run that fails, so one set of answers is reported instead of up
        // to a hundred. HasFailure also sees failures that did not end the helper.
        if (::testing::Test::HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, LineAgreement, ::testing::ValuesIn(agreements), byName);

} // namespace
} // namespace cg::test
