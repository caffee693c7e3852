/*
 * Turns a flat table of rows into nested menus by linking each row to its parent's name. A first
 * pass gathers the names used as parents; a second creates a menu, separator or command per row
 * and files its action by name, for later lookup through action().
 */
#include "platform/qt/menu_bar.h"

#include <QMenu>

#include <set>

namespace cg::qt {

MenuBar::MenuBar(QWidget* parent)
    : QMenuBar(parent) {
    // Keeps the bar inside the window where the platform, such as macOS, would move it to the
    // system's own.
    setNativeMenuBar(false);
}

void MenuBar::build(std::span<const MenuItem> table, std::function<void(const MenuItem&)> run) {
    std::set<std::string_view> parents;
    for (const MenuItem& row : table)
        if (!row.parent.empty()) parents.insert(row.parent);

    std::map<std::string_view, QMenu*> menus;
    for (const MenuItem& row : table) {
        const QString name = QString::fromUtf8(row.name.data(), qsizetype(row.name.size()));
        const QString caption =
            QString::fromUtf8(row.caption.data(), qsizetype(row.caption.size()));
        QMenu* holder = nullptr;
        if (!row.parent.empty()) {
            auto it = menus.find(row.parent);
            // Menus are filed as their rows are met, so a parent row must come before its
            // children.
            if (it == menus.end()) continue; // a row under an unknown menu has nowhere to go
            holder = it->second;
        }
        QAction* action = nullptr;
        if (parents.count(row.name)) {
            QMenu* menu = holder ? holder->addMenu(caption) : addMenu(caption);
            menu->setObjectName(name);
            menus[row.name] = menu;
            action = menu->menuAction();
        } else if (row.caption == "-" && holder) {
            action = holder->addSeparator();
        } else {
            action = holder ? holder->addAction(caption) : addAction(caption);
            if (row.procedure) {
                // The slot keeps a pointer into the table, so the rows must outlive this bar.
                const MenuItem* item = &row;
                connect(action, &QAction::triggered, this, [run, item] { run(*item); });
            }
        }
        action->setObjectName(name);
        action->setEnabled(row.enabledAtStart);
        actions_[std::string(row.name)] = action;
    }
}

QAction* MenuBar::action(std::string_view name) const {
    auto it = actions_.find(name);
    return it == actions_.end() ? nullptr : it->second;
}

bool MenuBar::event(QEvent* event) {
    return QMenuBar::event(event);
}

} // namespace cg::qt
