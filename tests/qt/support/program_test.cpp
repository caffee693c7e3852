/*
 * Builds a new program and answerer around each test function, so no drawing or queued answer
 * carries over, and checks curves by sampling the surface.
 */
#include "support/program_test.h"

#include <QTest>

namespace cg::qt::test {

void ProgramTest::init() {
    program_ = std::make_unique<Program>();
    dialogs_ = std::make_unique<Dialogs>();
}

// The answerer goes first: it watches the program's boxes.
void ProgramTest::cleanup() {
    dialogs_.reset();
    program_.reset();
}

void ProgramTest::expectCurve(double (*y)(double), std::initializer_list<double> xs, QRgb colour) {
    for (double x : xs) {
        const QPoint on = program_->pixel(x, y(x));
        // A failed check returns from this helper only; the calling test runs on, already marked
        // failed.
        QVERIFY2(program_->near(on, colour), qPrintable(QString("x=%1").arg(x)));
        QCOMPARE(program_->mainImage().pixel(on + QPoint(0, 8)), white);
        QCOMPARE(program_->mainImage().pixel(on - QPoint(0, 8)), white);
    }
}

} // namespace cg::qt::test
