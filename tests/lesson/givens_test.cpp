// What each step's commands worked from, kept by the lesson as it keeps their figures.
#include "lesson_fixture.h"

namespace cg::test {
namespace {

std::vector<Given> givens(const LessonSession& s, std::size_t step) {
    const std::span<const Given> g = s.lesson.givensOf(step);
    return {g.begin(), g.end()};
}

Given circle(std::vector<std::string> texts, std::size_t figuresBefore, double contatore) {
    return {"circles.centreRadius", std::move(texts), figuresBefore, contatore};
}

TEST(LessonGivens, EachStepKeepsItsGivensThroughUndoRedoDeleteCorrectAndRedraw) {
    LessonSession s;
    ASSERT_TRUE(s.run("mnupunto", {"1", "1", "2"}));
    ASSERT_TRUE(s.run("mnucirconferenza1", {"0,5", "0", "3", "5"}, {true}));
    ASSERT_TRUE(s.run("mnucirconferenza1", {"1", "2", " 2,50", "3"}, {false}));
    const Given point{"lines.point", {"1", "1"}, 0, 0};
    EXPECT_EQ(givens(s, 0), std::vector<Given>{point});
    const Given first = circle({"0,5", "0", "3"}, 1, 1);
    const Given second = circle({"1", "2", " 2,50"}, 3, 2); // as typed, blanks and all
    EXPECT_EQ(givens(s, 1), std::vector<Given>{first});
    EXPECT_EQ(givens(s, 2), std::vector<Given>{second});

    // Undone they go, done again they come back the same.
    ASSERT_TRUE(s.lesson.undo());
    EXPECT_EQ(s.form.givens, (std::vector<Given>{point, first}));
    EXPECT_TRUE(givens(s, 2).empty());
    ASSERT_TRUE(s.lesson.redo());
    EXPECT_EQ(givens(s, 2), std::vector<Given>{second});

    // Redrawn in other bounds, nothing changes.
    ASSERT_TRUE(s.lesson.redrawIn({-20, 20, -15, 15}));
    EXPECT_EQ(givens(s, 1), std::vector<Given>{first});
    EXPECT_EQ(givens(s, 2), std::vector<Given>{second});

    // Corrected, the step's Givens are the new answers; undone, the old ones.
    s.win.answers = {"4", "0", "1", "3"};
    s.win.yesNo = {false};
    ASSERT_TRUE(s.lesson.correct(1));
    EXPECT_EQ(givens(s, 1), std::vector<Given>{circle({"4", "0", "1"}, 1, 1)});
    // The later step stands where it did: one figure fewer before it, the centre not marked.
    EXPECT_EQ(givens(s, 2), std::vector<Given>{circle({"1", "2", " 2,50"}, 2, 2)});
    ASSERT_TRUE(s.lesson.undo());
    EXPECT_EQ(givens(s, 1), std::vector<Given>{first});

    // Deleted, its Givens go with its figures; the others stay.
    ASSERT_EQ(s.lesson.deleteFigure(1), std::nullopt);
    EXPECT_TRUE(givens(s, 1).empty());
    EXPECT_EQ(s.form.givens, (std::vector<Given>{point, circle({"1", "2", " 2,50"}, 1, 2)}));
    ASSERT_TRUE(s.lesson.undo());
    EXPECT_EQ(s.form.givens, (std::vector<Given>{point, first, second}));
}

TEST(LessonGivens, ARefusedCommandThatMadeNoStepKeepsItsGivensAside) {
    LessonSession s;
    // Collinear points: refused after the colour, before anything is written.
    EXPECT_FALSE(s.run("mnucirconferenza3", {"0", "0", "1", "1", "2", "2", "2"}));
    EXPECT_TRUE(s.form.givens.empty());
    ASSERT_EQ(s.lesson.givensNotKept().size(), 1u);
    EXPECT_EQ(s.lesson.givensNotKept()[0].solver, "circles.threePoints");
    EXPECT_EQ(s.lesson.givensNotKept()[0].texts,
              (std::vector<std::string>{"0", "0", "1", "1", "2", "2"}));
    // The next command that makes a step leaves none aside.
    ASSERT_TRUE(s.run("mnucirconferenza1", {"0", "0", "1", "2"}, {false}));
    EXPECT_TRUE(s.lesson.givensNotKept().empty());
}

TEST(LessonGivens, AnOpenedLessonHasTheGivensOfItsSteps) {
    LessonSession s;
    ASSERT_TRUE(s.run("mnucirconferenza1", {"0,5", "0", "3", "5"}, {true}));
    LessonSession again;
    ASSERT_EQ(again.lesson.open(s.lesson.text()), std::nullopt);
    EXPECT_EQ(again.form.givens, s.form.givens);
    EXPECT_EQ(again.lesson.givensOf(0).size(), 1u);
}

} // namespace
} // namespace cg::test
