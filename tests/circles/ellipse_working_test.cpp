// The ellipse commands' worked solutions: exact results for simple data, the refusals in words,
// and their agreement with what the commands write and build.
#include "frame/numbers.h"
#include "support/working_agreement.h"
#include "support/working_table.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace cg::test {
using namespace tables;
namespace {

using Kind = Figure::Kind;

const WorkingCase cases[] = {
    {"SemiaxesFociAlongX",
     "ellipses.semiaxes",
     {"1", "-2", "5", "3"},
     {"c = 4", "(x − 1)²/25 + (y + 2)²/9 = 1", "9x² + 25y² − 18x + 100y − 116 = 0", "F₁(−3; −2)",
      "F₂(5; −2)", "A₁(−4; −2)", "A₂(6; −2)", "B₁(1; −5)", "B₂(1; 1)", "e = 4/5 = 0,8",
      "d₁: x = −21/4 = −5,25", "d₂: x = 29/4 = 7,25"},
     {},
     Kind::Ellipse,
     {1, -2, 5, 3}},
    {"SemiaxesFociAlongY",
     "ellipses.semiaxes",
     {"0", "0", "3", "5"},
     {"c = 4", "x²/9 + y²/25 = 1", "25x² + 9y² − 225 = 0", "F₁(0; −4)", "F₂(0; 4)", "e = 4/5 = 0,8",
      "d₁: y = −25/4 = −6,25", "d₂: y = 25/4 = 6,25"},
     {},
     Kind::Ellipse,
     {0, 0, 3, 5}},
    // Equal semiaxes: a circle, both foci on the centre, no directrices.
    {"EqualSemiaxesAreACircle",
     "ellipses.semiaxes",
     {"0", "0", "2", "2"},
     {"c = 0", "x²/4 + y²/4 = 1", "x² + y² − 4 = 0", "F₁(0; 0)", "F₂(0; 0)", "e = 0"},
     {},
     Kind::Ellipse,
     {0, 0, 2, 2}},
    // A semiaxis typed negative is a length; the figure keeps it as typed.
    {"NegativeSemiaxisIsALength",
     "ellipses.semiaxes",
     {"0", "0", "-5", "3"},
     {"c = 4", "A₁(−5; 0)", "A₂(5; 0)", "e = 4/5 = 0,8"},
     {},
     Kind::Ellipse,
     {0, 0, -5, 3}},
    {"SemiaxisAAndAPoint",
     "ellipses.semiaxisAPoint",
     {"0", "0", "2", "1", "3"},
     {"b = 2√3 ≈ 3,46", "c = 2√2 ≈ 2,83", "x²/4 + y²/12 = 1", "3x² + y² − 12 = 0",
      "F₁(0; −2√2) ≈ (0; −2,83)", "e = √6/3 ≈ 0,82", "d₁: y = −3√2 ≈ −4,24"},
     {"semiasse b=3,46"},
     Kind::Ellipse,
     {0, 0, 2, 3.4641016151377544}},
    {"SemiaxisBAndAPoint",
     "ellipses.semiaxisBPoint",
     {"0", "0", "3", "2", "1"},
     {"a = 3√2/2 ≈ 2,12", "c = 3√2/2 ≈ 2,12", "e = √2/2 ≈ 0,71"},
     {"semiasse a=2,12"},
     Kind::Ellipse,
     {0, 0, 2.1213203435596424, 3}},
    // The point on the axis of the given semiaxis: the ellipse is the segment between the
    // vertices, with no equation of its own.
    {"PointOnTheAxisGivesASegment",
     "ellipses.semiaxisAPoint",
     {"0", "0", "2", "1", "0"},
     {"b = 0", "c = 2", "F₁(−2; 0)", "e = 1"},
     {"semiasse b=0"},
     Kind::Ellipse,
     {0, 0, 2, 0}},
    {"TwoPoints",
     "ellipses.twoPoints",
     {"0", "0", "3", "0", "0", "2"},
     {"a = 3", "b = 2", "c = √5 ≈ 2,24", "4x² + 9y² − 36 = 0", "F₁(−√5; 0) ≈ (−2,24; 0)",
      "e = √5/3 ≈ 0,75", "d₁: x = −9√5/5 ≈ −4,02"},
     {"semiassi a=3", " e b=2"},
     Kind::Ellipse,
     {0, 0, 3, 2}},
    {"TwoPointsOffTheOrigin",
     "ellipses.twoPoints",
     {"1", "1", "4", "1", "1", "3"},
     {"a = 3", "b = 2", "(x − 1)²/9 + (y − 1)²/4 = 1", "4x² + 9y² − 8x − 18y − 23 = 0"},
     {"semiassi a=3", " e b=2"},
     Kind::Ellipse,
     {1, 1, 3, 2}},
    {"FociAlongX",
     "ellipses.fociOnX",
     {"0", "0", "4", "9"},
     {"a = 6", "b = 2√5 ≈ 4,47", "c = 4", "5x² + 9y² − 180 = 0", "F₁(−4; 0)", "F₂(4; 0)",
      "e = 2/3 ≈ 0,67", "d₁: x = −9", "d₂: x = 9"},
     {"semiassi a=6", " e b=4,47"},
     Kind::Ellipse,
     {0, 0, 6, 4.4721359549995796}},
    {"FociAlongY",
     "ellipses.fociOnY",
     {"0", "0", "4", "9"},
     {"a = 2√5 ≈ 4,47", "b = 6", "c = 4", "9x² + 5y² − 180 = 0", "F₁(0; −4)", "F₂(0; 4)",
      "d₁: y = −9", "d₂: y = 9"},
     {"semiassi a=4,47", " e b=6"},
     Kind::Ellipse,
     {0, 0, 4.4721359549995796, 6}},
};

class EllipseWorking : public ::testing::TestWithParam<WorkingCase> {};

TEST_P(EllipseWorking, GivesTheExactResultsAndTheTablesDecimals) {
    expectWorked(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Ellipses, EllipseWorking, ::testing::ValuesIn(cases), byName);

const RefusalCase refusals[] = {
    {"PointBeyondTheVertex",
     "ellipses.semiaxisAPoint",
     {"0", "0", "2", "3", "1"},
     "A è oltre il vertice: |xA − xC| > |a| e nessuna ellisse di semiasse a passa per A"},
    {"PointOnTheTangentAtTheVertex",
     "ellipses.semiaxisAPoint",
     {"0", "0", "2", "2", "1"},
     "A sta sulla tangente nel vertice: |xA − xC| = |a|, il denominatore è 0 e nessuna ellisse "
     "di semiasse a passa per A"},
    {"PointIsTheVertex",
     "ellipses.semiaxisBPoint",
     {"0", "0", "2", "0", "-2"},
     "A è un vertice: |yA − yC| = |b|, ogni ellisse di semiasse b passa per A e a resta "
     "indeterminato (0/0)"},
    {"PointsOnALineThroughTheCentre",
     "ellipses.twoPoints",
     {"0", "0", "1", "1", "2", "2"},
     "il determinante è 0: A e B sono allineati con il centro, o simmetrici rispetto a un asse per "
     "il centro, e l'ellisse degenera in un punto"},
    {"PointsMirroredAboutTheVertical",
     "ellipses.twoPoints",
     {"0", "0", "1", "2", "-1", "2"},
     "il determinante è 0: A e B sono allineati con il centro, o simmetrici rispetto a un asse per "
     "il centro, e l'ellisse degenera in un punto"},
    {"SameHorizontalDistance",
     "ellipses.twoPoints",
     {"0", "0", "1", "2", "-1", "3"},
     "dx₁² = dx₂²: A e B sono alla stessa distanza orizzontale dal centro, v = 1/b² = 0 e nessuna "
     "ellisse passa per entrambi"},
    {"PointsOnNoEllipse",
     "ellipses.twoPoints",
     {"0", "0", "3", "2", "1", "1"},
     "u = 1/a² < 0: nessuna ellisse di centro C con gli assi paralleli agli assi coordinati passa "
     "per A e B"},
    {"NoFocalDistance",
     "ellipses.fociOnX",
     {"0", "0", "0", "9"},
     "la distanza focale è 0: entrambi i semiassi sarebbero 0 e l'ellisse un punto"},
    {"DirectrixNearerThanTheFocus",
     "ellipses.fociOnX",
     {"0", "0", "9", "4"},
     "c·d − c² < 0: le direttrici sono più vicine al centro dei fuochi e b² sarebbe negativo"},
    {"DistancesOfOppositeSigns",
     "ellipses.fociOnY",
     {"0", "0", "4", "-9"},
     "c·d < 0: la distanza focale e quella delle direttrici hanno segni opposti"},
    {"NoNumber", "ellipses.semiaxes", {"1", "2", "x", "3"}, "\"x\" non è un numero"},
};

class EllipseRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(EllipseRefusal, SaysWhyInWords) {
    expectRefused(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Ellipses, EllipseRefusal, ::testing::ValuesIn(refusals), byName);

const FarCase farCases[] = {
    {"Semiaxes", "ellipses.semiaxes", {"1E300", "1E-300", "1E300", "1E-300"}},
    {"SemiaxisAndPoint",
     "ellipses.semiaxisAPoint",
     {"1E-300", "1E300", "1E300", "1E-300", "1E150"}},
    {"TwoPoints", "ellipses.twoPoints", {"1E300", "1E-300", "-1E300", "1E-300", "1E-300", "1E150"}},
    {"Foci", "ellipses.fociOnY", {"1E300", "1E-300", "1E-300", "1E300"}},
};

class EllipseFarApart : public ::testing::TestWithParam<FarCase> {};

TEST_P(EllipseFarApart, EndsInDecimalsWithinTheBudget) {
    expectEndsInDecimals(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Ellipses, EllipseFarApart, ::testing::ValuesIn(farCases), byName);

// The reasons of the refusals that the command's doubles may miss (see zeroTheDoublesMiss).
const std::initializer_list<std::string_view> exactZeros = {
    "il determinante è 0", "dx₁² = dx₂²", "dy₁² = dy₂²", "A sta sulla tangente nel vertice",
    "A è un vertice"};

// Centre (−2; 1,4), A(5; −1,2), B(2; 4): A and B are 2,6 from the centre's row each way, but
// −1,2 − 1,4 and 4 − 1,4 differ in their last bits as doubles, so the command divides by a tiny
// difference and draws an ellipse some 1E7 wide; the working refuses, since no ellipse passes.
TEST(EllipseAgreementCase, EqualSquaresTheDoublesMiss) {
    const std::vector<std::string> typed{"-2", "1,4", "5", "-1,2", "2", "4"};
    const WorkedRun r = runAndWork("mnuellisse4", typed);
    EXPECT_FALSE(r.warned);
    EXPECT_TRUE(r.solution.refused);
    EXPECT_TRUE(r.solution.reason.starts_with("dy₁² = dy₂²")) << r.solution.reason;
    EXPECT_TRUE(zeroTheDoublesMiss(r, typed, exactZeros));
}

const AgreementRow rows[] = {
    {"Semiaxes", "mnuellisse1", 4},          {"SemiaxisAAndPoint", "mnuellisse2", 5},
    {"SemiaxisBAndPoint", "mnuellisse3", 5}, {"TwoPoints", "mnuellisse4", 6},
    {"FociAlongX", "mnuellisse5", 4},        {"FociAlongY", "mnuellisse6", 4},
};

class EllipseAgreement : public ::testing::TestWithParam<AgreementRow> {};

// For ordinary answers every exact result, written as the table writes numbers, is the
// table's text; the working refuses exactly when the command warns, and builds the figure the
// command built. The focal distance is the one the table writes with the bare pattern ("4,"
// for 4), so it is compared in that pattern.
TEST_P(EllipseAgreement, WithTheTable) {
    expectAgreement(GetParam(), exactZeros, [](const WorkedRun& r, const std::string& answers) {
        const auto c = std::find_if(r.solution.results.begin(), r.solution.results.end(),
                                    [](const exact::Result& x) { return x.name.plain == "c"; });
        ASSERT_NE(c, r.solution.results.end());
        const double focal = GiNaC::ex_to<GiNaC::numeric>(GiNaC::evalf(c->values[0])).to_double();
        EXPECT_NE(r.written.find("distanza focale f=" + pattern(focal)), std::string::npos)
            << answers << "\n"
            << r.written;
    });
}

INSTANTIATE_TEST_SUITE_P(Ellipses, EllipseAgreement, ::testing::ValuesIn(rows), byName);

} // namespace
} // namespace cg::test
