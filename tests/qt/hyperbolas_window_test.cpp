#include "support/program_test.h"

#include <QTest>

#include <cmath>

class HyperbolasWindowTest : public cg::qt::test::ProgramTest {
    Q_OBJECT
private slots:
    void bothBranchesLieOnTheCurveWithNothingBetweenThem_data();
    void bothBranchesLieOnTheCurveWithNothingBetweenThem();
};

void HyperbolasWindowTest::bothBranchesLieOnTheCurveWithNothingBetweenThem_data() {
    QTest::addColumn<bool>("aTransverse");
    QTest::newRow("transverse along x") << true;
    QTest::newRow("transverse along y") << false;
}

// Centre (0,5; -0,5), a = 2 along x, b = 1,5 along y, drawn in blue through the real boxes.
void HyperbolasWindowTest::bothBranchesLieOnTheCurveWithNothingBetweenThem() {
    QFETCH(bool, aTransverse);
    constexpr double xc = 0.5, yc = -0.5, a = 2, b = 1.5;
    dialogs_->answers = {"0,5", "-0,5", "2", "1,5", "5"};
    dialogs_->yes = {aTransverse}; // then No to the centre, the asymptotes and the foci
    QVERIFY(program_->click("mnuiperbole1"));
    QVERIFY(program_->window.tableText().ends_with("\r\n 1) Iperbole di semiassi 2 e 1,5 e "
                                                   "C(0,5,-0,5)\r\n     distanza focale f=2,5"));
    QVERIFY(dialogs_->titles().contains("Scelta asse trasverso"));

    const cg::Form1& f = program_->form;
    const QImage& image = program_->mainImage();
    // The world point at a device pixel's centre, and the distance in pixels from a pixel to
    // the nearest point of the curve as the plotter clamps it into the frame.
    const auto worldX = [&](double px) { return ((px + 0.5) * 15 - f.xo) / f.scalax; };
    const auto worldY = [&](double py) { return (f.yo - (py + 0.5) * 15) / f.scalay; };
    const auto distance = [&](int px, int py) {
        double best = 1e9;
        for (int step = -64; step <= 64; ++step) { // along the sweep, 4 pixels either side
            const double along = step / 16.0;
            for (double side : {-1.0, 1.0}) {
                double X = 0, Y = 0;
                if (aTransverse) {
                    const double y = worldY(py + along);
                    const double t = (y - yc) / b;
                    X = f.clampX(f.xo + f.scalax * (xc + side * a * std::sqrt(1 + t * t))) / 15;
                    Y = py + along + 0.5;
                } else {
                    const double x = worldX(px + along);
                    const double t = (x - xc) / a;
                    Y = f.clampY(f.yo - f.scalay * (yc + side * b * std::sqrt(1 + t * t))) / 15;
                    X = px + along + 0.5;
                }
                best = std::min(best, std::hypot(X - (px + 0.5), Y - (py + 0.5)));
            }
        }
        return best;
    };

    int before = 0, after = 0; // pixels on each side of the centre, across the transverse axis
    const int centreX = int(std::floor((f.xo + f.scalax * xc) / 15));
    const int centreY = int(std::floor((f.yo - f.scalay * yc) / 15));
    for (int py = 0; py < image.height(); ++py)
        for (int px = 0; px < image.width(); ++px) {
            if (image.pixel(px, py) != blue) continue;
            const double d = distance(px, py);
            // Within two pixels: the snapping to whole pixels and the pen's square cap.
            QVERIFY2(
                d <= 2,
                qPrintable(
                    QString("pixel (%1, %2) is %3 pixels off the curve").arg(px).arg(py).arg(d)));
            const int across = aTransverse ? px - centreX : py - centreY;
            (across < 0 ? before : after) += 1;
        }
    // Each branch crosses the whole frame: at least one pixel per pixel row or column.
    const int least = aTransverse ? (f.qymax - f.qymin) / 15 : (f.qxmax - f.qxmin) / 15;
    QVERIFY2(before > least * 9 / 10 && after > least * 9 / 10,
             qPrintable(QString("%1 and %2 of %3").arg(before).arg(after).arg(least)));
}

QTEST_MAIN(HyperbolasWindowTest)
#include "hyperbolas_window_test.moc"
