/*
 * Drives the line and segment commands through their menu items, with scripted dialog answers, and
 * checks the pixels of the main image. Answers are queued before each click because the command
 * takes them while it runs. Positions go through the program's own mapping, while dashing is
 * judged by counting pixels of one colour.
 */
#include "support/program_test.h"

#include <QTest>

class LinesWindowTest : public cg::qt::test::ProgramTest {
    Q_OBJECT
private slots:
    void slopeInterceptIsDrawnWhereTheMappingPutsIt();
    void afterTheGridLinesAreDashed();
    void aSegmentContinuingTheLastOneIsDrawnToo();

private:
    QPoint pixel(double x, double y) const { return program_->pixel(x, y); }
    bool near(QPoint p, QRgb colour) { return program_->near(p, colour); }
    // Counts exact matches only, each comparison adding 0 or 1, so a blended shade of the colour
    // is left out.
    int count(QRgb colour) {
        const QImage& i = program_->mainImage();
        int n = 0;
        for (int y = 0; y < i.height(); ++y)
            for (int x = 0; x < i.width(); ++x)
                n += i.pixel(x, y) == colour;
        return n;
    }
};

void LinesWindowTest::slopeInterceptIsDrawnWhereTheMappingPutsIt() {
    // Slope, intercept and colour, in prompt order; numbers use a decimal comma, and colour 5 is
    // blue.
    dialogs_->answers = {"0,5", "1", "5"};
    QVERIFY(program_->click("mnuretta2"));
    QCOMPARE(dialogs_->titles(), (QStringList{"retta y=mx+q", "retta y=mx+q", "Colore"}));
    QVERIFY(program_->window.tableText().ends_with("\r\n 1) y=0,5x+1"));
    // Off the axes.
    expectCurve([](double x) { return 0.5 * x + 1; }, {-8.0, -5.5, -3.0, 3.0, 7.5}, blue);
}

void LinesWindowTest::afterTheGridLinesAreDashed() {
    dialogs_->answers = {"0,5", "1", "5"};
    QVERIFY(program_->click("mnuretta2"));
    const int solid = count(blue);
    QVERIFY(solid > 600); // about one pixel per column across the frame

    QVERIFY(program_->click("mnuriferimentorigato"));
    // Same slope as the blue line, but green, so its pixels are counted apart.
    dialogs_->answers = {"0,5", "-1,5", "3"};
    QVERIFY(program_->click("mnuretta2"));
    const int dashed = count(green);
    // The same length of line with gaps in it.
    QVERIFY2(dashed < 0.9 * solid, qPrintable(QString("%1 of %2").arg(dashed).arg(solid)));
    // The lower bound rejects a line barely drawn: with 700 solid pixels, dashed must lie between
    // 280 and 630.
    QVERIFY2(dashed > 0.4 * solid, qPrintable(QString("%1 of %2").arg(dashed).arg(solid)));
}

void LinesWindowTest::aSegmentContinuingTheLastOneIsDrawnToo() {
    // Same colour, no marks: the second segment starts where the first one ended.
    dialogs_->answers = {"-4", "2", "0", "2", "5", "0", "2", "4", "2", "5"};
    dialogs_->yes = {false, false};
    QVERIFY(program_->click("mnusegmento"));
    QVERIFY(program_->click("mnusegmento"));
    // The first two abscissas lie on the segment from -4 to 0, the others on the one from 0 to 4.
    for (double x : {-3.0, -1.0, 1.0, 3.0})
        QVERIFY2(near(pixel(x, 2), blue), qPrintable(QString("x=%1").arg(x)));
}

QTEST_MAIN(LinesWindowTest)
#include "lines_window_test.moc"
