// The base of the window tests: a fresh program, past its start screen, and a fresh answerer
// of its boxes for each test function, with the colours the tests look for on the surface.
#pragma once

#include "support/dialogs.h"
#include "support/program.h"

#include <QColor>
#include <QObject>

#include <initializer_list>
#include <memory>

namespace cg::qt::test {

class ProgramTest : public QObject {
    Q_OBJECT

protected:
    // The main surface's pixels in the colour prompt's blue and green, and the paper.
    static constexpr QRgb blue = 0xFF0000FF;
    static constexpr QRgb green = 0xFF00FF00;
    static constexpr QRgb white = 0xFFFFFFFF;

    std::unique_ptr<Program> program_;
    std::unique_ptr<Dialogs> dialogs_;

    // At each x, the pixel of the curve y(x) is in the colour (within one pixel), and the
    // pixels eight above and below it are paper.
    void expectCurve(double (*y)(double), std::initializer_list<double> xs, QRgb colour);

protected slots:
    // A test needing more at its start or end runs these first from its own.
    void init();
    void cleanup();
};

} // namespace cg::qt::test
