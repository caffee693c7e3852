/*
 * Calls iperbole and iperbolefy directly on the fixture's window and checks the lines, table texts
 * and questions it recorded. Both plotters have one signature, so a case carries a function
 * pointer and one test body serves both directions. The expected order is both branches, the focal
 * distance in the table, three yes/no questions with their drawings, then the axes and frame. The
 * failure tests use that order to tell how far a plot got before it threw, and the last group
 * moves the centre to extreme distances.
 */
#include "hyperbolas_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace cg::test {
namespace {

using test::PrintTo;

using Plotter = void (*)(Form1&, const Value&, const Value&, const Value&, const Value&,
                         const Value&, Colour);

// --- branches --------------------------------------------------------------------------------

struct BranchCase {
    const char* name;
    Plotter plotter;
    // Selects the swept direction throughout the test: true compares x across rows, false compares
    // y across columns.
    bool rows; // iperbole: one point per twip row
    double xc, yc;
    double alongX, alongY;  // the semi-axes, passed in this order
    bool firstBeforeCentre; // the first branch lies left of (above) the centre
};

// The fixture already brings the gtest base class, so the parameter comes through
// WithParamInterface; TestWithParam would add a second Test base.
class Branches : public HyperbolasTest, public ::testing::WithParamInterface<BranchCase> {};

TEST_P(Branches, OnePointPerTwipForEachBranchOnTheCurveAndNoLineBetweenThem) {
    const BranchCase& p = GetParam();
    p.plotter(form, p.xc, p.yc, p.alongX, p.alongY, 1.0, blueColour);
    const auto line = plotted(win.lines);
    // A line joins two neighbouring points, so a branch has one line fewer than the frame has rows
    // or columns.
    const std::size_t perBranch = p.rows ? 7000 : 10000; // the frame's rows or columns, less one
    ASSERT_EQ(line.size(), 2 * perBranch);
    // A line from the end of one branch to the start of the other would be longer than one twip in
    // the swept direction and fail here.
    EXPECT_TRUE(std::all_of(line.begin(), line.end(), p.rows ? oneRowStep : oneColumnStep));
    // Across the sweep each point is clamped to the frame, along it never.
    const double Xc = X(p.xc), Yc = Y(p.yc);
    for (std::size_t k = 0; k < line.size(); ++k) {
        const RecordedLine& l = line[k];
        ASSERT_TRUE(finite(l));
        // The branches are recorded one after the other, so the index alone tells which one a line
        // belongs to.
        const bool first = k < perBranch;
        const double across = p.rows ? l.x1 - Xc : l.y1 - Yc;
        // The curve's equation squares the semi-axes and cannot see their sign. This check does: a
        // transverse semi-axis of −2 instead of 2 swaps the order of the branches.
        ASSERT_EQ(across < 0, first == p.firstBeforeCentre) << k;
        const double edgeLow = p.rows ? form.qxmin : form.qymin;
        const double edgeHigh = p.rows ? form.qxmax : form.qymax;
        const double c = p.rows ? l.x1 : l.y1;
        ASSERT_GE(c, edgeLow);
        ASSERT_LE(c, edgeHigh);
        // A point on the edge may have been clamped there and then no longer satisfies the
        // equation.
        if (c == edgeLow || c == edgeHigh) continue;
        const double u = (worldX(l.x1) - p.xc) / p.alongX;
        const double v = (worldY(l.y1) - p.yc) / p.alongY;
        // For semi-axes 2 and 1 at the origin, iperbole passes through (2; 0), where u² − v² = 1 −
        // 0 = 1, and iperbolefy through (0; 1), where it is 0 − 1 = −1. Far from the centre two
        // large squares are subtracted, so the tolerance grows with u².
        ASSERT_NEAR(u * u - v * v, p.rows ? 1 : -1, 1e-4 * (1 + u * u)) << k;
    }
    // The sweep covers exactly the frame's rows or columns, whatever the centre.
    const auto [lo, hi] = std::minmax_element(line.begin(), line.end(),
                                              [&](const RecordedLine& a, const RecordedLine& b) {
                                                  return p.rows ? a.y2 < b.y2 : a.x2 < b.x2;
                                              });
    // The two ends of a line are one twip apart, so a tolerance of 1 allows for which end is
    // compared.
    EXPECT_NEAR(p.rows ? lo->y2 : lo->x2, p.rows ? form.qymin : form.qxmin, 1);
    EXPECT_NEAR(p.rows ? hi->y1 : hi->x1, p.rows ? form.qymax : form.qxmax, 1);
}

// Negative semi-axes appear only in the transverse place, x for iperbole and y for iperbolefy, and
// those are the cases with firstBeforeCentre false.
INSTANTIATE_TEST_SUITE_P(
    Hyperbolas, Branches,
    ::testing::Values(BranchCase{"AlongXAtOrigin", iperbole, true, 0, 0, 2, 1, true},
                      BranchCase{"AlongYAtOrigin", iperbolefy, false, 0, 0, 2, 1, true},
                      BranchCase{"AlongXOffCentre", iperbole, true, 1, 2, 3, 4, true},
                      BranchCase{"AlongYOffCentre", iperbolefy, false, -1, 0.5, 3, 4, true},
                      BranchCase{"AlongXCentreAboveTheFrame", iperbole, true, 0, 20, 2, 1, true},
                      BranchCase{"AlongYCentreRightOfTheFrame", iperbolefy, false, 30, 0, 2, 1,
                                 true},
                      BranchCase{"AlongXNegativeSemiAxis", iperbole, true, 0, 0, -2, 1, false},
                      BranchCase{"AlongYNegativeSemiAxis", iperbolefy, false, 0, 0, 2, -1, false}),
    byName);

// --- after the branches ------------------------------------------------------------------

struct AfterCase {
    const char* name;
    Plotter plotter;
    // fff is the focal distance handed to the plotter. It need not agree with the semi-axes: one
    // case passes 1 with −2 and 1, and the foci are expected at that distance from the centre.
    double xc, yc, alongX, alongY, fff;
    std::vector<std::string> table;
    double focus1x, focus1y, focus2x, focus2y;
};

class AfterTheBranches : public HyperbolasTest, public ::testing::WithParamInterface<AfterCase> {};

TEST_P(AfterTheBranches, FocalLineThenCentreAsymptotesAndFociAsAskedThenTheAxes) {
    const AfterCase& p = GetParam();
    // The answers are used up in the order of the questions: centre, asymptotes, foci.
    win.yesNo = {true, true, true};
    p.plotter(form, p.xc, p.yc, p.alongX, p.alongY, p.fff, blueColour);
    ASSERT_EQ(win.questions.size(), 3u);
    EXPECT_EQ(win.questions[0].prompt, "Vuoi disegnare anche il centro ?");
    EXPECT_EQ(win.questions[1].prompt, "Vuoi disegnare gli asintoti ?");
    EXPECT_EQ(win.questions[2].prompt, "Vuoi disegnare anche i fuochi ?");
    for (const auto& q : win.questions)
        EXPECT_EQ(q.title, "Avviso di scelta");
    EXPECT_EQ(tableLines(), p.table);
    EXPECT_TRUE(marked(p.xc, p.yc, blueColour));
    EXPECT_TRUE(marked(p.focus1x, p.focus1y, blueColour));
    EXPECT_TRUE(marked(p.focus2x, p.focus2y, blueColour));

    // Each asymptote is written, then drawn across the frame, before the next is written.
    std::vector<std::size_t> writes;
    for (std::size_t k = 0; k < win.events.size(); ++k)
        if (win.events[k] == "table") writes.push_back(k);
    // The three writes are the focal distance and the two asymptotes, so the indices below mark
    // the stages of the drawing.
    ASSERT_EQ(writes.size(), 3u);
    const auto linesBetween = [&](std::size_t from, std::size_t to) {
        return std::count(win.events.begin() + from, win.events.begin() + to, "line");
    };
    // An exact count also proves that no part of the first asymptote is drawn before its text is
    // written.
    EXPECT_EQ(linesBetween(writes[0], writes[1]), 2); // the centre's cross
    EXPECT_GE(linesBetween(writes[1], writes[2]), 10000);

    // The axes and frame come last; the width is left at 2.
    const std::size_t n = win.lines.size();
    // Without this guard n - 6 would wrap round for a shorter list, as n is unsigned.
    ASSERT_GE(n, 6u);
    for (std::size_t k = n - 6; k < n; ++k)
        EXPECT_EQ(win.lines[k].width, 2);
    EXPECT_EQ(win.lineWidth, 2);
}

// In the first case the slope is 4/3 = 1,33 and the intercepts are 2 − 4/3 = 0,67 and 2 + 4/3 =
// 3,33; the foci lie at 1 ± 5, so −4 and 6. The plus sign is fixed text, which gives "x+-2" for a
// negative intercept. With semi-axes −2 and 1 the first slope is 1/−2 = −0,5, so the falling
// asymptote is written first.
INSTANTIATE_TEST_SUITE_P(
    Hyperbolas, AfterTheBranches,
    ::testing::Values(AfterCase{"AlongX",
                                iperbole,
                                1,
                                2,
                                3,
                                4,
                                5,
                                {"     distanza focale f=5", "     asintoto: y=1,33x+0,67",
                                 "     asintoto: y=-1,33x+3,33"},
                                -4,
                                2,
                                6,
                                2},
                      AfterCase{"AlongY",
                                iperbolefy,
                                1,
                                2,
                                3,
                                4,
                                5,
                                {"     distanza focale f=5", "     asintoto: y=1,33x+0,67",
                                 "     asintoto: y=-1,33x+3,33"},
                                1,
                                -3,
                                1,
                                7},
                      AfterCase{"NegativeInterceptWithBothSigns",
                                iperbole,
                                0,
                                -2,
                                2,
                                1,
                                2.5,
                                {"     distanza focale f=2,5", "     asintoto: y=0,5x+-2",
                                 "     asintoto: y=-0,5x+-2"},
                                -2.5,
                                -2,
                                2.5,
                                -2},
                      AfterCase{"NegativeSemiAxisWritesTheAsymptotesTheOtherWayRound",
                                iperbole,
                                0,
                                0,
                                -2,
                                1,
                                1,
                                {"     distanza focale f=1", "     asintoto: y=-0,5x+0",
                                 "     asintoto: y=0,5x+0"},
                                -1,
                                0,
                                1,
                                0},
                      AfterCase{"ZeroFocalDistanceMarksBothFociOnTheCentre",
                                iperbolefy,
                                1,
                                1,
                                2,
                                1,
                                0,
                                {"     distanza focale f=0", "     asintoto: y=0,5x+0,5",
                                 "     asintoto: y=-0,5x+1,5"},
                                1,
                                1,
                                1,
                                1}),
    byName);

// --- failures ----------------------------------------------------------------------------

TEST_F(HyperbolasTest, AZeroDivisorFailsAtTheFirstPointBeforeAnythingIsDrawn) {
    // The divisor is the semi-axis that is not transverse: alongY for iperbole, alongX for
    // iperbolefy. The third call has both at zero and must fail as well.
    EXPECT_THROW(iperbole(form, 0.0, 0.0, 2.0, 0.0, 1.0, blueColour), Failure);
    EXPECT_THROW(iperbolefy(form, 0.0, 0.0, 0.0, 2.0, 1.0, blueColour), Failure);
    EXPECT_THROW(iperbole(form, 0.0, 0.0, 0.0, 0.0, 1.0, blueColour), Failure);
    EXPECT_TRUE(win.lines.empty());
    EXPECT_TRUE(tableLines().empty());
}

TEST_F(HyperbolasTest, ATextThatIsNoNumberFailsWhereItIsFirstUsed) {
    EXPECT_THROW(iperbole(form, Value("abc"), 0.0, 2.0, 1.0, 1.0, blueColour), Failure);
    EXPECT_THROW(iperbolefy(form, 0.0, Value(""), 2.0, 1.0, 1.0, blueColour), Failure);
    EXPECT_TRUE(win.lines.empty());
    // The focal distance is first used in the table, after both branches.
    EXPECT_THROW(iperbole(form, 0.0, 0.0, 2.0, 1.0, Value("x"), blueColour), Failure);
    // 14000 is two full branches of 7000 lines, and no question has been asked yet: the failure
    // falls between the two stages.
    EXPECT_EQ(plotted(win.lines).size(), 14000u);
    EXPECT_TRUE(win.questions.empty());
}

// With a transverse semi-axis of 0 the distance from the centre is 0 in every row, so both
// branches fall on x = 1. The division by it comes only with the slope 1/0 of the asymptotes.
TEST_F(HyperbolasTest, AZeroTransverseAlongXDrawsTheCentreColumnAndFailsAtTheAsymptotes) {
    // No to the centre, yes to the asymptotes. The failure comes before the question on the foci,
    // so two answers are enough and two questions are counted.
    win.yesNo = {false, true};
    EXPECT_THROW(iperbole(form, 1.0, 0.0, 0.0, 1.0, 1.0, blueColour), Failure);
    const auto line = plotted(win.lines);
    ASSERT_EQ(line.size(), 14000u);
    for (const auto& l : line)
        ASSERT_NEAR(l.x1, X(1), 1e-2);
    EXPECT_EQ(tableLines(), std::vector<std::string>{"     distanza focale f=1"});
    EXPECT_EQ(win.questions.size(), 2u);
}

// Here the zero semi-axis is the numerator of the slope, 0/1 = 0, so the asymptotes can be drawn
// where iperbole fails. Both are the row y = 2.
TEST_F(HyperbolasTest, AZeroTransverseAlongYDrawsTheCentreRowAndAsymptotesAlongIt) {
    win.yesNo = {false, true, false};
    iperbolefy(form, 0.0, 2.0, 1.0, 0.0, 1.0, blueColour);
    const auto line = plotted(win.lines);
    // Only the first 20000 lines, two branches of 10000, are sure to be the curve; asymptote lines
    // may follow, so the count is a lower bound.
    ASSERT_GE(line.size(), 20000u);
    for (std::size_t k = 0; k < 20000; ++k)
        ASSERT_NEAR(line[k].y1, Y(2), 1e-2);
    const auto table = tableLines();
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[1], "     asintoto: y=0x+2");
}

// --- a centre far away --------------------------------------------------------------------

struct FarCase {
    const char* name;
    Plotter plotter;
    // Kept as text and passed for both coordinates, so the plotter converts it as it would a typed
    // answer.
    const char* centre;
    bool draws; // false: the arithmetic overflows and the plot fails
};

class FarCentre : public HyperbolasTest, public ::testing::WithParamInterface<FarCase> {};

TEST_P(FarCentre, TheSweepEndsAndNothingNonFiniteIsDrawn) {
    const FarCase& p = GetParam();
    const auto draw = [&] { p.plotter(form, p.centre, p.centre, 2.0, 1.0, 1.0, blueColour); };
    if (p.draws)
        draw();
    else
        EXPECT_THROW(draw(), Failure);
    const auto line = plotted(win.lines);
    // This also holds after a failure: whatever was drawn before the throw must be finite.
    EXPECT_TRUE(std::all_of(line.begin(), line.end(), finite));
    // At most 10001 lines for each of two branches, which shows that the sweep stops even when
    // adding one twip to so large a coordinate is inexact.
    EXPECT_LE(line.size(), 20002u);
    if (p.draws) {
        // Looser than the exact count of the ordinary cases, since rounding at 1E14 may gain or
        // lose steps; 6900 is just under the 7000 of a row sweep.
        EXPECT_GT(line.size(), 2 * 6900u);
    }
}

// 1E200 is a valid double, but its square, 1E400, is beyond the limit of about 1,8E308. 1E308 is
// still below that limit and overflows once it is scaled to twips.
INSTANTIATE_TEST_SUITE_P(
    Hyperbolas, FarCentre,
    ::testing::Values(FarCase{"AlongXBeyondExactTwips", iperbole, "1E14", true},
                      FarCase{"AlongYBeyondExactTwips", iperbolefy, "1E14", true},
                      FarCase{"AlongXSquareOverflows", iperbole, "1E200", false},
                      FarCase{"AlongYSquareOverflows", iperbolefy, "1E200", false},
                      FarCase{"AlongXMappingOverflows", iperbole, "1E308", false}),
    byName);

} // namespace
} // namespace cg::test
