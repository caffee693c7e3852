#include "frame/columns.h"

#include "frame/failure.h"
#include "support/named_cases.h"
#include "support/started_form.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace cg {
namespace {

using test::PrintTo;
using test::RecordedLine;
using test::StartedForm;

constexpr Colour green = 0x00FF00;
const double none = std::numeric_limits<double>::quiet_NaN();

// The default reference: the origin at X = 5299 twips, 10000/18 twips to a world unit. The
// test curve is 1 left of x = 0, has no value from 0 up to 1, and is 2 from there on.
double withHole(double x) {
    if (x < 0) return 1;
    if (x < 1) return none;
    return 2;
}

// The lines drawn, each from a point back to the one before, as the scripted window keeps a
// run; one point per sweep position, so a line's ends are at consecutive positions.
const RecordedLine* lineInto(const std::vector<RecordedLine>& lines, double X) {
    for (const RecordedLine& l : lines)
        if (std::fabs(l.x2 - X) < 0.5) return &l;
    return nullptr;
}
const RecordedLine* lineFrom(const std::vector<RecordedLine>& lines, double X) {
    for (const RecordedLine& l : lines)
        if (std::fabs(l.x1 - X) < 0.5) return &l;
    return nullptr;
}

struct Sweep {
    double first;      // the first position at or right of x = 0, twips
    double firstAfter; // the first position at or right of x = 1
    double lastIn;     // the last position left of x = 1
};

Sweep positionsOf(const Form1& f) {
    Sweep s{};
    bool seen = false;
    sweep(f.qxmin - f.xo, f.qxmax - f.xo, [&](double i) {
        const double x = i / f.scalax;
        if (x >= 0 && !seen) {
            s.first = f.xo + i;
            seen = true;
        }
        if (x < 1) s.lastIn = f.xo + i;
        if (x >= 1 && s.firstAfter == 0) s.firstAfter = f.xo + i;
    });
    return s;
}

TEST(ColumnPlotter, AFailingPositionFailsThePlotAndKeepsWhatWasDrawn) {
    StartedForm s;
    EXPECT_THROW(plotColumns(s.form, green, NoValue::Fails, withHole), Failure);
    ASSERT_FALSE(s.win.lines.empty());
    const Sweep p = positionsOf(s.form);
    for (const RecordedLine& l : s.win.lines) {
        EXPECT_LT(l.x1, p.first);
        EXPECT_NEAR(l.y1, s.form.yo - s.form.scalay, 1e-2);
        EXPECT_EQ(l.colour, green);
        EXPECT_EQ(l.width, 1);
    }
}

// A hole is a position where the formula has no value, or one with no twip ordinate (its
// mapping overflows).
struct HoleCase {
    const char* name;
    double (*curve)(double x);
};

class KeepingTheLastValue : public ::testing::TestWithParam<HoleCase> {};

TEST_P(KeepingTheLastValue, StartsANewRunAtTheStalePoint) {
    StartedForm s;
    plotColumns(s.form, green, NoValue::KeepsLast, GetParam().curve);
    const Sweep p = positionsOf(s.form);
    const double one = s.form.yo - s.form.scalay, two = s.form.yo - 2 * s.form.scalay;
    // Nothing joins the last valued position to the first one without a value, nor the stale
    // points to each other...
    EXPECT_EQ(lineFrom(s.win.lines, p.first), nullptr);
    EXPECT_EQ(lineFrom(s.win.lines, p.lastIn), nullptr);
    // ...and the first valued one after the hole is joined from the last stale point.
    const RecordedLine* join = lineFrom(s.win.lines, p.firstAfter);
    ASSERT_NE(join, nullptr);
    EXPECT_NEAR(join->x2, p.lastIn, 0.5);
    EXPECT_NEAR(join->y2, one, 1e-2);
    EXPECT_NEAR(join->y1, two, 1e-2);
}

INSTANTIATE_TEST_SUITE_P(ColumnPlotter, KeepingTheLastValue,
                         ::testing::Values(HoleCase{"NoValue", withHole},
                                           HoleCase{
                                               "NoOrdinate",
                                               [](double x) {
                                                   return x < 0 || x >= 1
                                                              ? withHole(x)
                                                              : std::numeric_limits<double>::max();
                                               }},
                                           HoleCase{"FailingFormula",
                                                    [](double x) {
                                                        if (x >= 0 && x < 1) throw Failure{};
                                                        return withHole(x);
                                                    }}),
                         test::byName);

TEST(ColumnPlotter, LiftingLeavesOutThePositionsWithoutAValue) {
    StartedForm s;
    plotColumns(s.form, green, NoValue::Lifts, withHole);
    const Sweep p = positionsOf(s.form);
    for (const RecordedLine& l : s.win.lines) {
        const bool inHole = (l.x1 >= p.first - 0.5 && l.x1 <= p.lastIn + 0.5) ||
                            (l.x2 >= p.first - 0.5 && l.x2 <= p.lastIn + 0.5);
        EXPECT_FALSE(inHole) << l.x1 << " " << l.x2;
    }
    // The graph starts afresh after the hole: its first point is joined to nothing before
    // it, only to the next one.
    EXPECT_EQ(lineFrom(s.win.lines, p.firstAfter), nullptr);
    EXPECT_NE(lineInto(s.win.lines, p.firstAfter), nullptr);
}

// With the pole rule the pen lifts between the sides of a pole, whether the values beside it
// lie beyond the frame or inside it, and keeps every line of a continuous curve however steep
// or however it changes sign; without it (the line and the parabola) every step is joined.
struct PoleRuleCase {
    const char* name;
    double (*curve)(double x);
    Poles poles;
    std::size_t lifts;
};

class PoleRule : public ::testing::TestWithParam<PoleRuleCase> {};

TEST_P(PoleRule, LiftsOnlyAtAnInfinity) {
    StartedForm s;
    plotColumns(s.form, green, NoValue::Lifts, GetParam().poles, GetParam().curve);
    std::size_t lifts = 0;
    for (std::size_t k = 1; k < s.win.lines.size(); ++k)
        lifts += s.win.lines[k].x2 != s.win.lines[k - 1].x1;
    EXPECT_EQ(s.win.lines.size() + lifts, 10000u);
    EXPECT_EQ(lifts, GetParam().lifts);
}

INSTANTIATE_TEST_SUITE_P(
    ColumnPlotter, PoleRule,
    ::testing::Values(
        PoleRuleCase{"PoleBeyondTheFrame", [](double x) { return 1 / (x - 0.3); }, Poles::Lifted,
                     1},
        PoleRuleCase{"PoleInsideTheFrame", [](double x) { return 1e-3 / (x - 0.3); }, Poles::Lifted,
                     1},
        PoleRuleCase{"PoleJoinedWithoutTheRule", [](double x) { return 1 / (x - 0.3); },
                     Poles::Joined, 0},
        PoleRuleCase{"SteepAcrossTheFrame", [](double x) { return 1e9 * (x - 0.3); }, Poles::Lifted,
                     0},
        PoleRuleCase{"ChangingSign", [](double x) { return std::sin(20 * x); }, Poles::Lifted, 0},
        PoleRuleCase{"JumpWithoutInfinity", [](double x) { return x < 0.3 ? -1.0 : 1.0; },
                     Poles::Lifted, 0}),
    test::byName);

TEST(ColumnPlotter, OrdinatesAreClampedToTheFrameAndEveryPositionDrawn) {
    StartedForm s;
    plotColumns(s.form, green, NoValue::Fails, [](double x) { return x < 0 ? 1e6 : -1e6; });
    ASSERT_FALSE(s.win.lines.empty());
    for (const RecordedLine& l : s.win.lines) {
        EXPECT_TRUE(l.y1 == s.form.qymin || l.y1 == s.form.qymax);
        EXPECT_EQ(std::fabs(l.x1 - l.x2), 1);
    }
    EXPECT_NEAR(s.win.lines.front().x2, s.form.qxmin, 1);
    EXPECT_NEAR(s.win.lines.back().x1, s.form.qxmax, 1);
}

} // namespace
} // namespace cg
