// The program as main() wires it, started and past the start screen.
#pragma once

#include "frame/form1.h"
#include "frame/startup.h"
#include "platform/qt/menu_bar.h"
#include "platform/qt/qt_window.h"

#include <QAction>
#include <QImage>
#include <QPoint>
#include <QTest>

#include <cmath>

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

    // The pixel of a world point.
    QPoint pixel(double x, double y) const {
        return {int(std::floor((form.xo + form.scalax * x) / 15)),
                int(std::floor((form.yo - form.scalay * y) / 15))};
    }
    // Whether the colour is within one pixel of p on the main surface.
    bool near(QPoint p, QRgb colour) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (mainImage().pixel(p + QPoint(dx, dy)) == colour) return true;
        return false;
    }
};

} // namespace cg::qt::test
