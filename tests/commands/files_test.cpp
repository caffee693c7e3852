/*
 * Runs the file, picture, print, export and exit commands against a scripted window that records
 * what they ask, show and write. A test queues answers or sets an outcome, clicks menu items by
 * name, then reads the window's records. The fixture loads the form first and takes a snapshot, so
 * that what the start itself draws or writes is not charged to the command. Order matters within a
 * test: answers and outcomes must be set before the click that uses them, and the records build up
 * from one click to the next.
 */
#include "commands/files.h"

#include "commands/menu.h"
#include "commands/runner.h"
#include "support/named_cases.h"
#include "support/started_form.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace cg {
namespace {

using test::PrintTo;

// Records when the picture box is shown or hidden among the other events, so that the order
// of showing and asking can be checked.
class PictureWindow : public test::ScriptedWindow {
public:
    void showPicture(bool shown) override {
        // Recorded before the base class acts, in the same list as the prompts, which is what lets
        // a test compare the two in order.
        events.emplace_back(shown ? "show picture" : "hide picture");
        ScriptedWindow::showPicture(shown);
    }
};

class FileCommands : public ::testing::Test {
protected:
    // Must stay declared before the form, which is constructed from it and has to be destroyed
    // first.
    PictureWindow win;
    Form1 form{win};
    std::string tableAtStart;
    std::size_t linesAtStart = 0;

    // The snapshot comes after the load, so it includes the start's own table text and lines.
    // Events are emptied last, leaving a test's list with only what its clicks cause.
    void SetUp() override {
        form1Load(form);
        tableAtStart = win.table;
        linesAtStart = win.lines.size();
        win.events.clear();
    }

    // Runs the menu item's command as a click on it does, with its own failure policy.
    void click(std::string_view name) {
        const MenuItem* item = findMenuItem(name);
        // A failed assertion here leaves only this helper, not the calling test, but it does stop
        // a missing item or procedure from being dereferenced.
        ASSERT_NE(item, nullptr) << name;
        ASSERT_NE(item->procedure, nullptr) << name;
        runCommand(form, item->procedure, item->onFailure);
    }

    // None of these commands draws, writes in the table or warns.
    void expectNothingElseTouched() const {
        // Table and lines are compared with the snapshot, while clears, beeps, warnings and
        // questions must be zero outright, counting the start too. Prompts are left out because
        // saving and opening do ask for a name.
        EXPECT_EQ(win.table, tableAtStart);
        EXPECT_EQ(win.lines.size(), linesAtStart);
        EXPECT_EQ(win.clears, 0);
        EXPECT_EQ(win.beeps, 0);
        EXPECT_TRUE(win.warnings.empty());
        EXPECT_TRUE(win.questions.empty());
    }
};

class FileNamePrompt : public FileCommands, public ::testing::WithParamInterface<const char*> {};

TEST_P(FileNamePrompt, AsksOnceAtTheToolkitsPlaceWithTheWindowsStyleDefault) {
    win.answer({"/tmp/disegno.bmp"});
    click(GetParam());

    ASSERT_EQ(win.prompts.size(), 1u);
    const test::RecordedPrompt& p = win.prompts[0];
    EXPECT_EQ(p.prompt, "Scrivi il nome del file completo di percorso:");
    EXPECT_EQ(p.title, "nome del file");
    // Single backslashes, three dots: a raw literal so that the check cannot share an
    // escaping slip with the code.
    EXPECT_EQ(p.defaultText, R"(c:\provaweb\imm_bmp\...)");
    // The length backs up the literal: its three backslashes, if doubled, would make 26 characters
    // instead of 23.
    EXPECT_EQ(p.defaultText.size(), 23u);
    // No position given means the placing is left to the toolkit.
    EXPECT_FALSE(p.position.has_value());
}

// The parameter is a bare menu name with no name field, so it serves as the test's name too.
INSTANTIATE_TEST_SUITE_P(SaveAndOpen, FileNamePrompt, ::testing::Values("mnusalva", "mnuapri"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(FileCommands, SaveWritesTheNameAsTyped) {
    // The spaces at both ends must survive, since the name is not trimmed.
    win.answer({" /tmp/il mio disegno.bmp "});
    click("mnusalva");
    EXPECT_EQ(win.savedPaths, std::vector<std::string>{" /tmp/il mio disegno.bmp "});
    EXPECT_FALSE(win.pictureShown);
    expectNothingElseTouched();
}

TEST_F(FileCommands, SaveThatFailsOrIsCancelledEndsInSilence) {
    win.saveSucceeds = false;
    win.answer({"/nessuna/cartella/disegno.bmp"});
    click("mnusalva");
    // Writing is allowed again, so the second silence comes from the empty name and not from the
    // forced failure.
    win.saveSucceeds = true;
    click("mnusalva"); // cancelled: the empty name cannot be written
    EXPECT_TRUE(win.savedPaths.empty());
    EXPECT_EQ(win.events, (std::vector<std::string>{"input", "input"}));
    EXPECT_FALSE(win.pictureShown);
    expectNothingElseTouched();
}

TEST_F(FileCommands, OpenShowsTheBoxBeforeAskingAndLoadsTheName) {
    win.answer({"/tmp/figura.bmp"});
    click("mnuapri");
    // The box appears before the question, so it is already shown if the user then cancels.
    EXPECT_EQ(win.events, (std::vector<std::string>{"show picture", "input"}));
    EXPECT_TRUE(win.pictureShown);
    EXPECT_EQ(win.picture, "/tmp/figura.bmp");
    expectNothingElseTouched();
}

TEST_F(FileCommands, CancelledOpenLeavesTheBoxShownAndEmpty) {
    // A picture is loaded first, otherwise an empty box at the end would prove nothing. Cancelling
    // drops the old picture, unlike a failed load, which keeps it.
    win.answer({"/tmp/figura.bmp"});
    click("mnuapri");
    click("mnundisegno");
    click("mnuapri"); // cancelled
    EXPECT_TRUE(win.pictureShown);
    EXPECT_EQ(win.picture, "");
    click("mnundisegno");
    EXPECT_FALSE(win.pictureShown);
    expectNothingElseTouched();
}

TEST_F(FileCommands, FailedOpenKeepsThePreviousPictureAndSaysNothing) {
    win.answer({"/tmp/figura.bmp", "/tmp/rotto.bmp"});
    click("mnuapri");
    click("mnundisegno");
    // Set only after the first open has succeeded, so there is a previous picture to keep.
    win.loadSucceeds = false;
    click("mnuapri");
    EXPECT_TRUE(win.pictureShown);
    EXPECT_EQ(win.picture, "/tmp/figura.bmp");
    expectNothingElseTouched();
}

TEST_F(FileCommands, ShowingAndHidingKeepThePicture) {
    win.answer({"/tmp/figura.bmp"});
    click("mnuapri");
    win.events.clear();
    click("mnundisegno");
    EXPECT_FALSE(win.pictureShown);
    EXPECT_EQ(win.picture, "/tmp/figura.bmp");
    click("mnumdisegno");
    // Showing a box already shown is repeated on purpose: it reaches the window again, hence two
    // equal events below, and leaves the picture alone.
    click("mnumdisegno");
    EXPECT_TRUE(win.pictureShown);
    EXPECT_EQ(win.picture, "/tmp/figura.bmp");
    EXPECT_EQ(win.events,
              (std::vector<std::string>{"hide picture", "show picture", "show picture"}));
    EXPECT_EQ(win.prompts.size(), 1u); // only the first open asked
    expectNothingElseTouched();
}

// The boxes are the warnings expected for a result; an empty list means the command must stay
// silent.
struct PrintCase {
    const char* name;
    Window::PrintResult result;
    std::vector<test::RecordedBox> boxes;
};

class Printing : public FileCommands, public ::testing::WithParamInterface<PrintCase> {};

TEST_P(Printing, TellsOnlyWhenNothingWasPrinted) {
    win.printResult = GetParam().result;
    click("mnufilestampa");
    EXPECT_EQ(win.prints, 1);
    const auto& expected = GetParam().boxes;
    // Asserted, not just expected, because the loop indexes the warnings by the expected count.
    ASSERT_EQ(win.warnings.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(win.warnings[i].prompt, expected[i].prompt);
        EXPECT_EQ(win.warnings[i].title, expected[i].title);
    }
    EXPECT_EQ(win.beeps, 0);
    EXPECT_TRUE(win.prompts.empty());
    // Checked singly because the shared check demands no warnings, which two of the three cases do
    // produce.
    EXPECT_EQ(win.table, tableAtStart);
}

// Accented letters are spelled as UTF-8 bytes. A hex escape runs on through any hex digit after
// it, so the space that follows each one here is what ends it.
INSTANTIATE_TEST_SUITE_P(
    Results, Printing,
    ::testing::Values(
        PrintCase{"Printed", Window::PrintResult::Printed, {}},
        PrintCase{
            "NoPrinter",
            Window::PrintResult::NoPrinter,
            {{"Nessuna stampante disponibile: il disegno non \xC3\xA8 stato stampato.", "Stampa"}}},
        PrintCase{"Failed",
                  Window::PrintResult::Failed,
                  {{"La stampa non \xC3\xA8 riuscita.", "Stampa"}}}),
    test::byName);

// The dialog cancelled ends the export without a word; a write that fails names the file.
TEST_F(FileCommands, ExportTellsOnlyWhenTheFileWasNotWritten) {
    // No target is queued, which the scripted window treats as a cancelled dialog.
    click("mnuesporta");
    EXPECT_EQ(win.exportDialogs, 1);
    EXPECT_TRUE(win.exportedPaths.empty());
    expectNothingElseTouched();

    win.exportTargets.push_back({"/tmp/figura.pdf", Window::DrawingFormat::Pdf, 1});
    click("mnuesporta");
    EXPECT_EQ(win.exportedPaths, std::vector<std::string>{"/tmp/figura.pdf"});
    expectNothingElseTouched();

    win.exportSucceeds = false;
    win.exportTargets.push_back({"/nessuna/figura.png", Window::DrawingFormat::Png, 2});
    click("mnuesporta");
    // The two earlier exports added no warning, so the single one belongs to the failed write.
    ASSERT_EQ(win.warnings.size(), 1u);
    EXPECT_EQ(win.warnings[0].title, "Esporta disegno");
    EXPECT_EQ(
        win.warnings[0].prompt,
        "Impossibile scrivere il file \"/nessuna/figura.png\": il disegno non \xC3\xA8 stato "
        "esportato. Un file gi\xC3\xA0 presente con questo nome non \xC3\xA8 stato modificato.");
    // Counts the cancelled, the successful and the failed export, since the dialog opens in each.
    EXPECT_EQ(win.exportDialogs, 3);
    EXPECT_EQ(win.beeps, 0);
    EXPECT_EQ(win.table, tableAtStart);
    EXPECT_TRUE(win.prompts.empty());
}

TEST_F(FileCommands, ExitEndsTheProgram) {
    click("mnufileesci");
    // Quitting is only recorded as a request, so the test goes on and can check that nothing was
    // asked first.
    EXPECT_TRUE(win.quitRequested);
    EXPECT_TRUE(win.prompts.empty());
    expectNothingElseTouched();
}

} // namespace
} // namespace cg
