/*
 * Checks the straight-line commands, together with the point and segment prompts, by what they
 * ask, write and draw. Some tests call retta directly and inspect the strokes it records; the
 * others queue typed answers, run a command by its menu name, and then read the prompts, warnings,
 * table, drawn lines and entry counter kept by the window and form. These records build up across
 * runs in one test, so a second run is judged by what it adds or after a clear. Expected positions
 * are in twips, mapped from the current reference by X and Y.
 */
#include "commands/reference_commands.h"
#include "frame/reference.h"
#include "lines_fixture.h"
#include "support/named_cases.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace cg::test {
namespace {

using test::PrintTo;

// --- retta -------------------------------------------------------------------------------

class RettaFrames : public LinesTest, public ::testing::WithParamInterface<FrameCase> {};

// Plots y = 0.5x + 1 in each frame size. The sweep goes left to right, but every stroke is drawn
// backwards, from the new position to the previous one: the first from l + 1 to l, the last from r
// to r - 1.
TEST_P(RettaFrames, OneShortLinePerTwipBackToThePreviousPositionThenAxesAndFrame) {
    const auto line = expectSweptAcross(
        GetParam(), [](double x) { return x * 0.5 + 1; }, blueColour,
        [&] { retta(form, Value("0,5"), 1.0, blueColour); });
    ASSERT_EQ(line.size(), GetParam().lines);
    // Inside the frame from edge to edge: nothing clamped.
    const double l = form.qxmin, r = form.qxmax;
    // Goes from a frame position to the world abscissa, through the equation, and back to a frame
    // ordinate, the same route the plotted points have to match.
    const auto yAt = [&](double X) { return Y(worldX(X) * 0.5 + 1); };
    expectLine(line.front(), l + 1, yAt(l + 1), l, yAt(l));
    expectLine(line.back(), r, yAt(r), r - 1, yAt(r - 1));
}

INSTANTIATE_TEST_SUITE_P(Lines, RettaFrames, bothFrames, byName);

// y = 10 lies above the frame, so all 10000 strokes are clamped to ordinate 299, the top edge. The
// frame has to be drawn after them, or the blue line would stay over the red edge.
TEST_F(LinesTest, RettaAboveTheFrameRunsAlongTheTopEdgeBeforeItIsRedrawn) {
    retta(form, 0.0, 10.0, blueColour);
    const auto line = plotted(win.lines);
    ASSERT_EQ(line.size(), 10000u);
    for (const auto& l : line) {
        ASSERT_EQ(l.y1, 299);
        ASSERT_EQ(l.y2, 299);
    }
    const auto& top = win.lines[line.size() + 2]; // after the two axes
    expectLine(top, 299, 299, 10299, 299, 0);
    EXPECT_EQ(top.colour, red);
}

// With y = 10x the left edge gives y = -90, clamped to the bottom at 7299, and the right edge
// gives 90, clamped to the top at 299. The abscissas still cover the full width, so a steep line
// runs along the edges instead of being cut short.
TEST_F(LinesTest, RettaClampsOrdinatesToBothEdgesButNeverAbscissas) {
    retta(form, 10.0, 0.0, blueColour);
    const auto line = plotted(win.lines);
    // Strokes run from right to left, so x2 holds the leftmost abscissa and x1 the rightmost.
    float lowest = 1e9f, highest = -1e9f, left = 1e9f, right = -1e9f;
    for (const auto& l : line) {
        lowest = std::min(lowest, l.y1);
        highest = std::max(highest, l.y1);
        left = std::min(left, l.x2);
        right = std::max(right, l.x1);
    }
    EXPECT_EQ(lowest, 299);
    EXPECT_EQ(highest, 7299);
    EXPECT_EQ(left, 299);
    EXPECT_EQ(right, 10299);
    EXPECT_EQ(line.front().y1, 7299);
    EXPECT_EQ(line.back().y1, 299);
}

// Both coefficients must be numbers, and an empty text is not one. With slope 1E307 the left edge
// x = -9 gives about -9E307, which still fits a double, but scaling it to twips by several hundred
// goes past 1.8E308. That is the first position of the sweep, so no stroke has been recorded when
// it fails.
TEST_F(LinesTest, RettaFailsOnATextThatIsNoNumberBeforeDrawing) {
    EXPECT_THROW(retta(form, Value("abc"), 0.0, blueColour), Failure);
    EXPECT_THROW(retta(form, 1.0, Value(""), blueColour), Failure);
    // An ordinate too large for a double ends the plot instead of drawing an infinity.
    EXPECT_THROW(retta(form, Value("1E307"), 0.0, blueColour), Failure);
    EXPECT_TRUE(win.lines.empty());
}

// Far from the origin, small differences between abscissas are lost to rounding, and the sweep
// must still reach the right edge. The helper's fatal assertions return only from the helper, so
// the wrapper is needed to stop this test as well.
TEST_F(LinesTest, RettaEndsOnAReferenceFarFromTheOrigin) {
    ASSERT_NO_FATAL_FAILURE(useReferenceFarFromTheOrigin("-6,5", "6,5"));
    retta(form, 0.0, 0.0, blueColour);
    expectSweptToTheEnd(plotted(win.lines));
}

// --- x=c ----------------------------------------------------------------------------------

struct AbscissaCase {
    const char* name;
    // The text as typed, with a decimal comma; the table must repeat it unchanged.
    const char* c;
    bool accepted;
};

class VerticalLine : public LinesTest, public ::testing::WithParamInterface<AbscissaCase> {};

// The abscissa is tested before the colour is asked. A refused one gives a single warning and
// leaves table, drawing and counter untouched; an accepted one is written as typed and drawn.
TEST_P(VerticalLine, AcceptsOnlyAnAbscissaWithinTheFrame) {
    const auto& p = GetParam();
    win.answer({p.c, redAnswer});
    run("mnuretta1");
    ASSERT_GE(win.prompts.size(), 1u);
    // Numbers in the prompt keep a leading place for the sign, blank when not negative, hence the
    // two spaces before 9.
    EXPECT_EQ(win.prompts[0].prompt, "Scrivi c compreso tra -9 e  9");
    EXPECT_EQ(win.prompts[0].title, "Retta: x=c");
    if (!p.accepted) {
        EXPECT_EQ(win.warnings.size(), 1u);
        EXPECT_EQ(win.prompts.size(), 1u); // no colour asked
        EXPECT_EQ(win.table, header);
        EXPECT_TRUE(win.lines.empty());
        EXPECT_EQ(form.contatore, 0);
        return;
    }
    EXPECT_TRUE(win.warnings.empty());
    EXPECT_EQ(tableAfterHeader(), std::string("\r\n 1) x=") + p.c);
    // One stroke is enough for x = c, from top to bottom. The other six are the two axes and the
    // four sides of the frame, redrawn after it.
    ASSERT_EQ(win.lines.size(), 1u + 6u);
    const double x = X(Value(p.c).num());
    expectLine(win.lines[0], x, 299, x, 7299);
    EXPECT_EQ(win.lines[0].colour, redColour);
    EXPECT_EQ(win.lines[0].width, 1);
}

// Both bounds are accepted, so the test is inclusive. Text that is empty, not a number or too
// large for a double is refused in the same way as a number outside the frame, with a warning
// rather than a failure of another kind.
INSTANTIATE_TEST_SUITE_P(Lines, VerticalLine,
                         ::testing::Values(AbscissaCase{"RightBound", "9", true},
                                           AbscissaCase{"LeftBound", "-9", true},
                                           AbscissaCase{"Inside", "2,5", true},
                                           AbscissaCase{"BeyondRight", "9,5", false},
                                           AbscissaCase{"BeyondLeft", "-9,5", false},
                                           AbscissaCase{"Empty", "", false},
                                           AbscissaCase{"Letters", "abc", false},
                                           AbscissaCase{"HugeExponent", "1E400", false}),
                         byName);

// Rounded to single precision the right edge 0.123456789 becomes about 0.123456791. The first
// answer, 0.12345679, is therefore taken, though it exceeds the edge as typed. The second,
// 0.1234568, is refused even though the prompt shows exactly those digits as the bound. The
// counter stays at 1 because only the first run made an entry.
TEST_F(LinesTest, VerticalLineRightBoundIsSinglePrecisionInTextAndTest) {
    useReference("0", "0,123456789", "-6,5", "6,5");
    // 0,12345679 lies beyond the right edge in double precision, within it in single.
    win.answer({"0,12345679", redAnswer, "0,1234568"});
    run("mnuretta1");
    EXPECT_EQ(win.prompts[0].prompt, "Scrivi c compreso tra  0 e  .1234568");
    EXPECT_TRUE(win.warnings.empty());
    run("mnuretta1");
    EXPECT_EQ(win.warnings.size(), 1u);
    EXPECT_EQ(form.contatore, 1);
}

// Here the left edge is 9 and the right edge -9, so a test of left <= c <= right would refuse
// everything. The prompt keeps the order of the edges, left first. The abscissa 2 lies 7/18 of the
// way across, near 4188 twips.
TEST_F(LinesTest, VerticalLineInAMirroredReferenceTakesAnAbscissaBetweenTheEdges) {
    useReference("9", "-9", "-6,5", "6,5");
    // The first two answers serve the first run; the last is left for the second, which must
    // refuse it.
    win.answer({"2", redAnswer, "9,5"});
    run("mnuretta1");
    EXPECT_EQ(win.prompts[0].prompt, "Scrivi c compreso tra  9 e -9");
    EXPECT_TRUE(win.warnings.empty());
    ASSERT_FALSE(win.lines.empty());
    expectLine(win.lines[0], X(2), 299, X(2), 7299);
    run("mnuretta1");
    EXPECT_EQ(win.warnings.size(), 1u);
    EXPECT_EQ(form.contatore, 1);
}

// Far from the origin or between bounds a unit in the last place apart, the edges computed
// back from the frame no longer bound it: whatever abscissa is taken, its line lies within
// the frame.
TEST_F(LinesTest, VerticalLineTakenOnlyWithinTheFrameWhereEdgesLosePrecision) {
    struct Reference {
        // Typed texts for the left and right edges of the reference.
        const char *low, *high;
        std::vector<const char*> abscissas;
    };
    // Near 1E15 doubles are 0.125 apart, so the second pair of edges are neighbours, as are 1 and
    // 1.0000000000000002. The answer ending in ,0625 falls halfway between two doubles and rounds
    // to 1E15. 999999986991104 is 1E15 rounded to single precision: an edge rounded that way would
    // admit abscissas well outside the frame.
    const std::vector<Reference> references = {
        {"1E15",
         "1000000000001000",
         {"999999990000000", "999999986991104", "1E15", "1000000000000500", "1000000000001000"}},
        {"1000000000000000",
         "1000000000000000,125",
         {"1E15", "1000000000000000,0625", "1000000000000000,125", "999999986991104"}},
        {"1", "1,0000000000000002", {"1", "1,0000000000000002", "0,99999999"}},
    };
    for (const Reference& r : references)
        for (const char* c : r.abscissas) {
            win.answer({r.low, r.high, "-6,5", "6,5"});
            newReference(form);
            // Setting the reference may draw or warn by itself. Clearing here makes the first line
            // and any warning below belong to the command under test.
            win.lines.clear();
            win.warnings.clear();
            win.answer({c, redAnswer});
            run("mnuretta1");
            // A refusal keeps the rule, since no line is drawn; only an abscissa that was taken
            // has a position to check.
            if (!win.warnings.empty()) continue;
            ASSERT_FALSE(win.lines.empty()) << r.low << " to " << r.high << ", c=" << c;
            EXPECT_GE(win.lines[0].x1, form.qxmin) << r.low << " to " << r.high << ", c=" << c;
            EXPECT_LE(win.lines[0].x1, form.qxmax) << r.low << " to " << r.high << ", c=" << c;
        }
}

// Unlike the right bound, which is shown in single precision, the left one keeps all twelve
// decimals typed here. No answer is queued, so the command ends after this one prompt.
TEST_F(LinesTest, VerticalLineLeftBoundKeepsFifteenDigits) {
    useReference("-0,123456789012", "1", "-6,5", "6,5");
    run("mnuretta1");
    ASSERT_EQ(win.prompts.size(), 1u);
    EXPECT_EQ(win.prompts[0].prompt, "Scrivi c compreso tra -.123456789012 e  1");
}

// --- y=ax+b -------------------------------------------------------------------------------

TEST_F(LinesTest, SlopeInterceptWritesTheAnswersAsTypedAndPlotsThem) {
    win.answer({"-0,5", "1", redAnswer});
    run("mnuretta2");
    // The table repeats the typed texts, comma included, and does not reformat the numbers.
    EXPECT_EQ(tableAfterHeader(), "\r\n 1) y=-0,5x+1");
    const auto line = plotted(win.lines);
    // Stroke i starts at 300 + i, so stroke 4999 starts at 5299, halfway between the edges 299 and
    // 10299, where x = 0.
    ASSERT_EQ(line.size(), 10000u);
    // The origin's position: y = 1 there.
    EXPECT_EQ(line[4999].x1, 5299);
    EXPECT_NEAR(line[4999].y1, Y(1), 1e-2);
}

// An empty intercept returns to the slope and drops the slope given before: 1 is replaced by 3.
// The five prompts are slope, intercept, slope, intercept and colour.
TEST_F(LinesTest, SlopeInterceptGoesBackToTheSlopeWhenTheInterceptIsEmpty) {
    win.answer({"1", "", "3", "4", redAnswer});
    run("mnuretta2");
    const std::vector<std::string> asked = promptTexts();
    ASSERT_EQ(asked.size(), 5u);
    EXPECT_EQ(asked[0], asked[2]);
    EXPECT_EQ(asked[1], asked[3]);
    EXPECT_EQ(tableAfterHeader(), "\r\n 1) y=3x+4");
    const auto line = plotted(win.lines);
    ASSERT_EQ(line.size(), 10000u);
    EXPECT_EQ(line[0].y2, 7299); // y = -23 at the left edge lies below the frame
    EXPECT_EQ(line[0].colour, redColour);
}

// There is no earlier prompt to go back to from the first one, so an empty answer ends the command
// with a warning and the remaining answers are not asked for.
TEST_F(LinesTest, SlopeInterceptWithTheSlopeEmptyEndsAtOnce) {
    win.answer({"", "1", redAnswer});
    run("mnuretta2");
    EXPECT_EQ(win.prompts.size(), 1u);
    EXPECT_EQ(win.warnings.size(), 1u);
    EXPECT_EQ(win.table, header);
    EXPECT_TRUE(win.lines.empty());
}

// --- ax+by+c=0 ----------------------------------------------------------------------------

TEST_F(LinesTest, GeneralEquationWritesStrStyleExplicitFormThenAsksTheColour) {
    win.answer({"1", "2", "3", redAnswer});
    run("mnuretta3");
    // The second line is computed: -a/b = -1/2 and -c/b = -3/2. These are written with a point and
    // no leading zero, and a negative constant follows the plus sign as it is. The first line
    // keeps the typed texts.
    EXPECT_EQ(tableAfterHeader(), "\r\n 1) 1x+2y+3=0\r\n   y=-.5x+-1.5");
    // Three answers, the two lines of the entry, and only then the colour.
    const std::vector<std::string> start(win.events.begin(), win.events.begin() + 6);
    EXPECT_EQ(start,
              (std::vector<std::string>{"input", "input", "input", "table", "table", "input"}));
    EXPECT_EQ(win.prompts[3].title, "Colore");
    const auto line = plotted(win.lines);
    ASSERT_EQ(line.size(), 10000u);
    // y2 belongs to the left end of the first stroke, x = -9, where -0.5 * -9 - 1.5 = 3.
    EXPECT_NEAR(line[0].y2, Y(-0.5 * -9 - 1.5), 1e-2);
    EXPECT_EQ(line[0].colour, redColour);
}

struct GoBackCase {
    const char* name;
    // Queued in the order they are consumed, ending with the colour; an empty text is the step
    // back.
    std::vector<std::string> answers;
    std::vector<std::string> asked; // the prompts in the order they came
    // Only the first line of the entry; the test compares it as a prefix because the explicit form
    // follows in the table.
    const char* entry;
};

class GeneralEquationGoBack : public LinesTest, public ::testing::WithParamInterface<GoBackCase> {};

// An empty b returns to a and an empty c returns to b, one prompt at a time and without a warning.
// A zero b would make the division by b impossible, so b alone is asked again and a is kept.
TEST_P(GeneralEquationGoBack, EmptyAnswersGoBackAndAZeroBIsAskedAgain) {
    answer(GetParam().answers);
    run("mnuretta3");
    EXPECT_EQ(promptTextsBeforeColour(), GetParam().asked);
    EXPECT_TRUE(win.warnings.empty());
    EXPECT_EQ(tableAfterHeader().substr(0, std::string(GetParam().entry).size()), GetParam().entry);
}

// In the last case 1 and 2 are given, the empty c goes back to b, and the empty b goes back to a;
// then 7, 8 and 9 replace them all. The case with 0,0 shows that b is compared with zero as a
// number, not as the text 0.
INSTANTIATE_TEST_SUITE_P(Lines, GeneralEquationGoBack,
                         ::testing::Values(GoBackCase{"ZeroB",
                                                      {"1", "0", "2", "3", redAnswer},
                                                      {"a=", "b=", "b=", "c="},
                                                      "\r\n 1) 1x+2y+3=0"},
                                           GoBackCase{"ZeroBWrittenWithAComma",
                                                      {"1", "0,0", "2", "3", redAnswer},
                                                      {"a=", "b=", "b=", "c="},
                                                      "\r\n 1) 1x+2y+3=0"},
                                           GoBackCase{"EmptyB",
                                                      {"1", "", "4", "2", "3", redAnswer},
                                                      {"a=", "b=", "a=", "b=", "c="},
                                                      "\r\n 1) 4x+2y+3=0"},
                                           GoBackCase{"EmptyC",
                                                      {"1", "2", "", "5", "3", redAnswer},
                                                      {"a=", "b=", "c=", "b=", "c="},
                                                      "\r\n 1) 1x+5y+3=0"},
                                           GoBackCase{"EmptyCThenEmptyB",
                                                      {"1", "2", "", "", "7", "8", "9", redAnswer},
                                                      {"a=", "b=", "c=", "b=", "a=", "b=", "c="},
                                                      "\r\n 1) 7x+8y+9=0"}),
                         byName);

// With no answers queued, the first prompt comes back empty and the command ends there.
TEST_F(LinesTest, GeneralEquationWithAEmptyEndsAtOnce) {
    run("mnuretta3");
    EXPECT_EQ(win.prompts.size(), 1u);
    EXPECT_EQ(win.warnings.size(), 1u);
    EXPECT_EQ(win.table, header);
}

// --- through a point: parallel and perpendicular --------------------------------------------

TEST_F(LinesTest, ParallelWithMarksDrawsPointAndGivenLineBeforeTheEntry) {
    win.answer({"1", "2", "3", redAnswer});
    win.yesNo = {true};
    run("mnuretta4");
    // The constant is 2 - 3 * 1 = -1, written after the plus sign with its own minus.
    EXPECT_EQ(tableAfterHeader(), "\r\n 1) retta per P(1;2) ed m=3\r\n   y= 3x+-1");
    ASSERT_EQ(win.questions.size(), 1u);
    EXPECT_EQ(win.questions[0].prompt, "Vuoi disegnare anche il punto e la retta dati ?");

    // Cross, the given line y = 3x with its axes and frame, the entry, then the parallel.
    const std::size_t given = 2 + 10000 + 6;
    ASSERT_EQ(win.lines.size(), given + 10000 + 6);
    expectLine(win.lines[0], X(1) - 50, Y(2), X(1) + 50, Y(2));
    // Both sweeps start at the same edge, so stroke 5000 of each has the same abscissa. One
    // position therefore serves to check y = 3x and, one unit lower, y = 3x - 1.
    const double xAt = win.lines[2 + 5000].x1;
    EXPECT_NEAR(win.lines[2 + 5000].y1, Y(3 * worldX(xAt)), 1e-2);
    EXPECT_NEAR(win.lines[given + 5000].y1, Y(3 * worldX(xAt) - 1), 1e-2);

    // Counts strokes up to the first table event. If the entry were written before the marks were
    // drawn, this would be less than given.
    std::size_t linesBeforeEntry = 0;
    for (const auto& e : win.events) {
        if (e == "table") break;
        if (e == "line") ++linesBeforeEntry;
    }
    EXPECT_EQ(linesBeforeEntry, given);
}

// A slope of 2 gives a perpendicular slope of -1/2, and through (1;1) the constant is 1 + 0.5 =
// 1.5. The first line shows the slope as an unreduced fraction of the typed text; the second shows
// decimals with no leading zero. In the second run the slope is -1 and the constant 0, so one
// keeps a trailing comma and the other is a comma alone.
TEST_F(LinesTest, PerpendicularWritesTheBarePattern) {
    win.answer({"1", "1", "2", redAnswer});
    win.yesNo = {false};
    run("mnuretta6");
    EXPECT_EQ(tableAfterHeader(), "\r\n 1) retta per P(1;1) ed m=-1/2\r\n   y=-,5x+1,5");
    // Here the question mark follows the word directly, while the parallel command puts a space
    // before it; each text is pinned exactly.
    EXPECT_EQ(win.questions[0].prompt, "Vuoi disegnare anche il punto e la retta dati?");
    EXPECT_EQ(plotted(win.lines).size(), 10000u);

    // The pattern keeps its trailing and its lone comma.
    win.answer({"0", "0", "1", redAnswer});
    run("mnuretta6");
    EXPECT_NE(win.table.find("\r\n 2) retta per P(0;0) ed m=-1/1\r\n   y=-1,x+,"),
              std::string::npos);
}

struct ThroughPointGoBack {
    const char* name;
    const char* command; // the menu name
};

class PointSlopeGoBack : public LinesTest,
                         public ::testing::WithParamInterface<ThroughPointGoBack> {};

// The empty slope returns to the ordinate, and the empty ordinate to the abscissa; 5, 6 and 7 then
// replace 1 and 2, as the entry shows. The second run starts with an empty abscissa and has
// nowhere to go back to.
TEST_P(PointSlopeGoBack, EmptyAnswersGoBackOnePromptAndAnEmptyFirstEnds) {
    win.answer({"1", "2", "", "", "5", "6", "7", redAnswer});
    run(GetParam().command);
    const std::string x = "ascissa del punto=", y = "ordinata del punto=",
                      m = "Scrivi il coefficiente angolare m";
    EXPECT_EQ(promptTextsBeforeColour(), (std::vector<std::string>{x, y, m, y, x, y, m}));
    EXPECT_NE(win.table.find("\r\n 1) retta per P(5;6) ed m="), std::string::npos);
    EXPECT_TRUE(win.warnings.empty());

    // Only the prompts need clearing: the first run gave no warning, so the single warning below
    // can come only from the second. The counter still shows just the first run's entry.
    win.prompts.clear();
    win.answer({"", "1", "2"});
    run(GetParam().command);
    EXPECT_EQ(win.prompts.size(), 1u);
    EXPECT_EQ(win.warnings.size(), 1u);
    EXPECT_EQ(form.contatore, 1);
}

INSTANTIATE_TEST_SUITE_P(Lines, PointSlopeGoBack,
                         ::testing::Values(ThroughPointGoBack{"Parallel", "mnuretta4"},
                                           ThroughPointGoBack{"Perpendicular", "mnuretta6"}),
                         byName);

// --- per 2 punti ----------------------------------------------------------------------------

TEST_F(LinesTest, TwoPointsWritesCambiaNumbers) {
    win.answer({"0", "0", "2", "1", redAnswer});
    run("mnuretta5");
    // The slope is (1 - 0) / (2 - 0) = 0.5 and the constant 0. Unlike the perpendicular's pattern,
    // this form keeps the zero before the comma and writes a plain 0.
    EXPECT_EQ(tableAfterHeader(), "\r\n 1) retta per A(0;0) e per B(2;1)\r\n   y=0,5x+0");
    const auto line = plotted(win.lines);
    ASSERT_EQ(line.size(), 10000u);
    EXPECT_NEAR(line.back().y1, Y(0.5 * 9), 1e-2);
}

// The second abscissa is compared with the first as text as soon as it is typed, so the second
// ordinate is not asked and no entry number is used.
TEST_F(LinesTest, TwoPointsWithTheSameAbscissaTextIsRefusedBeforeAnythingIsWritten) {
    win.answer({"1", "0", "1", "5", redAnswer});
    run("mnuretta5");
    EXPECT_EQ(win.prompts.size(), 3u);
    EXPECT_EQ(win.warnings.size(), 1u);
    EXPECT_EQ(win.table, header);
    EXPECT_EQ(form.contatore, 0);
}

// 1 and 1,0 differ as text and pass the early check, but their difference is zero and the slope
// cannot be computed. By then the entry's first line, its number and the marks are already there,
// and they stay; the explicit form and the plotted line do not follow.
TEST_F(LinesTest, TwoPointsWithEqualAbscissasTypedDifferentlyFailsAfterTheFirstLine) {
    win.answer({"1", "0", "1,0", "5", redAnswer});
    win.yesNo = {true};
    run("mnuretta5");
    EXPECT_EQ(win.warnings.size(), 1u);
    EXPECT_EQ(tableAfterHeader(), "\r\n 1) retta per A(1;0) e per B(1,0;5)");
    ASSERT_EQ(win.lines.size(), 4u); // the two marks, no line
    EXPECT_EQ(form.contatore, 1);
}

// --- every prompt's text ----------------------------------------------------------------------

struct PromptCase {
    const char* name;
    const char* command; // the menu name
    std::vector<std::string> answers;
    std::vector<std::pair<std::string, std::string>> prompts; // prompt, title; then the colour
    const char* question;                                     // "" when none is asked
};

class PromptTexts : public LinesTest, public ::testing::WithParamInterface<PromptCase> {};

TEST_P(PromptTexts, AreAskedInOrderWithTheirTitlesAtTheFixedPlace) {
    const auto& p = GetParam();
    expectAsked(p.command, p.answers, p.prompts);
    // Tests the first character, so an empty string means that no question may be asked at all.
    if (*p.question) {
        ASSERT_EQ(win.questions.size(), 1u);
        EXPECT_EQ(win.questions[0].prompt, p.question);
        EXPECT_EQ(win.questions[0].title, "Avviso di scelta");
    } else {
        EXPECT_TRUE(win.questions.empty());
    }
}

// The parallel command changes its title between prompts: this one is for the two coordinates, the
// next for the slope.
const std::string parallelP = "retta per P(x0,y0) e || a y=mx";
const std::string parallelM = "retta per P(x0,y0) || a y=mx";
const std::string perpendicular = "retta per P(x0,y0) e perp. a y=mx";
const std::string twoPoints = "Retta per due punti";

// Texts and titles are compared exactly, including the uneven spacing after the degree sign and
// the letter l in the first coefficient's prompt of mnuretta2. Changing a single character in a
// command makes its case fail.
INSTANTIATE_TEST_SUITE_P(
    Lines, PromptTexts,
    ::testing::Values(
        PromptCase{"Point",
                   "mnupunto",
                   {"1", "2", redAnswer},
                   {{"ascissa del punto=", "ascissa"}, {"ordinata del punto=", "ordinata"}},
                   ""},
        PromptCase{"Segment",
                   "mnusegmento",
                   {"1", "2", "3", "4", redAnswer},
                   {{"ascissa del 1°punto=", "Primo punto"},
                    {"ordinata del 1° punto=", "Primo punto"},
                    {"ascissa del 2°punto=", "Secondo punto"},
                    {"ordinata del 2° punto=", "Secondo punto"}},
                   "Vuoi disegnare anche i punti ?"},
        PromptCase{"VerticalLine",
                   "mnuretta1",
                   {"1", redAnswer},
                   {{"Scrivi c compreso tra -9 e  9", "Retta: x=c"}},
                   ""},
        PromptCase{"SlopeIntercept",
                   "mnuretta2",
                   {"1", "2", redAnswer},
                   {{"Scrivi il l°coefficiente", "retta y=mx+q"},
                    {"Scrivi il 2°coefficiente", "retta y=mx+q"}},
                   ""},
        PromptCase{
            "GeneralEquation",
            "mnuretta3",
            {"1", "2", "3", redAnswer},
            {{"a=", "retta: ax+by+c=0"}, {"b=", "retta: ax+by+c=0"}, {"c=", "retta: ax+by+c=0"}},
            ""},
        PromptCase{"Parallel",
                   "mnuretta4",
                   {"1", "2", "3", redAnswer},
                   {{"ascissa del punto=", parallelP},
                    {"ordinata del punto=", parallelP},
                    {"Scrivi il coefficiente angolare m", parallelM}},
                   "Vuoi disegnare anche il punto e la retta dati ?"},
        PromptCase{"Perpendicular",
                   "mnuretta6",
                   {"1", "2", "3", redAnswer},
                   {{"ascissa del punto=", perpendicular},
                    {"ordinata del punto=", perpendicular},
                    {"Scrivi il coefficiente angolare m", perpendicular}},
                   "Vuoi disegnare anche il punto e la retta dati?"},
        PromptCase{"TwoPoints",
                   "mnuretta5",
                   {"1", "2", "3", "4", redAnswer},
                   {{"ascissa del 1°punto=", twoPoints},
                    {"ordinata del 1° punto=", twoPoints},
                    {"ascissa del 2°punto=", twoPoints},
                    {"ordinata del 2° punto=", twoPoints}},
                   "Vuoi disegnare anche i punti ?"}),
    byName);

// --- bad input ------------------------------------------------------------------------------

struct BadInputCase {
    const char* name;
    const char* command; // the menu name
    // May hold more than the command reads: a failure can come before the colour is asked, and the
    // rest is then left over.
    std::vector<std::string> answers;
    bool marks;        // the answer to the command's question, if it asks one
    std::string entry; // what the table holds after the header once the command has ended
};

class BadInput : public LinesTest, public ::testing::WithParamInterface<BadInputCase> {};

// Bad input must end the command with exactly one warning and without taking back what it had
// already written. The table is compared with the entry each case expects, which is empty when the
// failure comes first.
TEST_P(BadInput, EndsWithOneWarningKeepingWhatWasWritten) {
    const auto& p = GetParam();
    answer(p.answers);
    win.yesNo = {p.marks};
    run(p.command);
    expectEndedWithOneWarning(p.entry);
}

// All digits, yet far beyond the largest double, about 1.8E308. It must fail as a number while the
// table still receives the text in full.
const std::string longText(100000, '9');

// The entry shows how far each command got. A point is written before its texts become numbers, so
// even blanks appear in the table. In the general equation b is needed as a number at once for the
// zero test, so letters there write nothing, while letters in a fail after the first line. Some
// numbers are valid but overflow later: 1E306 times some 556 twips per unit, 1E308 / 1E-308, and
// 1E308 - (-1E308) = 2E308. A bad point with marks wanted fails before the parallel's entry,
// because the marks come first.
INSTANTIATE_TEST_SUITE_P(
    Lines, BadInput,
    ::testing::Values(
        BadInputCase{
            "PointEmptyAbscissa", "mnupunto", {"", "3", redAnswer}, false, "\r\n 1) punto P(;3)"},
        BadInputCase{
            "PointLetters", "mnupunto", {"2", "abc", redAnswer}, false, "\r\n 1) punto P(2;abc)"},
        BadInputCase{"PointHugeExponent",
                     "mnupunto",
                     {"1E400", "3", redAnswer},
                     false,
                     "\r\n 1) punto P(1E400;3)"},
        BadInputCase{
            "PointLoneMinus", "mnupunto", {"-", "3", redAnswer}, false, "\r\n 1) punto P(-;3)"},
        BadInputCase{
            "PointLoneComma", "mnupunto", {",", "3", redAnswer}, false, "\r\n 1) punto P(,;3)"},
        BadInputCase{
            "PointBlanks", "mnupunto", {"   ", "3", redAnswer}, false, "\r\n 1) punto P(   ;3)"},
        BadInputCase{"PointVeryLongNumber",
                     "mnupunto",
                     {longText, "3", redAnswer},
                     false,
                     "\r\n 1) punto P(" + longText + ";3)"},
        BadInputCase{"PointOverflowingMapping",
                     "mnupunto",
                     {"1E306", "3", redAnswer},
                     false,
                     "\r\n 1) punto P(1E306;3)"},
        BadInputCase{"SegmentEmptyEnd",
                     "mnusegmento",
                     {"1", "2", "", "4", redAnswer},
                     false,
                     "\r\n 1) segmento A(1;2) ; (;4)"},
        BadInputCase{"SegmentBadMark",
                     "mnusegmento",
                     {"1", "x", "3", "4", redAnswer},
                     true,
                     "\r\n 1) segmento A(1;x) ; (3;4)"},
        BadInputCase{"VerticalLoneMinus", "mnuretta1", {"-"}, false, ""},
        BadInputCase{"VerticalBlanks", "mnuretta1", {" "}, false, ""},
        BadInputCase{
            "SlopeLetters", "mnuretta2", {"abc", "1", redAnswer}, false, "\r\n 1) y=abcx+1"},
        BadInputCase{"SlopeOverflowingThePlot",
                     "mnuretta2",
                     {"1E307", "0", redAnswer},
                     false,
                     "\r\n 1) y=1E307x+0"},
        BadInputCase{"GeneralBLetters", "mnuretta3", {"1", "abc"}, false, ""},
        BadInputCase{
            "GeneralALetters", "mnuretta3", {"abc", "2", "3"}, false, "\r\n 1) abcx+2y+3=0"},
        BadInputCase{"GeneralOverflowingSlope",
                     "mnuretta3",
                     {"1E308", "1E-308", "1"},
                     false,
                     "\r\n 1) 1E308x+1E-308y+1=0"},
        BadInputCase{"ParallelSlopeLetters",
                     "mnuretta4",
                     {"1", "2", "m", redAnswer},
                     false,
                     "\r\n 1) retta per P(1;2) ed m=m"},
        BadInputCase{"ParallelBadPointMarked", "mnuretta4", {"x", "2", "1", redAnswer}, true, ""},
        BadInputCase{"PerpendicularZeroSlope",
                     "mnuretta6",
                     {"1", "1", "0", redAnswer},
                     false,
                     "\r\n 1) retta per P(1;1) ed m=-1/0"},
        BadInputCase{"TwoPointsSameText", "mnuretta5", {"1", "1", "1"}, false, ""},
        BadInputCase{"TwoPointsBothEmpty", "mnuretta5", {"", "", ""}, false, ""},
        BadInputCase{"TwoPointsEqualNumbers",
                     "mnuretta5",
                     {"1", "1", "1,0", "2", redAnswer},
                     false,
                     "\r\n 1) retta per A(1;1) e per B(1,0;2)"},
        BadInputCase{"TwoPointsEmptyOrdinate",
                     "mnuretta5",
                     {"1", "2", "3", "", redAnswer},
                     false,
                     "\r\n 1) retta per A(1;2) e per B(3;)"},
        BadInputCase{"TwoPointsOverflow",
                     "mnuretta5",
                     {"-1E308", "0", "1E308", "1", redAnswer},
                     false,
                     "\r\n 1) retta per A(-1E308;0) e per B(1E308;1)"}),
    byName);

} // namespace
} // namespace cg::test
