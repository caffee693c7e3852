// Whether the main window's top menus can be reached: each entry whole on the bar, no
// extension arrow, and each menu opened by its access letter.
#pragma once

#include "qt/menu_bar.h"

#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QStringList>
#include <QTest>
#include <QToolButton>

namespace cg::qt::test {

// The entries not whole on the bar, and "»" for the extension arrow when it shows.
inline QString unseenEntries(MenuBar& bar) {
    QStringList out;
    for (QAction* a : bar.actions())
        if (a->isVisible() && !bar.rect().contains(bar.actionGeometry(a))) out << a->text();
    for (auto* b : bar.findChildren<QToolButton*>())
        if (b->objectName() == "qt_menubar_ext_button" && b->isVisible()) out << "»";
    return out.join(", ");
}

// The top menus that Alt and their letter, pressed in the window, do not open (or close
// again with Escape).
inline QString unopenedByLetter(QWidget& window, MenuBar& bar) {
    QStringList out;
    for (QAction* a : bar.actions()) {
        if (!a->menu() || !a->isVisible()) continue;
        const QKeySequence key = QKeySequence::mnemonic(a->text());
        if (key.isEmpty() || key == QKeySequence("Alt+F")) continue; // shared with Funzioni
        QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
        QTest::keyClick(to, key[0].key(), Qt::AltModifier);
        if (!QTest::qWaitFor([&] { return a->menu()->isVisible(); })) {
            out << a->text();
            continue;
        }
        // Escape twice: the menu closes, then the bar lets the keys go.
        QTest::keyClick(a->menu(), Qt::Key_Escape);
        if (QWidget* f = QApplication::focusWidget()) QTest::keyClick(f, Qt::Key_Escape);
        if (!QTest::qWaitFor([&] { return !a->menu()->isVisible(); })) out << a->text() + " (open)";
    }
    return out.join(", ");
}

} // namespace cg::qt::test
