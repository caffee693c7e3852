// The rasteriser alone, without a surface or a window: what it hands its target, on an image
// of its own and on a painter whose transformation it follows.
#include "qt/rasteriser.h"

#include <QTest>

#include <vector>

using cg::LineStyle;
using cg::qt::ImageTarget;
using cg::qt::PainterTarget;
using cg::qt::Rasteriser;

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
