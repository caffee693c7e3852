// The menu tree of the main window, as data: one row per menu, separator and command, each
// with its caption, procedure, failure policy, shortcut and state at start. The window layer
// builds its menu bar from this table and runs a row's procedure when its item is clicked.
#pragma once

#include "commands/runner.h"

#include <span>
#include <string_view>

namespace cg {

// What a row of the "&Lezione" menu and the lesson rows of "&File" do: they are not commands
// of the figures and run no procedure; the window layer hands them to the lesson.
enum class LessonAction {
    None,
    Undo,
    Redo,
    FigureList,
    Redraw,
    InitialReference,
    FromStart,
    Open,
    Save,
    Working,
    ExportWorking
};

// One row of the table, written with its fields named; a field left out keeps the default
// below, which is what most rows want.
struct MenuItem {
    enum class Kind { Menu, Separator, Command };
    Kind kind = Kind::Command;
    // A menu is on the menu bar when its parent is empty. A menu with no rows under it is a
    // command of its own: give it the kind Command.
    std::string_view parent = {};  // the name of the menu holding the row; empty on the menu bar
    std::string_view caption = {}; // "&" before the access letter; "-" for a separator
    std::string_view name = {};
    Procedure procedure = nullptr; // none for commands still to come
    OnFailure onFailure = OnFailure::Warn;
    std::string_view warning = datiErrati; // the warning's text, where the policy warns
    // A key of the item's own beside its access letter, as the toolkit reads it ("Ctrl+S",
    // "F1"); empty for none.
    std::string_view shortcut = {};
    std::string_view otherShortcut = {}; // a second key for the same item; empty for none
    LessonAction lessonAction = LessonAction::None; // with no procedure
    bool enabledAtStart = true;                     // false: disabled until a command enables it
};

// In menu order.
std::span<const MenuItem> menuTable();

// The row of that name; null when there is none.
const MenuItem* findMenuItem(std::string_view name);

// The row that does that lesson action; null for None.
const MenuItem* findLessonItem(LessonAction action);

// Runs a row's procedure with the row's failure policy.
void runMenuItem(Form1& f, const MenuItem& item);

} // namespace cg
