// The menu tree of the main window, as data: the window layer builds its menu bar from this
// table and runs a row's procedure when its item is clicked.
#pragma once

#include "frame/command.h"

#include <span>
#include <string_view>

namespace cg {

struct MenuItem {
    std::string_view parent;  // the name of the menu holding the item; empty on the menu bar
    std::string_view caption; // "&" before the access letter; "-" for a separator
    std::string_view name;
    bool enabledAtStart;
    Procedure procedure; // none for menus, separators and commands still to come
    OnFailure onFailure;
};

// In menu order. A row on the menu bar with no rows under it is a command of its own.
std::span<const MenuItem> menuTable();

const MenuItem* findMenuItem(std::string_view name);

} // namespace cg
