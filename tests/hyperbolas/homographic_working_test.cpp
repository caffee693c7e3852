// The worked solution of the homographic function y = (ax + b)/(cx + d).
#include "support/working_cases.h"

namespace cg::test {
namespace {

using test::PrintTo;

// There is no window here: a case is only the solver's key, the typed texts and what is expected
// back, so plain TestWithParam is enough as the base.
class HomographicWorking : public ::testing::TestWithParam<WorkingCase> {};

TEST_P(HomographicWorking, GivesTheExactResultsAndTheTablesDecimals) {
    expectWorking(GetParam());
}

// The texts are a, b, c, d in that order. With 2, 1, 1, −1 the pole is x = 1, the horizontal
// asymptote y = 2/1 and k = (bc − ad)/c² = (1 + 2)/1 = 3. With c = 0 the quotient is (2x + 1)/2, a
// line. With 2, 4, 1, 2 numerator and denominator share x + 2, which leaves y = 2 without the
// point at x = −2. Both lines expect no figure, hence nullopt.
INSTANTIATE_TEST_SUITE_P(Hyperbolas, HomographicWorking,
                         ::testing::Values(WorkingCase{"Hyperbola",
                                                       "hyperbolas.homographic",
                                                       {"2", "1", "1", "-1"},
                                                       {"k = 3", "C(1; 2)",
                                                        "asintoti: x = 1 e y = 2"},
                                                       {"con k=3"},
                                                       Figure::Kind::Homographic},
                                           WorkingCase{"CZeroALine",
                                                       "hyperbolas.homographic",
                                                       {"2", "1", "0", "2"},
                                                       {"m = 1", "q = 1/2 = 0,5"},
                                                       {"retta y=1", "x+0,5"},
                                                       std::nullopt},
                                           WorkingCase{"ProportionalALineLessAPoint",
                                                       "hyperbolas.homographic",
                                                       {"2", "4", "1", "2"},
                                                       {"y = 2", "punto escluso(−2; 2)"},
                                                       {"retta y=2", "punto (-2;2)"},
                                                       std::nullopt}),
                         byName);

class HomographicRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(HomographicRefusal, SaysWhyInWords) {
    expectRefusal(GetParam());
}

// With c and d both 0 the denominator vanishes for every x, unlike the accepted CZeroALine case,
// where d = 2 keeps the division possible.
INSTANTIATE_TEST_SUITE_P(Hyperbolas, HomographicRefusal,
                         ::testing::Values(RefusalCase{"NoDenominator",
                                                       "hyperbolas.homographic",
                                                       {"1", "1", "0", "0"},
                                                       "c = d = 0: il denominatore è sempre 0"}),
                         byName);

} // namespace
} // namespace cg::test
