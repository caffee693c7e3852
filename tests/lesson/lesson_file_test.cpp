/*
 * Checks the text form of a lesson in both directions: steps and view settings written out as
 * lines, and lines read back into steps, the view and the line number of each step. Most tests
 * compare exact text first and then read it again, so a change to the format shows up on the side
 * where it was made. Reading gives either a lesson or an error with a line and a reason; the read
 * helper unwraps the first, while the table of bad files at the end examines the second.
 * Hand-written files are tried too, since the reader accepts looser spacing than the writer
 * produces.
 */
#include "lesson_fixture.h"

#include "lesson/lesson_file.h"
#include "support/named_cases.h"

namespace cg::test {
namespace {

using lesson::Answer;
using lesson::commandStep;
using lesson::LessonError;
using lesson::ReadLesson;
using lesson::readLesson;
using lesson::Step;
using lesson::tableStep;
using lesson::writeLesson;

// For texts expected to be good. A refusal is recorded as a failure with its message and an empty
// lesson is returned, so the test goes on to its own checks instead of throwing from std::get.
ReadLesson read(std::string_view text) {
    auto r = readLesson(text);
    if (const LessonError* e = std::get_if<LessonError>(&r)) {
        ADD_FAILURE() << e->message();
        return {};
    }
    return std::get<ReadLesson>(std::move(r));
}

TEST(LessonFile, WrittenAsATeacherReadsIt) {
    // The last answer has an explicit length of 8 and mixes control characters with a byte that is
    // not UTF-8, which the writer has to escape. The accented letters and the degree sign are
    // valid UTF-8 and stay readable.
    const std::vector<Step> steps = {
        commandStep("mnupunto", {"2,5", "-1", "2"}),
        commandStep("mnusegmento", {"0", "0", "1", "1", "3", Answer(true)}),
        commandStep("mnucirconferenza1", {"0", "0", "", Answer(false)}),
        tableStep("Sistema di riferimento:\r\n 1) però 90° \"a\\b\"\tc"),
        commandStep("mnuapri", {std::string("a\nb\rc\x01\x7F\xFF", 8)}),
    };
    const std::string text = writeLesson(steps);
    // The line break of the table, \r\n, is written as \n, while a lone line feed in an answer
    // becomes \x0A. The two spellings keep them apart, so reading gives back the same bytes.
    EXPECT_EQ(text, "Conigrafo lezione 1\n"
                    "mnupunto \"2,5\" \"-1\" \"2\"\n"
                    "mnusegmento \"0\" \"0\" \"1\" \"1\" \"3\" sì\n"
                    "mnucirconferenza1 \"0\" \"0\" \"\" no\n"
                    "tabella \"Sistema di riferimento:\\n 1) però 90° \\\"a\\\\b\\\"\\tc\"\n"
                    "mnuapri \"a\\x0Ab\\rc\\x01\\x7F\\xFF\"\n");
    EXPECT_EQ(read(text).steps, steps);
    EXPECT_EQ(read(text).lines, (std::vector<std::size_t>{2, 3, 4, 5, 6}));
}

// The view goes on a line of its own after the first, and only when it is not the one at the
// start, so that a lesson saved with nothing switched on reads as it always has.
TEST(LessonFile, KeepsTheViewOnALineOfItsOwn) {
    const std::vector<Step> steps = {lesson::commandStep("mnupunto", {"1", "1", "2"})};
    EXPECT_EQ(writeLesson(steps), "Conigrafo lezione 1\nmnupunto \"1\" \"1\" \"2\"\n");
    // The size appears when it is set to something other than its default, and the words come out
    // in a fixed order.
    const std::pair<ViewSettings, std::string> views[] = {
        {{.axisNumbers = true}, "vista numeri\n"},
        {{.labels = true, .size = 3}, "vista etichette grandezza 3\n"},
        {{.axisNumbers = true, .labels = true, .equalUnits = true, .size = 4},
         "vista numeri etichette unità grandezza 4\n"},
        {{.labels = true, .tableBeside = true}, "vista etichette accanto\n"},
    };
    for (const auto& [view, line] : views) {
        const std::string text = writeLesson(steps, view);
        EXPECT_EQ(text, "Conigrafo lezione 1\n" + line + "mnupunto \"1\" \"1\" \"2\"\n");
        // Calls readLesson directly, so that a failure can name the view line being tried.
        const auto read = readLesson(text);
        ASSERT_TRUE(std::holds_alternative<ReadLesson>(read)) << line;
        EXPECT_EQ(std::get<ReadLesson>(read).view, view) << line;
        EXPECT_EQ(std::get<ReadLesson>(read).steps, steps) << line;
        EXPECT_EQ(std::get<ReadLesson>(read).lines, std::vector<std::size_t>{3}) << line;
    }
    // By hand: in any order, anywhere among the steps, the last one standing.
    const auto read = readLesson("Conigrafo lezione 1\nvista numeri\nmnupunto \"1\" \"1\" "
                                 "\"2\"\n  vista grandezza 2 etichette\n");
    ASSERT_TRUE(std::holds_alternative<ReadLesson>(read));
    // The last view line replaces the earlier one as a whole: axisNumbers, set by the first, is
    // off again.
    EXPECT_EQ(std::get<ReadLesson>(read).view, (ViewSettings{.labels = true, .size = 2}));
    EXPECT_EQ(std::get<ReadLesson>(read).steps.size(), 1u);
}

TEST(LessonFile, HandWrittenLinesAreReadAsMeant) {
    // The byte order mark is a literal of its own because the C of Conigrafo is a hexadecimal
    // digit and would be taken into the \xBF escape. The last line has no line break and must
    // still be read.
    const ReadLesson r = read("\xEF\xBB\xBF"
                              "Conigrafo lezione 1\r\n"
                              "# il primo punto\r\n"
                              "\r\n"
                              "   mnupunto   \"1\"  \"2\"\t\"3\"  \r\n"
                              "mnusegmento \"0\" \"0\" \"1\" \"1\" \"3\" no");
    ASSERT_EQ(r.steps.size(), 2u);
    EXPECT_EQ(r.steps[0], commandStep("mnupunto", {"1", "2", "3"}));
    EXPECT_EQ(r.steps[1], commandStep("mnusegmento", {"0", "0", "1", "1", "3", Answer(false)}));
    // The comment and the blank line make no steps but are counted, so errors name the line seen
    // in an editor.
    EXPECT_EQ(r.lines, (std::vector<std::size_t>{4, 5}));
}

// The view is one line before the steps, only when it is not the one at the start; read back
// wherever it stands.
TEST(LessonFile, TheViewIsALineOfItsOwn) {
    const std::vector<Step> steps = {commandStep("mnupunto", {"1", "2", "3"})};
    EXPECT_EQ(writeLesson(steps), "Conigrafo lezione 1\nmnupunto \"1\" \"2\" \"3\"\n");
    const std::string beside = writeLesson(steps, ViewSettings{.tableBeside = true});
    EXPECT_EQ(beside, "Conigrafo lezione 1\nvista accanto\nmnupunto \"1\" \"2\" \"3\"\n");
    EXPECT_TRUE(read(beside).view.tableBeside);
    EXPECT_EQ(read(beside).steps, steps);
    EXPECT_EQ(read(beside).lines, (std::vector<std::size_t>{3}));
    EXPECT_FALSE(read(writeLesson(steps)).view.tableBeside);
    EXPECT_TRUE(read("Conigrafo lezione 1\nmnupunto \"1\" \"2\" \"3\"\n  vista  accanto \n")
                    .view.tableBeside);
}

struct BadFile {
    const char* name;
    std::string text;
    std::size_t line;
    const char* says; // part of the message
};

class LessonFileBad : public ::testing::TestWithParam<BadFile> {};

TEST_P(LessonFileBad, IsRefusedNamingTheLineAndWhatIsWrong) {
    const auto r = readLesson(GetParam().text);
    ASSERT_TRUE(std::holds_alternative<LessonError>(r));
    const LessonError& e = std::get<LessonError>(r);
    EXPECT_EQ(e.line, GetParam().line) << e.message();
    EXPECT_NE(e.what.find(GetParam().says), std::string::npos) << e.what;
    if (e.line > 0) {
        EXPECT_EQ(e.message().find("riga " + std::to_string(e.line) + ": "), 0u);
    }
}

const std::string head = "Conigrafo lezione 1\n";

// Huge exceeds the limit by the length of the header, and its filler is one long comment line, so
// size is the one thing to refuse. NotUtf8 holds the raw byte; written as an escape, such a byte
// is accepted, as the first test shows.
INSTANTIATE_TEST_SUITE_P(
    Files, LessonFileBad,
    ::testing::Values(
        BadFile{"Empty", "", 0, "vuoto"},
        BadFile{"NotALesson", "P3\n1 1\n", 1, "non è una lezione"},
        BadFile{"NewerVersion", "Conigrafo lezione 2\nmnupunto \"1\"\n", 1, "più recente"},
        BadFile{"VersionZero", "Conigrafo lezione 0\n", 1, "sconosciuta"},
        BadFile{"UnknownCommand", head + "mnupunto \"1\"\nmnuqualcosa \"1\"\n", 3,
                "\"mnuqualcosa\" non è un comando"},
        BadFile{"AMenuIsNoCommand", head + "mnufile\n", 2, "non è un comando"},
        BadFile{"UnclosedQuote", head + "mnupunto \"1\" \"2\n", 2, "virgolette non chiuse"},
        BadFile{"TruncatedEscape", head + "mnupunto \"1\\", 2, "virgolette non chiuse"},
        BadFile{"UnknownEscape", head + "mnupunto \"\\q\"\n", 2, "\\q sconosciuta"},
        BadFile{"ShortHex", head + "mnupunto \"\\x4\"\n", 2, "esadecimali"},
        BadFile{"BareWord", head + "mnupunto 1\n", 2, "\"1\" non è una risposta"},
        BadFile{"YesWithoutAccent", head + "mnusegmento si\n", 2, "non è una risposta"},
        BadFile{"NoBlankAfterQuote", head + "mnupunto \"1\"\"2\"\n", 2, "spazio"},
        BadFile{"TableWithoutText", head + "tabella\n", 2, "tabella"},
        BadFile{"TableWithMore", head + "tabella \"a\" \"b\"\n", 2, "non va altro"},
        BadFile{"UnknownViewWordAfterBeside", head + "vista accanto sopra\n", 2,
                "\"sopra\" non è una scelta della vista"},
        BadFile{"NotUtf8", head + "mnupunto \"\xE0\"\n", 2, "UTF-8"},
        BadFile{"UnknownViewWord", head + "vista numeri colori\n", 2,
                "\"colori\" non è una scelta della vista"},
        BadFile{"SizeWithoutNumber", head + "vista grandezza\n", 2, "da 1 a 4"},
        BadFile{"SizeTooLarge", head + "vista etichette grandezza 5\n", 2, "da 1 a 4"},
        BadFile{"SizeNotWhole", head + "vista grandezza 2,5\n", 2, "da 1 a 4"},
        BadFile{"Huge", head + std::string(lesson::largestLessonFile, '#'), 0, "MiB"},
        BadFile{"TooManySteps",
                [] {
                    std::string text = head;
                    for (std::size_t k = 0; k <= lesson::mostLessonSteps; ++k)
                        text += "mnuriferimentoassi\n";
                    return text;
                }(),
                lesson::mostLessonSteps + 2, "più di 5000 passi"}),
    byName);

} // namespace
} // namespace cg::test
