// The circle commands' worked solutions: exact results for simple data, and the refusals in
// words.
#include "commands/working.h"
#include "support/named_cases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cg::test {
namespace {

struct WorkingCase {
    const char* name;
    const char* key;
    std::vector<std::string> texts;
    std::vector<std::string> result; // the lines under "Risultato", plain
    std::vector<std::string> table;  // each result's text in the table
};

const WorkingCase cases[] = {
    {"CentreRadiusExpands",
     "circles.centreRadius",
     {"1", "-2", "3"},
     {"a = −2", "b = 4", "c = −4", "x² + y² − 2x + 4y − 4 = 0"},
     {"con a=-2", "; b=4", "; c=-4"}},
    {"CentreRadiusDecimalsAreExact",
     "circles.centreRadius",
     {"0,5", "-0,1", "1E-1"},
     {"a = −1", "b = 1/5 = 0,2", "c = 1/4 = 0,25", "x² + y² − x + (1/5)y + 1/4 = 0"},
     {"con a=-1", "; b=0,2", "; c=0,25"}},
    {"CoefficientsGiveCentreAndRadius",
     "circles.coefficients",
     {"-2", "4", "-4"},
     {"r = 3", "C(1; −2)"},
     {"r=3", "C(1;-2)"}},
    {"CoefficientsWithARootRadius",
     "circles.coefficients",
     {"-3", "0", "1"},
     {"r = √5/2 ≈ 1,12", "C(3/2; 0) = (1,5; 0)"},
     {"r=1,12", "C(1,5;0)"}},
    {"ThreePointsRootTwo",
     "circles.threePoints",
     {"0", "0", "2", "0", "0", "2"},
     {"a = −2", "b = −2", "c = 0", "x² + y² − 2x − 2y = 0", "r = √2 ≈ 1,41", "C(1; 1)"},
     {"con a=-2", "; b=-2", "; c=0", "r=1,41", "C(1;1)"}},
    {"ThreePointsSquareFactorsOut",
     "circles.threePoints",
     {"-1", "0", "5", "0", "0", "1"},
     {"a = −4", "b = 4", "c = −5", "x² + y² − 4x + 4y − 5 = 0", "r = √13 ≈ 3,61", "C(2; −2)"},
     {"con a=-4", "; b=4", "; c=-5", "r=3,61", "C(2;-2)"}},
    {"TwoPointsTangent",
     "circles.twoPointsTangent",
     {"1", "0", "3", "2", "0,5"},
     {"a = 2", "b = −8", "c = −3", "x² + y² + 2x − 8y − 3 = 0", "r = 2√5 ≈ 4,47", "C(−1; 4)",
      "q = −1/2 = −0,5"},
     {"con a=2", "; b=-8", "; c=-3", "r=4,47", "C(-1;4)", "x+-0,5"}},
};

class CircleWorking : public ::testing::TestWithParam<WorkingCase> {};

TEST_P(CircleWorking, GivesTheExactResultsAndTheTablesDecimals) {
    const WorkingCase& c = GetParam();
    const exact::Solution s = workingOf({c.key, c.texts});
    ASSERT_FALSE(s.refused) << s.reason;
    ASSERT_FALSE(s.sections.empty());
    const exact::Section& result = s.sections.back();
    EXPECT_EQ(result.title, "Risultato");
    std::vector<std::string> lines;
    for (const exact::Text& line : result.lines)
        lines.push_back(line.plain);
    EXPECT_EQ(lines, c.result) << exact::plainText(s);
    std::vector<std::string> table;
    for (const exact::Result& r : s.results)
        table.push_back(r.tableText);
    EXPECT_EQ(table, c.table);
    ASSERT_EQ(s.figures.size(), 1u);
    EXPECT_EQ(s.figures[0].kind, Figure::Kind::Circle);
}

INSTANTIATE_TEST_SUITE_P(Circles, CircleWorking, ::testing::ValuesIn(cases), byName);

struct RefusalCase {
    const char* name;
    const char* key;
    std::vector<std::string> texts;
    std::string reason;
};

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

class CircleRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(CircleRefusal, SaysWhyInWords) {
    const RefusalCase& c = GetParam();
    const exact::Solution s = workingOf({c.key, c.texts});
    EXPECT_TRUE(s.refused);
    EXPECT_EQ(s.reason, c.reason);
    ASSERT_FALSE(s.sections.empty());
    EXPECT_EQ(s.sections.back().lines.back().plain, c.reason);
    EXPECT_TRUE(s.figures.empty());
}

INSTANTIATE_TEST_SUITE_P(Circles, CircleRefusal, ::testing::ValuesIn(refusals), byName);

} // namespace
} // namespace cg::test
