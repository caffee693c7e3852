// The worked solution of the parabola x = ay² + by + c.
#include "support/working_cases.h"

namespace cg::test {
namespace {

using test::PrintTo;

class ParabolaWorking : public ::testing::TestWithParam<WorkingCase> {};

TEST_P(ParabolaWorking, GivesTheExactResultsAndTheTablesDecimals) {
    expectWorking(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Parabolas, ParabolaWorking,
    ::testing::Values(WorkingCase{"HorizontalAxis",
                                  "parabolas.horizontalAxis",
                                  {"0,5", "-1", "-2"},
                                  {"V(−5/2; 1) = (−2,5; 1)", "F(−2; 1)", "direttrice x = −3",
                                   "asse y = 1"},
                                  {"V(-2,5;1)", "F(-2;1)", "dir.x=-3", "asse y=1"},
                                  Figure::Kind::ParabolaX},
                      // A third of a unit, written exactly and in the table's decimals.
                      WorkingCase{"HorizontalAxisThirds",
                                  "parabolas.horizontalAxis",
                                  {"3", "0", "0"},
                                  {"V(0; 0)", "F(1/12; 0) ≈ (0,08; 0)",
                                   "direttrice x = −1/12 ≈ −0,08", "asse y = 0"},
                                  {"V(0;0)", "F(0,08;0)", "dir.x=-0,08", "asse y=0"},
                                  Figure::Kind::ParabolaX}),
    byName);

class ParabolaRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(ParabolaRefusal, SaysWhyInWords) {
    expectRefusal(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Parabolas, ParabolaRefusal,
                         ::testing::Values(RefusalCase{
                             "AZeroIsALine",
                             "parabolas.horizontalAxis",
                             {"0", "1", "2"},
                             "a = 0: l'equazione è di una retta, non di una parabola"}),
                         byName);

} // namespace
} // namespace cg::test
