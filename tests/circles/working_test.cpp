// The circle commands' worked solutions: exact results for simple data, and the refusals in
// words.
#include "support/named_cases.h"
#include "support/working_cases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cg::test {
namespace {

// A row holds a test name, a command, its answers in question order, the exact results, the
// table's pieces and the kind of figure. The exact results keep fractions and roots and use the
// true minus sign; the table's pieces use a plain hyphen and decimals, so r = √13 ≈ 3,61 becomes
// r=3,61. Centre (1; −2) with radius 3 gives a = −2, b = 4 and c = 1 + 4 − 9 = −4. In the second
// row c = 0,25 + 0,01 − 0,01 must come out as exactly 1/4.
const WorkingCase cases[] = {
    {"CentreRadiusExpands",
     "circles.centreRadius",
     {"1", "-2", "3"},
     {"a = −2", "b = 4", "c = −4", "x² + y² − 2x + 4y − 4 = 0"},
     {"con a=-2", "; b=4", "; c=-4"},
     Figure::Kind::Circle},
    {"CentreRadiusDecimalsAreExact",
     "circles.centreRadius",
     {"0,5", "-0,1", "1E-1"},
     {"a = −1", "b = 1/5 = 0,2", "c = 1/4 = 0,25", "x² + y² − x + (1/5)y + 1/4 = 0"},
     {"con a=-1", "; b=0,2", "; c=0,25"},
     Figure::Kind::Circle},
    {"CoefficientsGiveCentreAndRadius",
     "circles.coefficients",
     {"-2", "4", "-4"},
     {"r = 3", "C(1; −2)"},
     {"r=3", "C(1;-2)"},
     Figure::Kind::Circle},
    {"CoefficientsWithARootRadius",
     "circles.coefficients",
     {"-3", "0", "1"},
     {"r = √5/2 ≈ 1,12", "C(3/2; 0) = (1,5; 0)"},
     {"r=1,12", "C(1,5;0)"},
     Figure::Kind::Circle},
    {"ThreePointsRootTwo",
     "circles.threePoints",
     {"0", "0", "2", "0", "0", "2"},
     {"a = −2", "b = −2", "c = 0", "x² + y² − 2x − 2y = 0", "r = √2 ≈ 1,41", "C(1; 1)"},
     {"con a=-2", "; b=-2", "; c=0", "r=1,41", "C(1;1)"},
     Figure::Kind::Circle},
    {"ThreePointsSquareFactorsOut",
     "circles.threePoints",
     {"-1", "0", "5", "0", "0", "1"},
     {"a = −4", "b = 4", "c = −5", "x² + y² − 4x + 4y − 5 = 0", "r = √13 ≈ 3,61", "C(2; −2)"},
     {"con a=-4", "; b=4", "; c=-5", "r=3,61", "C(2;-2)"},
     Figure::Kind::Circle},
    {"TwoPointsTangent",
     "circles.twoPointsTangent",
     {"1", "0", "3", "2", "0,5"},
     {"a = 2", "b = −8", "c = −3", "x² + y² + 2x − 8y − 3 = 0", "r = 2√5 ≈ 4,47", "C(−1; 4)",
      "q = −1/2 = −0,5"},
     {"con a=2", "; b=-8", "; c=-3", "r=4,47", "C(-1;4)", "x+-0,5"},
     Figure::Kind::Circle},
};

// Carries no state of its own: it turns each row of the array into a separate test, so one wrong
// result does not hide the others.
class CircleWorking : public ::testing::TestWithParam<WorkingCase> {};

TEST_P(CircleWorking, GivesTheExactResultsAndTheTablesDecimals) {
    expectWorking(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Circles, CircleWorking, ::testing::ValuesIn(cases), byName);

// The first four rows fail on geometry, the last two on the typed text. With a = 1, b = 1, c = 5,
// r² = 1/4 + 1/4 − 5 = −4,5. In the tangent case B(2; 1) satisfies y = 0,5x, the line through A(0;
// 0). A repeated point gives the same determinant, 0, as three aligned ones, hence the same
// sentence.
const RefusalCase refusals[] = {
    {"CollinearPoints",
     "circles.threePoints",
     {"0", "0", "1", "1", "2", "2"},
     "i tre punti sono allineati: il determinante è 0"},
    {"CoincidentPoints",
     "circles.threePoints",
     {"1", "1", "1", "1", "3", "0"},
     "i tre punti sono allineati: il determinante è 0"},
    {"NoRealCircle",
     "circles.coefficients",
     {"1", "1", "5"},
     "r² è negativo: nessuna circonferenza reale ha questi coefficienti"},
    {"SecondPointOnTheTangent",
     "circles.twoPointsTangent",
     {"0", "0", "2", "1", "0,5"},
     "B sta sulla tangente in A (o coincide con A): il determinante è 0 e nessuna "
     "circonferenza passa per B tangente in A"},
    {"EmptyAnswer", "circles.centreRadius", {"1", "", "2"}, "manca il valore di yC"},
    {"NoNumber", "circles.threePoints", {"1", "2", "x", "0", "0", "0"}, "\"x\" non è un numero"},
};

// Kept apart from the working suite because a refusal expects one sentence, not results and a
// figure.
class CircleRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(CircleRefusal, SaysWhyInWords) {
    expectRefusal(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Circles, CircleRefusal, ::testing::ValuesIn(refusals), byName);

} // namespace
} // namespace cg::test
