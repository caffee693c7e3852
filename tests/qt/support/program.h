// The program as main() wires it (qt/program.h), started and past the start screen, with what
// the window tests look for on it.
#pragma once

#include "commands/startup.h"
#include "qt/menu_bar.h"
#include "qt/program.h"

#include <QAction>
#include <QImage>
#include <QPoint>
#include <QTest>

#include <cmath>

namespace cg::qt::test {

struct Program : cg::qt::Program {
    explicit Program(qreal devicePixelRatio = 1)
        : cg::qt::Program(devicePixelRatio) {
        window.run(startButton, OnFailure::Silent);
    }

    // The menu item of that name; none if there is no such item.
    QAction* action(const char* name) { return window.mainWindow().menus().action(name); }

    // Clicks the menu item, the way the menu bar does.
    bool click(const char* name) {
        QAction* item = action(name);
        if (!item) return false;
        item->trigger();
        return true;
    }

    const QImage& mainImage() { return window.surface(WindowId::Main).image(); }

    // The pixel of a world point on the main surface.
    QPoint pixel(double x, double y) const {
        return {int(std::floor((form.xo + form.scalax * x) / twipsPerPixel)),
                int(std::floor((form.yo - form.scalay * y) / twipsPerPixel))};
    }
    // Whether the colour is within one pixel of p.
    bool near(QPoint p, QRgb colour) {
        const QImage& image = mainImage();
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (image.pixel(p + QPoint(dx, dy)) == colour) return true;
        return false;
    }
};

} // namespace cg::qt::test
