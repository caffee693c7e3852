// The figure list: figures hidden, shown, deleted and corrected; the lesson redrawn in other
// bounds; what the lesson file keeps of them.
#include "lesson_fixture.h"

#include "lesson/zoom.h"
#include "support/command_fixture.h"
#include "support/named_cases.h"

#include <algorithm>

namespace cg::test {
namespace {

using lesson::Answer;
using lesson::commandStep;
using lesson::FigureEntry;
using lesson::LessonError;
using lesson::Step;

const std::string head = "Conigrafo lezione 1\n";

// Some typing in the table, then three figures, the second a circle with its centre.
void threeFigures(LessonSession& s) {
    // The typing becomes step 0, so the point, the circle and the line are steps 1, 2 and 3, which
    // are also their numbers in the table. Changing the order here moves the step indexes the
    // tests pass in. The helper has to return void, because a failed ASSERT returns from the
    // function it stands in.
    s.win.table += "appunti";
    ASSERT_TRUE(s.lesson.noteTableTyping());
    ASSERT_TRUE(s.run("mnupunto", {"1", "1", "2"}));
    // Centre x and y, radius, colour; the yes has the centre marked as well, which counts as a
    // figure of its own in the form.
    ASSERT_TRUE(s.run("mnucirconferenza1", {"0", "0", "3", "5"}, {true}));
    ASSERT_TRUE(s.run("mnuretta2", {"1", "-2", "3"}));
}

// Replays a lesson text in a fresh session, so comparing the result with a screen made by hand
// shows that the file alone is enough to rebuild it.
Screen opened(const std::string& text) {
    LessonSession s;
    const std::optional<LessonError> e = s.lesson.open(text);
    // What is streamed is evaluated on failure alone. That matters here: on success e is empty and
    // e->message() has nothing to read.
    EXPECT_EQ(e, std::nullopt) << e->message() << "\n" << text;
    return screenOf(s);
}

TEST(FigureList, ListsTheFigureStepsWithTheirNumbersLinesAndColours) {
    LessonSession s;
    threeFigures(s);
    const std::vector<FigureEntry> list = s.lesson.figureList();
    ASSERT_EQ(list.size(), 3u);
    // Step and number are both 1 by different routes: the step is the index in the lesson, where
    // the typing took 0, while the number is the one written in the table. The red comes from the
    // answer "2" for the colour.
    EXPECT_EQ(list[0], (FigureEntry{1, 1, " 1) punto P(1;1)", redColour, false}));
    EXPECT_EQ(list[1].step, 2u);
    EXPECT_EQ(list[1].number, 2);
    EXPECT_EQ(list[1].colour, blueColour);
    EXPECT_TRUE(list[1].firstLine.starts_with(" 2) circ.")) << list[1].firstLine;
    EXPECT_EQ(list[2].number, 3);
    EXPECT_TRUE(list[2].firstLine.starts_with(" 3) ")) << list[2].firstLine;
}

TEST(FigureList, HiddenTheDrawingIsTheOthersAndShownAgainItIsAsBefore) {
    LessonSession s;
    threeFigures(s);
    const Screen before = screenOf(s);
    const std::string text = s.lesson.text();
    // Hiding takes the step index and returns whether anything changed, so the second identical
    // call gives false and adds no step to undo.
    ASSERT_TRUE(s.lesson.setHidden(2, true));
    EXPECT_FALSE(s.lesson.setHidden(2, true)); // already hidden
    EXPECT_TRUE(s.lesson.figureList()[1].hidden);
    const Screen hidden = screenOf(s);
    // The entry and the counter stay as they were: a hidden figure still has its text and its
    // number, and the line after it remains 3.
    EXPECT_EQ(hidden.table, before.table);
    EXPECT_EQ(hidden.form, before.form);
    // The drawing of the steps without the circle, whose table differs.
    LessonSession others;
    ASSERT_TRUE(others.run("mnupunto", {"1", "1", "2"}));
    ASSERT_TRUE(others.run("mnuretta2", {"1", "-2", "3"}));
    // In the other lesson the line is number 2 and the circle has no entry, so table, form,
    // figures and givens are bound to differ. They are copied over from the hidden screen, which
    // leaves the drawing to be compared.
    Screen expected = screenOf(others);
    expected.table = hidden.table;
    expected.form = hidden.form;
    expected.figures = hidden.figures;
    expected.givens = hidden.givens;
    EXPECT_TRUE(sameScreen(hidden, expected));
    // Kept in the file, flagged; opened, the same screen.
    const std::string hiddenText = s.lesson.text();
    // The flag is a word put before the unchanged command line, so the answers survive and the
    // figure can be shown again from a reopened file.
    EXPECT_NE(hiddenText.find("\nnascosta mnucirconferenza1 \"0\" \"0\" \"3\" \"5\" sì\n"),
              std::string::npos)
        << hiddenText;
    EXPECT_TRUE(sameScreen(opened(hiddenText), hidden));
    EXPECT_TRUE(s.lesson.hasUnsavedSteps());
    ASSERT_TRUE(s.lesson.setHidden(2, false));
    EXPECT_TRUE(sameScreen(screenOf(s), before));
    // Hiding and showing again cancel out in the text, although both remain on the undo history,
    // as the next calls show.
    EXPECT_EQ(s.lesson.text(), text);
    // Each an undoable step.
    ASSERT_TRUE(s.lesson.undo());
    EXPECT_TRUE(sameScreen(screenOf(s), hidden));
    ASSERT_TRUE(s.lesson.undo());
    EXPECT_TRUE(sameScreen(screenOf(s), before));
    ASSERT_TRUE(s.lesson.redo());
    EXPECT_TRUE(sameScreen(screenOf(s), hidden));
}

TEST(FigureList, DeletedItsDrawingAndEntryGoTheOthersKeepTheirNumbers) {
    LessonSession s;
    threeFigures(s);
    const Screen before = screenOf(s);
    const std::string text = s.lesson.text();
    // An empty optional means the deletion went through; otherwise the error names the step that
    // stood in the way.
    ASSERT_EQ(s.lesson.deleteFigure(2), std::nullopt);
    const Screen deleted = screenOf(s);
    // The lesson written without the circle, its number kept.
    std::string expected = text;
    // Replaces the command from its name up to, but not including, the line break, so the file
    // keeps its number of lines. The 1 is not the figure's number, which was 2: reopened with this
    // line in the circle's place, the lesson still numbers the next figure 3.
    const std::size_t line = expected.find("mnucirconferenza1");
    expected.replace(line, expected.find('\n', line) - line, "cancellata 1");
    EXPECT_EQ(s.lesson.text(), expected);
    EXPECT_TRUE(sameScreen(deleted, opened(expected)));
    EXPECT_EQ(deleted.table.find("circ."), std::string::npos);
    EXPECT_NE(deleted.table.find(" 3) "), std::string::npos);
    EXPECT_EQ(deleted.table.find(" 2) "), std::string::npos);
    // The counter does not go back, so a figure added next would not reuse a number already in the
    // table.
    EXPECT_EQ(s.form.contatore, 3);
    ASSERT_EQ(s.lesson.figureList().size(), 2u);
    EXPECT_EQ(s.lesson.figureList()[1].number, 3);
    EXPECT_TRUE(std::none_of(s.form.figures.begin(), s.form.figures.end(),
                             [](const Figure& f) { return f.kind == Figure::Kind::Circle; }));
    ASSERT_TRUE(s.lesson.undo());
    EXPECT_TRUE(sameScreen(screenOf(s), before));
    EXPECT_EQ(s.lesson.figureList().size(), 3u);
    ASSERT_TRUE(s.lesson.redo());
    EXPECT_TRUE(sameScreen(screenOf(s), deleted));
}

TEST(FigureList, ADeletionALaterStepNoLongerTakesChangesNothing) {
    LessonSession s;
    // The table as it stands at the start, kept to be put back by hand after the point has written
    // its entry.
    const std::string table = s.win.table;
    ASSERT_TRUE(s.run("mnupunto", {"1", "1", "2"}));
    // The user took the entry out of the table by hand: without the point, that typing
    // would change nothing.
    s.win.table = table;
    ASSERT_TRUE(s.run("mnupunto", {"2", "2", "3"}));
    const Screen before = screenOf(s);
    const std::vector<Step> steps = s.lesson.steps();
    // Without the point the table already is what the typing sets it to, so the replay stops at
    // that step. The deletion has to be refused as a whole: screen, steps and list are checked to
    // be untouched.
    const std::optional<LessonError> e = s.lesson.deleteFigure(0);
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->line, 3u) << e->message(); // the typing, on the file's third line
    EXPECT_NE(e->what.find("non cambia nulla"), std::string::npos) << e->what;
    EXPECT_TRUE(sameScreen(screenOf(s), before));
    EXPECT_EQ(s.lesson.steps(), steps);
    EXPECT_EQ(s.lesson.figureList().size(), 2u);
}

TEST(FigureList, CorrectedItsBoxesShowItsAnswersAndTheNewOnesReplaceThem) {
    LessonSession s;
    threeFigures(s);
    const Screen before = screenOf(s);
    const std::string text = s.lesson.text();
    const std::size_t prompts = s.win.prompts.size();
    // The new centre x, centre y, radius and colour, in the order the command asks for them; the
    // yes to marking the centre comes from yesNo and is not counted among the prompts below.
    s.win.answers = {"1", "0", "2", "3"};
    s.win.yesNo = {true};
    ASSERT_TRUE(s.lesson.correct(2));
    ASSERT_EQ(s.win.prompts.size(), prompts + 4);
    // Each box offers the answer given before. The y box is not looked at, since its old answer is
    // "0" too and could not be told from the x.
    EXPECT_EQ(s.win.prompts[prompts].defaultText, "0");
    EXPECT_EQ(s.win.prompts[prompts + 2].defaultText, "3");
    EXPECT_EQ(s.win.prompts[prompts + 3].defaultText, "5"); // the colour
    std::string expected = text;
    const std::string old = "mnucirconferenza1 \"0\" \"0\" \"3\" \"5\" sì";
    // The corrected command takes the place of the old one on the same line, so the file holds no
    // trace that a correction was made.
    expected.replace(expected.find(old), old.size(),
                     "mnucirconferenza1 \"1\" \"0\" \"2\" \"3\" sì");
    EXPECT_EQ(s.lesson.text(), expected);
    const Screen corrected = screenOf(s);
    EXPECT_TRUE(sameScreen(corrected, opened(expected)));
    // The entry keeps its number 2 and is written again from the new answers: 1 and 0 for the
    // centre, 2 for the radius.
    EXPECT_NE(corrected.table.find(" 2) circ. di r=2 e C(1;0)"), std::string::npos)
        << corrected.table;
    ASSERT_TRUE(s.lesson.undo());
    EXPECT_TRUE(sameScreen(screenOf(s), before));
    ASSERT_TRUE(s.lesson.redo());
    EXPECT_TRUE(sameScreen(screenOf(s), corrected));
}

TEST(FigureList, ACancelledOrUnchangedCorrectionIsNone) {
    LessonSession s;
    threeFigures(s);
    const Screen before = screenOf(s);
    const std::size_t steps = s.lesson.steps().size();
    // Three ways to end with nothing changed: no answer at the first box, the very answers the
    // step already has, and a step that is not a figure. None may leave a step behind, or undo
    // would appear to do nothing.
    s.win.answers.clear(); // the first box cancelled
    EXPECT_FALSE(s.lesson.correct(2));
    s.win.answers = {"0", "0", "3", "5"};
    s.win.yesNo = {true};
    EXPECT_FALSE(s.lesson.correct(2)); // the same answers
    EXPECT_FALSE(s.lesson.correct(0)); // the typing is no figure
    EXPECT_TRUE(sameScreen(screenOf(s), before));
    EXPECT_EQ(s.lesson.steps().size(), steps);
}

TEST(Redraw, InOtherBoundsTheHeadingChangesTheEntriesStayAndBackIsTheStart) {
    LessonSession s;
    threeFigures(s);
    const Screen before = screenOf(s);
    // The bounds go xmin, xmax, ymin, ymax, the order in which the file writes them too.
    ASSERT_TRUE(s.lesson.redrawIn({-2, 2, -1, 3}));
    const Screen moved = screenOf(s);
    EXPECT_TRUE(moved.table.starts_with("Sistema di riferimento:\r\nIntervallo assex[-2;2]\r\n"
                                        "Intervallo assey[-1;3]\r\n"))
        << moved.table;
    // The heading may change in length, so each table is cut at its own first entry before the
    // rest is compared.
    const std::size_t entries = before.table.find(" 1) ");
    EXPECT_EQ(moved.table.substr(moved.table.find(" 1) ")), before.table.substr(entries));
    // The scale is twips per unit: the width of the drawing over the 4 units from -2 to 2.
    EXPECT_EQ(s.form.scalax, (s.form.qxmax - s.form.qxmin) / 4);
    EXPECT_EQ(s.form.contatore, before.form.contatore);
    EXPECT_NE(moved.drawing.size(), 0u);
    // Kept in the file; opened, the same screen.
    const std::string text = s.lesson.text();
    EXPECT_TRUE(text.ends_with("\nridisegna \"-2\" \"2\" \"-1\" \"3\"\n")) << text;
    EXPECT_TRUE(sameScreen(opened(text), moved));
    // Back in the first bounds, and back by the initial reference: the start.
    ASSERT_TRUE(s.lesson.redrawIn({-9, 9, -6.5, 6.5}));
    EXPECT_TRUE(sameScreen(screenOf(s), before));
    // Takes back the return to the first bounds, so that initialReference has something to do. Its
    // own step then replaces the one undone, leaving two steps to undo before the start: this
    // return and the first redraw.
    ASSERT_TRUE(s.lesson.undo());
    EXPECT_TRUE(sameScreen(screenOf(s), moved));
    ASSERT_TRUE(s.lesson.initialReference());
    EXPECT_TRUE(sameScreen(screenOf(s), before));
    // Already at the initial reference, so no step is made.
    EXPECT_FALSE(s.lesson.initialReference());
    ASSERT_TRUE(s.lesson.undo());
    ASSERT_TRUE(s.lesson.undo());
    EXPECT_TRUE(sameScreen(screenOf(s), before));
    EXPECT_FALSE(s.lesson.redrawIn({1, 1, 0, 2}));       // no mapping
    EXPECT_FALSE(s.lesson.redrawIn({-9, 9, -6.5, 6.5})); // the bounds on screen
}

// The grid leaves a dotted pen; the axes a redraw starts with are drawn as at start-up all the
// same, and so are those of a figure hidden, deleted or corrected after it.
TEST(Redraw, StartsWithTheAxesOfStartUpWhateverPenTheLastStepLeft) {
    LessonSession s;
    ASSERT_TRUE(s.run("mnupunto", {"1", "1", "2"}));
    // The grid is part of the lesson, so each redraw below has to draw it again after the axes for
    // the screens to match.
    ASSERT_TRUE(s.run("mnuriferimentorigato"));
    const Screen before = screenOf(s);
    ASSERT_TRUE(s.lesson.redrawIn({-2, 2, -1, 3}));
    ASSERT_TRUE(s.lesson.initialReference());
    EXPECT_TRUE(sameScreen(screenOf(s), before));
    ASSERT_TRUE(s.lesson.setHidden(0, true));
    ASSERT_TRUE(s.lesson.setHidden(0, false));
    EXPECT_TRUE(sameScreen(screenOf(s), before));
}

TEST(Redraw, DrawsEveryVisibleFigureInTheNewBounds) {
    LessonSession s;
    threeFigures(s);
    ASSERT_TRUE(s.lesson.setHidden(1, true));
    ASSERT_TRUE(s.lesson.redrawIn({-4, 4, -3, 3}));
    // As if the lesson had been made in those bounds.
    LessonSession there;
    // The point is left out because it is hidden in the other lesson. Numbers and table differ for
    // that reason, so the drawings alone are compared.
    ASSERT_TRUE(there.run("mnunuovoriferiment", {"-4", "4", "-3", "3"}));
    ASSERT_TRUE(there.run("mnucirconferenza1", {"0", "0", "3", "5"}, {true}));
    ASSERT_TRUE(there.run("mnuretta2", {"1", "-2", "3"}));
    const std::vector<RecordedLine> a = screenOf(s).drawing, b = screenOf(there).drawing;
    // Has to stop the test on a mismatch, since the loop indexes both drawings by the size of the
    // first.
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t k = 0; k < a.size(); ++k)
        ASSERT_TRUE(sameLine(a[k], b[k])) << k;
    // A later Nuovo Riferimento takes its own bounds; a hide after it redraws the lesson.
    ASSERT_TRUE(s.run("mnunuovoriferiment", {"-5", "5", "-5", "5"}));
    ASSERT_TRUE(s.run("mnupunto", {"2", "2", "3"}));
    const Screen after = screenOf(s);
    ASSERT_TRUE(s.lesson.setHidden(2, true)); // before the new reference: nothing to see
    EXPECT_TRUE(sameScreen(screenOf(s), after));
    EXPECT_TRUE(sameScreen(opened(s.lesson.text()), after));
}

TEST(Redraw, AskedAsNuovoRiferimentoAsksAndRefusedChangesNothing) {
    LessonSession s;
    threeFigures(s);
    const Screen before = screenOf(s);
    const std::size_t prompts = s.win.prompts.size();
    // The second box gets no number, so the asking ends there with two prompts shown.
    s.win.answers = {"-3", "x"};
    EXPECT_FALSE(s.lesson.askAndRedraw());
    EXPECT_TRUE(sameScreen(screenOf(s), before));
    s.win.answers = {"-3", "3", "2", "2"};
    EXPECT_FALSE(s.lesson.askAndRedraw()); // no mapping along y
    EXPECT_TRUE(sameScreen(screenOf(s), before));
    s.win.answers = {"-3", "3", "-2", "2,5"};
    ASSERT_TRUE(s.lesson.askAndRedraw());
    // Two prompts from the first attempt, then four from each of the other two: 2 + 4 + 4 = 10.
    ASSERT_EQ(s.win.prompts.size(), prompts + 10);
    const RecordedPrompt& last = s.win.prompts.back();
    EXPECT_EQ(last.prompt, "ordinata massima=");
    EXPECT_EQ(last.title, "Sistema di riferimento");
    // The maximum on screen is offered, still 6.5 as the two refused attempts changed nothing, and
    // written with a decimal comma like the "2,5" typed.
    EXPECT_EQ(last.defaultText, "6,5");
    EXPECT_EQ(s.form.ymax, 2.5);
}

TEST(LessonFileChanges, RoundTripsWithHiddenDeletedAndRedrawnSteps) {
    LessonSession s;
    threeFigures(s);
    ASSERT_TRUE(s.run("mnupunto", {"-1", "0,5", "4"}));
    ASSERT_TRUE(s.lesson.setHidden(3, true));
    ASSERT_EQ(s.lesson.deleteFigure(1), std::nullopt);
    // A third has no exact decimal form, so these bounds check that the file writes enough digits
    // to read back the very same double; xmin is compared exactly below.
    ASSERT_TRUE(s.lesson.redrawIn({-1.0 / 3, 7.25, -1e-3, 12}));
    ASSERT_TRUE(s.run("mnupunto", {"3", "3", "2"}));
    const std::string text = s.lesson.text();
    EXPECT_EQ(text.find("mnupunto \"1\" \"1\""), std::string::npos) << text;
    EXPECT_NE(text.find("\ncancellata 1\n"), std::string::npos) << text;
    LessonSession again;
    ASSERT_EQ(again.lesson.open(text), std::nullopt);
    // Writing what was read gives the same text, so saving a reopened lesson again does not alter
    // the file.
    EXPECT_EQ(again.lesson.text(), text);
    EXPECT_TRUE(sameScreen(screenOf(again), screenOf(s)));
    EXPECT_EQ(again.form.xmin, -1.0 / 3);
    // Rows without the step index: what is compared is what a user sees of each figure.
    const auto listed = [](lesson::Lesson& l) {
        std::vector<std::tuple<int, std::string, Colour, bool>> rows;
        for (const FigureEntry& e : l.figureList())
            rows.emplace_back(e.number, e.firstLine, e.colour, e.hidden);
        return rows;
    };
    EXPECT_EQ(listed(again.lesson), listed(s.lesson));
    // The lesson opened can go on being changed: shown again, the line loses its flag.
    const FigureEntry hidden = again.lesson.figureList()[1];
    ASSERT_TRUE(hidden.hidden);
    ASSERT_TRUE(again.lesson.setHidden(hidden.step, false));
    EXPECT_EQ(again.lesson.text().find("nascosta"), std::string::npos);
}

struct BadChange {
    const char* name;
    std::string text;
    std::size_t line;
    const char* says;
};

class LessonFileBadChange : public ::testing::TestWithParam<BadChange> {};

// Opening starts from a lesson with a point in it, so a refused file can be seen to leave the
// lesson already there as it was.
TEST_P(LessonFileBadChange, IsRefusedNamingTheLine) {
    LessonSession s;
    ASSERT_TRUE(s.run("mnupunto", {"1", "1", "2"}));
    const Screen before = screenOf(s);
    const std::optional<LessonError> e = s.lesson.open(GetParam().text);
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->line, GetParam().line) << e->message();
    EXPECT_NE(e->what.find(GetParam().says), std::string::npos) << e->what;
    EXPECT_TRUE(sameScreen(screenOf(s), before));
}

INSTANTIATE_TEST_SUITE_P(
    Files, LessonFileBadChange,
    ::testing::Values(
        BadChange{"DeletedNone", head + "cancellata 0\n", 2, "da 1 a 1000"},
        BadChange{"DeletedWord", head + "cancellata uno\n", 2, "da 1 a 1000"},
        BadChange{"DeletedNothing", head + "cancellata\n", 2, "da 1 a 1000"},
        BadChange{"DeletedMore", head + "cancellata 1 2\n", 2, "da 1 a 1000"},
        BadChange{"RedrawShort", head + "ridisegna \"1\" \"2\"\n", 2, "quattro limiti"},
        BadChange{"RedrawWord", head + "ridisegna \"a\" \"2\" \"3\" \"4\"\n", 2,
                  "\"a\" non è un numero"},
        BadChange{"RedrawMore", head + "ridisegna \"1\" \"2\" \"3\" \"4\" \"5\"\n", 2,
                  "non va altro"},
        BadChange{"RedrawNoMapping",
                  head + "mnupunto \"1\" \"1\" \"2\"\nridisegna \"1\" \"1\" "
                         "\"3\" \"4\"\n",
                  3, "non danno un riferimento"},
        BadChange{"HiddenNoCommand", head + "nascosta mnuqualcosa\n", 2, "non è un comando"},
        BadChange{"HiddenNothing", head + "nascosta\n", 2, "non è un comando"}),
    byName);

// A text with no hidden, deleted or redrawn step must come back character for character.
TEST(LessonFileChanges, OldFilesReadTheSame) {
    const std::string text = head + "mnupunto \"1\" \"1\" \"2\"\ntabella \"x\"\n";
    LessonSession s;
    ASSERT_EQ(s.lesson.open(text), std::nullopt);
    EXPECT_EQ(s.lesson.text(), text);
}

} // namespace
} // namespace cg::test

namespace cg::test {
namespace {

struct ZoomCase {
    const char* name;
    double X, Y, steps; // twips, wheel steps
    WorldBounds expected;
};

class Zoom : public ::testing::TestWithParam<ZoomCase> {};

// Relative for large values and absolute below 1: for 5e8 it allows 0.5, for 5e-7 it allows 1e-9.
double near(double v) {
    return 1e-9 * std::max(1.0, std::fabs(v));
}

// On the start reference: x from -9 to 9 over 10000 twips from 299, y from -6.5 to 6.5 over
// 7000 twips from 299 (the top).
TEST_P(Zoom, KeepsThePointUnderThePointer) {
    LessonSession s;
    const ZoomCase& c = GetParam();
    const WorldBounds b = lesson::zoomedAbout(s.form, c.X, c.Y, c.steps);
    EXPECT_NEAR(b.xmin, c.expected.xmin, near(c.expected.xmin));
    EXPECT_NEAR(b.xmax, c.expected.xmax, near(c.expected.xmax));
    EXPECT_NEAR(b.ymin, c.expected.ymin, near(c.expected.ymin));
    EXPECT_NEAR(b.ymax, c.expected.ymax, near(c.expected.ymax));
    // No step and a step that is not a number give the bounds back exactly, so there is no second
    // state to compare.
    if (b == boundsOf(s.form)) return;
    Form1State after = s.form;
    setBounds(after, b);
    EXPECT_NEAR(lesson::worldX(after, c.X), lesson::worldX(s.form, c.X), near(b.xmax));
    EXPECT_NEAR(lesson::worldY(after, c.Y), lesson::worldY(s.form, c.Y), near(b.ymax));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Zoom,
    ::testing::Values(ZoomCase{"InAboutTheCentre", 5299, 3799, 1, {-7.2, 7.2, -5.2, 5.2}},
                      ZoomCase{"OutAboutTheCentre", 5299, 3799, -1, {-11.25, 11.25, -8.125, 8.125}},
                      ZoomCase{"InAboutTheTopLeftCorner", 299, 299, 1, {-9, 5.4, -3.9, 6.5}},
                      ZoomCase{"TwoStepsIsTwiceOne", 5299, 3799, 2, {-5.76, 5.76, -4.16, 4.16}},
                      ZoomCase{"NoStep", 1000, 1000, 0, {-9, 9, -6.5, 6.5}},
                      // Beyond the narrowest span or the widest, the span stops at it.
                      ZoomCase{"FarIn", 5299, 3799, 200, {-5e-7, 5e-7, -5e-7, 5e-7}},
                      ZoomCase{"FarOut", 5299, 3799, -200, {-5e8, 5e8, -5e8, 5e8}},
                      ZoomCase{"NotANumber", 5299, 3799, std::nan(""), {-9, 9, -6.5, 6.5}}),
    byName);

// The parameterised suite is registered as Cases/Zoom, so this plain test can share the name Zoom
// without mixing fixtures in one suite.
TEST(Zoom, TheSpanStopsAtTheNarrowestAndWidest) {
    LessonSession s;
    Form1State f = s.form;
    // About 75 steps of 0.8 bring 18 units down to the narrowest span; the rest push against the
    // limit. A step out is a factor of 1.25, so the 1.3 below leaves room for just under one step.
    for (int k = 0; k < 200; ++k)
        setBounds(f, lesson::zoomedAbout(f, 5299, 3799, 1));
    EXPECT_GE(f.xmax - f.xmin, lesson::narrowestSpan);
    EXPECT_LT(f.xmax - f.xmin, lesson::narrowestSpan * 1.3);
    for (int k = 0; k < 400; ++k)
        setBounds(f, lesson::zoomedAbout(f, 1000, 2000, -1));
    EXPECT_LE(f.ymax - f.ymin, lesson::widestSpan);
    EXPECT_TRUE(std::isfinite(f.scalax) && f.scalax > 0);
}

TEST(Pan, WhatWasUnderThePointerFollowsIt) {
    LessonSession s;
    // 10000 twips are 18 units along x, 7000 are 13 along y.
    const WorldBounds b = lesson::panned(s.form, 5000, -3500);
    // 5000 twips to the right are 9 units, so the bounds move 9 the other way: -9 - 9 = -18 and 9
    // - 9 = 0.
    EXPECT_DOUBLE_EQ(b.xmin, -18);
    EXPECT_DOUBLE_EQ(b.xmax, 0);
    // Twips grow downwards and y upwards, so -3500 is an upward drag of 6.5 units and both y
    // bounds go down by that much.
    EXPECT_DOUBLE_EQ(b.ymin, -13);
    EXPECT_DOUBLE_EQ(b.ymax, 0);
    // Too far, or by no number: where they are.
    EXPECT_EQ(lesson::panned(s.form, 1e300, 0), boundsOf(s.form));
    EXPECT_EQ(lesson::panned(s.form, std::nan(""), 0), boundsOf(s.form));
}

} // namespace
} // namespace cg::test

#include <fstream>
#include <sstream>

namespace cg::test {
namespace {

TEST(LessonFileChanges, TheDocumentedExampleOfChangesOpensAsItSays) {
    std::ifstream doc(LESSON_FORMAT_DOC);
    ASSERT_TRUE(doc) << LESSON_FORMAT_DOC;
    std::stringstream all;
    all << doc.rdbuf();
    const std::string text = all.str();
    // Takes the first fenced block after this sentence of the document, so rewording the sentence
    // there breaks the test. The 4 added to start skips the fence and its line break.
    const std::size_t start = text.find("```\n", text.find("A correction leaves no line"));
    ASSERT_NE(start, std::string::npos);
    const std::size_t end = text.find("```", start + 4);
    LessonSession s;
    const std::optional<LessonError> e = s.lesson.open(text.substr(start + 4, end - start - 4));
    ASSERT_EQ(e, std::nullopt) << e->message();
    const std::vector<FigureEntry> list = s.lesson.figureList();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_TRUE(list[1].hidden);
    // Three figures with the last numbered 4: the example deletes number 3, and its number is not
    // given out again.
    EXPECT_EQ(list[2].number, 4);
    EXPECT_EQ(s.form.xmin, -4);
    EXPECT_EQ(s.form.ymax, 3);
    EXPECT_NE(s.win.table.find(" 4) "), std::string::npos);
    EXPECT_EQ(s.win.table.find(" 3) "), std::string::npos);
}

} // namespace
} // namespace cg::test
