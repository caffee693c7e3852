/*
 * Runs the hyperbola commands by menu name against a recording window and checks what the user
 * would see. A test queues typed texts with answer(), sets the yes/no replies with yes(), calls
 * run(), then compares the prompts, questions, warnings, table text and strokes left in win and
 * form. The queues must be filled before run(), because the boxes open inside it. Warnings add up
 * over several runs in one test, so the expected notice counts are cumulative. In the point suites
 * an empty expected table stands for a refusal.
 */
#include "frame/numbers.h"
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

using Texts = std::vector<std::string>;

const std::string centreX = "Scrivi ascissa centro";
const std::string centreY = "Scrivi ordinata centro";
const std::string colour = "Colore";
// Besides being compared as text, this prompt tells branchLines() where the branches end. If the
// program's wording changes and this does not, strokes drawn after the branches are collected with
// them.
const std::string askCentre = "Vuoi disegnare anche il centro ?";
const std::string askAsymptotes = "Vuoi disegnare gli asintoti ?";
const std::string askFoci = "Vuoi disegnare anche i fuochi ?";

// Reads the text with the program's own parser, so "4,25" with its decimal comma gives 4.25.
// value() throws when the text is no number, so it is meant for cases that are expected to draw.
double number(const std::string& typed) {
    return parseNumber(typed).value();
}

// The plotter's three questions after the given ones, in its order.
Texts withPlotterQuestions(Texts before, const Texts& after = {}) {
    // before is a copy, so the caller's list stays as it was. after holds what the command itself
    // asks once the plotter's questions are over, such as the one about the given point.
    before.insert(before.end(), {askCentre, askAsymptotes, askFoci});
    before.insert(before.end(), after.begin(), after.end());
    return before;
}

// Holds the checks shared by the plain tests and the parameterised suites; each of those suites
// adds WithParamInterface with its own case structure.
class Commands : public HyperbolasTest {
protected:
    // Replaces the whole list of replies, in the order the questions open. Questions beyond its
    // end come out as No: SemiAxisAndPoint gives one reply, and its expected dialogue stops at the
    // point question, without the second colour prompt that a Yes brings.
    void yes(std::initializer_list<bool> answers) { win.yesNo = answers; }

    // The lines drawn before the plotter's first question: its two branches.
    std::vector<RecordedLine> branchLines() const {
        // An event gives just its kind, while the details sit in win.lines and win.questions. Two
        // cursors therefore follow the log, one for strokes and one for questions, and each moves
        // on when its own kind of event is met.
        std::vector<RecordedLine> out;
        std::size_t line = 0, question = 0;
        for (const std::string& e : win.events) {
            // The short circuit matters: line advances on a "line" event whatever the width, so
            // line - 1 is the stroke just read. Width 1 keeps the curve and drops the width 2
            // strokes of the frame and axes.
            if (e == "line" && win.lines[line++].width == 1) out.push_back(win.lines[line - 1]);
            // The question about the transverse axis comes earlier with another prompt; it moves
            // the cursor but does not end the walk.
            if (e == "yesno" && win.questions[question++].prompt == askCentre) break;
        }
        return out;
    }
    // Both branches, one point per twip row (iperbole) or column (iperbolefy) of the frame.
    void expectBranches(bool rows) const {
        // Two branches of 7000 row steps or of 10000 column steps. The count is needed beside the
        // step check, because all_of is true for an empty list.
        const auto line = branchLines();
        EXPECT_EQ(line.size(), rows ? 14000u : 20000u);
        EXPECT_TRUE(std::all_of(line.begin(), line.end(), rows ? oneRowStep : oneColumnStep));
    }
    // Whether a point of the branches lies within a few twips of the world point.
    bool passesNear(double x, double y) const {
        // The world point is converted first, so the tolerance of 3 is in twips whatever the
        // scale. Just the start of a stroke is measured; one that crosses the point between its
        // ends does not count.
        const double Xp = X(x), Yp = Y(y);
        for (const RecordedLine& l : plotted(win.lines))
            if (std::hypot(l.x1 - Xp, l.y1 - Yp) < 3) return true;
        return false;
    }
    // noticeCount is the total since the test began: a second failing run passes 2. An entry may
    // still stand in the table, so tests that expect none compare win.table with header as well.
    void expectNoticeOnly(std::size_t noticeCount = 1) const {
        EXPECT_EQ(win.warnings.size(), noticeCount);
        EXPECT_TRUE(plotted(win.lines).empty());
    }
};

// --- semi-axes and centre ------------------------------------------------------------------

struct SemiAxesCase {
    // Becomes part of the test's name through byName. GoogleTest wants such names unique within
    // the suite and made of letters, digits and underscores.
    const char* name;
    bool aTransverse;
    // With semi-axes 3 and 4 the focal distance is √(9 + 16) = 5, which puts the foci at (±5, 0)
    // or (0, ±5) around a centre at the origin.
    double focus1x, focus1y, focus2x, focus2y;
};

class SemiAxes : public Commands, public ::testing::WithParamInterface<SemiAxesCase> {};

TEST_P(SemiAxes, EntryAsTypedThenTheTransverseQuestionThenThePlotterOfThatAxis) {
    const SemiAxesCase& p = GetParam();
    // The "4,0" comes back in the table as typed, whereas computed values are rounded: the slope
    // 4/3 of the asymptotes is written 1,33.
    answer({"0", "0", "3", "4,0", redAnswer});
    // In order: a as transverse axis, no centre, asymptotes, foci. The asymptotes give the last
    // two table lines and the foci the two marks checked at the end.
    yes({p.aTransverse, false, true, true});
    run("mnuiperbole1");
    EXPECT_TRUE(win.warnings.empty());
    EXPECT_EQ(dialogue(),
              withPlotterQuestions({centreX, centreY, "Scrivi seimiasse a", "Scrivi semiasse b",
                                    colour, "Vuoi a come semiasse trasverso ? "}));
    // The titles of the first two boxes and of the next two differ by one "di", and they are
    // compared exactly as the program words them.
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_EQ(win.prompts[k].title, k < 2 ? "Iperbole di centro C(xc,yc) e semiassi a e b"
                                              : "Iperbole di centro C(xc,yc) e di semiassi a e b");
    EXPECT_EQ(win.questions[0].title, "Scelta asse trasverso");
    // The two asymptotes one after the other, the same in both orientations.
    EXPECT_EQ(tableLines(),
              (Texts{" 1) Iperbole di semiassi 3 e 4,0 e C(0,0)", "     distanza focale f=5",
                     "     asintoto: y=1,33x+0", "     asintoto: y=-1,33x+0"}));
    expectBranches(p.aTransverse);
    EXPECT_TRUE(marked(p.focus1x, p.focus1y, redColour));
    EXPECT_TRUE(marked(p.focus2x, p.focus2y, redColour));
}

INSTANTIATE_TEST_SUITE_P(Hyperbolas, SemiAxes,
                         ::testing::Values(SemiAxesCase{"ATransverse", true, -5, 0, 5, 0},
                                           SemiAxesCase{"BTransverse", false, 0, -5, 0, 5}),
                         byName);

TEST_F(Commands, SemiAxesEmptyBAsksAAgain) {
    // The empty b sends the dialogue back to a, and the 3 typed first is dropped: the second pair,
    // 5 and 4, makes the entry.
    answer({"0", "0", "3", "", "5", "4", redAnswer});
    yes({true});
    run("mnuiperbole1");
    EXPECT_TRUE(win.warnings.empty());
    EXPECT_EQ(tableLines().at(0), " 1) Iperbole di semiassi 5 e 4 e C(0,0)");
}

TEST_F(Commands, SemiAxesEmptyBThenEmptyAEndsWithTheNotice) {
    // An empty b repeats the question for a, but an empty a ends the command. The colour reply
    // stays in the queue, as the dialogue without "Colore" shows.
    answer({"0", "0", "3", "", "", redAnswer});
    run("mnuiperbole1");
    EXPECT_EQ(dialogue(), (Texts{centreX, centreY, "Scrivi seimiasse a", "Scrivi semiasse b",
                                 "Scrivi seimiasse a"}));
    expectNoticeOnly();
    EXPECT_EQ(win.table, header);
}

TEST_F(Commands, SemiAxesFailuresComeWhereTheValueIsFirstUsed) {
    // A semi-axis that is no number fails before the colour prompt, nothing written.
    answer({"0", "0", "tre", "4"});
    run("mnuiperbole1");
    EXPECT_EQ(dialogue(), (Texts{centreX, centreY, "Scrivi seimiasse a", "Scrivi semiasse b"}));
    expectNoticeOnly();
    EXPECT_EQ(win.table, header);

    // A centre that is no number fails in the plotter, after the colour and the entry.
    answer({"uno", "0", "3", "4", redAnswer});
    yes({true});
    run("mnuiperbole1");
    // The entry is still number 1, so the run that failed before writing used up no number. The
    // centre appears as typed, since this table line needs no numeric value from it.
    EXPECT_EQ(tableLines(), Texts{" 1) Iperbole di semiassi 3 e 4 e C(uno,0)"});
    expectNoticeOnly(2);
}

// --- one semi-axis, the centre and a point -------------------------------------------------

struct PointCase {
    const char* name;
    const char* menu;
    Texts answers;          // centre, semi-axis, point
    bool yes;               // the given semi-axis is transverse
    Texts table;            // empty: refused before the colour prompt
    // The table then holds the entry without its focal distance line, and one notice follows.
    bool plotFails = false; // a zero semi-axis reaches the plotter
    bool rows = true;       // the branches are drawn by iperbole
};

class SemiAxisAndPoint : public Commands, public ::testing::WithParamInterface<PointCase> {};

TEST_P(SemiAxisAndPoint, OnlyTheCandidateOfTheChosenOrientationDecides) {
    const PointCase& p = GetParam();
    // The conversion to std::string makes this a comparison of text; two const char* would be
    // compared by address.
    const bool a = std::string(p.menu) == "mnuiperbole2";
    answer(p.answers);
    // Queued last because the colour box comes after the centre, the semi-axis and the point.
    // Refused cases leave it unread.
    win.answers.push_back(redAnswer);
    yes({p.yes});
    run(p.menu);
    const Texts asked{centreX,
                      centreY,
                      a ? "Scrivi semiasse a" : "Scrivi semiasse b",
                      "ascissa del punto=",
                      "ordinata del punto=",
                      a ? "Vuoi a come semiasse trasverso ? "
                        : "Vuoi  b come semiasse trasverso ? "};
    EXPECT_EQ(win.questions.at(0).title, "Scelta asse trasverso");
    if (p.table.empty()) {
        // Full equality, rather than a check of how the dialogue starts, proves that no colour box
        // followed the question about the transverse axis.
        EXPECT_EQ(dialogue(), asked);
        expectNoticeOnly();
        EXPECT_EQ(win.table, header);
        return;
    }
    EXPECT_EQ(tableLines(), p.table);
    // The plotter stopped after the entry was written, so neither its questions nor the branches
    // can be expected.
    if (p.plotFails) {
        expectNoticeOnly();
        return;
    }
    Texts all = asked;
    all.push_back(colour);
    EXPECT_EQ(dialogue(), withPlotterQuestions(all, {"Vuoi disegnare anche il punto ?"}));
    EXPECT_TRUE(win.warnings.empty());
    expectBranches(p.rows);
    // Texts 3 and 4 are the point, after the centre and the semi-axis. Finding it on the drawn
    // curve ties the figure to the input without relying on the rounded table values.
    EXPECT_TRUE(passesNear(number(p.answers[3]), number(p.answers[4])));
}

// With offsets dx and dy from the centre, a given a leaves b² = a²dy²/(dx² - a²) when a is
// transverse and a²dy²/(dx² + a²) when b is. For a = 2 through (4;3) these are 36/12 = 3, so b =
// 1,73 and f = √7 = 2,65, or 36/20 = 1,8, so b = 1,34. Through (1;5) the first is 100/-3, which
// has no root, hence the refusal. A given b works with the axes swapped: b = 2 through (5;1) with
// a transverse gives a² = 100/5 = 20 and a = 4,47.
INSTANTIATE_TEST_SUITE_P(
    Hyperbolas, SemiAxisAndPoint,
    ::testing::Values(
        PointCase{"AThroughFourThreeATransverse",
                  "mnuiperbole2",
                  {"0", "0", "2", "4", "3"},
                  true,
                  {" 1) Iperbole di semiasse a=2 e di centro C(0,0)", "     passante per P(4;3)",
                   "     semiasse b=1,73", "     distanza focale f=2,65"}},
        PointCase{"AThroughFourThreeBTransverse",
                  "mnuiperbole2",
                  {"0", "0", "2", "4", "3"},
                  false,
                  {" 1) Iperbole di semiasse a=2 e di centro C(0,0)", "     passante per P(4;3)",
                   "     semiasse b=1,34", "     distanza focale f=2,41"},
                  false,
                  false},
        // (1;5) lies on no hyperbola with a = 2 transverse, but on the one with b transverse.
        PointCase{"AThroughOneFiveATransverseRefused",
                  "mnuiperbole2",
                  {"0", "0", "2", "1", "5"},
                  true,
                  {}},
        PointCase{"AThroughOneFiveBTransverseDrawn",
                  "mnuiperbole2",
                  {"0", "0", "2", "1", "5"},
                  false,
                  {" 1) Iperbole di semiasse a=2 e di centro C(0,0)", "     passante per P(1;5)",
                   "     semiasse b=4,47", "     distanza focale f=4,9"},
                  false,
                  false},
        PointCase{"BThroughFiveOneBTransverseRefused",
                  "mnuiperbole3",
                  {"0", "0", "2", "5", "1"},
                  true,
                  {}},
        PointCase{"BThroughFiveOneATransverseDrawn",
                  "mnuiperbole3",
                  {"0", "0", "2", "5", "1"},
                  false,
                  {" 1) Iperbole di semiasse b=2 e di centro C(0,0)", "     passante per P(5;1)",
                   "     semiasse a=4,47", "     distanza focale f=4,9"}},
        PointCase{"BThroughThreeTwoBTransverse",
                  "mnuiperbole3",
                  {"1", "-1", "1", "3", "1"},
                  true,
                  {" 1) Iperbole di semiasse b=1 e di centro C(1,-1)", "     passante per P(3;1)",
                   "     semiasse a=1,15", "     distanza focale f=1,53"},
                  false,
                  false},
        // dy = 0: b = 0. Along x the plotter divides by it; along y the branches lie on y = yc.
        PointCase{"AOnTheCentreRowATransverseFailsInThePlotter",
                  "mnuiperbole2",
                  {"0", "1", "2", "4", "1"},
                  true,
                  {" 1) Iperbole di semiasse a=2 e di centro C(0,1)", "     passante per P(4;1)",
                   "     semiasse b=0"},
                  true},
        PointCase{"AOnTheCentreRowBTransverseDrawnOnTheCentreRow",
                  "mnuiperbole2",
                  {"0", "1", "2", "4", "1"},
                  false,
                  {" 1) Iperbole di semiasse a=2 e di centro C(0,1)", "     passante per P(4;1)",
                   "     semiasse b=0", "     distanza focale f=2"},
                  false,
                  false},
        // dx = 0: a zero a along x is refused in both orientations, before the colour is
        // asked: nothing written, the counter unused.
        PointCase{"BOnTheCentreColumnATransverseRefused",
                  "mnuiperbole3",
                  {"0", "0", "2", "0", "3"},
                  false,
                  {}},
        PointCase{"BOnTheCentreColumnBTransverseRefused",
                  "mnuiperbole3",
                  {"0", "0", "2", "0", "3"},
                  true,
                  {}},
        // a² = dx²: the candidate of a transverse divides by zero.
        PointCase{"AWithTheVertexAbscissaDividesByZero",
                  "mnuiperbole2",
                  {"0", "0", "2", "2", "3"},
                  true,
                  {}}),
    byName);

TEST_F(Commands, APointThatIsNoNumberFailsAfterThePromptsBeforeTheQuestion) {
    // The bad text sits in a different box each time: the abscissa, the ordinate, and the ordinate
    // of the second point. The boxes after it still open, so the prompts are as many as the
    // answers.
    struct Case {
        const char* menu;
        Texts answers;
    };
    for (const Case& c : {Case{"mnuiperbole2", {"0", "0", "2", "", "3"}},
                          Case{"mnuiperbole3", {"0", "0", "2", "4", "tre"}},
                          Case{"mnuiperbole4", {"0", "0", "1", "2", "3", ""}}}) {
        // Prompts are counted per menu, so those of the previous round must go. Warnings are left
        // to add up to the three expected after the loop.
        win.prompts.clear();
        answer(c.answers);
        yes({true});
        run(c.menu);
        EXPECT_TRUE(win.questions.empty()) << c.menu;
        EXPECT_EQ(win.prompts.size(), c.answers.size()) << c.menu;
    }
    expectNoticeOnly(3);
    EXPECT_EQ(win.table, header);
}

TEST_F(Commands, SemiAxisAndPointTitles) {
    const std::string a1 = "Iperbole di C(xc,yc) e semiasse a e per A(xa,ya)";
    const std::string b1 = "Iperbole di C(xc,yc) e semiasse b e per A(xa,ya)";
    struct Case {
        const char* menu;
        Texts titles;
    };
    // The third title has "di semiasse" and the fourth "semiassa"; the other three are alike. The
    // texts must match the program letter by letter.
    for (const Case& c : {Case{"mnuiperbole2",
                               {a1, a1, "Iperbole di C(xc,yc) e di semiasse a e per A(xa,ya)",
                                "Iperbole di C(xc,yc) e semiassa a e per A(xa,ya)", a1}},
                          Case{"mnuiperbole3",
                               {b1, b1, "Iperbole di C(xc,yc) e di semiasse b e per A(xa,ya)",
                                "Iperbole di C(xc,yc) e semiassa b e per A(xa,ya)", b1}}}) {
        win.prompts.clear();
        answer({"0", "0", "2", "4", "3", redAnswer});
        run(c.menu);
        Texts titles;
        // Covers the centre, the semi-axis and the point; the colour box is the sixth and is left
        // out.
        for (std::size_t k = 0; k < 5; ++k) {
            titles.push_back(win.prompts.at(k).title);
            // ASSERT rather than EXPECT, because the next two lines dereference the optional
            // position.
            ASSERT_TRUE(win.prompts[k].position);
            EXPECT_EQ(win.prompts[k].position->x, 6000);
            EXPECT_EQ(win.prompts[k].position->y, 6000);
        }
        EXPECT_EQ(titles, c.titles) << c.menu;
    }
}

struct MarkCase {
    const char* name;
    const char* menu;
    Texts answers;
    std::vector<std::pair<double, double>> marks; // in the second colour
};

class GivenPointMarks : public Commands, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(GivenPointMarks, AreDrawnInASecondColourAskedAfterTheQuestion) {
    const MarkCase& p = GetParam();
    answer(p.answers);
    // The first colour draws the figure and the second the marks. The order in the queue is the
    // order of the two colour boxes, so swapping these lines would swap the colours.
    win.answers.push_back(redAnswer);
    win.answers.push_back(blueAnswer);
    // A Yes for the transverse axis, three Noes for the plotter's centre, asymptotes and foci, and
    // a Yes for the given points.
    yes({true, false, false, false, true});
    run(p.menu);
    EXPECT_TRUE(win.warnings.empty());
    const Texts asked = dialogue();
    // back() on an empty vector is undefined, so the size is settled first.
    ASSERT_GE(asked.size(), 2u);
    EXPECT_EQ(asked.back(), colour);
    EXPECT_EQ(form.colorefig, blueColour);
    std::size_t blueLines = 0;
    for (const RecordedLine& l : win.lines)
        blueLines += l.colour == blueColour;
    // An exact count, so a mark too many fails as well: one point gives 2 blue strokes, two marks
    // give 4.
    EXPECT_EQ(blueLines, 2 * p.marks.size()); // each a cross of two strokes
    for (const auto& [x, y] : p.marks)
        EXPECT_TRUE(marked(x, y, blueColour)) << x << ";" << y;
}

// In SemiAxisB the centre gets its cross in the second colour although the plotter's own question
// about the centre is answered No.
INSTANTIATE_TEST_SUITE_P(
    Hyperbolas, GivenPointMarks,
    ::testing::Values(
        MarkCase{"SemiAxisA", "mnuiperbole2", {"1", "1", "2", "5", "4"}, {{5, 4}}},
        // The centre is marked with the point.
        MarkCase{"SemiAxisB", "mnuiperbole3", {"1", "1", "1", "3", "3"}, {{1, 1}, {3, 3}}},
        MarkCase{
            "TwoPoints", "mnuiperbole4", {"1", "2", "5", "2", "6", "4,25"}, {{5, 2}, {6, 4.25}}}),
    byName);

// --- the centre and two points -------------------------------------------------------------

struct TwoPointsCase {
    const char* name;
    Texts answers; // centre, first point, second point
    bool aTransverse;
    Texts table; // empty: refused before the colour prompt
};

class TwoPoints : public Commands, public ::testing::WithParamInterface<TwoPointsCase> {};

TEST_P(TwoPoints, SemiAxesThroughBothPointsOrTheNoticeBeforeTheColour) {
    const TwoPointsCase& p = GetParam();
    answer(p.answers);
    win.answers.push_back(redAnswer);
    yes({p.aTransverse});
    run("mnuiperbole4");
    const std::string title = "Iperbole di C(xc,yc), per A(xa,ya)e per B(xb,yb)";
    for (std::size_t k = 0; k < 6; ++k)
        EXPECT_EQ(win.prompts.at(k).title, title);
    const Texts asked{centreX,
                      centreY,
                      "ascissa del 1°punto=",
                      "ordinata del 1° punto=",
                      "ascissa del 2°punto=",
                      "ordinata del 2° punto=",
                      "Vuoi  a come semiasse trasverso ? "};
    EXPECT_EQ(win.questions.at(0).title, "Scelta asse trasverso");
    // The refusal comes after the question about the transverse axis, because the same two points
    // can fit one orientation and not the other.
    if (p.table.empty()) {
        EXPECT_EQ(dialogue(), asked);
        expectNoticeOnly();
        EXPECT_EQ(win.table, header);
        return;
    }
    Texts all = asked;
    all.push_back(colour);
    EXPECT_EQ(dialogue(), withPlotterQuestions(all, {"Vuoi disegnare anche i punti ?"}));
    EXPECT_TRUE(win.warnings.empty());
    EXPECT_EQ(tableLines(), p.table);
    expectBranches(p.aTransverse);
    // Texts 0 and 1 are the centre, so the points start at 2 and 4, each abscissa followed by its
    // ordinate.
    for (std::size_t k : {2u, 4u})
        EXPECT_TRUE(passesNear(number(p.answers[k]), number(p.answers[k + 1]))) << k;
}

// With u = 1/a² and v = 1/b², each point must satisfy dx²u - dy²v = 1 when a is transverse.
// ATransverse has offsets (4;0) and (5;2,25): 16u = 1 gives a = 4, then 25/16 - 5,0625v = 1 gives
// v = 1/9 and b = 3. PointsOfTheOtherOrientation starts with -16v = 1, which no positive v solves.
// Equal dx², as in (2;1) and (-2;3), forces v = 0, and equal dy² forces u = 0 in both
// orientations, so no hyperbola exists.
INSTANTIATE_TEST_SUITE_P(
    Hyperbolas, TwoPoints,
    ::testing::Values(
        TwoPointsCase{"ATransverse",
                      {"1", "2", "5", "2", "6", "4,25"},
                      true,
                      {" 1) Iperbole per A(5;2), per B(6;4,25) e di centro C(1;2)",
                       "     semiassi a=4 e b=3", "     distanza focale f=5"}},
        TwoPointsCase{"BTransverse",
                      {"0", "0", "0", "4", "2,25", "5"},
                      false,
                      {" 1) Iperbole per A(0;4), per B(2,25;5) e di centro C(0;0)",
                       "     semiassi a=3 e b=4", "     distanza focale f=5"}},
        TwoPointsCase{"PointsOfTheOtherOrientation", {"0", "0", "0", "4", "2,25", "5"}, true, {}},
        TwoPointsCase{"SymmetricAboutTheCentreColumn", {"0", "0", "2", "1", "-2", "3"}, true, {}},
        TwoPointsCase{"SymmetricAboutTheCentreRow", {"0", "0", "1", "2", "3", "-2"}, false, {}},
        TwoPointsCase{
            "SymmetricAboutTheCentreRowATransverse", {"0", "0", "1", "2", "3", "-2"}, true, {}}),
    byName);

// --- foci and directrices ------------------------------------------------------------------

struct FociCase {
    const char* name;
    const char* menu;
    bool alongX;
    const char* semiAxes;
    double focus1x, focus1y, focus2x, focus2y;
    // Positions in world coordinates, not distances: from the centre (1;2) and a distance of 9
    // they are x = 1 ± 9, that is -8 and 10, or y = 2 ± 9, that is -7 and 11.
    double directrix1, directrix2; // x = ... or y = ...
};

class FociAndDirectrices : public Commands, public ::testing::WithParamInterface<FociCase> {};

TEST_P(FociAndDirectrices, FociAtTheFocalDistanceAndDirectricesOverTheAxesInASecondColour) {
    const FociCase& p = GetParam();
    const char v = p.alongX ? 'x' : 'y';
    answer({"1", "2", "25", "9", redAnswer, blueAnswer});
    // The menu item fixes the transverse axis, so no question is asked about it. The replies are
    // for the centre, the asymptotes, the foci and the directrices.
    yes({false, false, true, true});
    run(p.menu);
    EXPECT_TRUE(win.warnings.empty());
    // Starting from a std::string makes + append the character v; added to a bare literal it would
    // move the pointer instead.
    const std::string title =
        std::string("Iperbole di C(xc,yc), dist.foc.=") + v + "ff e dist.dir=" + v + "dd";
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_EQ(win.prompts.at(k).title, title);
    EXPECT_EQ(dialogue(),
              withPlotterQuestions({centreX, centreY, std::string("Distanza focale ") + v + "ff=",
                                    std::string("Distanza direttrice ") + v + "dd=", colour},
                                   {"Vuoi disegnare le direttrici ?", colour}));
    EXPECT_EQ(win.questions.back().title, "Avviso di scelta");
    EXPECT_EQ(tableLines(), (Texts{" 1) Iperbole di dist.foc.=25; dist.dir.=9 e di centro C(1;2)",
                                   p.semiAxes, "     distanza focale f=25"}));
    expectBranches(p.alongX);
    EXPECT_TRUE(marked(p.focus1x, p.focus1y, redColour));
    EXPECT_TRUE(marked(p.focus2x, p.focus2y, redColour));

    // The directrices come last, after the axes were redrawn, across the frame and unclamped.
    const std::size_t n = win.lines.size();
    // Guards the unsigned subtractions that follow: with fewer than three lines n - 3 would wrap
    // round to a huge index.
    ASSERT_GE(n, 8u);
    EXPECT_EQ(win.lines[n - 3].width, 2); // the frame's last edge
    for (std::size_t k = 0; k < 2; ++k) {
        const RecordedLine& l = win.lines[n - 2 + k];
        const double at = k == 0 ? p.directrix1 : p.directrix2;
        EXPECT_EQ(l.colour, blueColour);
        EXPECT_EQ(l.width, 1);
        if (p.alongX) {
            // The position comes out of a scale conversion and gets a tolerance, whereas the two
            // ends are the frame's own limits and must match exactly.
            EXPECT_NEAR(l.x1, X(at), 1e-2);
            EXPECT_NEAR(l.x2, X(at), 1e-2);
            EXPECT_EQ(l.y1, form.qymin);
            EXPECT_EQ(l.y2, form.qymax);
        } else {
            EXPECT_NEAR(l.y1, Y(at), 1e-2);
            EXPECT_NEAR(l.y2, Y(at), 1e-2);
            EXPECT_EQ(l.x1, form.qxmin);
            EXPECT_EQ(l.x2, form.qxmax);
        }
    }
}

// The transverse semi-axis s satisfies s² = f·d = 25·9 = 225, so s = 15, and the other is √(625 -
// 225) = 20. The foci lie 25 from the centre: x = 1 ± 25 is -24 and 26, y = 2 ± 25 is -23 and 27.
INSTANTIATE_TEST_SUITE_P(
    Hyperbolas, FociAndDirectrices,
    ::testing::Values(FociCase{"AlongX", "mnuiperbole5", true, "     semiassi a=15 e b=20", -24, 2,
                               26, 2, -8, 10},
                      // a is still the semi-axis along x, here the non-transverse one.
                      FociCase{"AlongY", "mniperbole6", false, "     semiassi a=20 e b=15", 1, -23,
                               1, 27, -7, 11}),
    byName);

struct FociRefusedCase {
    const char* name;
    const char* menu;
    // Kept as text so that an empty box and a word can be typed as well as numbers.
    const char *f, *d;
};

class FociRefused : public Commands, public ::testing::WithParamInterface<FociRefusedCase> {};

TEST_P(FociRefused, AfterTheFourPromptsBeforeTheColourNothingWritten) {
    const FociRefusedCase& p = GetParam();
    answer({"1", "2", p.f, p.d, redAnswer});
    // None of these replies is used: the command must end before its first question, and the
    // colour queued above stays unread too.
    yes({true, true, true, true});
    run(p.menu);
    EXPECT_EQ(win.prompts.size(), 4u);
    EXPECT_TRUE(win.questions.empty());
    expectNoticeOnly();
    EXPECT_EQ(win.table, header);
}

// With s² = f·d the square of the other semi-axis is f² - f·d. For 9 and 25 that is 81 - 225 =
// -144, and for 25 and -9 s² itself is -225, so neither has a root.
INSTANTIATE_TEST_SUITE_P(
    Hyperbolas, FociRefused,
    ::testing::Values(FociRefusedCase{"DirectrixBeyondTheFocus", "mnuiperbole5", "9", "25"},
                      FociRefusedCase{"DirectrixBeyondTheFocusAlongY", "mniperbole6", "9", "25"},
                      FociRefusedCase{"OppositeSigns", "mnuiperbole5", "25", "-9"},
                      // A zero product would draw a degenerate figure as a hyperbola.
                      FociRefusedCase{"ZeroDirectrix", "mnuiperbole5", "25", "0"},
                      FociRefusedCase{"ZeroDirectrixAlongY", "mniperbole6", "25", "0"},
                      FociRefusedCase{"ZeroFocus", "mnuiperbole5", "0", "9"},
                      FociRefusedCase{"EmptyFocus", "mnuiperbole5", "", "9"},
                      FociRefusedCase{"DirectrixNoNumber", "mniperbole6", "25", "nove"}),
    byName);

TEST_F(Commands, FociFailuresAfterTheEntry) {
    // d = f: a zero semi-axis reaches the plotter, which divides by it.
    answer({"0", "0", "4", "4", redAnswer});
    run("mnuiperbole5");
    // f·d = 16 gives a = 4, and b² = 16 - 16 = 0 passes where a negative square is refused. The
    // entry is therefore already written when the plotter fails, without its focal distance line.
    EXPECT_EQ(tableLines(), (Texts{" 1) Iperbole di dist.foc.=4; dist.dir.=4 e di centro C(0;0)",
                                   "     semiassi a=4 e b=0"}));
    expectNoticeOnly();
    // A centre that is no number is first used by the plotter.
    answer({"", "0", "25", "9", redAnswer});
    run("mniperbole6");
    // Two lines from each run. The second entry has number 2 because the failed first run had
    // already written its own, and the empty centre abscissa shows as nothing before the
    // semicolon.
    EXPECT_EQ(tableLines().size(), 4u);
    EXPECT_EQ(tableLines()[2], " 2) Iperbole di dist.foc.=25; dist.dir.=9 e di centro C(;0)");
    expectNoticeOnly(2);
}

// --- the equilateral hyperbola -------------------------------------------------------------

struct EquilateralCase {
    const char* name;
    const char* k;
    Texts table;
    int quadrantSign; // the sign of x·y on the branches, 0 along the x axis
    double focus1x, focus1y, focus2x, focus2y;
};

class Equilateral : public Commands, public ::testing::WithParamInterface<EquilateralCase> {};

TEST_P(Equilateral, BranchesInTheirQuadrantsAndTheFociAfterTheAxes) {
    const EquilateralCase& p = GetParam();
    // k is the one number asked, then the colour. Neither a centre nor an asymptote question opens
    // here, so the single Yes is for the foci.
    answer({p.k, redAnswer});
    yes({true});
    run("mnuiperbole7");
    EXPECT_TRUE(win.warnings.empty());
    EXPECT_EQ(dialogue(), (Texts{"k=", colour, askFoci}));
    EXPECT_EQ(win.prompts[0].title, "Iperbole Equilatera y=k/x");
    EXPECT_EQ(tableLines(), p.table);

    // One point per column; the column at x = 0 is joined only to the one after it.
    const double k = number(p.k);
    // plotted() leaves out the width 2 strokes redrawn between the curve and the foci, so the
    // crosses follow the curve directly and can be cut off the end.
    const auto all = plotted(win.lines);
    // A full sweep has 10000 joins between columns; the one into x = 0 is missing, which leaves
    // 9999. It must be an ASSERT, since the next line steps back four from the end.
    ASSERT_EQ(all.size(), 9999u + 4); // and the two crosses
    const std::vector<RecordedLine> line(all.begin(), all.end() - 4);
    EXPECT_TRUE(std::all_of(line.begin(), line.end(), oneColumnStep));
    for (const RecordedLine& l : line) {
        ASSERT_NE(l.x1, form.xo) << "a line from x = 0 back to the column before";
        // k/x has no value at x = 0, so the stroke that ends there is skipped; the test of the
        // column at zero checks it on its own.
        if (l.x1 == form.xo || l.x2 == form.xo) continue;
        const double x = worldX(l.x1);
        const double y = worldY(l.y1);
        // A point clamped to the top or bottom edge carries the edge's ordinate instead of k/x, so
        // it cannot be compared with the curve.
        if (l.y1 == form.qymin || l.y1 == form.qymax) continue;
        // The tolerance grows with the ordinate, from 0.001 near the x axis to 0.011 at y = 10,
        // because small errors in x weigh more where the curve is steep.
        ASSERT_NEAR(y, k / x, 1e-3 * (1 + std::fabs(y)));
        // For k = 0 the figure lies on y = 0 and the product x·y has no sign to check.
        if (p.quadrantSign != 0) {
            ASSERT_EQ(x * y > 0, p.quadrantSign > 0) << x;
        }
    }
    // The axes are redrawn after the sweep, before the question.
    for (std::size_t n = line.size(); n < line.size() + 6; ++n)
        EXPECT_EQ(win.lines[n].width, 2);
    EXPECT_TRUE(marked(p.focus1x, p.focus1y, redColour));
    EXPECT_TRUE(marked(p.focus2x, p.focus2y, redColour));
}

// For xy = k the semi-axis is √(2|k|) and the focal distance √2 times that. Measured along the
// bisector, each focus coordinate is √(2|k|) again: √8 = 2,83 for k = ±4, which is why the table
// shows that value twice. The vertex abscissa is √|k| = 2.
const double r8 = std::sqrt(8.0);

// The table works with |k|, so 4 and -4 share their second line, while the sign moves the foci to
// the other pair of quadrants. With k = 0 both foci fall on the origin.
INSTANTIATE_TEST_SUITE_P(
    Hyperbolas, Equilateral,
    ::testing::Values(EquilateralCase{"Positive",
                                      "4",
                                      {" 1) Iperbole Equilatera y=4/x",
                                       "     semiassa a=2,83; asc.Vrt.xv=2; asc.Fc.xf=2,83"},
                                      1,
                                      r8,
                                      r8,
                                      -r8,
                                      -r8},
                      EquilateralCase{"Negative",
                                      "-4",
                                      {" 1) Iperbole Equilatera y=-4/x",
                                       "     semiassa a=2,83; asc.Vrt.xv=2; asc.Fc.xf=2,83"},
                                      -1,
                                      -r8,
                                      r8,
                                      r8,
                                      -r8},
                      EquilateralCase{"ZeroAlongTheXAxis",
                                      "0",
                                      {" 1) Iperbole Equilatera y=0/x",
                                       "     semiassa a=0; asc.Vrt.xv=0; asc.Fc.xf=0"},
                                      0,
                                      0,
                                      0,
                                      0,
                                      0}),
    byName);

TEST_F(Commands, EquilateralColumnAtZeroTakesTheOrdinateOfTheColumnBefore) {
    answer({"4", redAnswer});
    run("mnuiperbole7");
    const auto line = plotted(win.lines);
    // Just left of the y axis k/x is far below the frame, just right far above it.
    const auto after = std::find_if(line.begin(), line.end(),
                                    [&](const RecordedLine& l) { return l.x2 == form.xo; });
    // Stops the test when no stroke ends at x = 0, since the iterator is dereferenced next.
    ASSERT_NE(after, line.end());
    // The stroke runs from the column right of the axis back to x = 0. Frame ordinates grow
    // downwards, so qymin is the top edge, where k/x is large, and qymax the bottom edge, taken
    // over from the column on the left.
    EXPECT_EQ(after->x1, form.xo + 1);
    EXPECT_EQ(after->y1, form.qymin);
    EXPECT_EQ(after->y2, form.qymax);
}

TEST_F(Commands, EquilateralWithNoColumnAtZeroJoinsEveryColumn) {
    // Half a twip puts x = 0 between two columns, so no join is left out: 10000 strokes against
    // 9999 when a column falls on zero.
    form.xo += 0.5;
    answer({"4", redAnswer});
    run("mnuiperbole7");
    EXPECT_EQ(plotted(win.lines).size(), 10000u);
    EXPECT_TRUE(win.warnings.empty());
}

TEST_F(Commands, EquilateralWithAHugeKEndsAndDrawsOnlyFiniteLines) {
    answer({"1E300", redAnswer});
    run("mnuiperbole7");
    EXPECT_TRUE(win.warnings.empty());
    // Applied to win.lines rather than to the plotted strokes, so the frame and the axes are
    // covered too.
    EXPECT_TRUE(std::all_of(win.lines.begin(), win.lines.end(), finite));
    EXPECT_EQ(tableLines().size(), 2u);
}

TEST_F(Commands, EquilateralRefusesAKThatIsNoNumberBeforeTheColour) {
    // Nothing could be drawn from it: the notice, rather than an entry of zeros. A k whose
    // double overflows is refused the same way.
    for (const char* k : {"", "kappa", "1E308"}) {
        // 1E308 is itself a finite double, as the limit is near 1,8E308, but the 2|k| under the
        // root of the semi-axis is not.
        answer({k});
        yes({true});
        run("mnuiperbole7");
    }
    EXPECT_EQ(dialogue(), (Texts{"k=", "k=", "k="}));
    expectNoticeOnly(3);
    EXPECT_EQ(win.table, header);
}

// --- a centre far away ---------------------------------------------------------------------

struct FarCommandCase {
    const char* name;
    const char* menu;
    Texts answers;
    bool firstYes = true; // a transverse, or the centre marked
};

class FarCentreCommand : public Commands, public ::testing::WithParamInterface<FarCommandCase> {};

TEST_P(FarCentreCommand, EndsWithEverythingAskedAndNothingNonFiniteDrawn) {
    const FarCommandCase& p = GetParam();
    answer(p.answers);
    win.answers.push_back(redAnswer);
    // The foci commands ask a second colour for the directrices; the semi-axes command leaves this
    // one unread.
    win.answers.push_back(redAnswer);
    yes({p.firstYes, true, true, true});
    run(p.menu);
    EXPECT_TRUE(win.warnings.empty());
    EXPECT_TRUE(std::all_of(win.lines.begin(), win.lines.end(), finite));
    // mnuiperbole1 reaches four with the question about the transverse axis, the foci commands
    // with the one about the directrices.
    EXPECT_EQ(win.questions.size(), 4u);
    // An upper bound tied to the frame's columns and not to the distance of the centre. A sweep
    // walking twip by twip from a centre at 1E14 would exceed it, or not end at all.
    EXPECT_LE(plotted(win.lines).size(), 2u * 10001 + 2 * 10000 + 8);
}

// Near 1E14 neighbouring doubles are 1/64 apart, so a semi-axis of 2 still shifts the centre. Near
// 1E25 they are 2^31 apart, and adding 2 changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Hyperbolas, FarCentreCommand,
    ::testing::Values(
        FarCommandCase{"SemiAxesATransverse", "mnuiperbole1", {"1E14", "1E14", "2", "1"}},
        FarCommandCase{"SemiAxesBTransverse", "mnuiperbole1", {"-1E14", "1E14", "2", "1"}, false},
        FarCommandCase{
            "SemiAxesFarBeyondTheFrameSpan", "mnuiperbole1", {"1E25", "-1E25", "2", "1"}},
        FarCommandCase{"FociAlongX", "mnuiperbole5", {"1E14", "1E14", "25", "9"}},
        FarCommandCase{"FociAlongY", "mniperbole6", {"1E14", "-1E14", "25", "9"}}),
    byName);

} // namespace
} // namespace cg::test
