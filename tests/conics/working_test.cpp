// The worked solutions of the general conic and the conic through five points.
#include "support/working_cases.h"

namespace cg::test {
namespace {

using test::PrintTo;

// Checks the worked solutions of conics from typed answers to finished texts, and the words given
// when the answers settle no single conic. Each row of the two tables becomes its own test: gtest
// hands it to the matching fixture, whose one body passes it to the shared expectWorking or
// expectRefusal. The fixtures are separate because a parameterised suite takes a single parameter
// type. No state is kept here between rows.
class ConicWorking : public ::testing::TestWithParam<WorkingCase> {};

TEST_P(ConicWorking, GivesTheExactResultsAndTheTablesDecimals) {
    expectWorking(GetParam());
}

// The answers are a to f of ax² + bxy + cy² + dx + ey + f = 0, or x and y of each point in turn.
// EllipseTurned gives 36 − 100 = −64 and, about its centre, 2X² + 8Y² = 5, hence X²/2,5 + Y²/0,63.
// NearlyTwoLines and TwoLines differ only in f: any nonzero determinant, however small, must keep
// the hyperbola. In FivePointsOfACircle the first four points fit x² + bxy + y² = 1 for every b;
// (0,6; 0,8) forces b = 0.
INSTANTIATE_TEST_SUITE_P(
    Conics, ConicWorking,
    ::testing::Values(
        WorkingCase{"EllipseTurned",
                    "conics.general",
                    {"5", "-6", "5", "-4", "4", "-4"},
                    {"b² − 4ac = −64", "det M = −80", "b² − 4ac < 0, det ≠ 0: ellisse",
                     "C(1/4; −1/4) = (0,25; −0,25)", "rotazione ≈ 45°",
                     "semiassi a ≈ 1,58; b ≈ 0,79", "fuochi ≈ (1,22; 0,72), (-0,72; -1,22)",
                     "vertici ≈ (1,37; 0,87), (-0,87; -1,37), (-0,31; 0,31), (0,81; -0,81)",
                     "direttrici: y = -1x + 2,58 e y = -1x + -2,58", "eccentricità e ≈ 0,87",
                     "equazione canonica X²/2,5 + Y²/0,63 = 1"},
                    {"b^2-4ac=-64", "det=-80", "C(0,25;-0,25)"},
                    Figure::Kind::Conic},
        // The determinant is 1E-300, not 0.
        WorkingCase{"NearlyTwoLines",
                    "conics.general",
                    {"1", "0", "-1", "0", "0", "1E-300"},
                    {"b² − 4ac = 4", "det M = −1/10³⁰⁰ ≈ −0",
                     "b² − 4ac > 0, det ≠ 0, a + c = 0: iperbole equilatera", "C(0; 0)",
                     "rotazione ≈ 90°", "semiassi a ≈ 1E-150; b ≈ 1E-150",
                     "fuochi ≈ (0; -1,4142135623731E-150), (0; 1,4142135623731E-150)",
                     "vertici ≈ (0; -1E-150), (0; 1E-150)",
                     "direttrici: y = 0x + -7,07106781186547E-151 e y = 0x + 7,07106781186547E-151",
                     "asintoti: y = 1x + 0 e y = -1x + 0", "eccentricità e ≈ 1,41",
                     "equazione canonica X²/1E-300 − Y²/1E-300 = 1"},
                    {"b^2-4ac=4", "C(0;0)"},
                    Figure::Kind::Conic},
        WorkingCase{"TwoLines",
                    "conics.general",
                    {"1", "0", "-1", "0", "0", "0"},
                    {"b² − 4ac = 4", "det M = 0",
                     "b² − 4ac > 0, det = 0: conica degenere: due rette incidenti", "centro(0; 0)"},
                    {"b^2-4ac=4", "det=0"},
                    std::nullopt},
        WorkingCase{"FivePointsOfACircle",
                    "conics.fivePoints",
                    {"1", "0", "0", "1", "-1", "0", "0", "-1", "0,6", "0,8"},
                    {"b² − 4ac = −4", "det M = −1",
                     "b² − 4ac < 0, det ≠ 0, a = c e b = 0: circonferenza", "C(0; 0)",
                     "rotazione ≈ 0°", "raggio r ≈ 1, eccentricità e = 0"},
                    {"b^2-4ac=-4", "det=-1", "C(0;0)"},
                    Figure::Kind::Conic}),
    byName);

// Here the answers are readable numbers, but the conic they should determine is not unique or not
// a curve.
class ConicRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(ConicRefusal, SaysWhyInWords) {
    expectRefusal(GetParam());
}

// In FourOnALine the odd point, (5; 0), stands third, so the aligned ones are not consecutive: y =
// x paired with any line through (5; 0) fits all five. In TwoEqual the first and fourth points are
// both (0; 0), which leaves four conditions for the five ratios of the coefficients.
INSTANTIATE_TEST_SUITE_P(
    Conics, ConicRefusal,
    ::testing::Values(
        RefusalCase{"EveryPoint",
                    "conics.general",
                    {"0", "0", "0", "0", "0", "0"},
                    "ogni coefficiente è 0: l'equazione vale per ogni punto, non è una figura"},
        RefusalCase{"FourOnALine",
                    "conics.fivePoints",
                    {"0", "0", "1", "1", "5", "0", "2", "2", "3", "3"},
                    "quattro dei cinque punti sono allineati: il sistema ha infinite soluzioni "
                    "e la conica è indeterminata"},
        RefusalCase{"TwoEqual",
                    "conics.fivePoints",
                    {"0", "0", "1", "2", "3", "1", "0", "0", "5", "7"},
                    "due dei cinque punti coincidono: il sistema ha infinite soluzioni e la "
                    "conica è indeterminata"}),
    byName);

} // namespace
} // namespace cg::test
