/*
 * Checks the dialogs and the calculation table against a scripted window that answers from queues
 * and records what it is asked to show. The dialog tests cover chiedi, avvisoerrore, domanda and
 * color; the table tests cover adding entries, hiding and showing, and clearing. Entries take
 * their number from form.contatore, which goes up with each entry and is reset by clearTable, so
 * the order of calls decides the numbers in the expected text.
 */
#include "frame/prompts.h"

#include "commands/table_commands.h"
#include "frame/reference.h"
#include "support/named_cases.h"
#include "support/started_form.h"

#include <gtest/gtest.h>

#include <ostream>

namespace cg {
namespace {

using test::header;
using test::PrintTo;
using test::StartedForm;

TEST(Prompts, ChiediAsksAtTheFixedPlaceWithoutDefault) {
    StartedForm s;
    s.win.answer({"2,5"});
    EXPECT_EQ(chiedi(s.form, "ascissa del punto=", "ascissa"), "2,5");
    ASSERT_EQ(s.win.prompts.size(), 1u);
    const auto& p = s.win.prompts[0];
    EXPECT_EQ(p.prompt, "ascissa del punto=");
    EXPECT_EQ(p.title, "ascissa");
    EXPECT_EQ(p.defaultText, "");
    ASSERT_TRUE(p.position.has_value());
    EXPECT_EQ(p.position->x, 6000);
    EXPECT_EQ(p.position->y, 6000);
    EXPECT_EQ(chiedi(s.form, "x", "y"), ""); // cancelled
}

TEST(Prompts, WarningBeepsFirstThenShowsTheBox) {
    StartedForm s;
    avvisoerrore(s.form);
    // Both calls go into one list of events, which is what makes their order testable.
    EXPECT_EQ(s.win.events, (std::vector<std::string>{"beep", "ok"}));
    ASSERT_EQ(s.win.warnings.size(), 1u);
    EXPECT_EQ(s.win.warnings[0].prompt, "Sono stati immessi dati errati");
    EXPECT_EQ(s.win.warnings[0].title, "Avviso di errore");
}

TEST(Prompts, QuestionIsTitledAndAnswered) {
    StartedForm s;
    // The replies are used up in order: the first question gets yes, the second no.
    s.win.yesNo = {true, false};
    EXPECT_TRUE(domanda(s.form, "Vuoi disegnare anche i punti ?"));
    EXPECT_FALSE(domanda(s.form, "Vuoi disegnare anche i punti ?"));
    EXPECT_EQ(s.win.questions[0].title, "Avviso di scelta");
    EXPECT_EQ(s.win.questions[0].prompt, "Vuoi disegnare anche i punti ?");
}

TEST(Table, StartsWithTheHeaderOnly) {
    StartedForm s;
    EXPECT_EQ(s.win.table, header);
    EXPECT_EQ(s.form.contatore, 0);
}

TEST(Table, EntriesAreNumberedWithALeadingBlankAfterAnEmptyLine) {
    StartedForm s;
    entry(s.form, {") punto P(", "2", ";", "3", ")"});
    entryLine(s.form, {"   y=", "1"});
    // An entry writes a line break, a blank, its number and then its parts joined without
    // separators; since the header ends in a line break itself, an empty line results. entryLine
    // adds a line without a number.
    EXPECT_EQ(s.win.table, std::string(header) + "\r\n 1) punto P(2;3)\r\n   y=1");
    for (int i = 2; i <= 10; ++i)
        entry(s.form, {")"});
    EXPECT_EQ(s.form.contatore, 10);
    EXPECT_TRUE(s.win.table.ends_with("\r\n 9)\r\n 10)"));
}

TEST(Table, AppendingKeepsTheUsersOwnText) {
    StartedForm s;
    s.win.table += "appunti dello studente";
    entry(s.form, {") punto P(", "1", ";", "1", ")"});
    // The user's text does not end in a line break, so the entry follows on the very next line
    // with no empty one between.
    EXPECT_EQ(s.win.table, std::string(header) + "appunti dello studente\r\n 1) punto P(1;1)");
}

TEST(Table, ShowAndHideSwapTheirMenuItems) {
    StartedForm s;
    hideTableCmd(s.form);
    EXPECT_FALSE(s.win.tableShown);
    EXPECT_FALSE(s.win.enabled["mnunascondi"]);
    EXPECT_TRUE(s.win.enabled["mnumostra"]);
    entry(s.form, {")"}); // entries still go into a hidden table
    EXPECT_TRUE(s.win.table.ends_with(" 1)"));
    showTableCmd(s.form);
    EXPECT_TRUE(s.win.tableShown);
    EXPECT_TRUE(s.win.enabled["mnunascondi"]);
    EXPECT_FALSE(s.win.enabled["mnumostra"]);
}

TEST(Table, ClearingKeepsTheDrawingAndRestartsTheNumbering) {
    StartedForm s;
    for (int i = 0; i < 3; ++i)
        entry(s.form, {") punto"});
    s.form.line(1, 1, 2, 2, 0xFF0000);
    clearTable(s.form);
    EXPECT_EQ(s.win.table, header);
    EXPECT_EQ(s.win.clears, 0);
    EXPECT_TRUE(s.win.prompts.empty()); // the bounds are kept, not asked
    EXPECT_GT(s.win.lines.size(), 1u);  // reference drawn again over the figure
    entry(s.form, {") punto"});
    EXPECT_TRUE(s.win.table.ends_with("\r\n 1) punto"));
}

struct ColourCase {
    const char* name;
    std::vector<std::string> answers;
    // Red is in the lowest byte: 255 is red, 65280 green and 16711680 blue.
    Colour expected;
    int beeps;
    int warnings;
};

class ColourPrompt : public testing::TestWithParam<ColourCase> {};

TEST_P(ColourPrompt, ReasksOutOfRangeAndFallsBackToBlack) {
    const ColourCase& c = GetParam();
    StartedForm s;
    for (const std::string& a : c.answers)
        s.win.answers.push_back(a);
    // An answer outside 1 to 8 costs a beep and another prompt; one that is no number or does not
    // fit sixteen bits ends in black after the error warning, which brings a beep of its own.
    EXPECT_EQ(color(s.form), c.expected);
    EXPECT_EQ(s.win.beeps, c.beeps);
    EXPECT_EQ(static_cast<int>(s.win.warnings.size()), c.warnings);
    ASSERT_FALSE(s.win.prompts.empty());
    EXPECT_EQ(s.win.prompts[0].prompt, "scegli un colore da 1 a 8: 1=nero,2=rosso,3=verde, "
                                       "4=giallo, 5=blu, 6=fucsia, 7 celeste, 8 bianco");
    EXPECT_EQ(s.win.prompts[0].title, "Colore");
}

// Halves round to the even neighbour: "2,5" becomes 2, red, "3,5" becomes 4, yellow, and "0,5"
// becomes 0, which is out of range and asked again. "32767,5" rounds to 32768, one past the
// largest sixteen-bit integer, so it gives the warning and not another prompt.
INSTANTIATE_TEST_SUITE_P(Cases, ColourPrompt,
                         testing::Values(ColourCase{"NineZeroThree", {"9", "0", "3"}, 65280, 2, 0},
                                         ColourCase{"Cancelled", {""}, 0, 1, 1},
                                         ColourCase{"NotANumber", {"rosso"}, 0, 1, 1},
                                         ColourCase{"HalfToEvenDown", {"2,5"}, 255, 0, 0},
                                         ColourCase{"HalfToEvenUp", {"3,5"}, 65535, 0, 0},
                                         ColourCase{"JustBelowOne", {"0,5", "8"}, 16777215, 1, 0},
                                         ColourCase{"Blue", {"5"}, 16711680, 0, 0},
                                         ColourCase{"Fuchsia", {"6"}, 16711935, 0, 0},
                                         ColourCase{"Cyan", {"7"}, 16776960, 0, 0},
                                         ColourCase{"Black", {"1"}, 0, 0, 0},
                                         ColourCase{"SmallestInteger", {"-32768", "2"}, 255, 1, 0},
                                         ColourCase{"BeyondSixteenBits", {"32767,5"}, 0, 1, 1},
                                         ColourCase{"Huge", {"1E300"}, 0, 1, 1}),
                         test::byName);

} // namespace
} // namespace cg
