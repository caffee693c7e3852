// The menu tree of the main window, as data: the window layer builds its menu bar from this
// table and runs a row's procedure when its item is clicked.
#pragma once

#include "commands/runner.h"

#include <span>
#include <string_view>

namespace cg {

struct MenuItem {
    enum class Kind { Menu, Separator, Command };
    Kind kind;
    std::string_view parent;  // the name of the menu holding the row; empty on the menu bar
    std::string_view caption; // "&" before the access letter; "-" for a separator
    std::string_view name;
    bool enabledAtStart = true;
    Procedure procedure = nullptr; // none for commands still to come
    OnFailure onFailure = OnFailure::Warn;
    std::string_view warning = datiErrati; // the warning's text, where the policy warns
};

// A menu: on the menu bar when parent is empty. A menu with no rows under it is a command
// of its own: build that row with `command`.
constexpr MenuItem menu(std::string_view parent, std::string_view caption, std::string_view name) {
    return {MenuItem::Kind::Menu, parent, caption, name};
}
constexpr MenuItem separator(std::string_view parent, std::string_view name) {
    return {MenuItem::Kind::Separator, parent, "-", name};
}
constexpr MenuItem command(std::string_view parent, std::string_view caption,
                           std::string_view name, Procedure procedure,
                           OnFailure onFailure = OnFailure::Warn, bool enabledAtStart = true) {
    return {MenuItem::Kind::Command, parent, caption, name, enabledAtStart, procedure, onFailure};
}
// The same row, its warning with a text of its own.
constexpr MenuItem warningWith(MenuItem item, std::string_view warning) {
    item.warning = warning;
    return item;
}
// The same row, disabled until a command enables it.
constexpr MenuItem disabled(MenuItem item) {
    item.enabledAtStart = false;
    return item;
}

// In menu order.
std::span<const MenuItem> menuTable();

// The row of that name; null when there is none.
const MenuItem* findMenuItem(std::string_view name);

// Runs a row's procedure with the row's failure policy.
void runMenuItem(Form1& f, const MenuItem& item);

} // namespace cg
