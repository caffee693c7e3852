// The parabola x = ay² + by + c: its row plotter and its command.
#include "frame/reference.h"
#include "parabolas_fixture.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace cg::test {
namespace {

using test::PrintTo;

struct RowFrame {
    const char* name;
    void (*setFrame)(Form1&);
    std::size_t rows; // twip rows from the top edge to the bottom one, both included
};

class ParabolaXFrames : public ParabolasTest, public ::testing::WithParamInterface<RowFrame> {};

// Every row from the top edge down is a point of x = 0,5y² - y - 2 with its abscissa clamped
// to the frame, joined to the row above; the first point is a dot; the axes and the frame come
// last, at width 2.
TEST_P(ParabolaXFrames, OneLinePerTwipRowOnTheCurveClampedToTheFrameThenAxesAndFrame) {
    GetParam().setFrame(form);
    win.lines.clear();
    parabolaX(form, Value("0,5"), -1.0, Value("-2"), blueColour);
    const auto all = win.lines;
    const auto curve = plotted(all);
    ASSERT_EQ(curve.size(), GetParam().rows); // the dot, then a line a row
    EXPECT_EQ(all.size(), curve.size() + 6);
    EXPECT_EQ(win.lineWidth, 2);
    const RecordedLine& dot = curve.front();
    EXPECT_EQ(dot.x1, dot.x2);
    EXPECT_EQ(dot.y1, dot.y2);
    EXPECT_EQ(dot.y1, form.qymin);
    bool leftEdge = false, inside = false;
    for (std::size_t k = 1; k < curve.size(); ++k) {
        const RecordedLine& l = curve[k];
        ASSERT_EQ(l.y1, l.y2 + 1) << k;
        const double y = worldY(l.y1);
        ASSERT_NEAR(l.x1, form.clampX(X((0.5 * y) * y - y - 2)), 1e-2) << k;
        ASSERT_EQ(l.x2, curve[k - 1].x1) << k;
        ASSERT_EQ(l.colour, blueColour);
        leftEdge = leftEdge || l.x1 == form.qxmin;
        inside = inside || (l.x1 > form.qxmin && l.x1 < form.qxmax);
    }
    EXPECT_EQ(curve.back().y1, form.qymax);
    EXPECT_TRUE(inside);
    EXPECT_FALSE(leftEdge); // it opens to the right from x = -2,5
    ASSERT_EQ(form.figures.size(), 1u);
    EXPECT_EQ(form.figures[0].kind, Figure::Kind::ParabolaX);
    EXPECT_EQ(form.figures[0].values, (std::vector<double>{0.5, -1, -2}));
}

INSTANTIATE_TEST_SUITE_P(Parabolas, ParabolaXFrames,
                         ::testing::Values(RowFrame{"Large", useLargeFrame, 7001},
                                           RowFrame{"Small", useSmallFrame, 4001}),
                         byName);

TEST_F(ParabolasTest, ParabolaXFailsOnAnOverflowWithoutAnInfinityDrawn) {
    EXPECT_THROW(parabolaX(form, Value("1E307"), 0.0, 0.0, blueColour), Failure);
    EXPECT_THROW(parabolaX(form, Value("x"), 0.0, 0.0, blueColour), Failure);
    EXPECT_TRUE(std::all_of(win.lines.begin(), win.lines.end(), finite));
    EXPECT_TRUE(form.figures.empty());
}

struct HorizontalCase {
    const char* name;
    std::vector<std::string> answers; // a, b, c
    std::string entry;
    double xv, yv, xf, d; // the vertex, the focus's abscissa and the directrix x = d
};

class HorizontalAxis : public ParabolasTest,
                       public ::testing::WithParamInterface<HorizontalCase> {};

// The entry, then on Yes the vertex and the focus marked, the directrix x = d drawn from the
// top of the frame to its bottom and the axis y = yv across it, and the curve last.
TEST_P(HorizontalAxis, EntryThenVertexFocusDirectrixAndAxisThenTheCurve) {
    const auto& p = GetParam();
    answer(p.answers);
    answer({redAnswer});
    win.yesNo = {true};
    run("mnuparabola6");
    EXPECT_TRUE(win.warnings.empty());
    EXPECT_EQ(win.unanswered, 0);
    EXPECT_EQ(tableAfterHeader(), p.entry);
    expectPromptsThenColour(
        {"Scrivi il l°coefficiente", "Scrivi il 2°coefficiente", "Scrivi il 3°coefficìente"},
        "Parabola: x=ay^2+by+c");
    ASSERT_EQ(win.questions.size(), 1u);
    EXPECT_EQ(win.questions[0].prompt, "Vuoi disegnare anche Vertice, Fuoco, direttrice e asse ?");
    expectMark(0, p.xv, p.yv, redColour);
    expectMark(2, p.xf, p.yv, redColour);
    expectLine(win.lines[4], X(p.d), form.qymin, X(p.d), form.qymax);
    // The directrix's axes and frame, then the axis: a sweep at the vertex's height.
    EXPECT_NEAR(win.lines[11].y1, Y(p.yv), 1e-2);
    EXPECT_NEAR(win.lines[11 + 9999].y1, Y(p.yv), 1e-2);
    std::vector<Figure::Kind> kinds;
    for (const Figure& figure : form.figures)
        kinds.push_back(figure.kind);
    using enum Figure::Kind;
    EXPECT_EQ(kinds, (std::vector<Figure::Kind>{Point, Point, Line, Line, ParabolaX}));
    EXPECT_EQ(form.figures[2].values, (std::vector<double>{1, 0, -p.d}));
    EXPECT_EQ(form.figures[3].values, (std::vector<double>{0, -1, p.yv}));
}

INSTANTIATE_TEST_SUITE_P(
    Parabolas, HorizontalAxis,
    ::testing::Values(HorizontalCase{"AtTheOrigin",
                                     {"1", "0", "0"},
                                     "\r\n 1) x=1y^2+0y+0"
                                     "\r\n      parabola con V(0;0), F(0,25;0) e dir.x=-0,25"
                                     "\r\n      asse y=0",
                                     0,
                                     0,
                                     0.25,
                                     -0.25},
                      HorizontalCase{"NegativeEchoedAsTyped",
                                     {"0,5", "-1", "-2"},
                                     "\r\n 1) x=0,5y^2+-1y+-2"
                                     "\r\n      parabola con V(-2,5;1), F(-2;1) e dir.x=-3"
                                     "\r\n      asse y=1",
                                     -2.5,
                                     1,
                                     -2,
                                     -3},
                      HorizontalCase{"OpeningLeft",
                                     {"-0,25", "0", "1"},
                                     "\r\n 1) x=-0,25y^2+0y+1"
                                     "\r\n      parabola con V(1;0), F(0;0) e dir.x=2"
                                     "\r\n      asse y=0",
                                     1,
                                     0,
                                     0,
                                     2}),
    byName);

struct RefusedCase {
    const char* name;
    std::vector<std::string> answers;
};

class HorizontalAxisRefused : public ParabolasTest,
                              public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(HorizontalAxisRefused, WithTheNoticeBeforeAnythingIsWrittenOrAsked) {
    answer(GetParam().answers);
    run("mnuparabola6");
    expectEndedWithOneWarning("");
    EXPECT_TRUE(win.lines.empty());
    EXPECT_TRUE(win.questions.empty());
}

INSTANTIATE_TEST_SUITE_P(Parabolas, HorizontalAxisRefused,
                         ::testing::Values(RefusedCase{"AZeroIsALine", {"0", "1", "2"}},
                                           RefusedCase{"NoNumber", {"1", "b", "2"}},
                                           RefusedCase{"EmptyFirst", {""}},
                                           // The focus lies beyond any double.
                                           RefusedCase{"Overflow", {"1E-308", "1E200", "0"}}),
                         byName);

} // namespace
} // namespace cg::test
