/*
 * Runs the problem commands (intersection, position, distance, chord, tangents) against a
 * recording window and checks the text they add to the table and the points they mark. A case sets
 * up its figures with draw, queues the scripted answers, runs the command, then reads the results
 * back from the win and form shared through the fixture. Figures must exist before the command
 * runs, since answers name them by entry number. One table holds problems that succeed, a second
 * holds input that is refused, and a last test draws its figures with the real commands to check
 * what is recorded.
 */
#include "frame/prompts.h"
#include "problems/problems.h"
#include "support/command_fixture.h"
#include "support/named_cases.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace cg::test {
namespace {

using test::PrintTo;
using K = Figure::Kind;

// One figure to set up before a problem runs. It stays an aggregate so that the tables can write
// it as a braced list.
struct Drawn {
    K kind;
    // The layout depends on the kind. A line is a, b, c of ax+by+c=0, so {1, -1, 1} is y=x+1. A
    // circle is centre and radius, an ellipse centre and half-axes. A parabola is a, b, c of
    // y=ax^2+bx+c, an equilateral hyperbola the k of xy=k, and a polygon its vertices as x, y
    // pairs. A function graph leaves it empty.
    std::vector<double> values;
    // Used by function graphs alone; the default lets the other kinds leave it out of their
    // braces.
    std::string expression = "";
};

// One successful problem: the figures, the scripted answers, and the exact text and marks
// expected.
struct ProblemCase {
    // Becomes part of the gtest name through byName, so it must be unique in its table and hold
    // only letters, digits and underscores.
    const char* name;
    // The position fixes the number the answers use: "1" is the first figure. With two figures the
    // problem's own entry is therefore number 3, with one figure number 2.
    std::vector<Drawn> figures; // entries 1, 2, ... in order
    const char* command;
    std::vector<std::string> answers; // the colour's included
    // Compared character by character, including the decimal comma, the spacing and signs such as
    // "+-24".
    std::string entry;                // what the problem wrote, from its line break on
    // World coordinates in drawing order, which need not match the text. The position problem
    // marks points it doesn't list, the tangent problems mark P before the points of contact, and
    // a P that is itself the point of contact is expected once.
    std::vector<std::pair<double, double>> marks;
};

// Shared steps for the tables and for the single test at the end. It takes no parameter, so that
// TEST_F can use it directly.
class ProblemsTest : public CommandTest {
protected:
    // Each figure under an entry of its own, as the figure commands leave them.
    void draw(const std::vector<Drawn>& figures) {
        for (const Drawn& d : figures) {
            // The entry comes first, so that the figure built next belongs to it and the numbering
            // follows the vector.
            entry(form, {") figura"});
            form.built(d.kind, d.values, redColour, d.expression);
        }
        // Drops what the setup recorded, so that the lines and warnings checked later come from
        // the problem alone. The table text is not relied on to be cleared: solve measures from
        // its current length.
        win.forgetRecords();
    }

    // Runs a problem; what it added to the table.
    std::string solve(const char* command, const std::vector<std::string>& answers) {
        // Taken before the command runs, to cut off the entries draw wrote. This relies on
        // commands only appending: a change to earlier text would go unnoticed, and a table that
        // became shorter would make substr throw.
        const std::size_t before = win.table.size();
        // Queued before run, because the command asks its questions while it is running.
        answer(answers);
        run(command);
        return win.table.substr(before);
    }

    // The centres of the marks punti drew, in order.
    std::vector<std::pair<double, double>> marks() const {
        std::vector<std::pair<double, double>> out;
        // Written as k + 1 < size because size() - 1 would wrap round to a huge number when no
        // line was recorded.
        for (std::size_t k = 0; k + 1 < win.lines.size(); ++k) {
            const RecordedLine &h = win.lines[k], &v = win.lines[k + 1];
            // A mark is a horizontal stroke 100 long followed at once by a vertical one 100 long
            // that starts at the horizontal's middle x. From x 200 to 300, the vertical must stand
            // at x=250. Direction counts: a stroke drawn backwards gives -100 and is passed over,
            // as are other lines. If the size or stroke order of the marks changes, this test must
            // change with it.
            if (h.y1 == h.y2 && h.x2 - h.x1 == 100 && v.x1 == v.x2 && v.y2 - v.y1 == 100 &&
                v.x1 == h.x1 + 50) {
                // The centre takes x from the vertical stroke and y from the horizontal one, then
                // goes back to world coordinates to compare with the case.
                out.emplace_back(worldX(v.x1), worldY(h.y1));
                // Skips the vertical stroke just used, so that the next pair starts on a fresh
                // line.
                ++k;
            }
        }
        return out;
    }
};

// The parameter is added here and not in ProblemsTest, which also serves a test without one.
class ProblemCaseTest : public ProblemsTest, public ::testing::WithParamInterface<ProblemCase> {};

TEST_P(ProblemCaseTest, WritesItsEntryAndMarksItsPoints) {
    const ProblemCase& c = GetParam();
    draw(c.figures);
    // Must run before marks() is called, since it is solve that runs the command and leaves the
    // lines to be read.
    EXPECT_EQ(solve(c.command, c.answers), c.entry);
    EXPECT_TRUE(win.warnings.empty());
    EXPECT_EQ(win.unanswered, 0);
    const auto drawn = marks();
    // Stops the test on a different count, because the loop below indexes both vectors with the
    // same k.
    ASSERT_EQ(drawn.size(), c.marks.size());
    for (std::size_t k = 0; k < drawn.size(); ++k) {
        // A tolerance is needed because the points have been to drawing coordinates and back, and
        // values such as 1.8 have no exact binary form.
        EXPECT_NEAR(drawn[k].first, c.marks[k].first, 1e-3) << k;
        EXPECT_NEAR(drawn[k].second, c.marks[k].second, 1e-3) << k;
    }
}

// The circle x^2+y^2=25, chosen for its whole-number points such as (3;4).
const Drawn circle25{K::Circle, {0, 0, 5}};
// The line y=x+1, which cuts circle25 at (-4;-3) and (3;4).
const Drawn yxPlus1{K::Line, {1, -1, 1}};

// Worked example: y=x+1 in x^2+y^2=25 gives 2x^2+2x-24=0. The middle coefficient is even, so
// Δ/4=1+48=49 and x=(-1±7)/2, that is -4 and 3. An odd one gives the full Δ: x^2-x-2 has 1+8=9. A
// vertical line leaves an equation in y. Points are listed by rising x, then y, with crossings
// before contacts. The intersection heading keeps the order of the answers, while the position
// heading names the line first whichever was given first.
INSTANTIATE_TEST_SUITE_P(
    Commands, ProblemCaseTest,
    ::testing::Values(
        ProblemCase{"CircleAndLine",
                    {circle25, yxPlus1},
                    "mnuintersezione",
                    {"1", "2", redAnswer},
                    "\r\n 3) intersezione delle figure 1 e 2\r\n"
                    "   risolvente: 2x^2+2x+-24=0; Δ/4=49\r\n"
                    "   P1(-4;-3) P2(3;4)",
                    {{-4, -3}, {3, 4}}},
        ProblemCase{"LineAndCircleInTheOtherOrder",
                    {circle25, yxPlus1},
                    "mnuintersezione",
                    {"2", "1", redAnswer},
                    "\r\n 3) intersezione delle figure 2 e 1\r\n"
                    "   risolvente: 2x^2+2x+-24=0; Δ/4=49\r\n"
                    "   P1(-4;-3) P2(3;4)",
                    {{-4, -3}, {3, 4}}},
        ProblemCase{"TangentToAParabola",
                    {{K::Parabola, {1, 0, 0}}, {K::Line, {2, -1, -1}}},
                    "mnuintersezione",
                    {"1", "2", redAnswer},
                    "\r\n 3) intersezione delle figure 1 e 2\r\n"
                    "   risolvente: 1x^2+-2x+1=0; Δ/4=0\r\n"
                    "   punto di tangenza T(1;1)",
                    {{1, 1}}},
        ProblemCase{"OddMiddleCoefficientGivesDelta",
                    {{K::Parabola, {1, 0, 0}}, {K::Line, {1, -1, 2}}},
                    "mnuintersezione",
                    {"1", "2", redAnswer},
                    "\r\n 3) intersezione delle figure 1 e 2\r\n"
                    "   risolvente: 1x^2+-1x+-2=0; Δ=9\r\n"
                    "   P1(-1;1) P2(2;4)",
                    {{-1, 1}, {2, 4}}},
        ProblemCase{"NoCommonPoint",
                    {circle25, {K::Line, {0, -1, 6}}},
                    "mnuintersezione",
                    {"1", "2", redAnswer},
                    "\r\n 3) intersezione delle figure 1 e 2\r\n"
                    "   risolvente: 1x^2+0x+11=0; Δ/4=-11\r\n"
                    "   nessun punto in comune",
                    {}},
        ProblemCase{"VerticalLineOnEquilateralHyperbola",
                    {{K::EquilateralHyperbola, {4}}, {K::Line, {1, 0, -2}}},
                    "mnuintersezione",
                    {"1", "2", redAnswer},
                    "\r\n 3) intersezione delle figure 1 e 2\r\n"
                    "   risolvente: 2y+-4=0 (di 1° grado)\r\n"
                    "   P1(2;2)",
                    {{2, 2}}},
        ProblemCase{"TwoCirclesCrossingAboveAndBelow",
                    {circle25, {K::Circle, {6, 0, 5}}},
                    "mnuintersezione",
                    {"1", "2", redAnswer},
                    "\r\n 3) intersezione delle figure 1 e 2\r\n   P1(3;-4) P2(3;4)",
                    {{3, -4}, {3, 4}}},
        ProblemCase{"TwoCirclesTouching",
                    {circle25, {K::Circle, {10, 0, 5}}},
                    "mnuintersezione",
                    {"1", "2", redAnswer},
                    "\r\n 3) intersezione delle figure 1 e 2\r\n   punto di tangenza T(5;0)",
                    {{5, 0}}},
        ProblemCase{"ParabolaCrossingAndTouchingACircle",
                    {{K::Parabola, {1, 0, 0}}, {K::Circle, {0, 1, 1}}},
                    "mnuintersezione",
                    {"1", "2", redAnswer},
                    "\r\n 3) intersezione delle figure 1 e 2\r\n   P1(-1;1) P2(1;1)\r\n"
                    "   punto di tangenza T(0;0)",
                    {{-1, 1}, {1, 1}, {0, 0}}},
        ProblemCase{"EllipseTouchingACircleTwice",
                    {{K::Ellipse, {0, 0, 3, 2}}, {K::Circle, {0, 0, 2}}},
                    "mnuintersezione",
                    {"2", "1", redAnswer},
                    "\r\n 3) intersezione delle figure 2 e 1\r\n"
                    "   punto di tangenza T1(0;-2)\r\n   punto di tangenza T2(0;2)",
                    {{0, -2}, {0, 2}}},
        ProblemCase{"ConicsApart",
                    {circle25, {K::Parabola, {1, 0, 10}}},
                    "mnuintersezione",
                    {"1", "2", redAnswer},
                    "\r\n 3) intersezione delle figure 1 e 2\r\n   nessun punto in comune",
                    {}},
        ProblemCase{"GraphThroughALine",
                    {{K::FunctionGraph, {}, "x^3"}, {K::Line, {1, -1, 0}}},
                    "mnuintersezione",
                    {"1", "2", redAnswer},
                    "\r\n 3) intersezione delle figure 1 e 2\r\n   P1(-1;-1) P2(0;0) P3(1;1)",
                    {{-1, -1}, {0, 0}, {1, 1}}},
        ProblemCase{"LineTouchingAGraph",
                    {{K::Line, {2, -1, -1}}, {K::FunctionGraph, {}, "x^2"}},
                    "mnuintersezione",
                    {"1", "2", redAnswer},
                    "\r\n 3) intersezione delle figure 1 e 2\r\n   punto di tangenza T(1;1)",
                    {{1, 1}}},
        ProblemCase{"GraphAndCircle",
                    {{K::FunctionGraph, {}, "x^2"}, {K::Circle, {0, 1, 1}}},
                    "mnuintersezione",
                    {"1", "2", redAnswer},
                    "\r\n 3) intersezione delle figure 1 e 2\r\n   P1(-1;1) P2(1;1)\r\n"
                    "   punto di tangenza T(0;0)",
                    {{-1, 1}, {1, 1}, {0, 0}}},
        ProblemCase{"TwoGraphs",
                    {{K::FunctionGraph, {}, "x^2"}, {K::FunctionGraph, {}, "2-x^2"}},
                    "mnuintersezione",
                    {"1", "2", redAnswer},
                    "\r\n 3) intersezione delle figure 1 e 2\r\n   P1(-1;1) P2(1;1)",
                    {{-1, 1}, {1, 1}}},
        ProblemCase{"TwoLines",
                    {yxPlus1, {K::Line, {-1, -1, 3}}},
                    "mnuintersezione",
                    {"1", "2", redAnswer},
                    "\r\n 3) intersezione delle figure 1 e 2\r\n   P(1;2)",
                    {{1, 2}}},
        ProblemCase{"ParallelLines",
                    {yxPlus1, {K::Line, {1, -1, -1}}},
                    "mnuintersezione",
                    {"1", "2", redAnswer},
                    "\r\n 3) intersezione delle figure 1 e 2\r\n   nessun punto in comune",
                    {}},
        ProblemCase{"SecantPosition",
                    {circle25, yxPlus1},
                    "mnuposizione",
                    {"2", "1", redAnswer},
                    "\r\n 3) retta 2 e conica 1: secante\r\n"
                    "   risolvente: 2x^2+2x+-24=0; Δ/4=49",
                    {{-4, -3}, {3, 4}}},
        ProblemCase{"TangentPosition",
                    {{K::Ellipse, {0, 0, 3, 2}}, {K::Line, {0, -1, 2}}},
                    "mnuposizione",
                    {"2", "1", redAnswer},
                    "\r\n 3) retta 2 e conica 1: tangente\r\n"
                    "   risolvente: 4x^2+0x+0=0; Δ/4=0",
                    {{0, 2}}},
        ProblemCase{"ExternalPosition",
                    {circle25, {K::Line, {1, 0, -6}}},
                    "mnuposizione",
                    {"1", "2", redAnswer},
                    "\r\n 3) retta 2 e conica 1: esterna\r\n"
                    "   risolvente: 1y^2+0y+11=0; Δ/4=-11",
                    {}},
        ProblemCase{"Distance",
                    {{K::Line, {-0.75, -1, 2.5}}},
                    "mnudistanza",
                    {"1", "0", "0", redAnswer},
                    "\r\n 2) distanza di P(0;0) dalla retta 1\r\n   d=2  piede H(1,2;1,6)",
                    {{0, 0}, {1.2, 1.6}}},
        ProblemCase{"Chord",
                    {circle25, yxPlus1},
                    "mnucorda",
                    {"1", "2", redAnswer},
                    "\r\n 3) corda della retta 2 sulla conica 1\r\n"
                    "   A(-4;-3) B(3;4) AB=9,9",
                    {{-4, -3}, {3, 4}}},
        ProblemCase{"TangentAtAPointOfACircle",
                    {circle25},
                    "mnutangente",
                    {"1", "3", "4", redAnswer},
                    "\r\n 2) tangente in P(3;4) alla figura 1\r\n   y=-0,75x+6,25",
                    {{3, 4}}},
        ProblemCase{"VerticalTangentAtAPointOfAnEllipse",
                    {{K::Ellipse, {1, 0, 3, 2}}},
                    "mnutangente",
                    {"1", "4", "0", redAnswer},
                    "\r\n 2) tangente in P(4;0) alla figura 1\r\n   x=4",
                    {{4, 0}}},
        ProblemCase{"TangentToAParabolaByTheAbscissa",
                    {{K::Parabola, {1, 0, 0}}},
                    "mnutangente",
                    {"1", "1", redAnswer},
                    "\r\n 2) tangente in P(1;1) alla figura 1\r\n   y=2x+-1",
                    {{1, 1}}},
        ProblemCase{"TangentToAFunctionGraphByItsDerivative",
                    {{K::FunctionGraph, {}, "x^3"}},
                    "mnutangente",
                    {"1", "1", redAnswer},
                    "\r\n 2) tangente in P(1;1) alla figura 1\r\n   y=3x+-2",
                    {{1, 1}}},
        ProblemCase{"TwoTangentsFromOutside",
                    {{K::Circle, {0, 0, 3}}},
                    "mnutangenti",
                    {"1", "5", "0", redAnswer},
                    "\r\n 2) tangenti da P(5;0) alla figura 1\r\n"
                    "   t1: y=0,75x+-3,75  T1(1,8;-2,4)\r\n"
                    "   t2: y=-0,75x+3,75  T2(1,8;2,4)",
                    {{5, 0}, {1.8, -2.4}, {1.8, 2.4}}},
        ProblemCase{"TwoTangentsToAParabola",
                    {{K::Parabola, {1, 0, 0}}},
                    "mnutangenti",
                    {"1", "0", "-1", redAnswer},
                    "\r\n 2) tangenti da P(0;-1) alla figura 1\r\n"
                    "   t1: y=-2x+-1  T1(-1;1)\r\n"
                    "   t2: y=2x+-1  T2(1;1)",
                    {{0, -1}, {-1, 1}, {1, 1}}},
        ProblemCase{"VerticalTangentFromOutsideACircle",
                    {{K::Circle, {0, 0, 1}}},
                    "mnutangenti",
                    {"1", "1", "1", redAnswer},
                    "\r\n 2) tangenti da P(1;1) alla figura 1\r\n"
                    "   t1: y=0x+1  T1(0;1)\r\n"
                    "   t2: x=1  T2(1;0)",
                    {{1, 1}, {0, 1}, {1, 0}}},
        ProblemCase{"OneTangentFromAPointOnTheCurve",
                    {circle25},
                    "mnutangenti",
                    {"1", "3", "4", redAnswer},
                    "\r\n 2) tangenti da P(3;4) alla figura 1\r\n"
                    "   t1: y=-0,75x+6,25  T1(3;4)",
                    {{3, 4}}},
        ProblemCase{"NoTangentFromInside",
                    {circle25},
                    "mnutangenti",
                    {"1", "1", "1", redAnswer},
                    "\r\n 2) tangenti da P(1;1) alla figura 1\r\n   nessuna tangente",
                    {{1, 1}}}),
    byName);

// Bad input ends with the notice, and nothing is written or drawn.
struct RefusedCase {
    // Feeds the gtest name as in ProblemCase, with the same limits.
    const char* name;
    std::vector<Drawn> figures;
    const char* command;
    // The lists differ in length because refusals come at different stages: a tangent to a line is
    // given just the figure number, while a chord that turns out to be a tangent is given the
    // colour too.
    std::vector<std::string> answers;
};

// A separate fixture class, since its parameter type differs from that of the successful cases.
class RefusedTest : public ProblemsTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedTest, WarnsAndWritesAndDrawsNothing) {
    const RefusedCase& c = GetParam();
    draw(c.figures);
    // These three are copied after draw, which itself adds entries and figures, so that any
    // difference later is the refused command's doing.
    const std::string table = win.table;
    const std::size_t figures = form.figures.size();
    const double contatore = form.contatore;
    answer(c.answers);
    run(c.command);
    // Exactly one: a second notice for the same bad input fails too.
    EXPECT_EQ(win.warnings.size(), 1u);
    EXPECT_EQ(win.unanswered, 0);
    EXPECT_EQ(win.table, table);
    // Can be tested as plainly empty because draw ended by forgetting its records.
    EXPECT_TRUE(win.lines.empty());
    EXPECT_EQ(form.figures.size(), figures);
    // A refused problem must not use up an entry number, or the next entry would skip one.
    EXPECT_EQ(form.contatore, contatore);
}

// Refusals cover unusable numbers, unsuitable pairs and impossible geometry. x^2 and x*x are one
// curve, so their common points are endless. The line y=5 only touches circle25 and y=6 misses it,
// so neither has a chord. The point (3;4,1) is off the circle, as 9+16.81 is not 25, and log(x)
// has no value at -1.
INSTANTIATE_TEST_SUITE_P(
    Commands, RefusedTest,
    ::testing::Values(
        RefusedCase{"NoFigureAtAll", {}, "mnuintersezione", {"1", "2"}},
        RefusedCase{"EntryNamingNoFigure", {circle25}, "mnuintersezione", {"1", "7"}},
        RefusedCase{"EntryThatIsNoNumber", {circle25}, "mnuposizione", {"uno", "1"}},
        RefusedCase{"TwoConics", {circle25, circle25}, "mnuintersezione", {"1", "2"}},
        RefusedCase{"APoint", {circle25, {K::Point, {1, 1}}}, "mnuintersezione", {"1", "2"}},
        RefusedCase{"AGraphAndAPoint",
                    {{K::FunctionGraph, {}, "x^2"}, {K::Point, {1, 1}}},
                    "mnuintersezione",
                    {"1", "2"}},
        RefusedCase{"OneGraphTwice",
                    {{K::FunctionGraph, {}, "x^2"}, {K::FunctionGraph, {}, "x*x"}},
                    "mnuintersezione",
                    {"1", "2"}},
        RefusedCase{"AGraphAndAPolygon",
                    {{K::FunctionGraph, {}, "x^2"}, {K::Polygon, {0, 0, 1, 0, 0, 1}}},
                    "mnuintersezione",
                    {"1", "2"}},
        RefusedCase{"PositionOfTwoLines", {yxPlus1, yxPlus1}, "mnuposizione", {"1", "2"}},
        RefusedCase{"DistanceFromACircle", {circle25}, "mnudistanza", {"1", "0", "0"}},
        RefusedCase{"ChordOfATangent",
                    {circle25, {K::Line, {0, -1, 5}}},
                    "mnucorda",
                    {"1", "2", redAnswer}},
        RefusedCase{"ChordOfAnExternalLine",
                    {circle25, {K::Line, {0, -1, 6}}},
                    "mnucorda",
                    {"1", "2", redAnswer}},
        RefusedCase{
            "TangentAtAPointOffTheCurve", {circle25}, "mnutangente", {"1", "3", "4,1", redAnswer}},
        RefusedCase{"TangentWhereTheGraphHasNoValue",
                    {{K::FunctionGraph, {}, "log(x)"}},
                    "mnutangente",
                    {"1", "-1", redAnswer}},
        RefusedCase{"TangentToALine", {yxPlus1}, "mnutangente", {"1"}},
        RefusedCase{"TangentsToALine", {yxPlus1}, "mnutangenti", {"1", "0", "0"}},
        RefusedCase{"EmptyFigureNumber", {circle25}, "mnutangente", {""}}),
    byName);

// The figures really drawn by the figure commands: the problem takes the curve of an entry
// that also marked its centre, and records with its own answers the Given of the command
// that drew each figure, so that the working can build it again.
TEST_F(ProblemsTest, TakesTheCurveOfAnEntryAndRecordsTheFiguresGivens) {
    // Queued apart from the typed answers, and before the circle command that asks for it.
    win.yesNo.push_back(true); // the centre marked
    answer({"0", "0", "5", redAnswer});
    run("mnucirconferenza1");
    answer({"1", "1", redAnswer});
    run("mnuretta2");
    // Each command made one entry, even with the centre marked, so the answers "1" and "2" below
    // name the circle and the line.
    ASSERT_EQ(form.contatore, 2);
    // Without this the centre's mark would be counted among those of the intersection, and front()
    // would be a line of the figures.
    win.forgetRecords();
    // Blue, unlike the red figures, so that the colour check at the end can tell the problem's
    // lines apart.
    answer({"1", "2", blueAnswer});
    run("mnuintersezione");
    EXPECT_TRUE(win.warnings.empty());
    // back() on an empty vector is undefined, so the test stops here if nothing was recorded.
    ASSERT_FALSE(form.givens.empty());
    const Given& given = form.givens.back();
    EXPECT_EQ(given.solver, "problems.intersection");
    // Guards the indexing below. The layout checked is the problem's own two answers, then for the
    // first figure its solver, the number of its texts and the texts themselves. More may follow
    // for the second figure, hence at least 7.
    ASSERT_GE(given.texts.size(), 7u);
    EXPECT_EQ(given.texts[0], "1");
    EXPECT_EQ(given.texts[1], "2");
    EXPECT_EQ(given.texts[2], "circles.centreRadius");
    // Says how many texts belong to this figure, so that a reader knows where the next one begins.
    // It is 3 for centre x, centre y and radius; the colour is not among them.
    EXPECT_EQ(given.texts[3], "3");
    EXPECT_EQ((std::vector<std::string>(given.texts.begin() + 4, given.texts.begin() + 7)),
              (std::vector<std::string>{"0", "0", "5"}));
    EXPECT_EQ(marks().size(), 2u);
    EXPECT_EQ(win.lines.front().colour, blueColour);
}

} // namespace
} // namespace cg::test
