/*
 * Replays lessons through saving, opening, undo, redo and removal, and compares the resulting
 * screens. The random tests build a session from a seed, take its text or steps, and open that
 * text in a second session whose screen must match the first. The refusal tests open bad text over
 * a lesson that has one step done and one undone, then check that steps, position and screen have
 * not moved. The remaining tests pin what a successful open leaves behind and that the example in
 * the format document still opens.
 */
#include "lesson_fixture.h"

#include "support/started_form.h"

#include "support/named_cases.h"
#include "support/random_use.h"

#include <fstream>
#include <random>
#include <sstream>

namespace cg::test {
namespace {

using lesson::LessonError;
using lesson::Step;
using lesson::writeLesson;

// Copies the first n steps as a vector that writeLesson can take. n must not exceed the number of
// steps, since the end iterator is computed without a check.
std::vector<Step> firstSteps(const LessonSession& s, std::size_t n) {
    return {s.lesson.steps().begin(), s.lesson.steps().begin() + std::ptrdiff_t(n)};
}

class RandomSessions : public ::testing::TestWithParam<std::uint64_t> {};

// A session must survive being written and read: the same steps, the same text when written again,
// and the same screen.
TEST_P(RandomSessions, SavedAndOpenedAgainAreTheSame) {
    LessonSession used;
    useRandomly(used, GetParam());
    const std::string text = used.lesson.text();
    LessonSession opened;
    const std::optional<LessonError> e = opened.lesson.open(text);
    // The message is streamed only when the assertion fails, which is when e holds an error; on
    // success e is empty and is not dereferenced.
    ASSERT_EQ(e, std::nullopt) << e->message() << "\n" << text;
    EXPECT_EQ(opened.lesson.steps(), used.lesson.steps());
    EXPECT_EQ(opened.lesson.text(), text);
    EXPECT_TRUE(sameScreen(screenOf(opened), screenOf(used))) << text;
}

// Undoing k steps must give the screen of a lesson that holds only the first n - k, and redoing
// them must restore the full screen.
TEST_P(RandomSessions, UndoOfKStepsIsTheLessonOfTheOthersAndRedoComesBack) {
    LessonSession used;
    useRandomly(used, GetParam());
    const Screen whole = screenOf(used);
    const std::size_t n = used.lesson.done();
    // k runs from 0 to n inclusive. With seed 17 and n = 5, 17 % 6 = 5 undoes everything; with
    // seed 13, 13 % 6 = 1 undoes one step.
    const std::size_t k = n == 0 ? 0 : std::size_t(GetParam() % (n + 1));
    for (std::size_t j = 0; j < k; ++j)
        ASSERT_TRUE(used.lesson.undo());
    LessonSession shorter;
    ASSERT_EQ(shorter.lesson.open(writeLesson(firstSteps(used, n - k))), std::nullopt);
    EXPECT_TRUE(sameScreen(screenOf(used), screenOf(shorter))) << k << " of " << n;
    for (std::size_t j = 0; j < k; ++j)
        ASSERT_TRUE(used.lesson.redo());
    // With the k steps redone nothing may be left to redo, so the random session itself has to end
    // with no step undone.
    EXPECT_FALSE(used.lesson.redo());
    EXPECT_TRUE(sameScreen(screenOf(used), whole)) << k << " of " << n;
}

TEST_P(RandomSessions, TakingOutAStepIsTheLessonWithoutItOrNothingAtAll) {
    LessonSession used;
    useRandomly(used, GetParam());
    if (used.lesson.steps().empty()) GTEST_SKIP() << "no step";
    const Screen whole = screenOf(used);
    const std::vector<Step> all = used.lesson.steps();
    const std::size_t j = std::size_t(GetParam() % all.size());
    std::vector<Step> rest = all;
    rest.erase(rest.begin() + std::ptrdiff_t(j));
    // Later steps may depend on the one taken out, so removal can be refused. The error must then
    // name a line beyond j, because the steps before it replay unchanged, and the old lesson must
    // stay whole.
    if (const std::optional<LessonError> e = used.lesson.remove(j)) {
        EXPECT_GT(e->line, j) << e->message();
        EXPECT_EQ(used.lesson.steps(), all);
        EXPECT_TRUE(sameScreen(screenOf(used), whole));
        return;
    }
    EXPECT_EQ(used.lesson.steps(), rest);
    LessonSession without;
    ASSERT_EQ(without.lesson.open(writeLesson(rest)), std::nullopt);
    EXPECT_TRUE(sameScreen(screenOf(used), screenOf(without)));
}

// Damaged copies of a saved session, opened over another lesson: either a lesson (the text
// read as it now is) or an error naming a line of the file, the lesson there untouched.
TEST_P(RandomSessions, DamagedFilesOpenWhollyOrNotAtAll) {
    LessonSession used;
    useRandomly(used, GetParam());
    const std::string text = used.lesson.text();
    LessonSession current;
    ASSERT_TRUE(current.run("mnupunto", {"1", "1", "2"}));
    ASSERT_TRUE(current.run("mnupunto", {"2", "2", "3"}));
    // Leaves one step done and one to redo, so that a failed open which lost the position or the
    // undone step would show.
    ASSERT_TRUE(current.lesson.undo());
    std::mt19937_64 random(GetParam());
    const std::size_t lines = std::size_t(std::count(text.begin(), text.end(), '\n'));
    for (int attempt = 0; attempt < 12; ++attempt) {
        std::string damaged = text;
        if (attempt % 2 == 0) {
            // The new length is 0 to size - 1, so even attempts cut off at least one byte; the
            // saved text must not be empty or the modulus would divide by zero. Odd attempts
            // overwrite up to three bytes in place.
            damaged.resize(std::size_t(random() % damaged.size()));
        } else {
            for (int m = 0; m < 3; ++m)
                damaged[std::size_t(random() % damaged.size())] = char(random() % 256);
        }
        // Taken anew on each attempt, because a damaged copy that opens replaces the lesson the
        // next attempt has to preserve.
        const std::vector<Step> steps = current.lesson.steps();
        const std::size_t done = current.lesson.done();
        const Screen before = screenOf(current);
        if (const std::optional<LessonError> e = current.lesson.open(damaged)) {
            EXPECT_LE(e->line, lines) << e->message();
            EXPECT_FALSE(e->what.empty());
            EXPECT_EQ(current.lesson.steps(), steps);
            EXPECT_EQ(current.lesson.done(), done);
            EXPECT_TRUE(sameScreen(screenOf(current), before)) << e->message();
        } else {
            EXPECT_EQ(current.lesson.done(), current.lesson.steps().size());
            LessonSession again;
            ASSERT_EQ(again.lesson.open(current.lesson.text()), std::nullopt);
            EXPECT_TRUE(sameScreen(screenOf(current), screenOf(again)));
        }
    }
}

// The upper bound is excluded: seeds 1 to 40, each run through the four tests above.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomSessions, ::testing::Range<std::uint64_t>(1, 41));

struct RefusedFile {
    // Becomes part of the test's name through byName, so it must be unique in the list and made of
    // letters, digits or underscores.
    const char* name;
    std::string text;
    std::size_t line;
    const char* says;
};

class LessonOpenRefused : public ::testing::TestWithParam<RefusedFile> {};

// Lines that read well but that the commands do not take as written.
TEST_P(LessonOpenRefused, NamesTheLineAndLeavesTheLessonAsItWas) {
    LessonSession s;
    ASSERT_TRUE(s.run("mnucirconferenza1", {"0", "0", "2", "3"}, {true}));
    ASSERT_TRUE(s.run("mnupunto", {"1", "1", "2"}));
    ASSERT_TRUE(s.lesson.undo());
    const std::vector<Step> steps = s.lesson.steps();
    const Screen before = screenOf(s);
    const std::size_t lines = s.win.lines.size();
    const std::optional<LessonError> e = s.lesson.open(GetParam().text);
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->line, GetParam().line) << e->message();
    EXPECT_NE(e->what.find(GetParam().says), std::string::npos) << e->what;
    EXPECT_EQ(s.lesson.steps(), steps);
    EXPECT_EQ(s.lesson.done(), 1u);
    EXPECT_TRUE(sameScreen(screenOf(s), before));
    EXPECT_EQ(s.win.lines.size(), lines); // not drawn and taken back: never drawn
}

const std::string head = "Conigrafo lezione 1\nmnupunto \"1\" \"1\" \"2\"\n";

INSTANTIATE_TEST_SUITE_P(
    Files, LessonOpenRefused,
    ::testing::Values(
        RefusedFile{"AnswerMissing", head + "mnupunto \"1\" \"2\"\n", 3, "più risposte"},
        RefusedFile{"AnswerOver", head + "mnupunto \"1\" \"2\" \"3\" \"4\"\n", 3,
                    "3 risposte su 4"},
        RefusedFile{"QuestionMissing", head + "mnusegmento \"0\" \"0\" \"1\" \"1\" \"3\"\n", 3,
                    "più risposte"},
        RefusedFile{"QuestionForText", head + "mnupunto sì \"1\" \"2\"\n", 3, "chiede un testo"},
        RefusedFile{"TextForQuestion", head + "mnusegmento \"0\" \"0\" \"1\" \"1\" \"3\" \"sì\"\n",
                    3, "chiede sì o no"},
        RefusedFile{"DisabledItem", head + "mnudisegnapoligono \"2\"\n", 3, "non è attiva"},
        RefusedFile{"ChangesNothing", head + "mnusalva \"disegno.bmp\"\n", 3, "non cambia nulla"},
        RefusedFile{"Export", head + "mnuesporta\n", 3, "esportare"},
        RefusedFile{"UnknownCommand", head + "mnuqualcosa\n", 3, "non è un comando"},
        RefusedFile{"NewerVersion", "Conigrafo lezione 7\n", 1, "più recente"},
        RefusedFile{"Huge", head + std::string(lesson::largestLessonFile, '\n'), 0, "MiB"}),
    byName);

// The point is numbered 1 although the earlier lesson already had one, so opening restarts the
// count. Going to the start then gives the bare header and large frame, not the state before the
// open.
TEST(LessonOpen, ReplacesTheLessonWithTheFilesAllDone) {
    LessonSession s;
    ASSERT_TRUE(s.run("mnupunto", {"5", "5", "2"}));
    ASSERT_EQ(s.lesson.open("Conigrafo lezione 1\n"
                            "mnupiccolo\n"
                            "tabella \"appunti\"\n"
                            "mnupunto \"1\" \"1\" \"3\"\n"),
              std::nullopt);
    EXPECT_EQ(s.lesson.steps().size(), 3u);
    EXPECT_EQ(s.lesson.done(), 3u);
    EXPECT_EQ(s.win.table, "appunti\r\n 1) punto P(1;1)");
    EXPECT_EQ(s.form.qxmax, smallFrame.qxmax);
    s.lesson.toStart();
    EXPECT_EQ(s.win.table, std::string(header)); // the lesson before it was opened is gone
    EXPECT_EQ(s.form.qxmax, largeFrame.qxmax);
}

TEST(LessonOpen, TheDocumentedExampleOpens) {
    std::ifstream doc(LESSON_FORMAT_DOC);
    ASSERT_TRUE(doc) << LESSON_FORMAT_DOC;
    std::stringstream all;
    all << doc.rdbuf();
    const std::string text = all.str();
    // If the heading is absent the inner find gives npos, and a search from there gives npos too,
    // so the next assertion catches both. The opening fence must be bare; 4 is its length with the
    // newline.
    const std::size_t start = text.find("```\n", text.find("## An example"));
    ASSERT_NE(start, std::string::npos);
    const std::size_t end = text.find("```", start + 4);
    const std::string example = text.substr(start + 4, end - start - 4);
    LessonSession s;
    const std::optional<LessonError> e = s.lesson.open(example);
    ASSERT_EQ(e, std::nullopt) << e->message();
    EXPECT_EQ(s.lesson.steps().size(), 5u);
    EXPECT_EQ(s.form.contatore, 3);
    EXPECT_NE(s.win.table.find("Il punto sta sulla circonferenza."), std::string::npos);
}

} // namespace
} // namespace cg::test
