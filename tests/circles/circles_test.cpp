/*
 * Drives circonf directly and the four circle commands through their menu names, then compares
 * what the window recorded with expected results. A case queues typed answers and yes/no replies,
 * runs the command, and reads back the lines, table text, questions, prompts and warnings. Lines
 * are checked by position, so the index has to follow the drawing order: two lines for a mark,
 * 10000 for a tangent and 6 for the axes and frame after it, then 361 for the circle and 6 more.
 * The failing commands must leave neither a line nor a table entry.
 */
#include "circles_fixture.h"
#include "frame/reference.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace cg::test {
namespace {

using test::PrintTo;

// --- circonf ---------------------------------------------------------------------------------

TEST_F(CirclesTest, CirconfIs361PointsADegreeApartFromADotThenAxesAndFrame) {
    circonf(form, 1.0, Value("2"), Value("3"), blueColour);
    // 361 is one dot at t = 0 and 360 joining lines; the 6 after them are the axes and the frame,
    // so the curve occupies 0 to 360 and the rest starts at 361.
    ASSERT_EQ(win.lines.size(), 361u + 6u);
    expectOval(0, {1, 2, 3, 3}, blueColour);
    // The first point lies right of the centre; a quarter turn on, Y has grown (downward).
    expectLine(win.lines[0], X(4), Y(2), X(4), Y(2));
    // With 3.1415 for pi, 90 degrees becomes 1.57075, so the cosine is about 4.6E-5 instead of 0.
    // Times the radius 3 and the screen scale, that moves the abscissa noticeably, hence the
    // tolerance of a whole unit. The sine is flat there, so the ordinate keeps the tight one.
    EXPECT_NEAR(win.lines[90].x1, X(1), 1.0);
    EXPECT_NEAR(win.lines[90].y1, Y(-1), 1e-2);
    // 3.1415 for pi: the last point stops a hair above the first.
    EXPECT_NEAR(win.lines[360].x1, X(4), 1e-2);
    // At t = 360 the angle is 6.283 and its sine about -1.85E-4; times the radius 3 that is 5.6E-4
    // world units, which the screen scale turns into a gap between 0.1 and 1. A more exact pi
    // would close the gap and fail here.
    EXPECT_LT(win.lines[360].y1, Y(2) - 0.1);
    EXPECT_GT(win.lines[360].y1, Y(2) - 1);
    for (std::size_t k = 361; k < win.lines.size(); ++k) {
        EXPECT_EQ(win.lines[k].width, 2);
        EXPECT_EQ(win.lines[k].colour, red);
    }
    // The width is left as the axes and the frame set it; elliss, by contrast, puts it back to 1.
    EXPECT_EQ(win.lineWidth, 2);
}

TEST_F(CirclesTest, CirconfLargerThanTheFrameRunsAlongItsEdges) {
    circonf(form, 0.0, 0.0, 8.0, blueColour);
    // What plotted returns must be the 361 lines of the curve alone, or the counts below would
    // take in the frame's own lines.
    const auto line = plotted(win.lines);
    ASSERT_EQ(line.size(), 361u);
    expectOval(0, {0, 0, 8, 8}, blueColour);
    // A clamped ordinate is the edge's own value, so an exact comparison finds it. The curve
    // passes the half height 6.5 where 8·|sin t| > 6.5, from 55 to 125 degrees at the bottom and
    // from 235 to 305 at the top: 71 points on either side, well over the 10 asked for.
    int onTop = 0, onBottom = 0;
    for (const auto& l : line) {
        ASSERT_GE(l.x1, form.qxmin);
        ASSERT_LE(l.x1, form.qxmax);
        ASSERT_GE(l.y1, form.qymin);
        ASSERT_LE(l.y1, form.qymax);
        onTop += l.y1 == form.qymin;
        onBottom += l.y1 == form.qymax;
    }
    // 8 > 6.5: the arcs above and below the frame are drawn along its edges.
    EXPECT_GT(onTop, 10);
    EXPECT_GT(onBottom, 10);
}

// Failure must come before the first line, so that a refused circle leaves no partial drawing. One
// check of the empty list covers the three throws, and has to stand before the huge but valid
// radius is drawn.
TEST_F(CirclesTest, CirconfFailsBeforeDrawingOnAValueThatIsNoNumberOrOverflows) {
    EXPECT_THROW(circonf(form, Value("x"), 0.0, 1.0, blueColour), Failure);
    EXPECT_THROW(circonf(form, 0.0, 0.0, Value(""), blueColour), Failure);
    // 1E307 still fits a double, whose limit is about 1.8E308; it overflows once multiplied by the
    // screen scale. The radius 1E300 used below leaves room for that product and is then clamped
    // to the frame.
    EXPECT_THROW(circonf(form, Value("1E307"), 0.0, 1.0, blueColour), Failure);
    EXPECT_TRUE(win.lines.empty());
    // A radius far beyond the frame is finite and lies on its edges.
    circonf(form, 0.0, 0.0, Value("1E300"), blueColour);
    const auto line = plotted(win.lines);
    ASSERT_EQ(line.size(), 361u);
    EXPECT_TRUE(std::all_of(line.begin(), line.end(), finite));
}

// --- the four circle commands ----------------------------------------------------------------

struct CircleCase {
    const char* name;
    const char* command; // the menu name
    std::vector<std::string> answers;
    bool marks;        // the answer to the marking question
    std::string entry; // the table after the header
    // A typed negative radius stays negative here, since the sign decides at which end of the
    // diameter the trace starts: with xc = 1 and r = -3 the first point is at x = -2, not 4.
    Oval circle;
    std::vector<std::pair<double, double>> marked; // the marks, in order
    bool tangent = false;                          // a tangent y = m·x + q drawn after the marks
    double m = 0, q = 0;
};

class Circles : public CirclesTest, public ::testing::WithParamInterface<CircleCase> {};

TEST_P(Circles, WriteTheEntryMarkAndPlotInTheGivenOrder) {
    const auto& p = GetParam();
    answer(p.answers);
    win.yesNo = {p.marks};
    run(p.command);
    EXPECT_TRUE(win.warnings.empty());
    EXPECT_EQ(win.unanswered, 0);
    EXPECT_EQ(tableAfterHeader(), p.entry);
    EXPECT_EQ(form.contatore, 1);
    EXPECT_EQ(form.colorefig, redColour);

    // k is the next unread line. With three marks and a tangent it goes 0, 6, 10012, and the total
    // is then 10012 + 361 + 6 = 10379; without marks it stays 0 and the total is 367.
    std::size_t k = 0;
    for (const auto& [x, y] : p.marked) {
        expectMark(k, x, y, redColour);
        k += 2;
    }
    if (p.tangent) {
        const auto tangent = std::vector<RecordedLine>(win.lines.begin() + long(k),
                                                       win.lines.begin() + long(k) + 10000);
        // One sample from the middle stands for the tangent: its recorded abscissa is turned back
        // into world units, put through y = m·x + q, and the result clamped to the frame.
        const double Xm = tangent[5000].x1;
        EXPECT_NEAR(tangent[5000].y1, std::clamp(Y(p.m * worldX(Xm) + p.q), form.qymin, form.qymax),
                    1e-2);
        // The tangent is a plot of its own, with the axes and the frame redrawn after it; marks
        // alone do not bring that redraw, so these 6 are skipped only here.
        k += 10000 + 6;
    }
    expectOval(k, p.circle, redColour);
    ASSERT_EQ(win.lines.size(), k + 361 + 6);
    EXPECT_EQ(win.lineWidth, 2);
}

// The coefficients follow from a = -2·xc, b = -2·yc, c = xc² + yc² - r²: C(1;2) and r = 3 give -2,
// -4 and 1 + 4 - 9 = -4. With a tangent, the centre is where its perpendicular at A meets the
// perpendicular bisector of AB: A(0;0), B(4;0) and m = -1 give y = x and x = 2, hence C(2;2) and r
// = √8. The entry rounds to two decimals, while the curve is checked with the full root.
INSTANTIATE_TEST_SUITE_P(
    Circles, Circles,
    ::testing::Values(CircleCase{"CentreAndRadius",
                                 "mnucirconferenza1",
                                 {"1", "2", "3", redAnswer},
                                 true,
                                 "\r\n 1) circ. di r=3 e C(1;2)\r\n"
                                 "     Equaz: x^2+y^2+ax+by+c=0 con a=-2; b=-4; c=-4",
                                 {1, 2, 3, 3},
                                 {{1, 2}}},
                      // Kept as typed; the same circle, traced from the point left of the centre.
                      CircleCase{"NegativeRadius",
                                 "mnucirconferenza1",
                                 {"1", "2", "-3", redAnswer},
                                 false,
                                 "\r\n 1) circ. di r=-3 e C(1;2)\r\n"
                                 "     Equaz: x^2+y^2+ax+by+c=0 con a=-2; b=-4; c=-4",
                                 {1, 2, -3, -3},
                                 {}},
                      CircleCase{"RadiusZeroIsADotAtTheCentre",
                                 "mnucirconferenza1",
                                 {"0,5", "-1", "0", redAnswer},
                                 false,
                                 "\r\n 1) circ. di r=0 e C(0,5;-1)\r\n"
                                 "     Equaz: x^2+y^2+ax+by+c=0 con a=-1; b=2; c=1,25",
                                 {0.5, -1, 0, 0},
                                 {}},
                      CircleCase{"Coefficients",
                                 "circonferenza2",
                                 {"-4", "6", "-3", redAnswer},
                                 true,
                                 "\r\n 1) Circ di equaz: x^2+y^2+ax+by+c=0 con a=-4; b=6; c=-3\r\n"
                                 "     r=4 e C(2;-3)",
                                 {2, -3, 4, 4},
                                 {{2, -3}}},
                      CircleCase{"CoefficientsOfAPoint",
                                 "circonferenza2",
                                 {"-2", "0", "1", redAnswer},
                                 false,
                                 "\r\n 1) Circ di equaz: x^2+y^2+ax+by+c=0 con a=-2; b=0; c=1\r\n"
                                 "     r=0 e C(1;0)",
                                 {1, 0, 0, 0},
                                 {}},
                      CircleCase{"ThreePoints",
                                 "mnucirconferenza3",
                                 {"1", "1", "5", "1", "1", "3", redAnswer},
                                 true,
                                 "\r\n 1) Circ. per A(1;1), per B(5;1) e per C(1;3)\r\n"
                                 "    x^2+y^2+ax+by+c=0 con a=-6; b=-4; c=8\r\n"
                                 "    r=2,24 Centro C(3;2)",
                                 {3, 2, std::sqrt(5.0), std::sqrt(5.0)},
                                 {{1, 1}, {5, 1}, {1, 3}, {3, 2}}},
                      CircleCase{"ThreePointsThroughTheOrigin",
                                 "mnucirconferenza3",
                                 {"0", "0", "2", "0", "0", "2", redAnswer},
                                 false,
                                 "\r\n 1) Circ. per A(0;0), per B(2;0) e per C(0;2)\r\n"
                                 "    x^2+y^2+ax+by+c=0 con a=-2; b=-2; c=0\r\n"
                                 "    r=1,41 Centro C(1;1)",
                                 {1, 1, std::sqrt(2.0), std::sqrt(2.0)},
                                 {}},
                      CircleCase{"TwoPointsAndTangent",
                                 "mnucirconferenza4",
                                 {"0", "0", "4", "0", "-1", redAnswer},
                                 true,
                                 // c comes out a hair below zero: "-0", as cambia writes
                                 // any negative number that rounds to nothing.
                                 "\r\n 1) Circ. per A(0;0), per B(4;0) e tg y=mx con m=-1\r\n"
                                 "    x^2+y^2+ax+by+c=0 con a=-4; b=-4; c=-0\r\n"
                                 "    r=2,83; Centro C(2;2)\r\n"
                                 "    tangente: y=-1x+0",
                                 {2, 2, std::sqrt(8.0), std::sqrt(8.0)},
                                 {{0, 0}, {4, 0}, {2, 2}},
                                 true,
                                 -1,
                                 0},
                      // The minus sign of the intercept follows "x+" directly.
                      CircleCase{"TangentWithANegativeIntercept",
                                 "mnucirconferenza4",
                                 {"1", "0", "3", "0", "1", redAnswer},
                                 true,
                                 "\r\n 1) Circ. per A(1;0), per B(3;0) e tg y=mx con m=1\r\n"
                                 "    x^2+y^2+ax+by+c=0 con a=-4; b=2; c=3\r\n"
                                 "    r=1,41; Centro C(2;-1)\r\n"
                                 "    tangente: y=1x+-1",
                                 {2, -1, std::sqrt(2.0), std::sqrt(2.0)},
                                 {{1, 0}, {3, 0}, {2, -1}},
                                 true,
                                 1,
                                 -1},
                      CircleCase{"FlatTangentWithBAboveA",
                                 "mnucirconferenza4",
                                 {"1", "1", "1", "5", "0", redAnswer},
                                 false,
                                 "\r\n 1) Circ. per A(1;1), per B(1;5) e tg y=mx con m=0\r\n"
                                 "    x^2+y^2+ax+by+c=0 con a=-2; b=-6; c=6\r\n"
                                 "    r=2; Centro C(1;3)\r\n"
                                 "    tangente: y=0x+1",
                                 {1, 3, 2, 2},
                                 {}}),
    byName);

// steps() folds a run of equal steps into one, so the prompts read as a single "input". The marks
// and the tangent are drawn before the table is written, unlike in the command that starts from
// the centre.
TEST_F(CirclesTest, ThroughPointsTheMarksComeBeforeTheEntryAndTheCircleAfterIt) {
    answer({"0", "0", "4", "0", "-1", redAnswer});
    win.yesNo = {true};
    run("mnucirconferenza4");
    // Prompts, colour, question, marks and tangent, the four lines, then the circle.
    EXPECT_EQ(steps(), (std::vector<std::string>{"input", "yesno", "line", "table", "line"}));
}

// The entry is already in the table when the question is put, so the reply can affect the drawing
// but not the text.
TEST_F(CirclesTest, FromTheCentreTheEntryComesBeforeTheQuestion) {
    answer({"1", "2", "3", redAnswer});
    win.yesNo = {true};
    run("mnucirconferenza1");
    EXPECT_EQ(steps(), (std::vector<std::string>{"input", "table", "yesno", "line"}));
    ASSERT_EQ(win.questions.size(), 1u);
    EXPECT_EQ(win.questions[0].prompt, "Vuoi disegnare anche il centro ?");
    EXPECT_EQ(win.questions[0].title, "Avviso di scelta");
}

// --- failures ----------------------------------------------------------------------------------

constexpr const char* aligned = "Sono stati immessi dati errati\r\no i punti sono allineati";

class CircleFailures : public CirclesTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(CircleFailures, EndWithTheirNoticeKeepingWhatWasWritten) {
    const auto& p = GetParam();
    answer(p.answers);
    win.yesNo = {p.yes.begin(), p.yes.end()};
    run(p.command);
    expectEndedWithOneWarning(p.entry);
    ASSERT_EQ(win.warnings.size(), 1u);
    // The command is wrapped in std::string because comparing two const char* would compare
    // addresses, not the text.
    EXPECT_EQ(win.warnings[0].prompt, std::string(p.command) == "mnucirconferenza3"
                                          ? aligned
                                          : "Sono stati immessi dati errati");
    EXPECT_EQ(win.warnings[0].title, "Avviso di errore");
    EXPECT_EQ(win.beeps, 1);
    ASSERT_EQ(win.prompts.size(), p.prompts);
    EXPECT_EQ(win.prompts.back().title == "Colore", p.colourAsked);
    // No circle case queues replies, so this holds for each of them: a refused command draws
    // nothing, not even the marks.
    if (p.yes.empty()) {
        EXPECT_TRUE(win.lines.empty());
    }
}

// The counts show where a command gives up. The centre and coefficient commands stop at the first
// empty answer; the other two ask everything, colour included, and fail afterwards: 6 coordinates
// + 1 = 7, and 4 coordinates + m + 1 = 6. The numeric refusals are a square beyond a double
// (1E200² = 1E400), a negative squared radius (0 + 0 - 1), points on one line, and a B that lies
// on the tangent at A or on A itself.
INSTANTIATE_TEST_SUITE_P(
    Circles, CircleFailures,
    ::testing::Values(
        FailureCase{"CentreFirstCancelled", "mnucirconferenza1", {""}, 1, false},
        FailureCase{"CentreSecondCancelled", "mnucirconferenza1", {"1", ""}, 2, false},
        FailureCase{"CentreRadiusCancelled", "mnucirconferenza1", {"1", "2", ""}, 3, false},
        FailureCase{"CentreLetters", "mnucirconferenza1", {"x", "2", "3", redAnswer}, 4, true},
        FailureCase{"CentreOverflowingSquare",
                    "mnucirconferenza1",
                    {"0", "0", "1E200", redAnswer},
                    4,
                    true},
        FailureCase{"CoefficientsFirstCancelled", "circonferenza2", {""}, 1, false},
        FailureCase{"CoefficientsSecondCancelled", "circonferenza2", {"1", ""}, 2, false},
        FailureCase{"NoRealCircle", "circonferenza2", {"0", "0", "1", redAnswer}, 4, true},
        FailureCase{"CoefficientsLetters", "circonferenza2", {"1", "b", "1", redAnswer}, 4, true},
        // Every prompt is still shown; the notice of this command has its second line.
        FailureCase{"ThreePointsFirstCancelled",
                    "mnucirconferenza3",
                    {"", "0", "1", "1", "2", "0", redAnswer},
                    7,
                    true},
        FailureCase{"ThreePointsCollinear",
                    "mnucirconferenza3",
                    {"0", "0", "1", "1", "2", "2", redAnswer},
                    7,
                    true},
        FailureCase{"ThreePointsTwoCoincident",
                    "mnucirconferenza3",
                    {"1", "1", "1", "1", "2", "0", redAnswer},
                    7,
                    true},
        FailureCase{"ThreePointsOverflow",
                    "mnucirconferenza3",
                    {"1E300", "0", "0", "1", "1", "0", redAnswer},
                    7,
                    true},
        FailureCase{"TangentFirstCancelled",
                    "mnucirconferenza4",
                    {"", "0", "2", "0", "1", redAnswer},
                    6,
                    true},
        FailureCase{
            "TangentThroughB", "mnucirconferenza4", {"0", "0", "1", "1", "1", redAnswer}, 6, true},
        FailureCase{
            "TangentBOnA", "mnucirconferenza4", {"1", "2", "1", "2", "3", redAnswer}, 6, true}),
    byName);

TEST_F(CirclesTest, EveryPromptHasItsTextAndTitleAtTheFixedPlace) {
    struct Expected {
        const char* command;
        std::vector<std::string> answers;
        std::vector<std::pair<std::string, std::string>> prompts;
    };
    const std::string centre = "Circonferenza di C(xc,yc) e raggio r";
    const std::string equation = "Circonferenza di equazione x^2+y^2+ax+by+c=0";
    const std::string three = "Circonferenza per tre punti";
    const std::string tangent = "Circ. per due punti e tg nel 1°";
    // The answers end with the colour, whose prompt is not listed. The texts are compared
    // character by character, uneven spacing such as "1°punto" and "1° punto" included.
    const std::vector<Expected> all = {
        {"mnucirconferenza1",
         {"1", "2", "3", redAnswer},
         {{"Scrivi ascissa centro", centre},
          {"Scrivi ordinata centro", centre},
          {"Scrivi il raggio", centre}}},
        {"circonferenza2",
         {"1", "2", "-3", redAnswer},
         {{"a=", equation}, {"b=", equation}, {"c=", equation}}},
        {"mnucirconferenza3",
         {"1", "1", "5", "1", "1", "3", redAnswer},
         {{"ascissa del 1°punto=", three},
          {"ordinata del 1° punto=", three},
          {"ascissa del 2°punto=", three},
          {"ordinata del 2° punto=", three},
          {"ascissa del 3°punto=", three},
          {"ordinata del 3° punto=", three}}},
        {"mnucirconferenza4",
         {"0", "0", "4", "0", "-1", redAnswer},
         {{"ascissa del 1°punto=", tangent},
          {"ordinata del 1° punto=", tangent},
          {"ascissa del 2°punto=", tangent},
          {"ordinata del 2° punto=", tangent},
          {"retta tg nel 1° punto: m=", tangent}}},
    };
    // Paired with the commands above by index, so both lists must keep the same order and length.
    const std::vector<std::string> questions = {
        "Vuoi disegnare anche il centro ?", "Vuoi disegnare anche il centro ?",
        "Vuoi disegnare anche i punti e il centro ?",
        "Vuoi disegnare anche i punti, il centro e la tangente ?"};
    for (std::size_t c = 0; c < all.size(); ++c) {
        SCOPED_TRACE(all[c].command);
        expectAsked(all[c].command, all[c].answers, all[c].prompts);
        ASSERT_EQ(win.questions.size(), 1u);
        EXPECT_EQ(win.questions[0].prompt, questions[c]);
        EXPECT_EQ(win.questions[0].title, "Avviso di scelta");
    }
}

} // namespace
} // namespace cg::test
