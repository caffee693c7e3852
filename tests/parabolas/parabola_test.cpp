/*
 * Checks the plotter for y = ax² + bx + c and the five menu commands that lead to it. The plotter
 * tests call parabola() directly, while the command tests queue text and yes/no answers, run a
 * menu name, then read back what the window and the form recorded. The answers must be queued
 * before run(). On the large frame a swept line or curve takes 10000 lines plus six for the axes
 * and the frame, and a marked point takes two, so the tests reach each part of win.lines by a
 * fixed offset that depends on drawing order.
 */
#include "frame/reference.h"
#include "parabolas_fixture.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace cg::test {
namespace {

using test::PrintTo;

// --- parabola -------------------------------------------------------------------------------

class ParabolaFrames : public ParabolasTest, public ::testing::WithParamInterface<FrameCase> {};

// The coefficients go in partly as text with a decimal comma and partly as numbers, in one call.
// On the large frame, where x runs from -9 to 9, the formula gives 47,5 and 29,5 at the ends and
// its lowest point is (1;-2,5), so both the clamped and the free stretches of the sweep are
// exercised.
TEST_P(ParabolaFrames, OneLinePerTwipOnTheCurveClampedToTheFrameThenAxesAndFrame) {
    const auto curve = expectSweptAcross(
        GetParam(), [](double x) { return 0.5 * x * x - x - 2; }, blueColour,
        [&] { parabola(form, Value("0,5"), -1.0, Value("-2"), blueColour); });
    ASSERT_EQ(curve.size(), GetParam().lines);
    bool top = false, inside = false;
    for (const RecordedLine& l : curve) {
        top = top || l.y1 == form.qymin;
        inside = inside || (l.y1 > form.qymin && l.y1 < form.qymax);
    }
    EXPECT_TRUE(top);    // it leaves the frame at the top on both sides
    EXPECT_TRUE(inside); // and dips into it in between
}

INSTANTIATE_TEST_SUITE_P(Parabolas, ParabolaFrames, bothFrames, byName);

// With a = 1 and the rest zero the ordinate is simply x², which makes both extremes easy to
// predict: the origin itself in the middle and values far above the frame at both ends.
TEST_F(ParabolasTest, ParabolaPassesThroughTheOriginAndAlongTheTopEdgeOutsideTheFrame) {
    parabola(form, "1", "0", "0", blueColour);
    const auto curve = plotted(win.lines);
    ASSERT_EQ(curve.size(), 10000u);
    const auto origin = std::find_if(curve.begin(), curve.end(),
                                     [&](const RecordedLine& l) { return l.x1 == form.xo; });
    // The search compares abscissas exactly, so a sweep that stepped past form.xo without landing
    // on it yields end(); the fatal assertion keeps the next line from dereferencing that.
    ASSERT_NE(origin, curve.end());
    EXPECT_NEAR(origin->y1, form.yo, 1e-2);
    // y = 81 at the edges: on the top edge, never above it.
    EXPECT_EQ(curve.front().y2, 299);
    // Each swept line runs from the previous point (x2, y2) to the new one (x1, y1), so the sweep
    // starts at the first line's y2 and finishes at the last line's y1.
    EXPECT_EQ(curve.back().y1, 299);
}

// Covers a text that is no number in the first coefficient, an empty text in the second, and a
// number that parses but is too large to plot.
TEST_F(ParabolasTest, ParabolaFailsOnATextThatIsNoNumberBeforeDrawing) {
    EXPECT_THROW(parabola(form, Value("a"), 0.0, 0.0, blueColour), Failure);
    EXPECT_THROW(parabola(form, 1.0, Value(""), 0.0, blueColour), Failure);
    // Ordinates too large for a double end the plot instead of drawing an infinity.
    EXPECT_THROW(parabola(form, Value("1E307"), 0.0, 0.0, blueColour), Failure);
    // Holds for the third call too: at the left edge x = -9, so 1E307·81 is 8,1E308, beyond the
    // largest double (about 1,8E308), and the plot fails on its very first point.
    EXPECT_TRUE(win.lines.empty());
}

// Here the failure comes midway: the line is at y = 0 on the left edge and grows from there, so
// the points before the overflow are already drawn. It also shows that the plotter itself accepts
// a = 0, which the coefficients command refuses.
TEST_F(ParabolasTest, ParabolaCutShortByAnOverflowKeepsWhatItDrewWithoutTheAxes) {
    // y = 1E305·(x + 9) maps to a finite ordinate up to x = -5,66 or so, not beyond.
    EXPECT_THROW(parabola(form, 0.0, Value("1E305"), Value("9E305"), blueColour), Failure);
    const auto curve = plotted(win.lines);
    EXPECT_EQ(curve.size(), win.lines.size()); // no axes or frame redrawn
    // The bounds follow from the frame: 18 units of x over 10000 lines is about 555,6 lines a
    // unit, and from -9 to -5,66 there are 3,34 units, hence about 1855 lines.
    EXPECT_GT(curve.size(), 1800u);
    EXPECT_LT(curve.size(), 1900u);
    EXPECT_TRUE(std::all_of(curve.begin(), curve.end(), finite));
}

TEST_F(ParabolasTest, ParabolaEndsOnAReferenceFarFromTheOrigin) {
    // A fatal assertion inside the helper returns only from the helper; without this wrapper the
    // test would go on to plot with a reference that was not set up.
    ASSERT_NO_FATAL_FAILURE(useReferenceFarFromTheOrigin("-1E30", "1E30"));
    parabola(form, 0.0, 0.0, 0.0, blueColour);
    expectSweptToTheEnd(plotted(win.lines));
}

// --- the five commands: entries, order of steps, curves -------------------------------------

struct CommandCase {
    const char* name;
    const char* command; // the menu name
    // The texts in the order they are asked, decimal comma included, with the figure's colour
    // last.
    std::vector<std::string> answers;
    // One reply for each yes/no question: commands 1 to 3 ask one, commands 4 and 5 ask two.
    std::vector<bool> yes;
    std::string entry;              // what the table holds after the header
    // Consecutive events of one kind count as a single step: the five answers of mnuparabola3 give
    // one "input", and a run of thousands of lines gives one "line".
    std::vector<std::string> steps; // the kinds of what happened, in order
    // Compared with the drawn lines, independently of the text in entry, so a right formula in the
    // table cannot hide a wrong curve.
    double a, b, c;                 // the curve drawn last in the figure's colour
};

class ParabolaCommands : public ParabolasTest, public ::testing::WithParamInterface<CommandCase> {};

// One run is checked from three sides: the text in the table, the order of the events, and the
// geometry of the curve recovered from the recorded lines.
TEST_P(ParabolaCommands, WriteTheEntryInTheirOrderAndDrawTheCurve) {
    const auto& p = GetParam();
    answer(p.answers);
    win.yesNo.assign(p.yes.begin(), p.yes.end());
    run(p.command);
    EXPECT_TRUE(win.warnings.empty());
    EXPECT_EQ(win.unanswered, 0);
    EXPECT_EQ(tableAfterHeader(), p.entry);
    EXPECT_EQ(form.contatore, 1);
    EXPECT_EQ(steps(), p.steps);

    // The sweeps in red, 10000 lines each across the large frame: one of them (the curve, not
    // the directrix or the tangent) lies on y = a·x² + b·x + c.
    std::vector<RecordedLine> swept;
    // A sweep advances one twip to the right per line, so x1 == x2 + 1 picks its lines out and
    // leaves out the arms of the crosses, which reach 50 twips to each side of the point.
    for (const auto& l : plotted(win.lines))
        if (l.colour == redColour && l.x1 == l.x2 + 1) swept.push_back(l);
    // The loop below reads whole blocks of 10000, so an incomplete sweep must stop the test here
    // or the last block would run past the end of the vector.
    ASSERT_EQ(swept.size() % 10000, 0u);
    int onTheCurve = 0;
    for (std::size_t start = 0; start < swept.size(); start += 10000)
        onTheCurve += std::all_of(swept.begin() + start, swept.begin() + start + 10000,
                                  [&](const RecordedLine& l) {
                                      // The twip abscissa is turned back into x, the expected y is
                                      // computed from it, and the result is clamped before
                                      // comparing, because the plot follows the frame's edge
                                      // wherever the curve lies outside.
                                      const double x = worldX(l.x1);
                                      const double y = (p.a * x) * x + p.b * x + p.c;
                                      return std::fabs(l.y1 - clampedY(y)) < 1e-2;
                                  });
    // Exactly one, not at least one: with {true, true} mnuparabola4 leaves three sweeps (tangent,
    // curve, directrix), and only the middle one may match.
    EXPECT_EQ(onTheCurve, 1);
}

// Shared by the marks test, where it is the only question, and by the two-point test, where it is
// the second.
const std::string focusQuestion = "Vuoi disegnare anche Fuoco e direttrice ?";

// The expected numbers can be redone by hand. Focus (1;2) with directrix 0 gives a = 1/(2·2) =
// 0,25, b = -2·0,25·1 = -0,5 and c = 0,25 + (2 + 0)/2 = 1,25. Vertex (-2;1) through (0;-3) gives a
// = -4/2² = -1. A(1;2), B(-1;2) and slope 2,5 give a = (0 + 5)/(-2)² = 1,25. In steps, a "line"
// right after the first "yesno" of commands 4 and 5 appears only when that reply is yes.
INSTANTIATE_TEST_SUITE_P(
    Parabolas, ParabolaCommands,
    ::testing::Values(
        CommandCase{"Coefficients",
                    "mnuparabola1",
                    {"1", "0", "0", redAnswer},
                    {false},
                    "\r\n 1) y=1x^2+0x+0\r\n      parabola con F(0;0,25) e dir.y=-0,25",
                    {"input", "table", "input", "yesno", "line"},
                    1,
                    0,
                    0},
        CommandCase{"CoefficientsNegativeEchoedWithItsSign",
                    "mnuparabola1",
                    {"1", "-3", "2", redAnswer},
                    {true},
                    "\r\n 1) y=1x^2+-3x+2\r\n      parabola con F(1,5;0) e dir.y=-0,5",
                    {"input", "table", "input", "yesno", "line"},
                    1,
                    -3,
                    2},
        CommandCase{"FocusDirectrix",
                    "mnuparabola2",
                    {"0", "0,25", "-0,25", redAnswer},
                    {false},
                    "\r\n 1) parabola con F(0;0,25) e dir.y=-0,25\r\n     y=1x^2+0x+0",
                    {"input", "table", "yesno", "line"},
                    1,
                    0,
                    0},
        // The focus marked and the directrix drawn from the answers as typed.
        CommandCase{"FocusDirectrixMarkedOffTheAxis",
                    "mnuparabola2",
                    {"1", "2", "0", redAnswer},
                    {true},
                    "\r\n 1) parabola con F(1;2) e dir.y=0\r\n     y=0,25x^2+-0,5x+1,25",
                    {"input", "table", "yesno", "line"},
                    0.25,
                    -0.5,
                    1.25},
        CommandCase{"VertexPoint",
                    "mnuparabola3",
                    {"0", "0", "1", "1", redAnswer},
                    {false},
                    "\r\n 1) parabola con V(0;0) e per P+(1;1)\r\n     y=1x^2+0x+0"
                    "\r\n     parabola con F(0;0,25) e dir.y=-0,25",
                    {"input", "table", "yesno", "line"},
                    1,
                    0,
                    0},
        CommandCase{"VertexPointNegative",
                    "mnuparabola3",
                    {"-2", "1", "0", "-3", redAnswer},
                    {true},
                    "\r\n 1) parabola con V(-2;1) e per P+(0;-3)\r\n     y=-1x^2+-4x+-3"
                    "\r\n     parabola con F(-2;0,75) e dir.y=1,25",
                    {"input", "table", "yesno", "line"},
                    -1,
                    -4,
                    -3},
        CommandCase{"TwoPointsTangent",
                    "mnuparabola4",
                    {"0", "0", "1", "1", "0", redAnswer},
                    {true, true},
                    "\r\n 1) parabola per A(0;0), per B(1;1) e tg y=0*x+0\r\n     y=1x^2+0x+0"
                    "\r\n     parabola con F(0;0,25) e dir.y=-0,25\r\n     tangente: y=0x+0",
                    {"input", "yesno", "line", "table", "line", "yesno", "line"},
                    1,
                    0,
                    0},
        CommandCase{"TwoPointsTangentSlopeAsTypedThenFormatted",
                    "mnuparabola4",
                    {"1", "2", "-1", "2", "2,50", redAnswer},
                    {false, false},
                    "\r\n 1) parabola per A(1;2), per B(-1;2) e tg y=2,50*x+-0,5"
                    "\r\n     y=1,25x^2+0x+0,75\r\n     parabola con F(0;0,95) e dir.y=0,55"
                    "\r\n     tangente: y=2,5x+-0,5",
                    {"input", "yesno", "table", "line", "yesno"},
                    1.25,
                    0,
                    0.75},
        CommandCase{"ThreePoints",
                    "mnuparabola5",
                    {"0", "0", "1", "1", "2", "4", redAnswer},
                    {false, false},
                    "\r\n 1) parabola per A(0;0), per B(1;1) e per C(2;4)\r\n     y=1x^2+0x+0"
                    "\r\n     con fuoco F(0;0,25) e dir.y=-0,25\r\n     con Vertice V(0;0)",
                    {"input", "yesno", "input", "table", "line", "yesno"},
                    1,
                    0,
                    0},
        CommandCase{"ThreePointsVertexOffTheAxis",
                    "mnuparabola5",
                    {"0", "1", "1", "3", "2", "7", redAnswer},
                    {true, true},
                    "\r\n 1) parabola per A(0;1), per B(1;3) e per C(2;7)\r\n     y=1x^2+1x+1"
                    "\r\n     con fuoco F(-0,5;1) e dir.y=0,5\r\n     con Vertice V(-0,5;0,75)",
                    {"input", "yesno", "line", "input", "table", "line", "yesno", "line"},
                    1,
                    1,
                    1}),
    byName);

struct MarkCase {
    const char* name;
    const char* command;
    std::vector<std::string> answers;
    // The focus (xf;yf) and the directrix y = d, in the units of the graph; the test maps them to
    // twips itself.
    double xf, yf, d;
};

class ParabolaMarks : public ParabolasTest, public ::testing::WithParamInterface<MarkCase> {};

// Tells the directrix from the curve by position, which the step list cannot do, since marks,
// directrix and curve all merge there into one "line".
TEST_P(ParabolaMarks, MarkTheFocusAndDrawTheDirectrixBeforeTheCurve) {
    const auto& p = GetParam();
    answer(p.answers);
    win.yesNo = {true};
    run(p.command);
    ASSERT_EQ(win.questions.size(), 1u);
    EXPECT_EQ(win.questions[0].prompt, focusQuestion);
    // The cross, the directrix with its axes and frame, then the curve with its own.
    ASSERT_EQ(win.lines.size(), 2u + 10006u + 10006u);
    expectMark(0, p.xf, p.yf, redColour);
    // Index 0 and 1 are the cross; the directrix is horizontal, so all its 10000 lines share one
    // ordinate. The six lines after them are its axes and frame and are left out.
    for (std::size_t k = 2; k < 2 + 10000; ++k)
        ASSERT_NEAR(win.lines[k].y1, Y(p.d), 1e-2);
}

INSTANTIATE_TEST_SUITE_P(
    Parabolas, ParabolaMarks,
    ::testing::Values(
        // The focus and the directrix computed from the coefficients.
        MarkCase{"Coefficients", "mnuparabola1", {"1", "0", "0", redAnswer}, 0, 0.25, -0.25},
        // The focus and the directrix as typed.
        MarkCase{"FocusDirectrix", "mnuparabola2", {"1", "2", "0,5", redAnswer}, 1, 2, 0.5}),
    byName);

// The points and the tangent come before the table entry and the focus with its directrix after
// the curve, so the two questions fall on either side of the drawing.
TEST_F(ParabolasTest, TwoPointsTangentMarksBeforeTheEntryAndTheFocusAfterTheCurve) {
    win.answer({"0", "0", "1", "1", "0", redAnswer});
    win.yesNo = {true, true};
    run("mnuparabola4");
    ASSERT_EQ(win.questions.size(), 2u);
    EXPECT_EQ(win.questions[0].prompt, "Vuoi disegnare anche i punti e la tangente ?");
    EXPECT_EQ(win.questions[1].prompt, focusQuestion);
    // Two crosses and the tangent y = 0; the curve; the focus cross and the directrix.
    ASSERT_EQ(win.lines.size(), 4u + 10006u + 10006u + 2u + 10006u);
    expectLine(win.lines[2], X(1) - 50, Y(1), X(1) + 50, Y(1));
    EXPECT_NEAR(win.lines[4].y1, Y(0), 1e-2);
    // Skips the two crosses (4 lines), then the tangent and the curve, each with its axes and
    // frame: the focus cross starts at 20016.
    const std::size_t focus = 4 + 10006 + 10006;
    expectLine(win.lines[focus], X(0) - 50, Y(0.25), X(0) + 50, Y(0.25));
    EXPECT_NEAR(win.lines[focus + 2].y1, Y(-0.25), 1e-2);
}

// This command asks for the colour after marking the points, so the marks can only use the colour
// left by the previous figure. Two runs on the same form show both cases: no earlier figure, then
// a red one.
TEST_F(ParabolasTest, ThreePointsMarksInThePreviousColourThenAsksItsOwn) {
    // Black before any colour was chosen.
    win.answer({"0", "0", "1", "1", "2", "4", redAnswer});
    win.yesNo = {true, false};
    run("mnuparabola5");
    ASSERT_GE(win.lines.size(), 6u);
    for (std::size_t k = 0; k < 6; ++k)
        EXPECT_EQ(win.lines[k].colour, Colour{0}) << k;
    expectLine(win.lines[4], X(2) - 50, Y(4), X(2) + 50, Y(4));
    EXPECT_EQ(win.lines[6].colour, redColour);

    // Then in the red just chosen, while this figure is blueColour.
    win.lines.clear();
    win.answer({"0", "1", "1", "3", "2", "7", blueAnswer});
    win.yesNo = {true, false};
    run("mnuparabola5");
    for (std::size_t k = 0; k < 6; ++k)
        EXPECT_EQ(win.lines[k].colour, redColour) << k;
    EXPECT_EQ(win.lines[6].colour, blueColour);
    // The colour just chosen stays in the form, and it is the one the next run's marks would take.
    EXPECT_EQ(form.colorefig, blueColour);
}

// --- empty answers to the two commands that go back -----------------------------------------

struct GoBackCase {
    const char* name;
    const char* command;
    std::vector<std::string> answers;
    std::vector<std::string> asked; // the prompts in the order they came, the colour left out
    // Only a prefix is compared, so the focus, directrix or formula that follows in the table is
    // not checked here.
    const char* entry;              // the start of the entry
};

class ParabolaGoBack : public ParabolasTest, public ::testing::WithParamInterface<GoBackCase> {};

// The asked list proves the way back and the entry proves that the new answer replaced the old
// one.
TEST_P(ParabolaGoBack, AnEmptyLaterAnswerGoesBackOnePrompt) {
    answer(GetParam().answers);
    run(GetParam().command);
    EXPECT_EQ(promptTextsBeforeColour(), GetParam().asked);
    EXPECT_TRUE(win.warnings.empty());
    // Made a std::string for its size; if the table is shorter than the prefix, substr returns
    // what there is and the comparison fails without throwing.
    const std::string entry = GetParam().entry;
    EXPECT_EQ(tableAfterHeader().substr(0, entry.size()), entry);
}

// Compared character by character with the recorded prompts, and used by both the go-back and the
// prompt cases, so a change here affects both suites.
const std::string c1 = "Scrivi il l°coefficiente", c2 = "Scrivi il 2°coefficiente",
                  c3 = "Scrivi il 3°coefficìente";
const std::string fx = "Scrivi ascissa fuoco", fy = "Scrivi ordinata fuoco",
                  fd = "Scrivi ordinata d";

// In the first case 1 and 2 are taken, the empty third answer reopens the second prompt, then 3
// and 4 are taken: the earlier 2 is lost and the entry reads 1, 3, 4. In the second case the empty
// second answer reopens the first, and 5 replaces 1.
INSTANTIATE_TEST_SUITE_P(
    Parabolas, ParabolaGoBack,
    ::testing::Values(GoBackCase{"CoefficientsCancelAtTheThirdReturnsToTheSecond",
                                 "mnuparabola1",
                                 {"1", "2", "", "3", "4", redAnswer},
                                 {c1, c2, c3, c2, c3},
                                 "\r\n 1) y=1x^2+3x+4"},
                      GoBackCase{"CoefficientsEmptySecondReturnsToTheFirst",
                                 "mnuparabola1",
                                 {"1", "", "5", "2", "3", redAnswer},
                                 {c1, c2, c1, c2, c3},
                                 "\r\n 1) y=5x^2+2x+3"},
                      GoBackCase{"FocusCancelAtTheThirdReturnsToTheSecond",
                                 "mnuparabola2",
                                 {"0", "1", "", "2", "-1", redAnswer},
                                 {fx, fy, fd, fy, fd},
                                 "\r\n 1) parabola con F(0;2) e dir.y=-1"}),
    byName);

// --- every prompt's text ----------------------------------------------------------------------

struct PromptCase {
    const char* name;
    const char* command;
    std::vector<std::string> answers;
    // Commands 1 to 3 share one title; commands 4 and 5 have their own.
    const char* title;
    std::vector<std::string> prompts; // then the colour
};

class ParabolaPrompts : public ParabolasTest, public ::testing::WithParamInterface<PromptCase> {};

TEST_P(ParabolaPrompts, AreAskedInOrderWithTheirTitleAtTheFixedPlace) {
    const auto& p = GetParam();
    answer(p.answers);
    run(p.command);
    EXPECT_TRUE(win.warnings.empty());
    expectPromptsThenColour(p.prompts, p.title);
}

// The first four prompts of both mnuparabola4 and mnuparabola5; the former then asks for a slope,
// the latter for a third point.
const std::string x1 = "ascissa del 1°punto=", y1 = "ordinata del 1° punto=",
                  x2 = "ascissa del 2°punto=", y2 = "ordinata del 2° punto=";

INSTANTIATE_TEST_SUITE_P(
    Parabolas, ParabolaPrompts,
    ::testing::Values(PromptCase{"Coefficients",
                                 "mnuparabola1",
                                 {"1", "2", "3", redAnswer},
                                 "Parabola: y=ax+bx+c",
                                 {c1, c2, c3}},
                      PromptCase{"FocusDirectrix",
                                 "mnuparabola2",
                                 {"0", "1", "-1", redAnswer},
                                 "Parabola: y=ax+bx+c",
                                 {fx, fy, fd}},
                      PromptCase{"VertexPoint",
                                 "mnuparabola3",
                                 {"0", "0", "1", "1", redAnswer},
                                 "Parabola: y=ax+bx+c",
                                 {"ascissa del Vertice=", "ordinata del Vertice=",
                                  "ascissa del Punto=", "ordinata del Punto="}},
                      PromptCase{"TwoPointsTangent",
                                 "mnuparabola4",
                                 {"0", "0", "1", "1", "0", redAnswer},
                                 "Parabola per due punti e tg nel 1°",
                                 {x1, y1, x2, y2, "retta tg nel 1° punto: m="}},
                      PromptCase{
                          "ThreePoints",
                          "mnuparabola5",
                          {"0", "0", "1", "1", "2", "4", redAnswer},
                          "Parabola per tre punti",
                          {x1, y1, x2, y2, "ascissa del 3°punto=", "ordinata del 3° punto="}}),
    byName);

// --- degenerate and bad data ----------------------------------------------------------------

struct FailureCase {
    const char* name;
    const char* command;
    std::vector<std::string> answers;
    // Tells how far the command got: false where it ended before the colour prompt, true where the
    // data failed only after it.
    bool colourAsked;
    std::string entry; // what is left in the table after the header
};

class ParabolaFailures : public ParabolasTest, public ::testing::WithParamInterface<FailureCase> {};

// Both yes replies are queued for every case, so a command that does reach a question gets an
// answer and the case still ends on its own bad data.
TEST_P(ParabolaFailures, EndWithOneWarningKeepingWhatWasWritten) {
    const auto& p = GetParam();
    answer(p.answers);
    win.yesNo = {true, true};
    run(p.command);
    expectEndedWithOneWarning(p.entry);
    EXPECT_EQ(std::count_if(win.prompts.begin(), win.prompts.end(),
                            [](const auto& q) { return q.title == "Colore"; }),
              p.colourAsked ? 1 : 0);
}

// Commands 4 and 5 refuse their data before writing, so their entry is empty, while 2 and 3 keep
// the first line with the answers as typed, even "V(0;)". An empty first answer to 1 or 2 also
// ends the command. The degenerate cases are those where a would be zero or a division by zero:
// B(1;1) on the tangent y = x gives a = 1 - 1 = 0, and a vertex and point both at x = 1 would
// divide by (1 - 1)².
INSTANTIATE_TEST_SUITE_P(
    Parabolas, ParabolaFailures,
    ::testing::Values(
        FailureCase{"CoefficientsZeroA", "mnuparabola1", {"0", "1", "1"}, false, ""},
        FailureCase{"CoefficientsLetters", "mnuparabola1", {"1", "b", "1"}, false, ""},
        FailureCase{"CoefficientsEmptyFirst", "mnuparabola1", {""}, false, ""},
        FailureCase{"CoefficientsOverflowingThePlot",
                    "mnuparabola1",
                    {"1E307", "0", "0", redAnswer},
                    true,
                    // the directrix lies a hair below zero: "-0"
                    "\r\n 1) y=1E307x^2+0x+0\r\n      parabola con F(0;0) e dir.y=-0"},
        FailureCase{"FocusOnTheDirectrix",
                    "mnuparabola2",
                    {"0", "1", "1", redAnswer},
                    true,
                    "\r\n 1) parabola con F(0;1) e dir.y=1"},
        FailureCase{"FocusLetters",
                    "mnuparabola2",
                    {"f", "1", "-1", redAnswer},
                    true,
                    "\r\n 1) parabola con F(f;1) e dir.y=-1"},
        FailureCase{"FocusEmptyFirst", "mnuparabola2", {""}, false, ""},
        FailureCase{"VertexSameAbscissa",
                    "mnuparabola3",
                    {"1", "1", "1", "2", redAnswer},
                    true,
                    "\r\n 1) parabola con V(1;1) e per P+(1;2)"},
        FailureCase{"VertexSameHeight",
                    "mnuparabola3",
                    {"0", "1", "2", "1", redAnswer},
                    true,
                    "\r\n 1) parabola con V(0;1) e per P+(2;1)"},
        FailureCase{"VertexEmpty",
                    "mnuparabola3",
                    {"0", "", "2", "1", redAnswer},
                    true,
                    "\r\n 1) parabola con V(0;) e per P+(2;1)"},
        FailureCase{"TwoPointsSameAbscissa", "mnuparabola4", {"1", "0", "1", "2", "3"}, false, ""},
        FailureCase{"TwoPointsBOnTheTangent", "mnuparabola4", {"0", "0", "1", "1", "1"}, false, ""},
        FailureCase{"TwoPointsEmptySlope", "mnuparabola4", {"0", "0", "1", "1", ""}, false, ""},
        FailureCase{
            "ThreePointsSameAbscissa", "mnuparabola5", {"0", "0", "0", "1", "2", "4"}, false, ""},
        FailureCase{
            "ThreePointsCollinear", "mnuparabola5", {"0", "0", "1", "1", "2", "2"}, false, ""},
        FailureCase{
            "ThreePointsLetters", "mnuparabola5", {"0", "0", "1", "uno", "2", "4"}, false, ""}),
    byName);

// A yes is queued, so a question asked too early would go on to draw the marks; the slopes 1 and 1
// between the points make them collinear, and the table must still be exactly the header.
TEST_F(ParabolasTest, DegenerateThreePointsAskNoQuestionAndDrawNothing) {
    win.answer({"0", "0", "1", "1", "2", "2"});
    win.yesNo = {true};
    run("mnuparabola5");
    EXPECT_TRUE(win.questions.empty());
    EXPECT_TRUE(win.lines.empty());
    EXPECT_EQ(win.table, header);
}

} // namespace
} // namespace cg::test
