/*
 * Drives a started main window through menu commands with queued answers, and checks what the
 * lesson records and what it can bring back. Each test has a LessonSession of its own: run queues
 * the answers, the lesson turns the command into a step, and undo, redo, toStart, remove or open
 * then moves the window to another state. Where the result is a whole window, the check compares
 * Screen snapshots, so a difference in the table, drawing, pen, enabled items or figures fails it.
 */
#include "lesson_fixture.h"

#include "support/command_fixture.h"
#include "support/named_cases.h"

namespace cg::test {
namespace {

using lesson::Answer;
using lesson::commandStep;
using lesson::Step;
using lesson::tableStep;

TEST(LessonSteps, EachAnswerIsKeptAsTypedInTheOrderAsked) {
    LessonSession s;
    // Text and questions interleaved; an answer echoed with its accents and degree sign.
    EXPECT_TRUE(s.run("mnusegmento", {"-1", "2,5", "20", "0", "2"}, {true}));
    EXPECT_TRUE(s.run("mnupunto", {"2ì°", " 3 ", "2"}));
    EXPECT_TRUE(s.run("mnuapri", {"C:\\immagini\\però \"uno\".bmp"}));
    ASSERT_EQ(s.lesson.steps().size(), 3u);
    // Texts and yes/no replies are queued apart, so only the recorded step can show their order:
    // here the five texts come first and the question last.
    EXPECT_EQ(s.lesson.steps()[0],
              commandStep("mnusegmento", {"-1", "2,5", "20", "0", "2", Answer(true)}));
    // Kept character for character: the blanks around the 3 and the letters after the 2 stay,
    // though neither is a plain number.
    EXPECT_EQ(s.lesson.steps()[1], commandStep("mnupunto", {"2ì°", " 3 ", "2"}));
    EXPECT_EQ(s.lesson.steps()[2], commandStep("mnuapri", {"C:\\immagini\\però \"uno\".bmp"}));
    EXPECT_EQ(s.lesson.done(), 3u);
}

struct NoStepCase {
    const char* name;
    const char* command;
    // Left empty, the command finds nothing queued at its first prompt, which is how the cancelled
    // cases are made.
    std::vector<std::string> answers;
};

class LessonNoStep : public ::testing::TestWithParam<NoStepCase> {};

// Commands that end, cancelled or failed, before they write or draw anything, and those that
// change nothing of the lesson at all.
TEST_P(LessonNoStep, LeavesTheLessonAsItWas) {
    LessonSession s;
    // One real step goes first, so that an extra step left by the command under test would show in
    // the counts below and let the second undo succeed.
    ASSERT_TRUE(s.run("mnupunto", {"1", "1", "2"}));
    EXPECT_FALSE(s.run(GetParam().command, GetParam().answers));
    const Screen before = screenOf(s);
    EXPECT_EQ(s.lesson.steps().size(), 1u);
    EXPECT_EQ(s.lesson.done(), 1u);
    // Still undoable as the one step.
    EXPECT_TRUE(sameScreen(screenOf(s), before));
    EXPECT_TRUE(s.lesson.undo());
    EXPECT_FALSE(s.lesson.undo());
}

// The polygon drawing is disabled here because only a point was run before it; after
// mnuinputvertici the same command does become a step. GoogleTest needs the names that byName
// returns to be unique, so a new row needs a name of its own.
INSTANTIATE_TEST_SUITE_P(
    Commands, LessonNoStep,
    ::testing::Values(NoStepCase{"CancelledCircle", "mnucirconferenza1", {}},
                      NoStepCase{"CircleWithABadRadius", "mnucirconferenza1", {"0", "0", "x"}},
                      NoStepCase{"CancelledFunction", "mnufunzione", {}},
                      NoStepCase{"SavedDrawing", "mnusalva", {"disegno.bmp"}},
                      NoStepCase{"Printed", "mnufilestampa", {}},
                      NoStepCase{"DisabledItem", "mnudisegnapoligono", {}},
                      NoStepCase{"NoSuchItem", "mnuqualcosa", {}},
                      NoStepCase{"HelpShown", "mnuguida", {}}),
    byName);

TEST(LessonUndo, UndoOfEachStepRestoresTheScreenBeforeItAndRedoTheOneAfter) {
    LessonSession s;
    // screens[k] is the screen with k steps done, and screens[0] the window just started; the
    // loops below index it by that rule.
    std::vector<Screen> screens{screenOf(s)};
    const auto step = [&](std::string_view command, std::vector<std::string> answers,
                          std::vector<bool> yesNo = {}) {
        // A failed ASSERT leaves only this lambda, not the test: the screen is not pushed and the
        // commands after it still run.
        ASSERT_TRUE(s.run(command, std::move(answers), std::move(yesNo))) << command;
        screens.push_back(screenOf(s));
    };
    step("mnupunto", {"1", "2", "3"});
    step("mnuriferimentorigato", {});
    step("mnucirconferenza1", {"0", "0", "3", "5"}, {true});
    // Three vertices, then their coordinates in pairs: (0;0), (4;0), (0;3). The next command needs
    // them, since its item is enabled only once vertices are entered.
    step("mnuinputvertici", {"3", "0", "0", "4", "0", "0", "3"});
    step("mnudisegnapoligono", {"2"});
    step("mnunascondi", {});
    step("mnupiccolo", {});
    step("mnupunto", {"1", "1", "4"});
    step("mnunuovoriferiment", {"-2", "2", "-2", "2"});
    step("mnuparabola1", {"1", "0", "-1", "6"}, {true});
    step("mnucancellatab", {});
    step("mnuapri", {"foto.bmp"});
    const std::size_t n = screens.size() - 1;
    // Twelve commands must have made exactly twelve steps; one that made two would put every later
    // screen out of line with its index.
    ASSERT_EQ(s.lesson.done(), n);
    // k is tested before it is lowered, so the body sees 11 down to 0: after the first undo eleven
    // steps remain, hence screens[11]. Testing k >= 0 instead would never end, as k is unsigned.
    for (std::size_t k = n; k-- > 0;) {
        ASSERT_TRUE(s.lesson.undo());
        EXPECT_TRUE(sameScreen(screenOf(s), screens[k])) << "undo to " << k;
    }
    EXPECT_FALSE(s.lesson.undo());
    for (std::size_t k = 1; k <= n; ++k) {
        ASSERT_TRUE(s.lesson.redo());
        EXPECT_TRUE(sameScreen(screenOf(s), screens[k])) << "redo to " << k;
    }
    EXPECT_FALSE(s.lesson.redo());
    // Dall'inizio: back before the first step, every step kept, then shown one at a time.
    s.lesson.toStart();
    EXPECT_TRUE(sameScreen(screenOf(s), screens[0]));
    EXPECT_EQ(s.lesson.steps().size(), n);
    for (std::size_t k = 1; k <= n; ++k) {
        ASSERT_TRUE(s.lesson.redo());
        EXPECT_TRUE(sameScreen(screenOf(s), screens[k])) << "shown to " << k;
    }
}

TEST(LessonUndo, ReplayShowsNoBoxesAgain) {
    LessonSession s;
    ASSERT_TRUE(s.run("mnupunto", {"a", "1", "2"})); // the entry, then the warning
    EXPECT_EQ(s.win.warnings.size(), 1u);
    // Counts taken before the replay: a redo must use the recorded answers, so none of them may
    // grow.
    const int beeps = s.win.beeps;
    const std::size_t prompts = s.win.prompts.size();
    ASSERT_TRUE(s.lesson.undo());
    ASSERT_TRUE(s.lesson.redo());
    EXPECT_EQ(s.win.warnings.size(), 1u);
    EXPECT_EQ(s.win.beeps, beeps);
    EXPECT_EQ(s.win.prompts.size(), prompts);
    // 15 is the length of the expected entry, which must be the last thing in the table; change
    // the two together.
    EXPECT_EQ(s.win.table.substr(s.win.table.size() - 15), "1) punto P(a;1)");
}

TEST(LessonUndo, ANewStepAfterAnUndoDropsTheUndoneSteps) {
    LessonSession s;
    ASSERT_TRUE(s.run("mnupunto", {"1", "1", "2"}));
    ASSERT_TRUE(s.run("mnupunto", {"2", "2", "2"}));
    ASSERT_TRUE(s.run("mnupunto", {"3", "3", "2"}));
    ASSERT_TRUE(s.lesson.undo());
    ASSERT_TRUE(s.lesson.undo());
    EXPECT_TRUE(s.lesson.canRedo());
    // A cancelled command keeps them.
    EXPECT_FALSE(s.run("mnucirconferenza1", {}));
    EXPECT_TRUE(s.lesson.canRedo());
    ASSERT_TRUE(s.run("mnupunto", {"9", "9", "2"}));
    EXPECT_FALSE(s.lesson.canRedo());
    EXPECT_FALSE(s.lesson.redo());
    // Three points less the two undone, plus the new one.
    ASSERT_EQ(s.lesson.steps().size(), 2u);
    EXPECT_EQ(s.lesson.steps()[1], commandStep("mnupunto", {"9", "9", "2"}));
    // The entry counter went back with the undos; had it only counted up, the new point would be
    // number 4.
    EXPECT_EQ(s.form.contatore, 2);
}

TEST(LessonTyping, TypingInTheTableIsAStepOfItsOwnUndoneFirst) {
    LessonSession s;
    ASSERT_TRUE(s.run("mnupunto", {"1", "1", "2"}));
    const std::string afterPoint = s.win.table;
    // Written straight into the window, as a user's typing is; the lesson is not told and has to
    // notice it at the next command.
    s.win.table += "\r\nappunti: però 90°";
    const std::string typed = s.win.table;
    // The typing goes before the next command, then the command writes after it.
    ASSERT_TRUE(s.run("mnupunto", {"2", "2", "2"}));
    ASSERT_EQ(s.lesson.steps().size(), 3u);
    // The step holds the whole text of the table, not just what was added.
    EXPECT_EQ(s.lesson.steps()[1], tableStep(typed));
    ASSERT_TRUE(s.lesson.undo());
    EXPECT_EQ(s.win.table, typed);
    ASSERT_TRUE(s.lesson.undo());
    EXPECT_EQ(s.win.table, afterPoint);
    // Typing not yet followed by a command: Ctrl+Z takes it back first, Ctrl+Y puts it back.
    ASSERT_TRUE(s.lesson.redo());
    ASSERT_TRUE(s.lesson.redo());
    const std::string full = s.win.table;
    // Replaces all the text, since typing may also delete what the commands wrote.
    s.win.table = "tutto cancellato";
    EXPECT_FALSE(s.lesson.canRedo());
    ASSERT_TRUE(s.lesson.undo());
    EXPECT_EQ(s.win.table, full);
    // Three and not two: the undo first took the typing as a fourth step, then went back over that
    // one alone.
    EXPECT_EQ(s.lesson.done(), 3u);
    ASSERT_TRUE(s.lesson.redo());
    EXPECT_EQ(s.win.table, "tutto cancellato");
}

TEST(LessonRemove, TakingOutAStepIsTheLessonWithoutIt) {
    LessonSession s;
    const std::vector<std::pair<std::string, std::vector<std::string>>> steps = {
        {"mnupunto", {"1", "1", "2"}},
        {"mnucirconferenza1", {"0", "0", "2", "3"}},
        {"mnupunto", {"2", "2", "4"}},
        {"mnuretta2", {"1", "0", "5"}},
    };
    for (const auto& [command, answers] : steps)
        ASSERT_TRUE(s.run(command, answers));
    // Steps are counted from 0, so this is the circle; nullopt means that the removal was made.
    ASSERT_EQ(s.lesson.remove(1), std::nullopt);
    LessonSession without;
    for (std::size_t k = 0; k < steps.size(); ++k)
        if (k != 1) {
            ASSERT_TRUE(without.run(steps[k].first, steps[k].second));
        }
    // Both the screen and the recorded steps must match a lesson in which the circle was never
    // run.
    EXPECT_TRUE(sameScreen(screenOf(s), screenOf(without)));
    EXPECT_EQ(s.lesson.steps(), without.lesson.steps());
    // The steps after it renumbered: the table says so.
    EXPECT_NE(s.win.table.find(" 2) punto P(2;2)"), std::string::npos);
}

TEST(LessonRemove, AStepOthersNeedStaysAndNothingChanges) {
    LessonSession s;
    ASSERT_TRUE(s.run("mnuinputvertici", {"3", "0", "0", "4", "0", "0", "3"}));
    ASSERT_TRUE(s.run("mnudisegnapoligono", {"2"}));
    const Screen before = screenOf(s);
    // The drawing cannot be run without the vertices, so the removal is refused as a whole; the
    // drawing is not dropped along with them.
    const std::optional<lesson::LessonError> e = s.lesson.remove(0);
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->line, 2u); // the drawing, its item no longer enabled
    EXPECT_NE(e->what.find("non è attiva"), std::string::npos) << e->what;
    EXPECT_TRUE(sameScreen(screenOf(s), before));
    EXPECT_EQ(s.lesson.steps().size(), 2u);
}

} // namespace
} // namespace cg::test

namespace cg::test {
namespace {

using Kind = Figure::Kind;

TEST(LessonFigures, EachStepKeepsWhatItBuiltInWorldCoordinates) {
    LessonSession s;
    ASSERT_TRUE(s.run("mnupunto", {"1,5", "-2", "2"}));
    ASSERT_TRUE(s.run("mnucirconferenza1", {"1", "2", "3", "5"}, {true}));
    ASSERT_TRUE(s.run("mnuretta3", {"2", "-1", "4", "3"}));
    ASSERT_TRUE(s.run("mnuinputvertici", {"3", "0", "0", "4", "0", "0", "3"}));
    ASSERT_TRUE(s.run("mnusimmassex", {"4"}));
    ASSERT_TRUE(s.run("mnufunzione", {"x^2", "2"}));
    ASSERT_EQ(s.lesson.done(), 6u);
    // Copies the span into a vector, which has the == that the checks need.
    const auto figures = [&](std::size_t step) {
        const std::span<const Figure> built = s.lesson.figuresOf(step);
        return std::vector<Figure>(built.begin(), built.end());
    };
    // The decimal comma typed as 1,5 is kept as the number 1.5.
    EXPECT_EQ(figures(0), (std::vector<Figure>{{Kind::Point, {1.5, -2}, "", redColour, 1}}));
    // One step may build several figures: the centre and the circle, its radius last, share entry
    // number 2.
    EXPECT_EQ(figures(1), (std::vector<Figure>{{Kind::Point, {1, 2}, "", blueColour, 2},
                                               {Kind::Circle, {1, 2, 3}, "", blueColour, 2}}));
    ASSERT_EQ(figures(2).size(), 1u);
    EXPECT_EQ(figures(2)[0].kind, Kind::Line);
    EXPECT_EQ(figures(2)[0].entry, 3);
    EXPECT_TRUE(figures(3).empty()); // typing the vertices draws nothing
    // The vertex (0;3) is mirrored to (0;-3) while the two on the x axis stay. The entry number is
    // 4 though this is the fifth step, because typing the vertices took none.
    EXPECT_EQ(figures(4),
              (std::vector<Figure>{{Kind::Copy, {0, 0, 4, 0, 0, -3}, "", 0x00FFFF, 4}}));
    ASSERT_EQ(figures(5).size(), 1u);
    EXPECT_EQ(figures(5)[0].kind, Kind::FunctionGraph);
    EXPECT_EQ(figures(5)[0].expression, "x^2");
    // Undone, the figures go; done again, they come back the same.
    const std::vector<Figure> all = s.form.figures;
    s.lesson.toStart();
    EXPECT_TRUE(s.form.figures.empty());
    // redo does all the work and returns false once no step is left, which ends the loop.
    while (s.lesson.redo()) {
    }
    EXPECT_EQ(s.form.figures, all);
}

} // namespace
} // namespace cg::test

namespace cg::test {
namespace {

TEST(LessonSaved, UnsavedStepsAreThoseOnScreenSinceTheLastSaveOrOpen) {
    LessonSession s;
    EXPECT_FALSE(s.lesson.hasUnsavedSteps());
    ASSERT_TRUE(s.run("mnupunto", {"1", "1", "2"}));
    EXPECT_TRUE(s.lesson.hasUnsavedSteps());
    s.lesson.markSaved();
    EXPECT_FALSE(s.lesson.hasUnsavedSteps());
    // Undone and done again: the same lesson.
    ASSERT_TRUE(s.lesson.undo());
    EXPECT_TRUE(s.lesson.hasUnsavedSteps());
    // Being saved depends on which steps are on screen, not on whether anything was done since:
    // the same steps back again count as saved.
    ASSERT_TRUE(s.lesson.redo());
    EXPECT_FALSE(s.lesson.hasUnsavedSteps());
    // Typing counts at once, before any command has made a step of it.
    s.win.table += "\r\nappunti";
    EXPECT_TRUE(s.lesson.hasUnsavedSteps());
    // A heading line, then a line for each step with its answers in quotes. Opening replaces the
    // typing still unsaved above.
    ASSERT_EQ(s.lesson.open("Conigrafo lezione 1\nmnupunto \"2\" \"2\" \"3\"\n"), std::nullopt);
    EXPECT_FALSE(s.lesson.hasUnsavedSteps());
}

} // namespace
} // namespace cg::test

namespace cg::test {
namespace {

// A problem is a step like any figure: undone, redone and saved in a lesson file that opens
// to the same screen, its Given included; a refused problem is no step at all.
TEST(LessonProblems, AreStepsUndoneRedoneAndReplayedFromTheirFile) {
    LessonSession s;
    std::vector<Screen> screens{screenOf(s)};
    const auto step = [&](std::string_view command, std::vector<std::string> answers,
                          std::vector<bool> yesNo = {}) {
        ASSERT_TRUE(s.run(command, std::move(answers), std::move(yesNo))) << command;
        screens.push_back(screenOf(s));
    };
    // The circle and the line come first because the problems after them refer to figures by entry
    // number.
    step("mnucirconferenza1", {"0", "0", "5", "2"}, {false});
    step("mnuretta2", {"1", "1", "3"});
    step("mnuintersezione", {"1", "2", "5"});
    step("mnutangenti", {"1", "7", "1", "5"});
    step("mnucorda", {"2", "1", "4"});
    // An entry naming no figure: the notice, and the lesson has no step more.
    EXPECT_FALSE(s.run("mnudistanza", {"9", "0", "0"}));
    EXPECT_TRUE(sameScreen(screenOf(s), screens.back()));
    const std::size_t n = screens.size() - 1;
    // Five steps: the refused problem was run outside the helper, so it added no screen, and it
    // must have added no step either.
    ASSERT_EQ(s.lesson.done(), n);
    for (std::size_t k = n; k-- > 0;) {
        ASSERT_TRUE(s.lesson.undo());
        EXPECT_TRUE(sameScreen(screenOf(s), screens[k])) << "undo to " << k;
    }
    for (std::size_t k = 1; k <= n; ++k) {
        ASSERT_TRUE(s.lesson.redo());
        EXPECT_TRUE(sameScreen(screenOf(s), screens[k])) << "redo to " << k;
    }
    // A fresh window that has run no command, so its figures and givens can come only from the
    // lesson's text.
    LessonSession opened;
    ASSERT_EQ(opened.lesson.open(s.lesson.text()), std::nullopt);
    EXPECT_TRUE(sameScreen(screenOf(opened), screens.back()));
}

} // namespace
} // namespace cg::test
