#include "support/program_test.h"

#include <QImage>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// A curve of the plotters in world units: centre and the semiaxes along x and y.
struct Oval {
    double xc, yc, a, b;
};

} // namespace

class CirclesWindowTest : public cg::qt::test::ProgramTest {
    Q_OBJECT
private slots:
    void aCircleAndAnEllipseLieAtTheirRadiusAndSemiaxes();

private:
    // The distance in pixels from the pixel (i, j) to the oval, to first order.
    double pixelsOff(const Oval& o, int i, int j) const {
        const cg::Form1& f = program_->form;
        const double A = f.scalax * o.a / cg::qt::twipsPerPixel;
        const double B = f.scalay * o.b / cg::qt::twipsPerPixel;
        // A point lands on the pixel nearest to it.
        const double u = i - (f.xo + f.scalax * o.xc) / cg::qt::twipsPerPixel;
        const double v = j - (f.yo - f.scalay * o.yc) / cg::qt::twipsPerPixel;
        const double F = u * u / (A * A) + v * v / (B * B) - 1;
        const double gradient = 2 * std::hypot(u / (A * A), v / (B * B));
        return std::fabs(F) / gradient;
    }

    // Every pixel in the colour lies on the oval, the crosses of its marks aside, and the oval
    // is drawn all round in it: at every ten degrees off the axes, its pixel is in the colour,
    // with white inside and outside.
    void expectOval(const Oval& o, QRgb colour, const std::vector<QPoint>& marks = {}) {
        const QImage& image = program_->mainImage();
        const auto onAMark = [&](int i, int j) {
            return std::any_of(marks.begin(), marks.end(), [&](QPoint m) {
                return std::abs(i - m.x()) <= 4 && std::abs(j - m.y()) <= 4;
            });
        };
        int pixels = 0;
        for (int j = 0; j < image.height(); ++j)
            for (int i = 0; i < image.width(); ++i)
                if (image.pixel(i, j) == colour && !onAMark(i, j)) {
                    ++pixels;
                    QVERIFY2(pixelsOff(o, i, j) <= 1.5,
                             qPrintable(QString("pixel %1,%2 off the curve").arg(i).arg(j)));
                }
        QVERIFY(pixels > 100);
        const QPoint origin = program_->pixel(0, 0);
        for (int t = 0; t < 360; t += 10) {
            const double c = std::cos(t * M_PI / 180), s = std::sin(t * M_PI / 180);
            const QPoint on = program_->pixel(o.xc + o.a * c, o.yc + o.b * s);
            if (std::abs(on.x() - origin.x()) < 4 || std::abs(on.y() - origin.y()) < 4)
                continue; // the axes are redrawn over the curve
            const QString at = QString("t=%1").arg(t);
            QVERIFY2(program_->near(on, colour), qPrintable(at));
            for (double k : {0.7, 1.3}) {
                const QPoint off = program_->pixel(o.xc + k * o.a * c, o.yc + k * o.b * s);
                QVERIFY2(image.pixel(off) == white, qPrintable(at + QString(" k=%1").arg(k)));
            }
        }
    }
};

void CirclesWindowTest::aCircleAndAnEllipseLieAtTheirRadiusAndSemiaxes() {
    // A blue circle without its centre, then a green ellipse with its foci.
    dialogs_->answers = {"-4", "1", "2", "5", "3", "-1", "4", "2,5", "3"};
    dialogs_->yes = {false, false, true};
    QVERIFY(program_->click("mnucirconferenza1"));
    QVERIFY(program_->click("mnuellisse1"));

    const QString circle = "Circonferenza di C(xc,yc) e raggio r";
    const QString ellipse = "Ellisse di C(xc,yc) e semiassi a e b";
    const QString semiaxes = "Ellisse di C(xc,yc) e di semiassi a e b";
    QCOMPARE(dialogs_->titles(),
             (QStringList{circle, circle, circle, "Colore", "Avviso di scelta", ellipse, ellipse,
                          semiaxes, semiaxes, "Colore", "Avviso di scelta", "Avviso di scelta"}));
    QVERIFY(program_->window.tableText().ends_with(
        "\r\n 1) circ. di r=2 e C(-4;1)\r\n"
        "     Equaz: x^2+y^2+ax+by+c=0 con a=8; b=-2; c=13\r\n"
        " 2) Ellisse di semiassi 4 e 2,5 e centro C(3,-1)\r\n"
        "     distanza focale f=3,12"));

    expectOval({-4, 1, 2, 2}, blue);
    // The foci's crosses lie on the horizontal through the centre, in the ellipse's colour.
    const double fff = std::sqrt(4 * 4 - 2.5 * 2.5);
    const std::vector<QPoint> foci = {program_->pixel(3 - fff, -1), program_->pixel(3 + fff, -1)};
    for (QPoint focus : foci)
        for (QPoint arm : {QPoint(-3, 0), QPoint(3, 0), QPoint(0, -3), QPoint(0, 3)})
            QVERIFY(program_->near(focus + arm, green));
    expectOval({3, -1, 4, 2.5}, green, foci);
}

QTEST_MAIN(CirclesWindowTest)
#include "circles_window_test.moc"
