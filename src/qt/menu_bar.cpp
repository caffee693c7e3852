/*
 * Turns the menu table into actions and adds a keyboard highlight for entries of the bar that
 * share an access letter. build makes the menus and connects the rows that have something to do.
 * After that, a shared letter sets highlighted_, the keys move it or choose it, and paintEvent
 * draws it over the bar. While it is set the bar holds the keyboard focus, and focusBefore_
 * remembers the widget to give it back to; losing the focus or pressing the mouse on the bar ends
 * it.
 */
#include "qt/menu_bar.h"

#include "qt/text.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QShortcutEvent>
#include <QStyleOptionMenuItem>

namespace cg::qt {

MenuBar::MenuBar(QWidget* parent)
    : QMenuBar(parent) {
    // The highlight is painted and its keys are read by this widget, so the bar must not be handed
    // to the desktop.
    setNativeMenuBar(false);
}

// Works in one pass: a menu's row must come before the rows under it, or they are skipped. The
// table must outlive the bar's use, since the actions keep pointers to its rows.
void MenuBar::build(std::span<const MenuItem> table, std::function<void(const MenuItem&)> run) {
    std::map<std::string_view, QMenu*> menus;
    for (const MenuItem& row : table) {
        const QString name = toQString(row.name);
        const QString caption = toQString(row.caption);
        QMenu* holder = nullptr;
        if (!row.parent.empty()) {
            auto it = menus.find(row.parent);
            if (it == menus.end()) continue; // a row under an unknown menu has nowhere to go
            holder = it->second;
        }
        QAction* action = nullptr;
        if (row.kind == MenuItem::Kind::Menu) {
            QMenu* menu = holder ? holder->addMenu(caption) : addMenu(caption);
            menu->setObjectName(name);
            menus[row.name] = menu;
            // A menu is known by its own action, so the name and enabled state below are set on it
            // as on a command.
            action = menu->menuAction();
        } else if (row.kind == MenuItem::Kind::Separator) {
            if (!holder) continue;
            action = holder->addSeparator();
        } else {
            action = holder ? holder->addAction(caption) : addAction(caption);
            QList<QKeySequence> keys{QKeySequence(toQString(row.shortcut))};
            if (!row.otherShortcut.empty()) keys << QKeySequence(toQString(row.otherShortcut));
            action->setShortcuts(keys);
            action->setCheckable(row.checkable);
            // A row with none of these still gets its action, but triggering it calls nothing.
            if (row.procedure || row.lessonAction != LessonAction::None ||
                row.viewAction != ViewAction::None || row.windowAction != WindowAction::None) {
                const MenuItem* item = &row;
                connect(action, &QAction::triggered, this, [run, item] { run(*item); });
            }
        }
        action->setObjectName(name);
        action->setEnabled(row.enabledAtStart);
        // If two rows share a name, the later one is found by action().
        actions_[std::string(row.name)] = action;
    }
}

QAction* MenuBar::action(std::string_view name) const {
    auto it = actions_.find(name);
    return it == actions_.end() ? nullptr : it->second;
}

// Two entries of the bar may share an access letter ("&File" and "&Funzioni"). Left to
// itself the bar grabs the same shortcut for both and the toolkit hands an ambiguous shortcut
// to each owner in turn, so the second Alt+F would run "&Funzioni" at once. Here a shared
// letter only moves a highlight of our own between the entries that have it; Enter then opens
// or runs the highlighted one. The bar's own highlight cannot be set without opening a menu.
bool MenuBar::event(QEvent* event) {
    if (event->type() == QEvent::Shortcut) {
        const QKeySequence key = static_cast<QShortcutEvent*>(event)->key();
        const QList<QAction*> sharing = entriesWith(key);
        if (sharing.size() > 1) {
            // With no highlight, or one on another letter, indexOf gives -1 and the next line
            // takes the first entry; with two entries the index then goes 0, 1, 0.
            const qsizetype at = sharing.indexOf(highlighted_);
            highlight(sharing[(at + 1) % sharing.size()]);
            return true;
        }
        // A letter with a single owner is left to the toolkit below; the focus is not given back,
        // as the bar is about to use it.
        dropHighlight(false);
    }
    return QMenuBar::event(event);
}

QMenu* MenuBar::openMenu() const {
    QAction* current = activeAction();
    QMenu* menu = current ? current->menu() : nullptr;
    // An entry can be active with its menu closed, so the menu must also be on screen.
    return menu && menu->isVisible() ? menu : nullptr;
}

// Hidden and disabled entries do not count as sharing: if only one usable entry has the letter, it
// acts at once.
QList<QAction*> MenuBar::entriesWith(const QKeySequence& key) const {
    QList<QAction*> found;
    for (QAction* a : actions())
        if (a->isVisible() && a->isEnabled() && !a->isSeparator() &&
            QKeySequence::mnemonic(a->text()) == key)
            found.append(a);
    return found;
}

QAction* MenuBar::highlighted() const {
    return highlighted_;
}

void MenuBar::highlight(QAction* entry) {
    // Saved only when the highlight first appears; on later moves the focus is the bar's own, and
    // saving it would lose the user's widget.
    if (!highlighted_) focusBefore_ = QApplication::focusWidget();
    if (openMenu()) setActiveAction(nullptr);
    highlighted_ = entry;
    setFocus(Qt::MenuBarFocusReason);
    update();
}

void MenuBar::dropHighlight(bool restoreFocus) {
    if (!highlighted_) return;
    // Cleared before the focus moves: setFocus below brings focusOutEvent, which calls this again
    // and must find nothing left to do.
    highlighted_ = nullptr;
    update();
    // The focus is given back only if the bar still has it, and only if the remembered widget
    // still exists, which the QPointer tells.
    if (restoreFocus && hasFocus() && focusBefore_) focusBefore_->setFocus(Qt::MenuBarFocusReason);
}

// Opens a menu entry of the bar with its first item highlighted, or runs a command entry.
void MenuBar::choose(QAction* entry) {
    // Comes first so that a command runs with the focus back where the user had it. `entry` is a
    // copy of the pointer, so clearing highlighted_ does not touch it.
    dropHighlight(true);
    QMenu* menu = entry->menu();
    if (!menu) {
        entry->trigger();
        return;
    }
    setActiveAction(entry);
    for (QAction* item : menu->actions())
        if (item->isVisible() && item->isEnabled() && !item->isSeparator()) {
            menu->setActiveAction(item);
            break;
        }
}

void MenuBar::keyPressEvent(QKeyEvent* event) {
    if (!highlighted_) {
        QMenuBar::keyPressEvent(event);
        return;
    }
    const QList<QAction*> entries = actions();
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Down:
        choose(highlighted_);
        return;
    case Qt::Key_Escape:
        dropHighlight(true);
        return;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        // Going left adds size - 1 instead of taking 1 away, so the remainder is never negative:
        // with 5 entries, from 0 it gives (0 + 4) % 5 = 4.
        const qsizetype step = event->key() == Qt::Key_Right ? 1 : entries.size() - 1;
        qsizetype at = entries.indexOf(highlighted_);
        // At most one full round, which ends on the starting entry when no other can be shown.
        for (qsizetype n = 0; n < entries.size(); ++n) {
            at = (at + step) % entries.size();
            if (entries[at]->isVisible() && !entries[at]->isSeparator()) break;
        }
        highlight(entries[at]);
        return;
    }
    default:
        break;
    }
    // While the highlight is on, a plain letter works as it would with Alt: "f" becomes the
    // mnemonic of "&f", the form entriesWith compares. A letter no entry has is swallowed.
    if (event->text().size() == 1 && event->text()[0].isPrint()) {
        const QList<QAction*> sharing =
            entriesWith(QKeySequence::mnemonic(QStringLiteral("&") + event->text()));
        if (sharing.size() > 1) {
            const qsizetype at = sharing.indexOf(highlighted_);
            highlight(sharing[(at + 1) % sharing.size()]);
        } else if (sharing.size() == 1) {
            choose(sharing.front());
        }
        return;
    }
    QMenuBar::keyPressEvent(event);
}

void MenuBar::focusOutEvent(QFocusEvent* event) {
    // The focus has already gone elsewhere, so it is not pulled back.
    dropHighlight(false);
    QMenuBar::focusOutEvent(event);
}

void MenuBar::mousePressEvent(QMouseEvent* event) {
    dropHighlight(false);
    QMenuBar::mousePressEvent(event);
}

void MenuBar::paintEvent(QPaintEvent* event) {
    // The bar paints first; the highlighted entry is then drawn again on top in its selected look.
    QMenuBar::paintEvent(event);
    if (!highlighted_) return;
    QPainter p(this);
    QStyleOptionMenuItem option;
    initStyleOption(&option, highlighted_);
    option.rect = actionGeometry(highlighted_);
    option.state |= QStyle::State_Selected | QStyle::State_Sunken;
    style()->drawControl(QStyle::CE_MenuBarItem, &option, &p, this);
}

} // namespace cg::qt
