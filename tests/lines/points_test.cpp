/*
 * Runs the point and segment commands by menu name and checks what they leave behind: the table
 * entry, the form's counter and colour, and the strokes recorded in win. Answers are queued in win
 * first and used up in prompt order, the colour coming last. Strokes, events and table text pile
 * up across runs within a test, so a second command's results are found after the first one's. The
 * last test calls punti directly.
 */
#include "lines_fixture.h"

namespace cg::test {
namespace {

using PointsTest = LinesTest;

TEST_F(PointsTest, PointAfterStartUpIsEntryOneAndACrossAtTheMappedPlace) {
    win.answer({"2", "3", redAnswer});
    run("mnupunto");
    EXPECT_EQ(win.table, std::string(header) + "\r\n 1) punto P(2;3)");
    EXPECT_EQ(form.contatore, 1);
    EXPECT_EQ(form.colorefig, redColour);
    EXPECT_TRUE(win.warnings.empty());
    // Two strokes and nothing else: no clamping, no redrawn axes.
    ASSERT_EQ(win.lines.size(), 2u);
    expectMark(0, 2, 3, redColour);
    for (const auto& l : win.lines) {
        EXPECT_EQ(l.colour, redColour);
        EXPECT_EQ(l.width, 1);
    }
    EXPECT_EQ(win.lineWidth, 1);
}

TEST_F(PointsTest, DecimalCommaAnswersAreEchoedUnchanged) {
    win.answer({"2,5", "-1", redAnswer});
    run("mnupunto");
    EXPECT_EQ(tableAfterHeader(), "\r\n 1) punto P(2,5;-1)");
    ASSERT_EQ(win.lines.size(), 2u);
    // A mark's stroke 0 is horizontal, 100 twips long and centred on the point, so its y gives the
    // ordinate. Stroke 1 is the vertical one and gives the abscissa. Here X(2.5) must come from
    // the text "2,5".
    EXPECT_NEAR(win.lines[1].x1, X(2.5), 1e-2);
    EXPECT_NEAR(win.lines[0].y1, Y(-1), 1e-2);
}

TEST_F(PointsTest, EntriesAreNumberedOnAfterEachOther) {
    win.answer({"1", "1", redAnswer, "2", "2", redAnswer});
    run("mnupunto");
    run("mnupunto");
    EXPECT_EQ(tableAfterHeader(), "\r\n 1) punto P(1;1)\r\n 2) punto P(2;2)");
}

TEST_F(PointsTest, PointsOutsideTheFrameAreDrawnWhereTheyFall) {
    win.answer({"20", "-10", redAnswer, "1E300", "0", redAnswer});
    run("mnupunto");
    ASSERT_EQ(win.lines.size(), 2u);
    EXPECT_NEAR(win.lines[1].x1, X(20), 1e-1); // far right of the frame edge 10299
    EXPECT_NEAR(win.lines[0].y1, Y(-10), 1e-1);
    // Far beyond any window, still a finite position and no failure.
    run("mnupunto");
    EXPECT_TRUE(win.warnings.empty());
    ASSERT_EQ(win.lines.size(), 4u);
    // The strokes of the first run are still in win.lines, so the second point owns indexes 2 and
    // 3, and 3 is its vertical stroke.
    EXPECT_TRUE(std::isfinite(win.lines[3].x1));
    EXPECT_GT(win.lines[3].x1, 1e20);
}

TEST_F(PointsTest, SegmentIsOneUnclampedLineAfterItsEntry) {
    win.answer({"-1", "2,5", "20", "0", redAnswer});
    // Answering no to the marks leaves the segment as the single recorded line; yes would put four
    // strokes before it.
    win.yesNo = {false};
    run("mnusegmento");
    EXPECT_EQ(tableAfterHeader(), "\r\n 1) segmento A(-1;2,5) ; (20;0)");
    ASSERT_EQ(win.lines.size(), 1u);
    expectLine(win.lines[0], X(-1), Y(2.5), X(20), Y(0), 1e-1);
    EXPECT_EQ(win.lines[0].colour, redColour);
    EXPECT_EQ(win.lines[0].width, 1);
    ASSERT_EQ(win.questions.size(), 1u);
    EXPECT_EQ(win.questions[0].prompt, "Vuoi disegnare anche i punti ?");
}

TEST_F(PointsTest, SegmentWithEqualEndsDrawsOneDotAndCoincidentMarks) {
    win.answer({"1", "2", "1", "2", redAnswer});
    win.yesNo = {true};
    run("mnusegmento");
    ASSERT_EQ(win.lines.size(), 5u);
    // The two crosses lie on each other, then the segment shrinks to a dot.
    for (int k = 0; k < 2; ++k) {
        expectLine(win.lines[k], win.lines[k + 2].x1, win.lines[k + 2].y1, win.lines[k + 2].x2,
                   win.lines[k + 2].y2, 0);
    }
    expectLine(win.lines[0], X(1) - 50, Y(2), X(1) + 50, Y(2));
    const auto& dot = win.lines[4];
    EXPECT_EQ(dot.x1, dot.x2);
    EXPECT_EQ(dot.y1, dot.y2);
    EXPECT_NEAR(dot.x1, X(1), 1e-2);
    // The marks come after the entry, the segment after the marks.
    const auto table = std::find(win.events.begin(), win.events.end(), "table");
    // Each find gives the first event of its kind, so this compares the table entry with the very
    // first stroke, which belongs to a mark.
    const auto firstLine = std::find(win.events.begin(), win.events.end(), "line");
    EXPECT_LT(table - win.events.begin(), firstLine - win.events.begin());
}

TEST_F(PointsTest, MarksKeepTheDashStyleInForce) {
    win.setLineStyle(LineStyle::Dash);
    punti(form, 0.0, Value("0"), redColour, "P");
    ASSERT_EQ(win.lines.size(), 2u);
    EXPECT_EQ(win.lines[0].style, LineStyle::Dash);
    EXPECT_EQ(win.lines[1].style, LineStyle::Dash);
    // An empty Value is refused with Failure, while the text "0" above is accepted as a number.
    EXPECT_THROW(punti(form, Value(""), 0.0, redColour, "P"), Failure);
}

} // namespace
} // namespace cg::test
