// The program as main() wires it, started and past the start screen.
#pragma once

#include "frame/form1.h"
#include "frame/startup.h"
#include "platform/qt/menu_bar.h"
#include "platform/qt/qt_window.h"

#include <QAction>
#include <QTest>

namespace cg::qt::test {

struct Program {
    QtWindow window;
    Form1 form{window};

    explicit Program(qreal devicePixelRatio = 1)
        : window(devicePixelRatio) {
        window.attach(form);
        form1Load(form);
        window.run(startButton, OnFailure::Silent);
    }

    // Clicks the menu item, the way the menu bar does.
    bool click(const char* name) {
        QAction* action = window.mainWindow().menus().action(name);
        if (!action) return false;
        action->trigger();
        return true;
    }

    const QImage& mainImage() { return window.surface(WindowId::Main).image(); }
};

} // namespace cg::qt::test
