// The rasteriser alone, without a surface or a window: what it hands its target, on an image
// of its own and on a painter whose transformation it follows.
#include "qt/rasteriser.h"
#include "support/scene.h"

#include <QTest>

#include <cmath>
#include <functional>
#include <vector>

using cg::LineStyle;
using cg::qt::ImageTarget;
using cg::qt::PainterTarget;
using cg::qt::Rasteriser;

Q_DECLARE_METATYPE(std::vector<cg::TwipPoint>)

namespace {

constexpr QRgb white = 0xFFFFFFFF;

constexpr float tw(double pixels) {
    return float(pixels * 15);
}

// An image target that keeps the areas it was told were painted.
class WatchedImage final : public ImageTarget {
public:
    using ImageTarget::ImageTarget;
    void painted(const QRectF& area) override { areas.push_back(area); }
    std::vector<QRectF> areas;
};

QRect inkedBounds(const QImage& image) {
    QRect r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != white) r |= QRect(x, y, 1, 1);
    return r;
}

} // namespace

class RasteriserTest : public QObject {
    Q_OBJECT

private slots:
    // Every pixel painted lies in an area the target was told of, and a run is told once,
    // when it is painted: a burst of lines in a row is one run, painted at the flush.
    void tellsTheTargetWhatItPainted_data() {
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<int>("width");
        QTest::newRow("ratio 1") << qreal(1) << 1;
        QTest::newRow("ratio 2, width 3") << qreal(2) << 3;
        QTest::newRow("ratio 1.5, width 2") << qreal(1.5) << 2;
    }
    void tellsTheTargetWhatItPainted() {
        QFETCH(qreal, scale);
        QFETCH(int, width);
        WatchedImage image(QSize(200, 100), scale, Qt::white);
        Rasteriser r(image, QSize(200, 100), scale, Qt::white, Qt::black);
        r.setLineWidth(width);
        for (int i = 0; i < 100; ++i)
            r.line(tw(20 + i), tw(30 + i / 3.0), tw(21 + i), tw(30 + (i + 1) / 3.0), 0xFF);
        QVERIFY(image.areas.empty());
        r.flush();
        QCOMPARE(image.areas.size(), 1u);
        image.close();
        const QRect inked = inkedBounds(image.image());
        QVERIFY(!inked.isEmpty());
        QVERIFY2(image.areas.front().contains(QRectF(inked)), qPrintable(QString("%1 %2 %3 %4")
                                                                             .arg(inked.x())
                                                                             .arg(inked.y())
                                                                             .arg(inked.width())
                                                                             .arg(inked.height())));
    }

    // On a painter that is not an image's own pixels the pens follow its transformation: a
    // width-2 line under a painter scaled three times is six pixels wide, a dot a square of
    // six. On the image's pixels a painter's scale would not widen a cosmetic pen.
    void onAPainterThePensFollowItsTransformation() {
        QImage page(600, 300, QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            QPainter painter(&page);
            painter.scale(3, 3);
            PainterTarget target(painter);
            Rasteriser r(target, QSize(200, 100), 1, Qt::white, Qt::black);
            r.setLineWidth(2);
            r.line(tw(20), tw(50), tw(180), tw(50), std::nullopt);
            const cg::TwipPoint dot[] = {{tw(100), tw(20)}};
            r.polyline(dot, 0xFF);
            r.flush();
        }
        int thickness = 0;
        for (int y = 0; y < page.height(); ++y)
            thickness += page.pixel(300, y) == 0xFF000000;
        QCOMPARE(thickness, 6);
        QCOMPARE(inkedBounds(page.copy(0, 0, 600, 120)).size(), QSize(6, 6));
    }

    // A solid line one logical pixel wide is written into the image by the rasteriser itself,
    // as a pen of one, two or three device pixels: where Qt's stroke puts it within a pixel,
    // unbroken from column to column, and in the line's colour only (no antialiasing).
    void thinLinesAreQtsStroke_data() {
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<std::vector<cg::TwipPoint>>("points");
        const auto curve = [](const std::function<double(double)>& y) {
            std::vector<cg::TwipPoint> points;
            for (float x = tw(5); x <= tw(195); x += 1)
                points.push_back({x, float(y(x))});
            return points;
        };
        std::vector<cg::TwipPoint> circle;
        for (int i = 0; i <= 4000; ++i)
            circle.push_back({float(tw(100) + tw(45) * std::cos(i * M_PI / 2000)),
                              float(tw(50) + tw(45) * std::sin(i * M_PI / 2000))});
        const auto sine = curve([](double x) { return tw(50) + tw(40) * std::sin(x / 200); });
        const auto steep = curve([](double x) { return tw(50) + tw(45) * std::sin(x / 20); });
        const auto diagonal = curve([](double x) { return tw(95) - x * 0.45; });
        for (qreal scale : {1.0, 2.0, 3.0}) {
            const QByteArray at = " at " + QByteArray::number(scale);
            QTest::newRow("sine" + at) << scale << sine;
            QTest::newRow("steep sine" + at) << scale << steep;
            QTest::newRow("diagonal" + at) << scale << diagonal;
            QTest::newRow("circle" + at) << scale << circle;
        }
    }
    void thinLinesAreQtsStroke() {
        QFETCH(qreal, scale);
        QFETCH(std::vector<cg::TwipPoint>, points);
        const QSize size(200, 100);
        ImageTarget written(size, scale, Qt::white);
        Rasteriser(written, size, scale, Qt::white, Qt::black).polyline(points, 0xFF);
        written.close();
        QImage stroked(cg::qt::deviceSize(size, scale), QImage::Format_RGB32);
        stroked.fill(Qt::white);
        {
            QPainter painter(&stroked);
            PainterTarget target(painter);
            Rasteriser(target, size, scale, Qt::white, Qt::black).polyline(points, 0xFF);
        }
        const QImage mine = cg::qt::test::plainPixels(written.image());
        const int apart = cg::qt::test::pixelsApart(stroked, mine, 0, 1);
        QVERIFY2(apart < mine.width() * mine.height() / 2000, qPrintable(QString::number(apart)));
        const QRect inked = inkedBounds(mine);
        for (int x = inked.left(); x <= inked.right(); ++x) {
            bool inColumn = false;
            for (int y = 0; y < mine.height(); ++y) {
                const QRgb p = mine.pixel(x, y);
                QVERIFY(p == white || p == QColor(Qt::red).rgb());
                inColumn = inColumn || p != white;
            }
            QVERIFY2(inColumn, qPrintable(QString("column %1 is blank").arg(x)));
        }
    }

    // Clearing erases to the background, tells the whole drawing painted, and forgets a run
    // not yet painted.
    void clearErasesAndForgetsThePendingRun() {
        WatchedImage image(QSize(50, 40), 2, Qt::white);
        Rasteriser r(image, QSize(50, 40), 2, Qt::green, Qt::black);
        r.line(tw(5), tw(5), tw(45), tw(5), std::nullopt);
        r.clear();
        r.flush();
        QCOMPARE(image.areas.size(), 1u);
        QCOMPARE(image.areas.front(), QRectF(0, 0, 100, 80));
        image.close();
        QImage green(100, 80, QImage::Format_RGB32);
        green.fill(Qt::green);
        green.setDevicePixelRatio(2);
        QCOMPARE(image.image(), green);
    }
};

QTEST_MAIN(RasteriserTest)
#include "rasteriser_test.moc"
