// The parabola commands' and the function graph's worked solutions: exact results for simple
// data, the parabola with a horizontal axis, the intersections of a
// graph with the axes, and the refusals in words.
#include "support/named_cases.h"
#include "support/working_cases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cg::test {
namespace {

// Each row holds the typed answers, the exact results, then the fragments with the table's
// decimals. For y = ax² + bx + c the focus and directrix lie 1/(4a) either side of the vertex: 1,
// -2, -3 gives V(1; −4), so F is at −4 + 1/4 = −15/4 and the directrix at −17/4. A decimal follows
// "=" when two places hold it whole and "≈" when they round it, as 15/8 = 1,875 becomes 1,88. The
// table keeps the sign of a negative term after its plus, hence "x^2+-1".
const WorkingCase parabolas[] = {
    {"CoefficientsVertexFocusDirectrix",
     "parabolas.coefficients",
     {"1", "-2", "-3"},
     {"V(1; −4)", "F(1; −15/4) = (1; −3,75)", "direttrice y = −17/4 = −4,25", "asse x = 1"},
     {"F(1;-3,75)", "dir.y=-4,25"},
     Figure::Kind::Parabola},
    {"FocusAndDirectrix",
     "parabolas.focusDirectrix",
     {"0", "1", "-1"},
     {"a = 1/4 = 0,25", "b = 0", "c = 0", "y = (1/4)x²"},
     {"y=0,25", "x^2+0", "x+0"},
     Figure::Kind::Parabola},
    {"VertexAndPoint",
     "parabolas.vertexPoint",
     {"1", "2", "3", "4"},
     {"V(1; 2)", "F(1; 5/2) = (1; 2,5)", "direttrice y = 3/2 = 1,5", "asse x = 1"},
     {"y=0,5", "x^2+-1", "x+2,5", "F(1;2,5)", "dir.y=1,5"},
     Figure::Kind::Parabola},
    {"TwoPointsAndTangent",
     "parabolas.twoPointsTangent",
     {"0", "0", "2", "0", "-2"},
     {"V(1; −1)", "F(1; −3/4) = (1; −0,75)", "direttrice y = −5/4 = −1,25", "asse x = 1"},
     {"y=1", "x^2+-2", "x+0", "F(1;-0,75)", "dir.y=-1,25"},
     Figure::Kind::Parabola},
    {"ThreePoints",
     "parabolas.threePoints",
     {"1", "0", "0", "2", "-1", "1"},
     {"V(−1/6; 49/24) ≈ (−0,17; 2,04)", "F(−1/6; 15/8) ≈ (−0,17; 1,88)",
      "direttrice y = 53/24 ≈ 2,21", "asse x = −1/6 ≈ −0,17"},
     {"y=-1,5", "x^2+-0,5", "x+2", "V(-0,17;2,04)", "F(-0,17;1,88)", "dir.y=2,21"},
     Figure::Kind::Parabola},
};

// The fixture adds no state, so each case rests on its parameter alone. A class per table lets
// googletest report and filter the tables as separate suites.
class ParabolaWorking : public ::testing::TestWithParam<WorkingCase> {};

TEST_P(ParabolaWorking, GivesTheExactResultsAndTheTablesDecimals) {
    expectWorking(GetParam());
}

// The names byName returns must be unique within the suite and hold only letters, digits and
// underscores, or googletest stops at registration.
INSTANTIATE_TEST_SUITE_P(Parabolas, ParabolaWorking, ::testing::ValuesIn(parabolas), byName);

// Here x = ay² + by + c, so the coordinates swap roles and the directrix is a vertical line. With
// 0,5, -1, -2 the axis is y = 1/(2 · 0,5) = 1, the vertex has x = 0,5 − 1 − 2 = −2,5, and 1/(4a) =
// 0,5 puts the focus at −2 and the directrix at −3.
const WorkingCase horizontalAxes[] = {
    {"HorizontalAxis",
     "parabolas.horizontalAxis",
     {"0,5", "-1", "-2"},
     {"V(−5/2; 1) = (−2,5; 1)", "F(−2; 1)", "direttrice x = −3", "asse y = 1"},
     {"V(-2,5;1)", "F(-2;1)", "dir.x=-3", "asse y=1"},
     Figure::Kind::ParabolaX},
    // A third of a unit, written exactly and in the table's decimals.
    {"HorizontalAxisThirds",
     "parabolas.horizontalAxis",
     {"3", "0", "0"},
     {"V(0; 0)", "F(1/12; 0) ≈ (0,08; 0)", "direttrice x = −1/12 ≈ −0,08", "asse y = 0"},
     {"V(0;0)", "F(0,08;0)", "dir.x=-0,08", "asse y=0"},
     Figure::Kind::ParabolaX},
};

class HorizontalAxisWorking : public ::testing::TestWithParam<WorkingCase> {};

TEST_P(HorizontalAxisWorking, GivesTheExactResultsAndTheTablesDecimals) {
    expectWorking(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Parabolas, HorizontalAxisWorking, ::testing::ValuesIn(horizontalAxes),
                         byName);

// The answers are the function and the two ends of the x range. Lines and quadratics expect exact
// roots, such as 1 ± √2 from x² − 2x − 1; other functions expect decimals marked "circa", and only
// roots inside the range: sin(x) on -4 to 4 gives −π, 0 and π. The sign of 1/x changes across 0
// without a root there, so a sign change alone must not count. Its refusal speaks only of the
// frame, while x² + 1 has no real root at all.
const WorkingCase graphs[] = {
    {"RootsOfAQuadratic",
     "parabolas.function",
     {"x^2-2x-1", "-9", "9"},
     {"intersezione con l'asse y: P(0; −1)",
      "intersezione con l'asse x: Q₁(1 − √2; 0) ≈ (−0,41; 0)",
      "intersezione con l'asse x: Q₂(1 + √2; 0) ≈ (2,41; 0)"},
     {},
     Figure::Kind::FunctionGraph},
    {"ALine",
     "parabolas.function",
     {"2x+1", "-9", "9"},
     {"intersezione con l'asse y: P(0; 1)", "intersezione con l'asse x: Q₁(−1/2; 0) = (−0,5; 0)"},
     {},
     Figure::Kind::FunctionGraph},
    {"NoRealRoots",
     "parabolas.function",
     {"x^2+1", "-9", "9"},
     {"intersezione con l'asse y: P(0; 1)", "nessuna intersezione con l'asse x"},
     {},
     Figure::Kind::FunctionGraph},
    {"ASineFoundInDecimals",
     "parabolas.function",
     {"sin(x)", "-4", "4"},
     {"intersezione con l'asse y: P(0; 0)", "intersezione con l'asse x: Q₁(-3,14; 0) circa",
      "intersezione con l'asse x: Q₂(0; 0) circa", "intersezione con l'asse x: Q₃(3,14; 0) circa"},
     {},
     Figure::Kind::FunctionGraph},
    {"NoValueAtZeroAndAPoleIsNoRoot",
     "parabolas.function",
     {"1/x", "-9", "9"},
     {"nessuna intersezione con l'asse y", "nessuna intersezione con l'asse x nel riferimento"},
     {},
     Figure::Kind::FunctionGraph},
    {"ItalianNamesAndDecimalCommas",
     "parabolas.function",
     {"2sen(x)+0,5x^2", "-1", "1"},
     {"intersezione con l'asse y: P(0; 0)", "intersezione con l'asse x: Q₁(0; 0) circa"},
     {},
     Figure::Kind::FunctionGraph},
};

class GraphWorking : public ::testing::TestWithParam<WorkingCase> {};

TEST_P(GraphWorking, MeetsTheAxesExactlyWhereItCan) {
    expectWorking(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Graphs, GraphWorking, ::testing::ValuesIn(graphs), byName);

// Every row makes the second-degree coefficient zero or impossible to find. A focus at height 2
// with directrix 2 leaves yF − d = 0, and a point straight above the vertex leaves xP − xV = 0.
// The three-point command has two distinct refusals: abscissas 0, 1, 2 give a solvable system
// whose answer is a = 0, while 0, 0, 2 make the determinant itself 0.
const RefusalCase refusals[] = {
    {"NoSecondDegree",
     "parabolas.coefficients",
     {"0", "1", "1"},
     "a = 0: l'equazione è di primo grado, non è una parabola"},
    {"FocusOnTheDirectrix",
     "parabolas.focusDirectrix",
     {"1", "2", "2"},
     "il fuoco sta sulla direttrice: yF = d e nessuna parabola li ha"},
    {"PointAboveTheVertex",
     "parabolas.vertexPoint",
     {"1", "2", "1", "5"},
     "P ha la stessa ascissa del vertice: nessuna parabola con l'asse verticale passa per P "
     "con vertice V"},
    {"TwoPointsOneAbscissa",
     "parabolas.twoPointsTangent",
     {"1", "0", "1", "3", "2"},
     "A e B hanno la stessa ascissa: il sistema non ha soluzione"},
    {"ThreePointsOnALine",
     "parabolas.threePoints",
     {"0", "0", "1", "1", "2", "2"},
     "i tre punti sono allineati: a = 0 e non c'è una parabola"},
    {"TwoPointsOneAbscissaOfThree",
     "parabolas.threePoints",
     {"0", "0", "0", "1", "2", "2"},
     "due dei punti hanno la stessa ascissa: il determinante del sistema è 0"},
    {"AZeroIsALine",
     "parabolas.horizontalAxis",
     {"0", "1", "2"},
     "a = 0: l'equazione è di una retta, non di una parabola"},
};

class ParabolaRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(ParabolaRefusal, SaysWhyInWords) {
    expectRefusal(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Parabolas, ParabolaRefusal, ::testing::ValuesIn(refusals), byName);

} // namespace
} // namespace cg::test
