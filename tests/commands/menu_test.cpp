/*
 * Checks the menu table as plain data, then the runner that carries out its commands. The table
 * tests walk menuTable() and gather names, letters, keys or actions into sets and maps. Several
 * then compare these with literal lists, so a change to the table must be matched here. Row
 * properties such as captions and failure modes are read through findMenuItem, and viewAfter is
 * tested as a step from one settings value to the next. No state passes between tests: the last
 * one alone starts a form, and it reads the outcome from the window's beeps, warnings and table
 * text and from the form's entry counter.
 */
#include "commands/menu.h"

#include "frame/prompts.h"
#include "support/started_form.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace cg {
namespace {

// Two passes are needed: the first collects the items without a parent, so the second can look up
// a parent even when its row stands after the child's.
TEST(MenuTable, NamesAreUniqueAndEveryItemHangsFromAMenuOnTheBar) {
    std::set<std::string_view> names, bar;
    for (const MenuItem& item : menuTable()) {
        // insert reports false for a name already in the set, which is how a duplicate shows.
        EXPECT_TRUE(names.insert(item.name).second) << item.name;
        if (item.parent.empty()) bar.insert(item.name);
    }
    for (const MenuItem& item : menuTable())
        if (!item.parent.empty()) {
            // A parent must itself be on the bar, so menus go one level deep: an item hung from a
            // submenu would fail here.
            EXPECT_TRUE(bar.count(item.parent)) << item.name;
        }
    // Sets compare in sorted order, so this fixes which menus are on the bar but not their order
    // there.
    EXPECT_EQ(bar, (std::set<std::string_view>{
                       "mnufile", "mnuriferimento", "mnupunto", "mnusegmento", "mnupoligono",
                       "mnuretta", "mnucirconferenze", "mnuellisse", "mnuiperbole", "mnuparabola",
                       "mnufunzione", "mnuproblemi", "mnulezione", "munhelp"}));
}

// The access letter of a caption, in lower case.
char accessLetter(std::string_view caption) {
    // In "Pro&blemi" the mark is at index 3, so the letter is the 'b' at index 4. A caption with
    // no mark, or with the mark as its last character, gives '\0'.
    const auto amp = caption.find('&');
    // tolower is undefined for negative values, which a plain char may hold for an accented
    // letter, hence the cast to unsigned char first.
    return amp == std::string_view::npos || amp + 1 >= caption.size()
               ? '\0'
               : static_cast<char>(std::tolower(static_cast<unsigned char>(caption[amp + 1])));
}

// The problems' menu comes after the figures, its letter taken by no other menu on the bar,
// its commands in the order of a chapter's exercises, each reached by a letter of its own.
TEST(MenuTable, ProblemsMenuHasALetterOfItsOwnAndItsCommandsInOrder) {
    const MenuItem* problems = findMenuItem("mnuproblemi");
    ASSERT_NE(problems, nullptr);
    EXPECT_EQ(problems->caption, "Pro&blemi");
    for (const MenuItem& item : menuTable())
        if (item.parent.empty() && item.name != problems->name) {
            EXPECT_NE(accessLetter(item.caption), 'b') << item.name;
        }
    // A vector keeps the table's order, which is what the test compares; the set beside it serves
    // only to find repeated letters.
    std::vector<std::string_view> captions;
    std::set<char> letters;
    for (const MenuItem& item : menuTable())
        if (item.parent == problems->name && item.kind == MenuItem::Kind::Command) {
            captions.push_back(item.caption);
            EXPECT_NE(item.procedure, nullptr) << item.name;
            // The first six captions give i, p, d, t, s and c. Two captions without a letter would
            // both give '\0', so the second of them would fail as well.
            EXPECT_TRUE(letters.insert(accessLetter(item.caption)).second) << item.name;
        }
    // The copy below takes six elements, so a shorter list must stop the test here. Further
    // commands may follow the six without breaking it.
    ASSERT_GE(captions.size(), 6u);
    const std::vector<std::string_view> first(captions.begin(), captions.begin() + 6);
    EXPECT_EQ(first,
              (std::vector<std::string_view>{
                  "&Intersezione di due figure", "&Posizione retta-conica", "Tangenti &da un punto",
                  "&Tangente in un punto", "Di&stanza punto-retta", "&Corda"}));
}

TEST(MenuTable, EveryCaptionHasOneAccessLetter) {
    for (const MenuItem& item : menuTable()) {
        // A separator has "-" as its caption and takes no letter.
        if (item.caption == "-") continue;
        const auto amp = item.caption.find('&');
        // This must end the test, not just record a failure: npos + 1 wraps to 0, so the two
        // checks below would search from the start of the caption and mean nothing.
        ASSERT_NE(amp, std::string_view::npos) << item.name;
        EXPECT_LT(amp + 1, item.caption.size()) << item.name;
        // A second mark is refused wherever it stands, so a doubled "&&" fails too.
        EXPECT_EQ(item.caption.find('&', amp + 1), std::string_view::npos) << item.name;
    }
}

// The comparison works both ways: a listed row that starts enabled fails, and so does an unlisted
// one that starts disabled.
TEST(MenuTable, OnlyTheTableTogglesAndPolygonCopiesStartDisabled) {
    std::set<std::string_view> disabled;
    for (const MenuItem& item : menuTable())
        if (!item.enabledAtStart) disabled.insert(item.name);
    EXPECT_EQ(disabled, (std::set<std::string_view>{
                            "mnumostra", "mnugrande", "mnudisegnapoligono", "mnusimmassex",
                            "mnusimmassey", "mnusimmorigine", "mnutraslato", "mnurototraslato",
                            "mnumultiplatra", "mnumultiplaroto", "mnuannulla", "mnuripeti"}));
}

// Captions a reader could easily mistype: odd blanks, misspellings, special characters.
TEST(MenuTable, CaptionsStandAsTheyAre) {
    const std::map<std::string_view, std::string_view> captions = {
        {"mnuretta4", "per &P(x0,y0) e || a y=mx "},
        {"mnuretta6", "&per P(x0,y0) e pp a y=mx"},
        {"mnucirconferenza4", "Per &2 punti  e tg in 1 di essi"},
        {"mnuellisse1", "&Semiassi  e Centro dati"},
        {"mnuiperbole1", "&Semiassi e Centro dati"},
        {"mnuiperbole5", "Centro,&Fuochi F(-+c,0) e direttrici dati"},
        {"mniperbole6", "Centro F&uochi(0,-+c) e direttrici dati"},
        {"mnusimmorigine", "Disegna pol.simm.&origne"},
        {"mnumultiplaroto", "Rototrlazione m&ultipla"},
        {"mnuparabola4", "Per &2 punti e tg in 1di essi"},
        {"mnunuovoriferiment", "&Nuovo Riferimento"},
        {"munhelp", "&?"},
        {"circonferenza2", "Dati i &coefficienti"},
    };
    // Both halves of a pair are exact: the name is looked up as spelled, and the caption must
    // match down to doubled or trailing blanks, such as the one that ends the caption of
    // "mnuretta4".
    for (const auto& [name, caption] : captions) {
        const MenuItem* item = findMenuItem(name);
        ASSERT_NE(item, nullptr) << name;
        EXPECT_EQ(item->caption, caption) << name;
    }
    // An unknown name gives null, not some default row, so callers can test for it.
    EXPECT_EQ(findMenuItem("nessuno"), nullptr);
}

// A key reaches one command only, and one that runs something: a procedure, the lesson or the
// window.
TEST(MenuTable, EachShortcutIsUniqueAndOnACommandThatRuns) {
    // Keyed by shortcut, not by command, because one command may have two keys: "Ctrl+Y" and
    // "Ctrl+Shift+Z" both lead to "mnuripeti".
    std::map<std::string_view, std::string_view> keys;
    for (const MenuItem& item : menuTable())
        for (std::string_view key : {item.shortcut, item.otherShortcut}) {
            if (key.empty()) continue;
            EXPECT_TRUE(keys.emplace(key, item.name).second) << key;
            EXPECT_EQ(item.kind, MenuItem::Kind::Command) << item.name;
            // Each test counts as 0 or 1, and the sum must be exactly 1. "mnuannulla" has a lesson
            // action and nothing else, so 0 + 1 + 0 + 0. A sum of 0 would be a key that does
            // nothing, 2 a row with two things to run.
            EXPECT_EQ(int(item.procedure != nullptr) +
                          int(item.lessonAction != LessonAction::None) +
                          int(item.viewAction != ViewAction::None) +
                          int(item.windowAction != WindowAction::None),
                      1)
                << item.name;
        }
    EXPECT_EQ(keys,
              (std::map<std::string_view, std::string_view>{{"Ctrl+S", "mnusalva"},
                                                            {"Ctrl+P", "mnufilestampa"},
                                                            {"Ctrl+Q", "mnufileesci"},
                                                            {"F1", "mnuguida"},
                                                            {"Ctrl+O", "mnuaprilezione"},
                                                            {"Ctrl+Shift+S", "mnusalvalezione"},
                                                            {"Ctrl+Z", "mnuannulla"},
                                                            {"Ctrl+Y", "mnuripeti"},
                                                            {"Ctrl+Shift+Z", "mnuripeti"},
                                                            {"Ctrl+L", "mnufigure"},
                                                            {"Ctrl+D", "mnusvolgimento"},
                                                            {"Ctrl+Shift+N", "mnunumeriassi"},
                                                            {"Ctrl+Shift+U", "mnuunitauguali"},
                                                            {"Ctrl+Shift+E", "mnuetichette"},
                                                            {"Ctrl++", "mnuingrandisci"},
                                                            {"Ctrl+=", "mnuingrandisci"},
                                                            {"Ctrl+-", "mnuriduci"},
                                                            {"Ctrl+0", "mnudimnormale"},
                                                            {"Ctrl+Shift+T", "mnuaccanto"},
                                                            {"Ctrl+Shift+P", "mnuanteprima"}}));
}

// The rows added to a menu that had its own shared letters ("&Tarato" and "Cancella &tabella")
// take letters no other row of it has, so that Alt and the letter run them at once.
TEST(MenuTable, ViewRowsHaveLettersOfTheirOwnInTheirMenu) {
    std::set<std::string_view> rows;
    for (const MenuItem& item : menuTable()) {
        if (item.viewAction == ViewAction::None) continue;
        rows.insert(item.name);
        // Rows are told apart by address, as both loops walk the same table. Each view row is
        // compared with its whole menu, but two other rows are never compared with each other, so
        // the letter those two share is allowed.
        for (const MenuItem& other : menuTable())
            if (&other != &item && other.parent == item.parent && other.caption != "-") {
                EXPECT_NE(accessLetter(other.caption), accessLetter(item.caption))
                    << item.name << " " << other.name;
            }
    }
    EXPECT_EQ(rows, (std::set<std::string_view>{"mnunumeriassi", "mnuunitauguali", "mnuetichette",
                                                "mnuingrandisci", "mnuriduci", "mnudimnormale",
                                                "mnuaccanto"}));
}

TEST(MenuTable, ViewRowsSwitchTheirSettingOrStepTheSizeWithinItsBounds) {
    const ViewSettings start;
    // The designated initialiser leaves the other members at their defaults, so equality also
    // shows that the action changed nothing else.
    EXPECT_EQ(viewAfter(start, ViewAction::AxisNumbers), ViewSettings{.axisNumbers = true});
    // Applying a switch twice must give back the settings it began with.
    EXPECT_EQ(viewAfter(viewAfter(start, ViewAction::Labels), ViewAction::Labels), start);
    EXPECT_EQ(viewAfter(start, ViewAction::EqualUnits), ViewSettings{.equalUnits = true});
    // The size must stand exactly at its upper bound after the six steps, and one step down must
    // then lower it by one.
    ViewSettings v = start;
    for (int k = 0; k < 6; ++k)
        v = viewAfter(v, ViewAction::Larger);
    EXPECT_EQ(v.size, ViewSettings::largest);
    EXPECT_EQ(viewAfter(v, ViewAction::Smaller).size, ViewSettings::largest - 1);
    EXPECT_EQ(viewAfter(v, ViewAction::NormalSize), start);
    // The starting size is also the lower bound, so a step down from it changes nothing.
    EXPECT_EQ(viewAfter(start, ViewAction::Smaller), start);
    EXPECT_EQ(viewAfter(start, ViewAction::TableBeside), ViewSettings{.tableBeside = true});
    EXPECT_EQ(viewAfter(viewAfter(start, ViewAction::TableBeside), ViewAction::TableBeside), start);
    // A tick belongs to the four settings that are on or off. The rows that step or reset the size
    // have no such state and must not be checkable.
    for (const MenuItem& item : menuTable())
        EXPECT_EQ(item.checkable, item.viewAction == ViewAction::AxisNumbers ||
                                      item.viewAction == ViewAction::EqualUnits ||
                                      item.viewAction == ViewAction::Labels ||
                                      item.viewAction == ViewAction::TableBeside)
            << item.name;
}

// The lesson's rows run no procedure, so the lesson never takes them for steps of its own.
TEST(MenuTable, LessonRowsRunNoProcedure) {
    std::map<std::string_view, LessonAction> actions;
    for (const MenuItem& item : menuTable())
        if (item.lessonAction != LessonAction::None) {
            EXPECT_EQ(item.procedure, nullptr) << item.name;
            // The result of emplace needs no check, since the first test already requires unique
            // names.
            actions.emplace(item.name, item.lessonAction);
        }
    EXPECT_EQ(actions, (std::map<std::string_view, LessonAction>{
                           {"mnuaprilezione", LessonAction::Open},
                           {"mnusalvalezione", LessonAction::Save},
                           {"mnuannulla", LessonAction::Undo},
                           {"mnuripeti", LessonAction::Redo},
                           {"mnufigure", LessonAction::FigureList},
                           {"mnuridisegna", LessonAction::Redraw},
                           {"mnurifiniziale", LessonAction::InitialReference},
                           {"mnudallinizio", LessonAction::FromStart},
                           {"mnusvolgimento", LessonAction::Working},
                           {"mnuesportasvolg", LessonAction::ExportWorking}}));
}

// Samples of both failure modes; what each mode does when a command fails is shown by the runner's
// test below.
TEST(MenuTable, FileCommandsEndSilentlyAndFigureCommandsWarn) {
    for (std::string_view name : {"mnuapri", "mnusalva", "mnumdisegno", "mnundisegno"})
        EXPECT_EQ(findMenuItem(name)->onFailure, OnFailure::Silent) << name;
    for (std::string_view name : {"mnupunto", "mnusegmento", "mnuretta1", "mnuretta5"})
        EXPECT_EQ(findMenuItem(name)->onFailure, OnFailure::Warn) << name;
}

// The procedure writes one entry, fails on a text that is no number, and so never reaches its
// second entry. Running it in both modes shows that they differ in the warning alone.
TEST(CommandRunner, AFailureEndsTheCommandWithTheWarningOrInSilence) {
    test::StartedForm s;
    const Procedure failing = [](Form1& f) {
        entry(f, {") punto"});
        f.xschermo(Value("niente"));
        entry(f, {") mai"});
    };
    runCommand(s.form, failing, OnFailure::Warn);
    EXPECT_EQ(s.win.beeps, 1);
    ASSERT_EQ(s.win.warnings.size(), 1u);
    // The table ending here also proves that the entry after the failure was not written.
    EXPECT_TRUE(s.win.table.ends_with("\r\n 1) punto")); // what was written stays
    runCommand(s.form, failing, OnFailure::Silent);
    EXPECT_EQ(s.win.warnings.size(), 1u);
    // Each run numbers one entry before failing, and the number is not taken back: 1 after the
    // first run, 2 after the second. Had the later entry been reached, the count would be 4.
    EXPECT_EQ(s.form.contatore, 2);
    runCommand(s.form, nullptr, OnFailure::Warn); // a command still to come does nothing
    EXPECT_EQ(s.win.warnings.size(), 1u);
}

} // namespace
} // namespace cg
