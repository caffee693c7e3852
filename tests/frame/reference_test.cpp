/*
 * Checks the coordinate system: how bounds and frame size give the mapping from units to window
 * positions, and what the commands draw from it. Apart from the StartUp tests, which build Form1
 * by hand to see the lines drawn while loading, the tests run a command on a StartedForm, whose
 * window no longer holds those lines. The frame starts at 299 on the left and top and, in the
 * large size, ends at 10299 and 7299. With the default bounds a full reference is six red lines
 * and 33 ticks.
 */
#include "commands/reference_commands.h"
#include "frame/reference.h"

#include "frame/prompts.h"
#include "support/named_cases.h"
#include "support/started_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

namespace cg {
namespace {

using test::expectLine;
using test::PrintTo;
using test::RecordedLine;
using test::StartedForm;

// Axes and frame are red and two wide, which tells them from ticks. Grid lines have no colour and
// width 1 as well, so the grid test does its own counting.
bool isTick(const RecordedLine& l) {
    return !l.colour && l.width == 1;
}
bool isVerticalTick(const RecordedLine& l) {
    return isTick(l) && l.x1 == l.x2;
}
bool isHorizontalTick(const RecordedLine& l) {
    return isTick(l) && l.y1 == l.y2;
}

// Keeps the order of drawing, so an index into the result is the place of that tick in its
// sequence.
std::vector<RecordedLine> ticks(const std::vector<RecordedLine>& lines,
                                bool (*which)(const RecordedLine&)) {
    std::vector<RecordedLine> out;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(out), which);
    return out;
}

// A main window answering "&Nuovo Riferimento" with the given bounds.
StartedForm withBounds(std::initializer_list<std::string> bounds) {
    StartedForm s;
    s.win.answer(bounds);
    newReference(s.form);
    return s;
}

TEST(Mapping, DefaultReferencePutsTheOriginAtTheFrameCentre) {
    StartedForm s;
    // The frame is 10000 wide for the 18 units from -9 to 9, so the origin lies at 299 + 9 * 10000
    // / 18 = 5299. Vertically 7000 covers 13 units.
    EXPECT_DOUBLE_EQ(s.form.scalax, 10000.0 / 18);
    EXPECT_DOUBLE_EQ(s.form.scalay, 7000.0 / 13);
    EXPECT_NEAR(s.form.xo, 5299, 1e-9);
    EXPECT_NEAR(s.form.yo, 3799, 1e-9);
    EXPECT_NEAR(s.form.xschermo(-9), 299, 1e-9);
    EXPECT_NEAR(s.form.xschermo(Value("9")), 10299, 1e-9);
    // y grows upwards in units and downwards in the window, so the largest y is at the top edge.
    EXPECT_NEAR(s.form.yschermo(6.5), 299, 1e-9);
    EXPECT_NEAR(s.form.yschermo(Value("-6,5")), 7299, 1e-9);
    EXPECT_THROW(s.form.xschermo(Value("")), Failure);
}

TEST(Mapping, ClampingGoesToTheLowEdgeFirstThenTheHighOne) {
    StartedForm s;
    EXPECT_EQ(s.form.clampY(100), 299);
    EXPECT_EQ(s.form.clampY(299), 299);
    EXPECT_EQ(s.form.clampY(5000), 5000);
    EXPECT_EQ(s.form.clampY(7299), 7299);
    EXPECT_EQ(s.form.clampY(9000), 7299);
    EXPECT_EQ(s.form.clampX(-1e300), 299);
    EXPECT_EQ(s.form.clampX(1e300), 10299);
}

TEST(StartUp, DrawsAxesThenFrameInRedAtWidthTwo) {
    test::ScriptedWindow win;
    Form1 form(win);
    form1Load(form);
    ASSERT_GE(win.lines.size(), 6u);
    const float l = 299, r = 10299, t = 299, b = 7299, xo = 5299, yo = 3799;
    expectLine(win.lines[0], l, yo, r, yo);
    expectLine(win.lines[1], xo, t, xo, b);
    expectLine(win.lines[2], l, t, r, t);
    expectLine(win.lines[3], l, b, r, b);
    expectLine(win.lines[4], l, t, l, b);
    expectLine(win.lines[5], r, t, r, b);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(win.lines[i].colour, red);
        EXPECT_EQ(win.lines[i].width, 2);
        EXPECT_EQ(win.lines[i].style, LineStyle::Solid);
    }
}

TEST(StartUp, TicksAtWholeUnitsWithTheOriginTwiceAndTheRightEdgeOnly) {
    test::ScriptedWindow win;
    Form1 form(win);
    form1Load(form);
    const auto x = ticks(win.lines, isVerticalTick);
    const auto y = ticks(win.lines, isHorizontalTick);
    // x: 0..9 rightwards (the tick on the right edge is reached), 0..-8 leftwards (the one on
    // the left edge is missed by the drift); y: 0..6 both ways.
    ASSERT_EQ(x.size(), 10u + 9u);
    ASSERT_EQ(y.size(), 7u + 7u);
    // A tick reaches 40 to each side of its axis, here from 3759 to 3839 around 3799.
    expectLine(x[0], 5299, 3759, 5299, 3839);
    EXPECT_NEAR(x[9].x1, 10299, 1e-3);
    // x[10] opens the leftward run at the origin; x[18] is its last tick, 8 units out at about
    // 854.6.
    EXPECT_NEAR(x[10].x1, 5299, 1e-3);
    EXPECT_NEAR(x[18].x1, 5299 - 8 * 10000.0 / 18, 1e-2);
    expectLine(y[0], 5259, 3799, 5339, 3799);
    EXPECT_NEAR(y[6].y1, 3799 + 6 * 7000.0 / 13, 1e-2);
    EXPECT_NEAR(y[13].y1, 3799 - 6 * 7000.0 / 13, 1e-2);
    EXPECT_EQ(win.lineWidth, 1);
}

TEST(NewReference, AsksTheFourBoundsWithFixedDefaults) {
    StartedForm s = withBounds({"0", "10", "0", "10"});
    ASSERT_EQ(s.win.prompts.size(), 4u);
    const char* prompts[] = {
        "ascissa  minima=", "ascissa  massima=", "ordinata  minima=", "ordinata massima="};
    const char* defaults[] = {"-9", "9", "-6,5", "6,5"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(s.win.prompts[i].prompt, prompts[i]);
        EXPECT_EQ(s.win.prompts[i].title, "Sistema di riferimento");
        EXPECT_EQ(s.win.prompts[i].defaultText, defaults[i]);
        EXPECT_FALSE(s.win.prompts[i].position.has_value());
    }
    EXPECT_EQ(s.win.table,
              "Sistema di riferimento:\r\nIntervallo assex[0;10]\r\nIntervallo assey[0;10]\r\n");
    EXPECT_TRUE(s.form.rifdato);
}

TEST(NewReference, OriginInTheCornerPutsBothAxesOnTheEdges) {
    StartedForm s = withBounds({"0", "10", "0", "10"});
    EXPECT_NEAR(s.form.xo, 299, 1e-9);
    EXPECT_NEAR(s.form.yo, 7299, 1e-9);
    const auto lines = s.win.linesSinceClear();
    expectLine(lines[0], 299, 7299, 10299, 7299); // x axis on the bottom edge
    expectLine(lines[1], 299, 299, 299, 7299);    // y axis on the left edge
    // 0 to 10 rightwards makes eleven ticks, and the leftward run gives only the origin's own. On
    // the y axis the downward run is the short one.
    EXPECT_EQ(ticks(lines, isVerticalTick).size(), 11u + 1u);
    EXPECT_EQ(ticks(lines, isHorizontalTick).size(), 1u + 11u);
}

TEST(NewReference, OriginLeftOfTheFrameDropsTheYAxisAndItsTicks) {
    StartedForm s = withBounds({"1", "5", "-6,5", "6,5"});
    EXPECT_TRUE(s.win.table.find("Intervallo assex[1;5]") != std::string::npos);
    const auto lines = s.win.linesSinceClear();
    // The scale is 10000 / 4 = 2500 per unit, which puts the origin at -2201, left of the frame.
    // The ticks still run from 0 to 5, which makes six.
    EXPECT_EQ(lines.size(), 1u + 4u + 6u); // x axis, frame, x ticks
    const auto x = ticks(lines, isVerticalTick);
    ASSERT_EQ(x.size(), 6u);
    EXPECT_NEAR(x[0].x1, 299 - 2500, 1e-6); // the origin's tick, outside the frame
    EXPECT_TRUE(ticks(lines, isHorizontalTick).empty());
}

TEST(NewReference, ReversedBoundsMirrorAndLoseTheirTicks) {
    StartedForm s = withBounds({"9", "-9", "-6,5", "6,5"});
    // With the bounds swapped the scale is 10000 / -18, so 9 lies on the left edge and -9 on the
    // right.
    EXPECT_LT(s.form.scalax, 0);
    EXPECT_NEAR(s.form.xschermo(9), 299, 1e-9);
    const auto lines = s.win.linesSinceClear();
    EXPECT_TRUE(ticks(lines, isVerticalTick).empty());
    EXPECT_EQ(ticks(lines, isHorizontalTick).size(), 14u);
}

TEST(NewReference, ABadThirdBoundKeepsTheFirstTwoAndStopsSilently) {
    StartedForm s = withBounds({"-2", "2", "niente", "7"});
    // The questions stop at the text that is no number, so the fourth answer is not used; the x
    // bounds were already taken over by then.
    EXPECT_EQ(s.win.prompts.size(), 3u);
    EXPECT_EQ(s.form.xmin, -2);
    EXPECT_EQ(s.form.xmax, 2);
    EXPECT_EQ(s.form.ymin, -6.5);
    EXPECT_EQ(s.form.ymax, 6.5);
    EXPECT_FALSE(s.form.rifdato);
    EXPECT_EQ(s.win.beeps, 0);
    EXPECT_TRUE(s.win.warnings.empty());
    EXPECT_TRUE(s.win.table.ends_with("assex[-2;2]\r\nIntervallo assey[-6,5;6,5]\r\n"));
}

TEST(NewReference, CancellingClearsEverythingAndKeepsTheBounds) {
    StartedForm s;
    entry(s.form, {") punto"});
    s.win.answer({""});
    newReference(s.form);
    EXPECT_EQ(s.form.contatore, 0);
    EXPECT_GE(s.win.clears, 1);
    EXPECT_EQ(s.win.table, "Sistema di riferimento:\r\nIntervallo assex[-9;9]\r\n"
                           "Intervallo assey[-6,5;6,5]\r\n");
    // Two axes and four frame sides, then 19 ticks for x and 14 for y.
    EXPECT_EQ(s.win.linesSinceClear().size(), 6u + 33u);
}

struct EqualCase {
    const char* name;
    std::vector<std::string> answers;
    double xmin, xmax, ymin, ymax;
};

class UnusableBounds : public testing::TestWithParam<EqualCase> {};

// An axis whose bounds give no finite scale keeps its previous bounds; the mapping stays sound.
TEST_P(UnusableBounds, KeepThePreviousBoundsOfThatAxis) {
    const EqualCase& c = GetParam();
    StartedForm s;
    for (const std::string& a : c.answers)
        s.win.answers.push_back(a);
    newReference(s.form);
    EXPECT_EQ(s.form.xmin, c.xmin);
    EXPECT_EQ(s.form.xmax, c.xmax);
    EXPECT_EQ(s.form.ymin, c.ymin);
    EXPECT_EQ(s.form.ymax, c.ymax);
    // An infinite or zero scale would leave no usable position for a point, so the mapping is
    // checked along with the bounds.
    for (double v : {s.form.scalax, s.form.scalay, s.form.xo, s.form.yo}) {
        EXPECT_TRUE(std::isfinite(v));
        EXPECT_NE(v, 0);
    }
}

// In EqualAfterCancel a single answer is enough: the new minimum 9 meets the old maximum 9,
// leaving no span, so x returns to -9 and 9. The span from -1E308 to 1E308 is 2E308, past the
// largest double of about 1.8E308; over a span of 1E-310 the scale itself, 1E314, would overflow.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnusableBounds,
    testing::Values(EqualCase{"EqualX", {"3", "3", "-1", "1"}, -9, 9, -1, 1},
                    EqualCase{"EqualY", {"-1", "1", "2,5", "2,5"}, -1, 1, -6.5, 6.5},
                    EqualCase{"EqualAfterCancel", {"9", ""}, -9, 9, -6.5, 6.5},
                    EqualCase{"OverflowingSpan", {"-1E308", "1E308", "-1", "1"}, -9, 9, -1, 1},
                    EqualCase{"VanishingSpan", {"0", "1E-310", "-1", "1"}, -9, 9, -1, 1}),
    test::byName);

TEST(NewReference, ExtremeButUsableBoundsFinishWithBoundedDrawing) {
    // The first bounds hold two billion whole units per axis, so one tick for each is out of the
    // question. Near 1E17 doubles lie 16 apart, so adding 1 changes nothing and a loop stepping by
    // units would not advance. The third set gives an x scale of 5E12 per unit.
    for (auto bounds : {std::vector<std::string>{"-1E9", "1E9", "-1E9", "1E9"},
                        std::vector<std::string>{"1E17", "1,00000000001E17", "-1", "1"},
                        std::vector<std::string>{"-1E-9", "1E-9", "-6,5", "6,5"}}) {
        StartedForm s;
        for (const std::string& a : bounds)
            s.win.answers.push_back(a);
        newReference(s.form);
        EXPECT_TRUE(s.form.rifdato);
        EXPECT_LT(s.win.lines.size(), 200000u);
    }
}

TEST(Frames, SwitchingKeepsBoundsAndNumberingAndSwapsTheItems) {
    StartedForm s;
    entry(s.form, {") punto"});
    entry(s.form, {") punto"});
    useSmallFrame(s.form);
    EXPECT_EQ(s.form.qxmax, 5999);
    EXPECT_EQ(s.form.qymax, 4299);
    // The same bounds are fitted to the smaller frame, so the origin moves to its centre, 3149 and
    // 2299.
    EXPECT_NEAR(s.form.xo, (299 + 5999) / 2.0, 1e-9);
    EXPECT_NEAR(s.form.yo, (299 + 4299) / 2.0, 1e-9);
    EXPECT_EQ(s.win.table, "Sistema di riferimento:\r\nIntervallo assex[-9;9]\r\n"
                           "Intervallo assey[-6,5;6,5]\r\n");
    EXPECT_TRUE(s.win.enabled["mnugrande"]);
    EXPECT_FALSE(s.win.enabled["mnupiccolo"]);
    EXPECT_EQ(s.win.clears, 1);
    EXPECT_TRUE(s.win.prompts.empty());
    entry(s.form, {") punto"});
    // The table was cut back to its header but contatore went on, so the entry after the first two
    // is number 3.
    EXPECT_TRUE(s.win.table.ends_with(" 3) punto"));
    useLargeFrame(s.form);
    EXPECT_EQ(s.form.qxmax, 10299);
    EXPECT_FALSE(s.win.enabled["mnugrande"]);
    EXPECT_TRUE(s.win.enabled["mnupiccolo"]);
}

TEST(ReferenceCommands, GridIsDottedThenLeavesTheDashForLaterThinLines) {
    StartedForm s;
    drawGrid(s.form);
    const auto& lines = s.win.lines;
    std::size_t vertical = 0, horizontal = 0;
    for (const auto& l : lines) {
        if (l.colour) continue;
        EXPECT_EQ(l.style, LineStyle::Dot);
        EXPECT_EQ(l.width, 1);
        if (l.x1 == l.x2 && l.y1 == 299 && l.y2 == 7299) ++vertical;
        if (l.y1 == l.y2 && l.x1 == 299 && l.x2 == 10299) ++horizontal;
    }
    EXPECT_EQ(vertical, 19u); // like the ticks: the right edge's line drawn, the left one not
    // 0 to 6 in both directions, with the origin's line drawn twice.
    EXPECT_EQ(horizontal, 14u);
    EXPECT_EQ(lines.back().colour, red); // ends with the axes and frame
    EXPECT_EQ(lines.back().width, 2);
    EXPECT_EQ(s.win.lineStyle, LineStyle::Dash);
    EXPECT_EQ(s.win.lineWidth, 2);
}

TEST(ReferenceCommands, EachRedrawsWhatItShould) {
    StartedForm s;
    drawAxes(s.form);
    EXPECT_EQ(s.win.lines.size(), 6u);
    drawTicked(s.form);
    // Nothing is cleared between the two commands, so the lines add up.
    EXPECT_EQ(s.win.lines.size(), 6u + 6u + 33u);
    eraseDrawing(s.form);
    EXPECT_EQ(s.win.clears, 1);
    EXPECT_TRUE(s.win.linesSinceClear().empty());
    clearGraphs(s.form);
    EXPECT_EQ(s.win.clears, 2);
    EXPECT_EQ(s.win.linesSinceClear().size(), 6u + 33u);
    EXPECT_EQ(s.form.contatore, 0);
}

} // namespace
} // namespace cg
