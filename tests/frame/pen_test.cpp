/*
 * Checks which lines a Pen draws when it is fed points one at a time. A script of letters drives
 * the pen, the window of a StartedForm records the lines, and drawn turns them back into letters
 * to compare with the expected text. The pen lives in a block of its own, so that it is destroyed
 * before the lines are read.
 */
#include "frame/pen.h"

#include "frame/failure.h"
#include "support/named_cases.h"
#include "support/started_form.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <ostream>
#include <string>

namespace cg {
namespace {

using test::PrintTo;
using test::RecordedLine;
using test::StartedForm;

constexpr Colour green = 0x00FF00;

// The points a to d; a script names them in order, "|" lifting the pen. The lines are
// written as their two ends: "ba" is the line from b back to a, "aa" the dot at a.
const std::map<char, TwipPoint> points = {
    {'a', {100, 200}}, {'b', {110, 210}}, {'c', {120, 190}}, {'d', {130, 250}}};

// Exact comparison works because the points are small whole numbers, which float holds exactly;
// '?' makes a line end that belongs to no point show up in the comparison.
char nameOf(float x, float y) {
    for (const auto& [name, p] : points)
        if (p.x == x && p.y == y) return name;
    return '?';
}

std::string drawn(const std::vector<RecordedLine>& lines) {
    std::string out;
    for (const RecordedLine& l : lines) {
        if (!out.empty()) out += ' ';
        out += nameOf(l.x1, l.y1);
        out += nameOf(l.x2, l.y2);
    }
    return out;
}

struct PenCase {
    const char* name;
    Pen::First first;
    const char* script;
    const char* lines;
};

class PenRuns : public ::testing::TestWithParam<PenCase> {};

TEST_P(PenRuns, JoinsEachPointBackToThePreviousOne) {
    const PenCase& c = GetParam();
    StartedForm s;
    {
        Pen pen(s.form, green, c.first);
        for (const char* k = c.script; *k; ++k) {
            if (*k == '|') {
                pen.lift();
            } else {
                const TwipPoint p = points.at(*k);
                pen.to(p.x, p.y);
            }
        }
    }
    EXPECT_EQ(drawn(s.win.lines), c.lines);
    for (const RecordedLine& l : s.win.lines)
        EXPECT_EQ(l.colour, green);
}

constexpr auto nothing = Pen::First::Nothing, dot = Pen::First::Dot;

// With Dot, "ab|cd" draws aa at the first point and ba at the second, then cc and dc after the
// lift: no line joins c to b.
INSTANTIATE_TEST_SUITE_P(
    Pen, PenRuns,
    ::testing::Values(PenCase{"NothingAtTheFirstPoint", nothing, "abc", "ba cb"},
                      PenCase{"DotAtTheFirstPoint", dot, "abc", "aa ba cb"},
                      PenCase{"LiftStartsANewRun", nothing, "ab|cd", "ba dc"},
                      PenCase{"LiftThenDotAgain", dot, "ab|cd", "aa ba cc dc"},
                      PenCase{"LonePointDrawsNothing", nothing, "a|b|", ""},
                      PenCase{"LonePointsAreDots", dot, "a|b", "aa bb"},
                      PenCase{"LiftsInARowAreOne", nothing, "||ab|||cd|", "ba dc"},
                      PenCase{"SkippedPositionSplitsTheCurve", nothing, "abc|d", "ba cb"},
                      PenCase{"NoPoints", dot, "", ""}),
    test::byName);

TEST(PenFailure, WhatWasGatheredIsDrawnWhenAFailureEndsThePlotter) {
    StartedForm s;
    try {
        Pen pen(s.form, green);
        pen.to(100, 200);
        pen.to(110, 210);
        // The exception leaves the try block and destroys the pen, so the line between the two
        // good points must be there when the test reads it.
        pen.to(std::numeric_limits<double>::infinity(), 0); // no position: the plotter fails
        FAIL() << "a point that is no number must fail";
    } catch (const Failure&) {
    }
    EXPECT_EQ(drawn(s.win.lines), "ba");
}

TEST(PenFailure, FarPointsAreHandedOverSaturatedNotLost) {
    StartedForm s;
    {
        Pen pen(s.form, green);
        pen.to(100, 200);
        pen.to(100, 1e200);
    }
    ASSERT_EQ(s.win.lines.size(), 1u);
    // A line starts at the newer point, so y1 is the far one. 1e200 exceeds the float limit of
    // about 3.4e38 and is held at 1e30.
    EXPECT_EQ(s.win.lines[0].y1, 1e30f);
    EXPECT_TRUE(std::isfinite(s.win.lines[0].y1));
}

} // namespace
} // namespace cg
