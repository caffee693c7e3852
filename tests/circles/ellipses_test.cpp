/*
 * Checks elliss, which draws an ellipse and offers to mark its centre and foci, and the six
 * ellipse commands, whose entries and questions include those of elliss. In the recorded lines the
 * curve takes 0 to 360, then come the accepted centre and foci marks, six lines of axes and frame,
 * and the command's own points or directrices. Replies are queued in the order centre, foci, own
 * question. The failure cases pin down where a command stops and what it has already written; the
 * last two tests put extreme and random answers through the circle and ellipse commands and demand
 * finite coordinates.
 */
#include "circles_fixture.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace cg::test {
namespace {

using test::PrintTo;

// --- elliss ------------------------------------------------------------------------------------

TEST_F(CirclesTest, EllissPlotsThenClosesTheEntryAsksAndLeavesTheWidthAt1) {
    win.yesNo = {true, true};
    // The caller works out the focal distance and passes it in, here 4 = √(25 - 9), so the foci
    // lie at x = 1 - 4 and 1 + 4.
    elliss(form, Value("1"), 1.0, Value("5"), 3.0, 4.0, blueColour);
    expectOval(0, {1, 1, 5, 3}, blueColour);
    expectMark(361, 1, 1, blueColour);
    expectMark(363, -3, 1, blueColour);
    expectMark(365, 5, 1, blueColour);
    // The curve fills 0 to 360, the centre mark 361 and 362, the foci 363 to 366, the axes and the
    // frame 367 to 372: 373 lines in total.
    ASSERT_EQ(win.lines.size(), 361u + 6 + 6);
    EXPECT_EQ(win.lines.back().width, 2); // the frame, redrawn last
    // The frame was drawn at width 2, so the 1 is set after it. The directrices a command draws
    // next are checked at width 1 as well.
    EXPECT_EQ(win.lineWidth, 1);
    EXPECT_EQ(win.table, std::string(header) + "\r\n     distanza focale f=4,");
    ASSERT_EQ(win.questions.size(), 2u);
    EXPECT_EQ(win.questions[0].prompt, "Vuoi disegnare anche il centro ?");
    EXPECT_EQ(win.questions[1].prompt, "Vuoi disegnare anche i fuochi ?");
    // The centre is marked before the foci are asked about, which gives the "line" between the two
    // questions. The closing "line" covers the foci marks, the axes and the frame, since equal
    // steps in a row count once.
    EXPECT_EQ(steps(),
              (std::vector<std::string>{"line", "table", "yesno", "line", "yesno", "line"}));
}

struct FociCase {
    const char* name;
    // fff is the focal distance handed to elliss; in these cases it equals √|a² - b²|.
    double a, b, fff;
    double x1, y1, x2, y2; // the two foci, in the order marked
    const char* focalText;
};

class EllissFoci : public CirclesTest, public ::testing::WithParamInterface<FociCase> {};

// With the centre declined, its two lines are missing and the foci marks start at 361, directly
// after the curve.
TEST_P(EllissFoci, LieOnTheLongerAxis) {
    const auto& p = GetParam();
    win.yesNo = {false, true};
    elliss(form, 1.0, -1.0, p.a, p.b, p.fff, blueColour);
    expectOval(0, {1, -1, p.a, p.b}, blueColour);
    expectMark(361, p.x1, p.y1, blueColour);
    expectMark(363, p.x2, p.y2, blueColour);
    EXPECT_EQ(win.table.substr(win.table.rfind("\r\n")),
              std::string("\r\n     distanza focale f=") + p.focalText);
}

// The centre is (1;-1), and the focal distance goes along the axis of the semiaxis larger in size:
// 1 ± 4 gives -3 and 5 when |a| > |b|, -1 ± 4 gives -5 and 3 when |b| > |a|. Equal semiaxes put
// both marks on the centre. The number pattern writes no zero on either side of the comma: 0.8 is
// ",8" and 0 is a lone ",".
INSTANTIATE_TEST_SUITE_P(
    Ellipses, EllissFoci,
    ::testing::Values(FociCase{"Wide", 5, 3, 4, -3, -1, 5, -1, "4,"},
                      FociCase{"Tall", 3, 5, 4, 1, -5, 1, 3, "4,"},
                      // Sizes decide, not signs: a = -5 is as wide as a = 5.
                      FociCase{"WideTypedNegative", -5, 3, 4, -3, -1, 5, -1, "4,"},
                      FociCase{"TallTypedNegative", 3, -5, 4, 1, -5, 1, 3, "4,"},
                      FociCase{"EqualSemiaxesOnTheCentre", 2, 2, 0, 1, -1, 1, -1, ","},
                      FociCase{"FocalDistanceBelowOne", 1, 0.6, 0.8, 0.2, -1, 1.8, -1, ",8"}),
    byName);

// The centre must be converted before anything else happens: a late failure would leave a curve,
// or a table line, that belongs to no finished ellipse.
TEST_F(CirclesTest, EllissWithACentreThatIsNoNumberDrawsAndWritesNothing) {
    EXPECT_THROW(elliss(form, Value(""), 0.0, 5.0, 3.0, 4.0, blueColour), Failure);
    EXPECT_TRUE(win.lines.empty());
    EXPECT_EQ(win.table, header);
    EXPECT_TRUE(win.questions.empty());
}

// --- the six ellipse commands --------------------------------------------------------------------

struct EllipseCase {
    const char* name;
    const char* command; // the menu name
    std::vector<std::string> answers;
    // The third is present only for commands that have a question of their own; mnuellisse1 gets
    // two.
    std::vector<bool> yes; // centre, foci, then the command's own question
    std::string entry;     // the table after the header
    Oval ellipse;
    std::vector<std::pair<double, double>> plotterMarks;  // centre and foci, in the curve's colour
    std::vector<std::pair<double, double>> ownMarks = {}; // the command's points, after the axes
    // Matters only when the own question is answered yes, where the case also supplies a second
    // colour answer.
    Colour ownColour = greenColour;
    std::vector<double> directrices = {}; // abscissas (F(-+c,0)) or ordinates (F(0,-+c))
    bool vertical = false;                // directrices horizontal, foci on the vertical
};

class Ellipses : public CirclesTest, public ::testing::WithParamInterface<EllipseCase> {};

TEST_P(Ellipses, WriteTheEntryPlotAndMark) {
    const auto& p = GetParam();
    answer(p.answers);
    win.yesNo = {p.yes.begin(), p.yes.end()};
    run(p.command);
    EXPECT_TRUE(win.warnings.empty());
    EXPECT_EQ(win.unanswered, 0);
    EXPECT_TRUE(win.yesNo.empty()); // every question the case answers was asked
    EXPECT_EQ(tableAfterHeader(), p.entry);
    EXPECT_EQ(form.contatore, 1);
    expectOval(0, p.ellipse, redColour);
    std::size_t k = 361;
    for (const auto& [x, y] : p.plotterMarks) {
        expectMark(k, x, y, redColour);
        k += 2;
    }
    // The axes and the frame are redrawn between the marks of elliss and the command's own, so the
    // command's points and directrices come on top of them.
    k += 6; // the axes and the frame
    for (const auto& [x, y] : p.ownMarks) {
        expectMark(k, x, y, p.ownColour);
        k += 2;
    }
    for (double at : p.directrices) {
        ASSERT_GT(win.lines.size(), k);
        const RecordedLine& l = win.lines[k++];
        // A directrix is a single line across the whole frame: from side to side at a constant
        // ordinate when the foci are on the vertical, otherwise from top to bottom at a constant
        // abscissa.
        if (p.vertical)
            expectLine(l, form.qxmin, Y(at), form.qxmax, Y(at));
        else
            expectLine(l, X(at), form.qymin, X(at), form.qymax);
        EXPECT_EQ(l.colour, p.ownColour);
        EXPECT_EQ(l.width, 1);
    }
    // For FociOnTheHorizontal that is 361 for the curve, 4 for two foci, 6 for the axes and the
    // frame and 2 directrices, 373 in all; an extra line at the end would fail here.
    EXPECT_EQ(win.lines.size(), k);
}

// For a given a and a point (dx;dy) from the centre, b² = a²·dy² / (a² - dx²): a = 5 and (3;3,2)
// give 25·10,24 / 16 = 16, so b = 4. For focal distance f and directrix distance d, the longer
// semiaxis squared is f·d and the other f·d - f²: 3 and 12 give 36 and 27, written 6 and 5,2,
// while the curve is checked with √27. The first three commands write the centre as C(0,0), the
// last three as C(0;0).
INSTANTIATE_TEST_SUITE_P(
    Ellipses, Ellipses,
    ::testing::Values(
        EllipseCase{"Semiaxes",
                    "mnuellisse1",
                    {"1", "-1", "5", "3", redAnswer},
                    {true, true},
                    "\r\n 1) Ellisse di semiassi 5 e 3 e centro C(1,-1)\r\n"
                    "     distanza focale f=4,",
                    {1, -1, 5, 3},
                    {{1, -1}, {-3, -1}, {5, -1}}},
        EllipseCase{"SemiaxesTall",
                    "mnuellisse1",
                    {"0", "0", "3", "5", redAnswer},
                    {false, true},
                    "\r\n 1) Ellisse di semiassi 3 e 5 e centro C(0,0)\r\n"
                    "     distanza focale f=4,",
                    {0, 0, 3, 5},
                    {{0, -4}, {0, 4}}},
        // The foci go by the semiaxes' sizes: a typed -5 is the wider one.
        EllipseCase{"SemiaxesOneTypedNegative",
                    "mnuellisse1",
                    {"0", "1", "-5", "3", redAnswer},
                    {false, true},
                    "\r\n 1) Ellisse di semiassi -5 e 3 e centro C(0,1)\r\n"
                    "     distanza focale f=4,",
                    {0, 1, -5, 3},
                    {{-4, 1}, {4, 1}}},
        EllipseCase{"SemiaxisAAndPoint",
                    "mnuellisse2",
                    {"0", "0", "5", "3", "3,2", redAnswer, greenAnswer},
                    {false, false, true},
                    "\r\n 1) Ellisse di semiasse a=5 e di centro C(0,0)\r\n"
                    "     passante per P(3;3,2)\r\n"
                    "     semiasse b=4\r\n"
                    "     distanza focale f=3,",
                    {0, 0, 5, 4},
                    {},
                    {{3, 3.2}}},
        EllipseCase{"SemiaxisBAndPoint",
                    "mnuellisse3",
                    {"1", "0", "5", "4,2", "3", redAnswer},
                    {false, false, false},
                    "\r\n 1) Ellisse di semiasse b=5 e di centro C(1,0)\r\n"
                    "     passante per P(4,2;3)\r\n"
                    "     semiasse a=4\r\n"
                    "     distanza focale f=3,",
                    {1, 0, 4, 5},
                    {}},
        EllipseCase{"PointStraightAboveTheCentre",
                    "mnuellisse2",
                    {"1", "1", "4", "1", "-2", redAnswer},
                    {false, false, false},
                    "\r\n 1) Ellisse di semiasse a=4 e di centro C(1,1)\r\n"
                    "     passante per P(1;-2)\r\n"
                    "     semiasse b=3\r\n"
                    "     distanza focale f=2,65",
                    {1, 1, 4, 3},
                    {}},
        // Kept: a point on the horizontal axis within the vertices flattens the ellipse to a
        // segment through it.
        EllipseCase{"PointOnTheAxisWithinTheVertices",
                    "mnuellisse2",
                    {"0", "0", "5", "3", "0", redAnswer},
                    {false, false, false},
                    "\r\n 1) Ellisse di semiasse a=5 e di centro C(0,0)\r\n"
                    "     passante per P(3;0)\r\n"
                    "     semiasse b=0\r\n"
                    "     distanza focale f=5,",
                    {0, 0, 5, 0},
                    {}},
        EllipseCase{"TwoPoints",
                    "mnuellisse4",
                    {"0", "0", "3", "0", "0", "2", redAnswer, greenAnswer},
                    {false, false, true},
                    "\r\n 1) Ellisse per A(3;0), per B(0;2) e di centro C(0;0)\r\n"
                    "     semiassi a=3 e b=2\r\n"
                    "     distanza focale f=2,24",
                    {0, 0, 3, 2},
                    {},
                    {{3, 0}, {0, 2}}},
        EllipseCase{"TwoPointsOnTheAxes",
                    "mnuellisse4",
                    {"0", "0", "4", "0", "0", "1", redAnswer},
                    {false, false, false},
                    "\r\n 1) Ellisse per A(4;0), per B(0;1) e di centro C(0;0)\r\n"
                    "     semiassi a=4 e b=1\r\n"
                    "     distanza focale f=3,87",
                    {0, 0, 4, 1},
                    {}},
        EllipseCase{"FociOnTheHorizontal",
                    "mnuellisse5",
                    {"0", "0", "3", "12", redAnswer, greenAnswer},
                    {false, true, true},
                    "\r\n 1) Ellisse di dist.foc.=3; dist.dir.=12 e di centro C(0;0)\r\n"
                    "     semiassi a=6 e b=5,2\r\n"
                    "     distanza focale f=3,",
                    {0, 0, 6, std::sqrt(27.0)},
                    {{-3, 0}, {3, 0}},
                    {},
                    greenColour,
                    {-12, 12}},
        EllipseCase{"FociOnTheVertical",
                    "mnuellisse6",
                    {"1", "0", "3", "12", redAnswer, greenAnswer},
                    {false, true, true},
                    "\r\n 1) Ellisse di dist.foc.=3; dist.dir.=12 e di centro C(1;0)\r\n"
                    "     semiassi a=5,2 e b=6\r\n"
                    "     distanza focale f=3,",
                    {1, 0, std::sqrt(27.0), 6},
                    {{1, -3}, {1, 3}},
                    {},
                    greenColour,
                    {-12, 12},
                    true},
        EllipseCase{"FociAndDirectricesInside",
                    "mnuellisse5",
                    {"0", "0", "4", "9", redAnswer, greenAnswer},
                    {false, false, true},
                    "\r\n 1) Ellisse di dist.foc.=4; dist.dir.=9 e di centro C(0;0)\r\n"
                    "     semiassi a=6 e b=4,47\r\n"
                    "     distanza focale f=4,",
                    {0, 0, 6, std::sqrt(20.0)},
                    {},
                    {},
                    greenColour,
                    {-9, 9}},
        // d = f: a segment along the foci's axis, the directrices through its ends.
        EllipseCase{"DirectrixAtTheFocus",
                    "mnuellisse6",
                    {"0", "0", "2", "2", redAnswer, greenAnswer},
                    {false, false, true},
                    "\r\n 1) Ellisse di dist.foc.=2; dist.dir.=2 e di centro C(0;0)\r\n"
                    "     semiassi a=0 e b=2\r\n"
                    "     distanza focale f=2,",
                    {0, 0, 0, 2},
                    {},
                    {},
                    greenColour,
                    {-2, 2},
                    true}),
    byName);

// --- failures ------------------------------------------------------------------------------------

class EllipseFailures : public CirclesTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(EllipseFailures, EndWithTheNoticeKeepingWhatWasWritten) {
    const auto& p = GetParam();
    answer(p.answers);
    run(p.command);
    // The entry is not empty in every case: a command may have written its first lines before the
    // centre is found to be no number, and these stay in the table.
    expectEndedWithOneWarning(p.entry);
    ASSERT_EQ(win.warnings.size(), 1u);
    EXPECT_EQ(win.warnings[0].prompt, "Sono stati immessi dati errati");
    ASSERT_EQ(win.prompts.size(), p.prompts);
    EXPECT_EQ(win.prompts.back().title == "Colore", p.colourAsked);
    // The questions come only after the curve is drawn, so a failure before that leaves no
    // question and no line, even where the entry has begun.
    EXPECT_TRUE(win.questions.empty());
    EXPECT_TRUE(win.lines.empty());
}

// Refusals come from squares that make no ellipse. With a = 5, dx = 6 gives the denominator 25 -
// 36 = -11 and dx = -5 gives 0. For two points, u = 1/a² and v = 1/b² solve u + v = 1 and 4u + 9v
// = 1 for (1;1) and (2;3), so v = -0,6. For the foci, 4 and 3 give 12 - 16 = -4. Cases without the
// colour prompt failed on the semiaxes or an earlier answer; those with it failed on the centre,
// after the entry lines.
INSTANTIATE_TEST_SUITE_P(
    Ellipses, EllipseFailures,
    ::testing::Values(
        FailureCase{"SemiaxesFirstCancelled", "mnuellisse1", {""}, 1, false},
        FailureCase{"SemiaxesBCancelled", "mnuellisse1", {"0", "0", "5", ""}, 4, false},
        FailureCase{"SemiaxesLetters", "mnuellisse1", {"0", "0", "a", "3"}, 4, false},
        // The centre is first used by the plotter, after the entry line.
        FailureCase{"SemiaxesCentreLetters",
                    "mnuellisse1",
                    {"x", "0", "5", "3", redAnswer},
                    5,
                    true,
                    "\r\n 1) Ellisse di semiassi 5 e 3 e centro C(x,0)"},
        FailureCase{"SemiaxisAFirstCancelled", "mnuellisse2", {""}, 1, false},
        FailureCase{"SemiaxisBFirstCancelled", "mnuellisse3", {""}, 1, false},
        // The point's prompts are not tested: the ordinate is still asked, then the notice.
        FailureCase{
            "SemiaxisAPointAbscissaCancelled", "mnuellisse2", {"0", "0", "5", "", "1"}, 5, false},
        FailureCase{"SemiaxisAPointAtTheVertexAbscissa",
                    "mnuellisse2",
                    {"0", "0", "5", "-5", "1"},
                    5,
                    false},
        FailureCase{
            "SemiaxisAPointBeyondTheVertex", "mnuellisse2", {"0", "0", "5", "6", "1"}, 5, false},
        // Refused: on the axis beyond the vertex the formula gives a flat ellipse that misses
        // the point.
        FailureCase{"SemiaxisAPointOnTheAxisBeyondTheVertex",
                    "mnuellisse2",
                    {"0", "0", "5", "7", "0"},
                    5,
                    false},
        FailureCase{"SemiaxisAZeroPointAside", "mnuellisse2", {"0", "0", "0", "1", "1"}, 5, false},
        FailureCase{
            "SemiaxisBPointBeyondTheVertex", "mnuellisse3", {"0", "0", "2", "1", "-3"}, 5, false},
        FailureCase{"SemiaxisBPointOnTheAxisBeyondTheVertex",
                    "mnuellisse3",
                    {"0", "1", "2", "0", "4"},
                    5,
                    false},
        FailureCase{"TwoPointsFirstCancelled", "mnuellisse4", {""}, 1, false},
        FailureCase{
            "TwoPointsThirdCancelled", "mnuellisse4", {"0", "0", "", "1", "2", "3"}, 6, false},
        FailureCase{"TwoPointsSymmetricAboutTheVertical",
                    "mnuellisse4",
                    {"0", "0", "2", "1", "-2", "3"},
                    6,
                    false},
        FailureCase{
            "TwoPointsAtTheSameHeight", "mnuellisse4", {"0", "0", "1", "1", "3", "-1"}, 6, false},
        FailureCase{"TwoPointsCoincident", "mnuellisse4", {"0", "0", "1", "2", "1", "2"}, 6, false},
        FailureCase{
            "TwoPointsOnNoSuchEllipse", "mnuellisse4", {"0", "0", "1", "1", "2", "3"}, 6, false},
        // Refused: the formulas give a = b = 0, a dot.
        FailureCase{"TwoPointsOnALineThroughTheCentre",
                    "mnuellisse4",
                    {"0", "0", "1", "1", "2", "2"},
                    6,
                    false},
        FailureCase{"TwoPointsOnLinesMirroredAboutAnAxis",
                    "mnuellisse4",
                    {"0", "0", "1", "1", "2", "-2"},
                    6,
                    false},
        FailureCase{
            "TwoPointsOneOfThemTheCentre", "mnuellisse4", {"1", "1", "1", "1", "3", "2"}, 6, false},
        FailureCase{
            "FociDirectrixNearerThanTheFocus", "mnuellisse5", {"0", "0", "4", "3"}, 4, false},
        FailureCase{"FociOppositeSigns", "mnuellisse6", {"0", "0", "-4", "9"}, 4, false},
        // Refused: no focal distance gives a = b = 0.
        FailureCase{"FociZeroFocalDistance", "mnuellisse5", {"0", "0", "0", "9"}, 4, false},
        FailureCase{"FociZeroFocalDistanceVertical", "mnuellisse6", {"0", "0", "0", "0"}, 4, false},
        FailureCase{"FociEmptyDirectrix", "mnuellisse5", {"0", "0", "4", ""}, 4, false},
        // No prompt is tested: an empty centre passes the colour and the entry lines.
        FailureCase{"FociFirstCancelled",
                    "mnuellisse5",
                    {"", "0", "4", "9", redAnswer},
                    5,
                    true,
                    "\r\n 1) Ellisse di dist.foc.=4; dist.dir.=9 e di centro C(;0)\r\n"
                    "     semiassi a=6 e b=4,47"},
        FailureCase{"FociVerticalFirstCancelled",
                    "mnuellisse6",
                    {"", "0", "4", "9", redAnswer},
                    5,
                    true,
                    "\r\n 1) Ellisse di dist.foc.=4; dist.dir.=9 e di centro C(;0)\r\n"
                    "     semiassi a=4,47 e b=6"}),
    byName);

TEST_F(CirclesTest, EllipsesPointsAndDirectricesMayTakeASecondColour) {
    // Two colour answers: the first for the curve, the second for the directrices, asked for once
    // these are accepted.
    answer({"0", "0", "4", "9", redAnswer, greenAnswer});
    win.yesNo = {false, false, true};
    run("mnuellisse5");
    // The second colour replaces the first in the form's state, so after the command colorefig
    // holds green, not the curve's red.
    EXPECT_EQ(form.colorefig, greenColour);
    ASSERT_EQ(win.questions.size(), 3u);
    EXPECT_EQ(win.questions[2].prompt, "Vuoi disegnare le direttrici ?");
    EXPECT_EQ(win.prompts.back().title, "Colore");

    win.questions.clear();
    answer({"0", "0", "4", "9", redAnswer});
    win.yesNo = {false, false, false};
    run("mnuellisse6");
    ASSERT_EQ(win.questions.size(), 3u);
    // The double space is part of the text compared. With this question declined no second colour
    // is taken, and colorefig stays at the curve's red.
    EXPECT_EQ(win.questions[2].prompt, "Vuoi disegnare  le direttrici ?");
    EXPECT_EQ(form.colorefig, redColour);
}

TEST_F(CirclesTest, EveryEllipsePromptHasItsTextAndTitle) {
    struct Expected {
        const char* command;
        std::vector<std::string> answers;
        std::vector<std::pair<std::string, std::string>> prompts;
        const char* question; // the command's own, after the two of the plotter; "" if none
    };
    // The title can change between the prompts of one command: mnuellisse1 uses s1 for the centre
    // and s1b, with an added "di", for the semiaxes. mnuellisse2 and mnuellisse3 have two further
    // titles each, written out in the list below because they occur once.
    const std::string s1 = "Ellisse di C(xc,yc) e semiassi a e b";
    const std::string s1b = "Ellisse di C(xc,yc) e di semiassi a e b";
    const std::string a = "Ellisse di C(xc,yc) e semiasse a e per A(xa,ya)";
    const std::string b = "Ellisse di C(xc,yc) e semiasse b e per A(xa,ya)";
    const std::string two = "Ellisse di C(xc,yc), per A(xa,ya)e per B(xb,yb)";
    const std::string x = "Ellisse di C(xc,yc), dist.foc.=xff e dist.dir=xdd";
    const std::string y = "Ellisse di C(xc,yc), dist.foc.=yff e dist.dir=ydd";
    // Each set of answers makes a real ellipse, because the questions checked below come only
    // after the curve.
    const std::vector<Expected> all = {
        {"mnuellisse1",
         {"0", "0", "5", "3", redAnswer},
         {{"Scrivi ascissa centro", s1},
          {"Scrivi ordinata centro", s1},
          {"Scrivi semiasse a", s1b},
          {"Scrivi semiasse b", s1b}},
         ""},
        {"mnuellisse2",
         {"0", "0", "5", "3", "3,2", redAnswer},
         {{"Scrivi ascissa centro", a},
          {"Scrivi ordinata centro", a},
          {"Scrivi semiasse a", "Ellisse di C(xc,yc) e di semiasse a e per A(xa,ya)"},
          {"ascissa del punto=", "Ellisse di C(xc,yc) e semiassa a e per A(xa,ya)"},
          {"ordinata del punto=", a}},
         "Vuoi disegnare il punto ?"},
        {"mnuellisse3",
         {"0", "0", "5", "3,2", "3", redAnswer},
         {{"Scrivi ascissa centro", b},
          {"Scrivi ordinata centro", b},
          {"Scrivi semiasse b", "Ellisse di C(xc,yc) e di semiasse b e per A(xa,ya)"},
          {"ascissa del punto=", "Ellisse di C(xc,yc) e semiassa b e per A(xa,ya)"},
          {"ordinata del punto=", b}},
         "Vuoi disegnare il punto ?"},
        {"mnuellisse4",
         {"0", "0", "3", "0", "0", "2", redAnswer},
         {{"Scrivi ascissa centro", two},
          {"Scrivi ordinata centro", two},
          {"ascissa del 1°punto=", two},
          {"ordinata del 1° punto=", two},
          {"ascissa del 2°punto=", two},
          {"ordinata del 2° punto=", two}},
         "Vuoi disegnare i punti ?"},
        {"mnuellisse5",
         {"0", "0", "4", "9", redAnswer},
         {{"Scrivi ascissa centro", x},
          {"Scrivi ordinata centro", x},
          {"Distanza focale xff=", x},
          {"Distanza direttrice xdd=", x}},
         "Vuoi disegnare le direttrici ?"},
        {"mnuellisse6",
         {"0", "0", "4", "9", redAnswer},
         {{"Scrivi ascissa centro", y},
          {"Scrivi ordinata centro", y},
          {"Distanza focale yff=", y},
          {"Distanza direttrice ydd=", y}},
         "Vuoi disegnare  le direttrici ?"},
    };
    for (const Expected& e : all) {
        SCOPED_TRACE(e.command);
        expectAsked(e.command, e.answers, e.prompts);
        // *e.question is the first character, which is zero for "": mnuellisse1 then expects just
        // the two questions of elliss, the others a third at index 2.
        ASSERT_EQ(win.questions.size(), *e.question ? 3u : 2u);
        if (*e.question) {
            EXPECT_EQ(win.questions[2].prompt, e.question);
        }
    }
}

TEST_F(CirclesTest, EllipsesAndCirclesNeverHandTheWindowAnythingNonFinite) {
    // The magnitudes lie near the ends of a double's range: 1E300 squared overflows to infinity
    // and 1E-300 squared underflows to 0, so differences and quotients of such squares can turn
    // into infinity or not-a-number on the way.
    const std::vector<std::pair<const char*, std::vector<std::string>>> absurd = {
        {"mnucirconferenza1", {"1E300", "1E300", "1E-300", redAnswer}},
        {"circonferenza2", {"1E300", "-1E300", "1E300", redAnswer}},
        {"mnucirconferenza3", {"1E-300", "0", "0", "1E-300", "1E-300", "1E-300", redAnswer}},
        {"mnucirconferenza4", {"0", "0", "1E-300", "1E-300", "1E300", redAnswer}},
        {"mnuellisse1", {"1E300", "0", "1E300", "1E300", redAnswer}},
        {"mnuellisse2", {"0", "0", "1E300", "1E300", "1E300", redAnswer}},
        {"mnuellisse3", {"1E300", "0", "1E-300", "1E300", "1E-300", redAnswer}},
        {"mnuellisse4", {"0", "0", "1E-300", "1E300", "1E300", "1E-300", redAnswer}},
        {"mnuellisse5", {"0", "0", "1E300", "1E300", redAnswer}},
        {"mnuellisse6", {"1E300", "0", "1E-300", "1E300", redAnswer}},
    };
    for (const auto& [command, answers] : absurd) {
        SCOPED_TRACE(command);
        answer(answers);
        // Four replies are more than these commands ask for, so no question goes without one;
        // assigning the list also drops what the previous command left.
        win.yesNo = {true, true, true, true};
        run(command);
        // A command that gives up early leaves answers unread; dropping them keeps them out of the
        // next command's prompts.
        win.answers.clear();
        EXPECT_TRUE(std::all_of(win.lines.begin(), win.lines.end(), finite));
    }
}

// Answers drawn at random from ordinary, extreme, empty and wrong ones, the questions answered
// at random: every command ends cleanly and hands the window only finite coordinates.
TEST_F(CirclesTest, AnyAnswersEndCleanlyAndDrawOnlyFiniteLines) {
    // 1E154 squared is 1E308 and still fits a double, but twice that does not; 1E300 squared
    // overflows. 1,5E-160 squared is about 2E-320, below the normal range, where digits are lost,
    // and 1E-300 squared is 0. The empty text acts as a cancelled prompt, and "x" is no number.
    const std::vector<std::string> pool = {"0",      "1",     "-1",    "2,5",   "3",
                                           "-7",     "0,001", "1E154", "1E300", "-1E300",
                                           "1E-300", "1E308", "",      "x",     "1,5E-160"};
    const std::vector<const char*> commands = {
        "mnucirconferenza1", "circonferenza2", "mnucirconferenza3", "mnucirconferenza4",
        "mnuellisse1",       "mnuellisse2",    "mnuellisse3",       "mnuellisse4",
        "mnuellisse5",       "mnuellisse6"};
    // A constant seed makes the run repeatable, and mt19937 with % gives the same sequence with
    // any conforming standard library, which the distribution classes do not promise. One
    // generator serves the whole loop, so adding a command or a pool value changes the draws after
    // it.
    std::mt19937 random(8);
    for (const char* command : commands) {
        int drawn = 0, refused = 0;
        for (int round = 0; round < 500; ++round) {
            SCOPED_TRACE(std::string(command) + " round " + std::to_string(round));
            // Leftovers of the previous round must go: unread answers would shift this round's,
            // and old lines or warnings would be counted again in drawn and refused.
            win.answers.clear();
            win.yesNo.clear();
            win.lines.clear();
            win.warnings.clear();
            // Six is the largest number of values a command asks for before the colour (three
            // points, or a centre and two points), so for those the seventh answer is a valid
            // colour. The shorter commands read one of these random answers as their colour.
            for (int k = 0; k < 6; ++k)
                win.answers.push_back(pool[random() % pool.size()]);
            win.answers.push_back(redAnswer);
            // Further answers for a second colour prompt, and three replies, the largest number of
            // questions a command here asks.
            for (int k = 0; k < 3; ++k) {
                win.answers.push_back(pool[random() % pool.size()]);
                win.yesNo.push_back(random() % 2 == 0);
            }
            ASSERT_NO_THROW(run(command));
            ASSERT_TRUE(std::all_of(win.lines.begin(), win.lines.end(), finite));
            // The comparison adds 1 or 0. 361 is the length of a full curve, so a round that left
            // just a few marks does not count as drawn.
            drawn += win.lines.size() >= 361;
            // Needs a warning and no line at all; a round that warned after drawing something is
            // not counted as refused.
            refused += !win.warnings.empty() && win.lines.empty();
        }
        // The answers reach both ends: curves drawn, and commands refused.
        EXPECT_GT(drawn, 0) << command;
        EXPECT_GT(refused, 0) << command;
    }
}

} // namespace
} // namespace cg::test
