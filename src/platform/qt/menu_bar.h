// The main window's menu bar, built from the menu table.
#pragma once

#include "commands/menu.h"

#include <QMenuBar>

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace cg::qt {

class MenuBar : public QMenuBar {
public:
    explicit MenuBar(QWidget* parent = nullptr);

    // One action per row, named after it; a row on the bar without rows under it is a command
    // on the bar itself. Clicking a row with a procedure calls run with that row.
    void build(std::span<const MenuItem> table, std::function<void(const MenuItem&)> run);
    // The action of the row of that name (a menu's own action for a menu); null if none.
    QAction* action(std::string_view name) const;

protected:
    bool event(QEvent* event) override;

private:
    std::map<std::string, QAction*, std::less<>> actions_;
};

} // namespace cg::qt
