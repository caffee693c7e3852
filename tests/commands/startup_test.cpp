/*
 * Follows the user between the start screen, the main window and the help window by calling the
 * button procedures directly and comparing the whole set of windows shown after each step. Tests
 * that need a form get one freshly loaded through Started, with a scripted window recording
 * captions, outlines, prompts and the request to quit. The remaining tests compare the help text
 * literally and match the table of window buttons against the procedures, names and captions
 * expected.
 */
#include "commands/startup.h"

#include "support/scripted_window.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string_view>
#include <utility>

namespace cg {
namespace {

using test::ScriptedWindow;

// A form just after its load. The window is declared before the form because members are built in
// order of declaration and the form is constructed from the window.
struct Started {
    ScriptedWindow win;
    Form1 form{win};
    Started() {
        win.shownWindows.insert(WindowId::Main); // shown by the toolkit unless the load hides it
        form1Load(form);
    }
};

TEST(StartUp, ShowsTheStartScreenAndKeepsTheMainWindowHidden) {
    Started s;
    // Equality of the whole set checks two things at once: the start screen is shown, and the load
    // has taken away the main window inserted by Started.
    EXPECT_EQ(s.win.shownWindows, std::set<WindowId>{WindowId::Start});
    EXPECT_EQ(s.win.captions["Form2.Label2"], "Conigrafo");
    EXPECT_EQ(s.win.captions["Form2.Label1"], "di Dolvarte");
    ASSERT_EQ(s.win.boxOutlines.size(), 1u);
    const auto& [window, box] = s.win.boxOutlines[0];
    EXPECT_EQ(window, WindowId::Start);
    EXPECT_EQ(box.x1, 200);
    EXPECT_EQ(box.y1, 200);
    EXPECT_EQ(box.x2, 10000);
    EXPECT_EQ(box.y2, 7000);
    EXPECT_EQ(s.form.qxmin, 299);
    EXPECT_EQ(s.form.qymax, 7299);
    EXPECT_TRUE(s.form.rifdato);
    EXPECT_TRUE(s.win.prompts.empty());
    EXPECT_EQ(s.form.contatore, 0);
    EXPECT_EQ(s.form.colorefig, 0u);
}

TEST(StartUp, StartButtonOpensTheMainWindow) {
    Started s;
    startButton(s.form);
    EXPECT_EQ(s.win.shownWindows, std::set<WindowId>{WindowId::Main});
}

TEST(StartUp, HelpAndBackReturnToTheStartScreen) {
    Started s;
    startHelpButton(s.form);
    EXPECT_EQ(s.win.shownWindows, std::set<WindowId>{WindowId::Help});
    EXPECT_EQ(s.win.captions["Form3.Label1"], helpText());
    helpBackButton(s.form);
    EXPECT_EQ(s.win.shownWindows, std::set<WindowId>{WindowId::Start});
}

TEST(StartUp, HelpFromTheMainWindowLeavesItShownAndBackBringsTheStartScreen) {
    Started s;
    startButton(s.form);
    showHelp(s.form);
    EXPECT_EQ(s.win.shownWindows, (std::set<WindowId>{WindowId::Main, WindowId::Help}));
    helpBackButton(s.form);
    // Back hides the help and shows the start screen without regard to where the help was opened
    // from, so the main window is still there beside it. The start button then removes the start
    // screen.
    EXPECT_EQ(s.win.shownWindows, (std::set<WindowId>{WindowId::Main, WindowId::Start}));
    startButton(s.form);
    EXPECT_EQ(s.win.shownWindows, std::set<WindowId>{WindowId::Main});
}

TEST(StartUp, HelpTextIsSetOnceAtTheFirstShow) {
    Started s;
    showHelp(s.form);
    // A mark in place of the real text: if the second show wrote the caption again, the mark would
    // be gone.
    s.win.captions["Form3.Label1"] = "changed";
    showHelp(s.form);
    EXPECT_EQ(s.win.captions["Form3.Label1"], "changed");
}

TEST(StartUp, ExitEndsTheProgram) {
    Started s;
    startExitButton(s.form);
    EXPECT_TRUE(s.win.quitRequested);
}

TEST(HelpText, SixLinesSeparatedByEmptyLines) {
    // The bytes C3 B2 are ò in UTF-8. A hex escape takes in as many hex digits as follow it, so
    // the space after B2 is what ends it. Items 3 and 6 run over several literals, which the
    // compiler joins without a break.
    EXPECT_EQ(helpText(),
              "1) Tutti gli argomenti di studio si trovano nei menu e nei sottomenu\r\n\r\n"
              "2) Si hanno a disposizione due quadri, uno piccolo ed uno grande (menu File)\r\n\r\n"
              "3) Si pu\xC3\xB2 cambiare riferimento assegnando ascisse minima e masima e ordinate "
              "minima e massima\r\n\r\n"
              "4) Si pu\xC3\xB2 nascondere o mostrare la tabella dei calcoli (menu File)\r\n\r\n"
              "5) Si pu\xC3\xB2 scrivere e cancellare nella tabella\r\n\r\n"
              "6) In Funzioni si scrive un'espressione in x, anche dopo y= (2x+1, 3x^2, "
              "(x-1)(x+1), 2,5sen(x), |x-1|, x^(1/3), mod(x;2)); funzioni: sin o sen, cos, tan o "
              "tg, cot o cotg, arcsen, arccos, arctg, sqrt, cbrt, abs, log o ln, exp, floor, "
              "ceil, round, int; costanti pi ed e");
}

// Each button of the start screen and of the help window runs a procedure of its own, and
// keeps its window's name and caption for it.
TEST(StartUp, EachWindowButtonRunsItsOwnProcedure) {
    struct Expected {
        WindowId window;
        std::string_view name, caption;
    };
    const std::map<Procedure, Expected> expected = {
        {startButton, {WindowId::Start, "Command1", "&Inizio"}},
        {startHelpButton, {WindowId::Start, "Command2", "&Guida"}},
        {startExitButton, {WindowId::Start, "Command3", "&Exit"}},
        {helpBackButton, {WindowId::Help, "Command1", "&Indietro"}},
    };
    std::set<Procedure> seen;
    std::set<std::pair<WindowId, std::string_view>> names;
    for (const WindowButton& row : windowButtons()) {
        EXPECT_TRUE(seen.insert(row.procedure).second) << row.name;
        // Names are unique within a window, not across windows: "Command1" occurs in both the
        // start screen and the help window.
        EXPECT_TRUE(names.insert({row.window, row.name}).second) << row.name;
        // Stops here on an unknown procedure, before at() would throw.
        ASSERT_TRUE(expected.count(row.procedure)) << row.name;
        const Expected& e = expected.at(row.procedure);
        EXPECT_EQ(row.window, e.window) << row.name;
        EXPECT_EQ(row.name, e.name);
        EXPECT_EQ(row.caption, e.caption) << row.name;
        EXPECT_GT(row.place.width, 0) << row.name;
        EXPECT_GT(row.place.height, 0) << row.name;
    }
    // The rows are distinct and each is an expected one, so equal counts mean that no expected
    // button is missing.
    EXPECT_EQ(seen.size(), expected.size());
}

} // namespace
} // namespace cg
