// y = (ax + b)/(cx + d): the hyperbola, and the two lines it can also be.
#include "hyperbolas_fixture.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace cg::test {
namespace {

using test::PrintTo;
using Texts = std::vector<std::string>;

// Adds nothing to the fixture; it names this suite and is the base of the two parameterised ones.
class Homographic : public HyperbolasTest {};

constexpr const char* title = "Funzione omografica y=(ax+b)/(cx+d)";
constexpr const char* askCentre = "Vuoi disegnare anche il centro ?";
constexpr const char* askAsymptotes = "Vuoi disegnare gli asintoti ?";

// For (2x + 1)/(x - 1) the pole is x0 = -d/c = 1, the horizontal asymptote y0 = a/c = 2 and k =
// (bc - ad)/c² = 1 + 2 = 3, since y - 2 = 3/(x - 1).
TEST_F(Homographic, BranchesApartAtThePoleThenCentreAndAsymptotesOnRequest) {
    answer({"2", "1", "1", "-1", redAnswer});
    win.yesNo = {true, true};
    run("mnuiperbole8");
    EXPECT_TRUE(win.warnings.empty());
    EXPECT_EQ(dialogue(), (Texts{"a=", "b=", "c=", "d=", "Colore", askCentre, askAsymptotes}));
    EXPECT_EQ(win.prompts[0].title, title);
    EXPECT_EQ(tableLines(),
              (Texts{" 1) y=(2x+1)/(1x+-1)", "     iperbole equilatera (x-x0)(y-y0)=k con k=3",
                     "     centro C(1;2)", "     asintoti: x=1 e y=2"}));
    // The branches: each line a column step on the curve clamped to the frame, none of them
    // joining the two sides of x = 1.
    const auto drawn = plotted(win.lines);
    std::size_t k = 0;
    // k is declared outside the loop because it is checked afterwards. The loop ends at the first
    // stroke that is no column step, and the count over 9990 shows that it did not end early and
    // that the gap at the pole costs few strokes.
    for (; k < drawn.size() && oneColumnStep(drawn[k]); ++k) {
        const RecordedLine& l = drawn[k];
        ASSERT_EQ(worldX(l.x1) > 1, worldX(l.x2) > 1) << k;
        const double x = worldX(l.x1);
        ASSERT_NEAR(l.y1, clampedY((2 * x + 1) / (x - 1)), 1e-2) << k;
    }
    EXPECT_GT(k, 9990u);
    EXPECT_TRUE(marked(1, 2, redColour));
    const std::vector<Figure>& built = form.figures;
    // The order is that of drawing. Lines are kept as the a, b, c of ax + by + c = 0, so {0, -1,
    // 2} means -y + 2 = 0.
    ASSERT_EQ(built.size(), 4u); // the curve, the centre, the asymptotes
    EXPECT_EQ(built[0].kind, Figure::Kind::Homographic);
    EXPECT_EQ(built[0].values, (std::vector<double>{2, 1, 1, -1}));
    EXPECT_EQ(built[1].kind, Figure::Kind::Point);
    EXPECT_EQ(built[2].values, (std::vector<double>{1, 0, -1})); // x = 1
    EXPECT_EQ(built[3].values, (std::vector<double>{0, -1, 2})); // y = 2
}

TEST_F(Homographic, NoToBothQuestionsWritesAndDrawsNeitherCentreNorAsymptotes) {
    answer({"0", "1", "1", "0", redAnswer});
    win.yesNo = {false, false};
    run("mnuiperbole8");
    // Here k = (1·1 - 0·0)/1² = 1. The centre and asymptote lines of the table are missing, so
    // they are written on a Yes and not with the entry.
    EXPECT_EQ(tableLines(),
              (Texts{" 1) y=(0x+1)/(1x+0)", "     iperbole equilatera (x-x0)(y-y0)=k con k=1"}));
    ASSERT_EQ(form.figures.size(), 1u);
    EXPECT_EQ(form.figures[0].kind, Figure::Kind::Homographic);
}

struct LineCase {
    const char* name;
    Texts answers;
    Texts table;
    std::vector<double> line; // a, b, c of the line recorded
    double hole;              // the abscissa of the missing point; NaN for none
};

class HomographicLines : public Homographic, public ::testing::WithParamInterface<LineCase> {};

// No question is asked: a line has neither centre nor asymptotes.
TEST_P(HomographicLines, AreWrittenAndDrawnAsLines) {
    const auto& p = GetParam();
    answer(p.answers);
    // Joins the queue behind the four coefficients, as the colour is the last box.
    answer({redAnswer});
    run("mnuiperbole8");
    EXPECT_TRUE(win.warnings.empty());
    EXPECT_EQ(win.unanswered, 0);
    EXPECT_TRUE(win.questions.empty());
    EXPECT_EQ(tableLines(), p.table);
    ASSERT_EQ(form.figures.size(), 1u);
    EXPECT_EQ(form.figures[0].kind, Figure::Kind::Line);
    EXPECT_EQ(form.figures[0].values, p.line);
    // Solves ax + by + c = 0 for y: {1, -1, 0.5} gives m = 1 and q = 0,5. Cases need b other than
    // zero, and both have -1.
    const double m = -p.line[0] / p.line[1], q = -p.line[2] / p.line[1];
    const auto drawn = plotted(win.lines);
    // Leaves room for the blank around the missing point and keeps the loop from passing on an
    // empty list.
    ASSERT_GT(drawn.size(), 9900u);
    for (const RecordedLine& l : drawn) {
        const double x = worldX(l.x1);
        ASSERT_NEAR(l.y1, clampedY(m * x + q), 1e-2);
        // Two intervals overlap when each starts before the other ends. The stroke's abscissas are
        // sorted first, so its direction does not matter.
        if (!std::isnan(p.hole)) {
            // Two pixels of the line are left blank either side of the missing point.
            ASSERT_FALSE(std::min(l.x1, l.x2) <= X(p.hole) + 29 &&
                         std::max(l.x1, l.x2) >= X(p.hole) - 29)
                << x;
        }
    }
}

// With c = 0 the quotient is (2x + 1)/2 = x + 0,5, defined everywhere. With ad - bc = 2·2 - 4·1 =
// 0 it is 2(x + 2)/(x + 2), the constant 2 except at x = -d/c = -2.
INSTANTIATE_TEST_SUITE_P(Hyperbolas, HomographicLines,
                         ::testing::Values(LineCase{"CZero",
                                                    {"2", "1", "0", "2"},
                                                    {" 1) y=(2x+1)/(0x+2)", "     retta y=1x+0,5"},
                                                    {1, -1, 0.5},
                                                    std::nan("")},
                                           LineCase{"DeterminantZero",
                                                    {"2", "4", "1", "2"},
                                                    {" 1) y=(2x+4)/(1x+2)",
                                                     "     retta y=2 privata del punto (-2;2)"},
                                                    {0, -1, 2},
                                                    -2}),
                         byName);

struct RefusedCase {
    const char* name;
    Texts answers;
};

class HomographicRefused : public Homographic, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(HomographicRefused, WithTheNoticeBeforeAnythingIsWrittenOrDrawn) {
    answer(GetParam().answers);
    run("mnuiperbole8");
    expectEndedWithOneWarning("");
    // Tests win.lines itself, so not even the frame or the axes may have been drawn.
    EXPECT_TRUE(win.lines.empty());
    EXPECT_TRUE(form.figures.empty());
}

// In CentreBeyondTheDoubles the four texts are valid numbers, but -d/c = -1E300/1E-308 is about
// -1E608, far past the range of a double. EmptyFirst needs one answer because the command ends at
// its first box.
INSTANTIATE_TEST_SUITE_P(Hyperbolas, HomographicRefused,
                         ::testing::Values(RefusedCase{"NoDenominator", {"1", "1", "0", "0"}},
                                           RefusedCase{"NoNumber", {"1", "1", "c", "1"}},
                                           RefusedCase{"EmptyFirst", {""}},
                                           RefusedCase{"CentreBeyondTheDoubles",
                                                       {"1", "0", "1E-308", "1E300"}}),
                         byName);

} // namespace
} // namespace cg::test
