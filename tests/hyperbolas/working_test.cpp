// The hyperbola commands' worked solutions: exact results for simple data, the refusals in
// words, and their agreement with what the commands write and build.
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
    {"SemiaxesATransverse",
     "hyperbolas.semiaxes",
     {"0", "0", "3", "4", "Sì", "Sì"},
     {"c = 5", "x²/9 − y²/16 = 1", "16x² − 9y² − 144 = 0", "F₁(−5; 0)", "F₂(5; 0)", "V₁(−3; 0)",
      "V₂(3; 0)", "e = 5/3 ≈ 1,67", "d₁: x = −9/5 = −1,8", "d₂: x = 9/5 = 1,8", "m₁ = 4/3 ≈ 1,33",
      "q₁ = 0", "y = (4/3)x", "m₂ = −4/3 ≈ −1,33"},
     {"distanza focale f=5", "asintoto: y=1,33", "x+0", "asintoto: y=-1,33", "x+0"},
     Kind::Hyperbola,
     {0, 0, 3, 4}},
    // b transverse: = −1, the foci and vertices on the centre's vertical; the figure takes the
    // transverse semiaxis first.
    {"SemiaxesBTransverse",
     "hyperbolas.semiaxes",
     {"1", "2", "3", "4", "No", "Sì"},
     {"c = 5", "(x − 1)²/9 − (y − 2)²/16 = −1", "16x² − 9y² − 32x + 36y + 124 = 0", "F₁(1; −3)",
      "F₂(1; 7)", "V₁(1; −2)", "V₂(1; 6)", "e = 5/4 = 1,25", "d₁: y = −6/5 = −1,2",
      "d₂: y = 26/5 = 5,2", "q₁ = 2/3 ≈ 0,67", "q₂ = 10/3 ≈ 3,33"},
     {"distanza focale f=5", "asintoto: y=1,33", "x+0,67", "asintoto: y=-1,33", "x+3,33"},
     Kind::HyperbolaY,
     {1, 2, 4, 3}},
    {"SemiaxisAAndAPointATransverse",
     "hyperbolas.semiaxisAPoint",
     {"0", "0", "2", "4", "3", "Sì", "Sì"},
     {"b = √3 ≈ 1,73", "c = √7 ≈ 2,65", "3x² − 4y² − 12 = 0", "e = √7/2 ≈ 1,32",
      "d₁: x = −4√7/7 ≈ −1,51"},
     {"semiasse b=1,73", "distanza focale f=2,65", "asintoto: y=0,87", "x+0", "asintoto: y=-0,87",
      "x+0"},
     Kind::Hyperbola,
     {0, 0, 2, 1.7320508075688772}},
    {"SemiaxisAAndAPointBTransverse",
     "hyperbolas.semiaxisAPoint",
     {"0", "0", "2", "4", "3", "No", "Sì"},
     {"b = 3√5/5 ≈ 1,34", "c = √145/5 ≈ 2,41"},
     {"semiasse b=1,34", "distanza focale f=2,41", "asintoto: y=0,67", "x+0", "asintoto: y=-0,67",
      "x+0"},
     Kind::HyperbolaY,
     {0, 0, 1.3416407864998738, 2}},
    {"SemiaxisBAndAPointBTransverse",
     "hyperbolas.semiaxisBPoint",
     {"1", "-1", "1", "3", "1", "Sì", "Sì"},
     {"a = 2√3/3 ≈ 1,15", "c = √21/3 ≈ 1,53", "V₁(1; −2)", "V₂(1; 0)"},
     {"semiasse a=1,15", "distanza focale f=1,53", "asintoto: y=0,87", "x+-1,87",
      "asintoto: y=-0,87", "x+-0,13"},
     Kind::HyperbolaY,
     {1, -1, 1, 1.1547005383792515}},
    // A transverse b of 0: the branches lie on the centre's row, both asymptotes too.
    {"ZeroTransverseSemiaxisIsALine",
     "hyperbolas.semiaxisAPoint",
     {"0", "1", "2", "4", "1", "No", "Sì"},
     {"b = 0", "c = 2", "F₁(0; −1)", "F₂(0; 3)", "m₁ = 0", "q₁ = 1", "y = 1"},
     {"semiasse b=0", "distanza focale f=2", "asintoto: y=0", "x+1", "asintoto: y=0", "x+1"},
     Kind::HyperbolaY,
     {0, 1, 0, 2}},
    {"TwoPoints",
     "hyperbolas.twoPoints",
     {"0", "0", "4", "0", "5", "2,25", "Sì", "Sì"},
     {"a = 4", "b = 3", "c = 5", "x²/16 − y²/9 = 1", "9x² − 16y² − 144 = 0", "e = 5/4 = 1,25"},
     {"semiassi a=4", " e b=3", "distanza focale f=5", "asintoto: y=0,75", "x+0",
      "asintoto: y=-0,75", "x+0"},
     Kind::Hyperbola,
     {0, 0, 4, 3}},
    {"TwoPointsBTransverse",
     "hyperbolas.twoPoints",
     {"0", "0", "0", "4", "2,25", "5", "No", "Sì"},
     {"a = 3", "b = 4", "c = 5", "x²/9 − y²/16 = −1", "16x² − 9y² + 144 = 0", "V₁(0; −4)"},
     {"semiassi a=3", " e b=4", "distanza focale f=5", "asintoto: y=1,33", "x+0",
      "asintoto: y=-1,33", "x+0"},
     Kind::HyperbolaY,
     {0, 0, 4, 3}},
    {"FociAlongX",
     "hyperbolas.fociOnX",
     {"1", "2", "25", "9", "Sì"},
     {"a = 15", "b = 20", "c = 25", "F₁(−24; 2)", "F₂(26; 2)", "e = 5/3 ≈ 1,67", "d₁: x = −8",
      "d₂: x = 10"},
     {"semiassi a=15", " e b=20", "distanza focale f=25", "asintoto: y=1,33", "x+0,67",
      "asintoto: y=-1,33", "x+3,33"},
     Kind::Hyperbola,
     {1, 2, 15, 20}},
    {"FociAlongY",
     "hyperbolas.fociOnY",
     {"1", "2", "25", "9", "Sì"},
     {"a = 20", "b = 15", "c = 25", "F₁(1; −23)", "F₂(1; 27)", "d₁: y = −7", "d₂: y = 11"},
     {"semiassi a=20", " e b=15", "distanza focale f=25", "asintoto: y=0,75", "x+1,25",
      "asintoto: y=-0,75", "x+2,75"},
     Kind::HyperbolaY,
     {1, 2, 15, 20}},
    // With the asymptotes not asked for the table has no lines of them; the working still
    // gives them.
    {"AsymptotesNotAskedFor",
     "hyperbolas.semiaxes",
     {"0", "0", "3", "4", "Sì", "No"},
     {"c = 5", "m₁ = 4/3 ≈ 1,33", "m₂ = −4/3 ≈ −1,33"},
     {"distanza focale f=5"},
     Kind::Hyperbola,
     {0, 0, 3, 4}},
    // A transverse a of 0 is the line x = xC, drawn when its asymptotes are not asked for.
    {"ZeroTransverseAWithoutAsymptotes",
     "hyperbolas.semiaxes",
     {"0", "0", "0", "3", "Sì", "No"},
     {"c = 3", "F₁(−3; 0)", "F₂(3; 0)"},
     {"distanza focale f=3"},
     Kind::Hyperbola,
     {0, 0, 0, 3}},
    {"EquilateralPositive",
     "hyperbolas.equilateral",
     {"4"},
     {"a = 2√2 ≈ 2,83", "xV = 2", "xF = 2√2 ≈ 2,83", "V₁(2; 2)", "V₂(−2; −2)",
      "F₁(2√2; 2√2) ≈ (2,83; 2,83)", "F₂(−2√2; −2√2) ≈ (−2,83; −2,83)", "c = 4", "e = √2 ≈ 1,41",
      "x + y = 2√2", "x + y = −2√2"},
     {"semiassa a=2,83", "; asc.Vrt.xv=2", "; asc.Fc.xf=2,83"},
     Kind::EquilateralHyperbola,
     {4}},
    // The second and fourth quadrants.
    {"EquilateralNegative",
     "hyperbolas.equilateral",
     {"-2"},
     {"a = 2", "xV = √2 ≈ 1,41", "V₁(−√2; √2) ≈ (−1,41; 1,41)", "F₁(−2; 2)", "F₂(2; −2)",
      "c = 2√2 ≈ 2,83", "x − y = 2", "x − y = −2"},
     {"semiassa a=2", "; asc.Vrt.xv=1,41", "; asc.Fc.xf=2"},
     Kind::EquilateralHyperbola,
     {-2}},
    // k = 0 is no hyperbola, but the command draws it along the x axis: values all 0.
    {"EquilateralZero",
     "hyperbolas.equilateral",
     {"0"},
     {"a = 0", "xV = 0", "xF = 0"},
     {"semiassa a=0", "; asc.Vrt.xv=0", "; asc.Fc.xf=0"},
     Kind::EquilateralHyperbola,
     {0}},
};

class HyperbolaWorking : public ::testing::TestWithParam<WorkingCase> {};

TEST_P(HyperbolaWorking, GivesTheExactResultsAndTheTablesDecimals) {
    expectWorked(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Hyperbolas, HyperbolaWorking, ::testing::ValuesIn(cases), byName);

const RefusalCase refusals[] = {
    {"PointOnNoHyperbolaOfThatOrientation",
     "hyperbolas.semiaxisAPoint",
     {"0", "0", "2", "1", "5", "Sì"},
     "b² < 0: nessuna iperbole con il semiasse a trasverso passa per A"},
    {"PointAtTheVertexAbscissa",
     "hyperbolas.semiaxisAPoint",
     {"0", "0", "2", "2", "3", "Sì"},
     "il denominatore (xA − xC)² − a² è 0: la divisione per zero non dà b²"},
    {"PointOnTheCentreColumn",
     "hyperbolas.semiaxisBPoint",
     {"0", "0", "2", "0", "3", "No"},
     "a² = 0: A sta sulla retta x = xC e l'iperbole degenererebbe"},
    // The plotter divides by the non-transverse semiaxis, after the entry is written.
    {"NonTransverseSemiaxisZero",
     "hyperbolas.semiaxisAPoint",
     {"0", "1", "2", "4", "1", "Sì"},
     "il semiasse non trasverso b è 0: l'iperbole degenera e il rapporto dei semiassi divide per "
     "zero"},
    // The plotter draws the line x = xC, then divides by a for the asymptotes asked for.
    {"TransverseSemiaxisAZero",
     "hyperbolas.semiaxes",
     {"0", "0", "0", "3", "Sì", "Sì"},
     "il semiasse trasverso a è 0: l'iperbole degenera nella retta x = xC e i coefficienti "
     "angolari ±b/a degli asintoti dividono per zero"},
    {"PointsMirroredAboutTheVertical",
     "hyperbolas.twoPoints",
     {"0", "0", "1", "2", "-1", "3", "Sì"},
     "dx₁² = dx₂²: A e B sono alla stessa distanza dal centro lungo un asse e il sistema divide "
     "per zero"},
    {"PointsOnNoHyperbolaOfThatOrientation",
     "hyperbolas.twoPoints",
     {"0", "0", "0", "4", "2,25", "5", "Sì"},
     "b² < 0: nessuna iperbole di centro C con il semiasse a trasverso passa per A e B"},
    {"DirectrixBeyondTheFocus",
     "hyperbolas.fociOnX",
     {"0", "0", "4", "9"},
     "c² − c·d < 0: le direttrici sono più lontane dal centro dei fuochi e b² sarebbe negativo"},
    {"DistancesOfOppositeSigns",
     "hyperbolas.fociOnY",
     {"0", "0", "4", "-1"},
     "c·d < 0: la distanza focale e quella delle direttrici hanno segni opposti"},
    {"NoDirectrixDistance",
     "hyperbolas.fociOnX",
     {"0", "0", "4", "0"},
     "c·d = 0: con una distanza nulla l'iperbole degenera"},
    {"DirectrixAtTheFocus",
     "hyperbolas.fociOnX",
     {"0", "0", "4", "4"},
     "il semiasse non trasverso b è 0: l'iperbole degenera e il rapporto dei semiassi divide per "
     "zero"},
    {"NoAnswerToTheTransverseQuestion",
     "hyperbolas.semiaxes",
     {"0", "0", "3", "4"},
     "il comando si è fermato prima di chiedere quale semiasse è trasverso"},
    {"KIsNoNumber", "hyperbolas.equilateral", {"k"}, "\"k\" non è un numero"},
};

class HyperbolaRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(HyperbolaRefusal, SaysWhyInWords) {
    expectRefused(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Hyperbolas, HyperbolaRefusal, ::testing::ValuesIn(refusals), byName);

const FarCase farCases[] = {
    {"Semiaxes", "hyperbolas.semiaxes", {"1E300", "1E-300", "1E300", "1E-300", "Sì", "Sì"}},
    {"SemiaxisAndPoint",
     "hyperbolas.semiaxisBPoint",
     {"1E-300", "1E300", "1E300", "1E-300", "1E150", "No", "Sì"}},
    {"TwoPoints",
     "hyperbolas.twoPoints",
     {"1E300", "1E-300", "-1E300", "1E-300", "1E-300", "1E150", "Sì", "Sì"}},
    {"Foci", "hyperbolas.fociOnY", {"1E300", "1E-300", "1E300", "1E-300", "Sì"}},
    {"Equilateral", "hyperbolas.equilateral", {"1,234567E-299"}, false},
};

class HyperbolaFarApart : public ::testing::TestWithParam<FarCase> {};

TEST_P(HyperbolaFarApart, EndsInDecimalsWithinTheBudget) {
    expectEndsInDecimals(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Hyperbolas, HyperbolaFarApart, ::testing::ValuesIn(farCases), byName);

// The command records the answer to the transverse-axis question after its typed answers, then
// the one to the asymptotes.
TEST(HyperbolaGiven, TakesTheTransverseAnswer) {
    for (const bool yes : {true, false}) {
        const WorkedRun r =
            runAndWork("mnuiperbole1", {"0", "0", "3", "4"}, [&](const RecordedBox& box) {
                return box.title == "Scelta asse trasverso" ? yes : false;
            });
        ASSERT_TRUE(r.given.has_value());
        EXPECT_EQ(r.given->solver, "hyperbolas.semiaxes");
        EXPECT_EQ(r.given->texts,
                  (std::vector<std::string>{"0", "0", "3", "4", yes ? "Sì" : "No", "No"}));
        ASSERT_EQ(r.solution.figures.size(), 1u);
        EXPECT_EQ(r.solution.figures[0].kind, yes ? Kind::Hyperbola : Kind::HyperbolaY);
    }
}

// The plotter writes the focal distance as it was typed; the working writes the distance,
// √(a² + b²) = |c|. A negative one is therefore not the table's text for the working's value.
TEST(HyperbolaAgreementCase, NegativeFocalDistanceIsWrittenAsTyped) {
    const WorkedRun r = runAndWork("mnuiperbole5", {"0", "0", "-5", "-4"});
    EXPECT_NE(r.written.find("distanza focale f=-5"), std::string::npos) << r.written;
    const auto c = std::find_if(r.solution.results.begin(), r.solution.results.end(),
                                [](const exact::Result& x) { return x.name.plain == "c"; });
    ASSERT_NE(c, r.solution.results.end());
    EXPECT_EQ(c->decimals, std::vector<std::string>{"5"});
    EXPECT_EQ(c->tableText, "");
    EXPECT_EQ(disagreements(r), std::vector<std::string>{});
}

const AgreementRow rows[] = {
    {"Semiaxes", "mnuiperbole1", 4},          {"SemiaxisAAndPoint", "mnuiperbole2", 5},
    {"SemiaxisBAndPoint", "mnuiperbole3", 5}, {"TwoPoints", "mnuiperbole4", 6},
    {"FociAlongX", "mnuiperbole5", 4, true},  {"FociAlongY", "mniperbole6", 4, true},
    {"Equilateral", "mnuiperbole7", 1},
};

// The reasons of the refusals that the command's doubles may miss (see zeroTheDoublesMiss).
const std::initializer_list<std::string_view> exactZeros = {
    "dx₁² = dx₂²", "dy₁² = dy₂²", "il denominatore", "il semiasse non trasverso"};

class HyperbolaAgreement : public ::testing::TestWithParam<AgreementRow> {};

// For ordinary answers, either way of the transverse axis, every exact result written as the
// table writes numbers is the table's text; the working refuses exactly when the command warns
// and builds the figure the command built.
TEST_P(HyperbolaAgreement, WithTheTable) {
    expectAgreement(GetParam(), exactZeros);
}

INSTANTIATE_TEST_SUITE_P(Hyperbolas, HyperbolaAgreement, ::testing::ValuesIn(rows), byName);

} // namespace
} // namespace cg::test
