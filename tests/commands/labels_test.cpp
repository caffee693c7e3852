// The names the figure commands give what they mark, and the entry number each figure shows,
// as a window that shows labels is handed them.
#include "commands/menu.h"
#include "frame/reference.h"
#include "support/named_cases.h"
#include "support/started_form.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace cg::test {
namespace {

struct Named {
    const char* name;
    const char* command;
    std::vector<std::string> answers;
    std::vector<bool> yesNo;
    std::vector<std::string> marks; // in the order they are marked
    bool numbered = true;           // whether the entry shows its number
};

const Named named[] = {
    {"Point", "mnupunto", {"3", "0", "5"}, {}, {"P"}},
    {"PointOutOfTheFrame", "mnupunto", {"50", "0", "5"}, {}, {}, false},
    {"SegmentEnds", "mnusegmento", {"0", "0", "3", "2", "3"}, {true}, {"A", "B"}},
    {"SegmentUnmarked", "mnusegmento", {"0", "0", "3", "2", "3"}, {false}, {}},
    {"CircleCentre", "mnucirconferenza1", {"0", "0", "3", "2"}, {true}, {"C"}},
    {"EllipseCentreAndFoci",
     "mnuellisse1",
     {"1", "1", "3", "2", "5"},
     {true, true},
     {"C", "F1", "F2"}},
    {"HyperbolaCentreAndFoci",
     "mnuiperbole1",
     {"0", "0", "2", "1", "3"},
     {true, true, false, true},
     {"C", "F1", "F2"}},
    {"ParabolaFocusAndVertex", "mnuparabola3", {"1", "-2", "3", "2", "6"}, {true}, {"F", "V"}},
    {"LineThroughTwoPoints", "mnuretta5", {"1", "1", "3", "2", "2"}, {true}, {"A", "B"}},
    {"ThreePointsCircle",
     "mnucirconferenza3",
     {"-2", "0", "2", "0", "0", "2", "4"},
     {true},
     {"A", "B", "C", "C"}},
};

class MarkNames : public ::testing::TestWithParam<Named> {};

TEST_P(MarkNames, AreTheTablesAndTheEntryNumberLiesOnTheFigure) {
    const Named& c = GetParam();
    StartedForm s;
    s.win.labels.clear();
    s.win.answers.assign(c.answers.begin(), c.answers.end());
    s.win.yesNo.assign(c.yesNo.begin(), c.yesNo.end());
    runMenuItem(s.form, *findMenuItem(c.command));
    ASSERT_TRUE(s.win.warnings.empty()) << s.win.table;
    std::vector<std::string> marks;
    std::set<std::string> numbers;
    const TwipBox frame = s.form.frameBox();
    for (const Label& l : s.win.labels) {
        EXPECT_EQ(l.frame, frame);
        ASSERT_FALSE(l.at.empty());
        if (l.kind == Label::Kind::Mark) {
            marks.push_back(l.text);
            ASSERT_EQ(l.at.size(), 1u);
            continue;
        }
        numbers.insert(l.text);
        // Places on what the entry drew, in the frame, in the figure's colour.
        EXPECT_EQ(l.colour, s.form.colorefig);
        for (const TwipPoint& p : l.at) {
            EXPECT_GE(p.x, frame.left);
            EXPECT_LE(p.x, frame.right);
            EXPECT_GE(p.y, frame.top);
            EXPECT_LE(p.y, frame.bottom);
        }
    }
    EXPECT_EQ(marks, c.marks);
    EXPECT_EQ(numbers, c.numbered ? std::set<std::string>{"1"} : std::set<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Commands, MarkNames, ::testing::ValuesIn(named), byName);

// A mark's name sits at its cross; a figure's number not on the axes drawn after it.
TEST(MarkNames, StandAtTheCrossAndNumbersOffTheAxes) {
    StartedForm s;
    s.win.labels.clear();
    s.win.answers = {"2", "1", "5"};
    runMenuItem(s.form, *findMenuItem("mnupunto"));
    ASSERT_EQ(s.win.labels.size(), 2u);
    EXPECT_NEAR(s.win.labels[0].at[0].x, s.form.xschermo(2.0), 0.01);
    EXPECT_NEAR(s.win.labels[0].at[0].y, s.form.yschermo(1.0), 0.01);

    s.win.labels.clear();
    s.win.answers = {"1", "0", "2"}; // y = x: the axes are drawn again after it
    runMenuItem(s.form, *findMenuItem("mnuretta2"));
    for (const Label& l : s.win.labels)
        for (const TwipPoint& p : l.at)
            EXPECT_NEAR(p.y, s.form.yschermo((p.x - s.form.xo) / s.form.scalax), 20) << p.x;
}

// A point marked before its entry is written (the given point of a parallel) belongs to the
// entry that follows, not to the one before.
TEST(MarkNames, AMarkBeforeTheEntryMovesNoEarlierNumber) {
    StartedForm s;
    s.win.answers = {"-5", "-3", "5"};
    runMenuItem(s.form, *findMenuItem("mnupunto"));
    s.win.labels.clear();
    s.win.answers = {"1", "1", "2", "3"};
    s.win.yesNo = {true};
    runMenuItem(s.form, *findMenuItem("mnuretta4"));
    for (const Label& l : s.win.labels) {
        if (l.kind == Label::Kind::Entry) {
            EXPECT_EQ(l.text, "2");
        }
    }
}

struct Widened {
    const char* name;
    WorldBounds typed;
    FrameEdges frame;
};

const Widened widened[] = {
    {"DefaultOnTheLargeFrame", {-9, 9, -6.5, 6.5}, largeFrame},
    {"SquareOnTheSmallFrame", {-5, 5, -5, 5}, smallFrame},
    {"TallOnTheLargeFrame", {0, 1, -100, 100}, largeFrame},
    {"Reversed", {9, -9, 6.5, -6.5}, largeFrame},
};

class EqualUnits : public ::testing::TestWithParam<Widened> {};

TEST_P(EqualUnits, WidenOneAxisAboutItsMiddleToTheOthersUnit) {
    const Widened& c = GetParam();
    StartedForm s;
    s.form.setFrame(c.frame);
    const WorldBounds w = equalUnitBounds(s.form, c.typed);
    const double sx = (c.frame.qxmax - c.frame.qxmin) / (w.xmax - w.xmin);
    const double sy = (c.frame.qymax - c.frame.qymin) / (w.ymax - w.ymin);
    EXPECT_NEAR(std::fabs(sx) / std::fabs(sy), 1, 1e-12);
    // Everything typed still shows; one axis is as typed.
    EXPECT_TRUE((w.xmin == c.typed.xmin && w.xmax == c.typed.xmax) ||
                (w.ymin == c.typed.ymin && w.ymax == c.typed.ymax));
    EXPECT_NEAR(w.xmin + w.xmax, c.typed.xmin + c.typed.xmax, 1e-9);
    EXPECT_NEAR(w.ymin + w.ymax, c.typed.ymin + c.typed.ymax, 1e-9);
    EXPECT_GE(std::fabs(w.xmax - w.xmin), std::fabs(c.typed.xmax - c.typed.xmin));
    EXPECT_GE(std::fabs(w.ymax - w.ymin), std::fabs(c.typed.ymax - c.typed.ymin));
    EXPECT_EQ((w.xmax > w.xmin), (c.typed.xmax > c.typed.xmin));
}

INSTANTIATE_TEST_SUITE_P(Bounds, EqualUnits, ::testing::ValuesIn(widened), byName);

TEST(EqualUnits, NewReferenceShowsTheBoundsUsedAndDrawsCirclesRound) {
    StartedForm s;
    s.form.view.equalUnits = true;
    s.form.rifdato = false;
    s.win.answers = {"-5", "5", "-5", "5"};
    runMenuItem(s.form, *findMenuItem("mnunuovoriferiment"));
    EXPECT_EQ(s.win.table, "Sistema di riferimento:\r\n"
                           "Intervallo assex[-7,14;7,14]\r\n"
                           "Intervallo assey[-5;5]\r\n");
    EXPECT_DOUBLE_EQ(s.form.scalax, s.form.scalay);
    // Switched off, the bounds typed come back.
    s.form.view.equalUnits = false;
    s.form.rifdato = false;
    s.win.answers = {"-5", "5", "-5", "5"};
    runMenuItem(s.form, *findMenuItem("mnunuovoriferiment"));
    EXPECT_TRUE(s.win.table.find("assex[-5;5]") != std::string::npos) << s.win.table;
}

} // namespace
} // namespace cg::test
