// The main window's menu bar in the Qt layer, built from the core's menu table
// (commands/menu.h): its captions, shortcuts and enabled states as the rows give them.
#pragma once

#include "commands/menu.h"

#include <QMenuBar>
#include <QPointer>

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
    // on the bar itself. Clicking a row with a procedure or a lesson action calls run with
    // that row.
    void build(std::span<const MenuItem> table, std::function<void(const MenuItem&)> run);
    // The action of the row of that name (a menu's own action for a menu); null if none.
    QAction* action(std::string_view name) const;

    // The entry highlighted by a shared access letter, waiting for Enter; null if none.
    QAction* highlighted() const;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QMenu* openMenu() const;
    QList<QAction*> entriesWith(const QKeySequence& key) const;
    void highlight(QAction* entry);
    void dropHighlight(bool restoreFocus);
    void choose(QAction* entry);

    QAction* highlighted_ = nullptr;
    QPointer<QWidget> focusBefore_;

    std::map<std::string, QAction*, std::less<>> actions_;
};

} // namespace cg::qt
