// The rasteriser alone, without a surface or a window: what it hands its target, on an image
// of its own and on a painter whose transformation it follows.
#include "qt/rasteriser.h"
#include "support/scene.h"

#include <QCryptographicHash>
#include <QTest>

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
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

// A fingerprint of the pixels, to hold a drawing to exactly the pixels it had.
QByteArray fingerprint(const QImage& image) {
    const QImage plain = cg::qt::test::plainPixels(image);
    return QCryptographicHash::hash(QByteArrayView(plain.constBits(), plain.sizeInBytes()),
                                    QCryptographicHash::Sha1)
        .toHex()
        .left(16);
}

// Points the thin-line writer finds hard, in twips on a drawing of 200 x 100 pixels: sharp
// turns within a pixel, steps of every direction, runs leaving the drawing and coming back.
std::map<QByteArray, std::vector<cg::TwipPoint>> hardCurves() {
    std::map<QByteArray, std::vector<cg::TwipPoint>> curves;
    auto& sine = curves["sine"];
    auto& steep = curves["steep sine"];
    auto& zigzag = curves["zig-zag"];
    auto& leaving = curves["leaving and coming back"];
    for (float x = tw(5); x <= tw(195); x += 1) {
        sine.push_back({x, float(tw(50) + tw(40) * std::sin(x / 200))});
        steep.push_back({x, float(tw(50) + tw(45) * std::sin(x / 20))});
        leaving.push_back({x, float(tw(50) + tw(150) * std::sin(x / 300))});
    }
    for (int i = 0; i <= 400; ++i)
        zigzag.push_back({tw(10 + i * 0.45), tw(i % 2 ? 15 : 85) + float(i % 7)});
    auto& circle = curves["circle"];
    for (int i = 0; i <= 4000; ++i)
        circle.push_back({float(tw(100) + tw(45) * std::cos(i * M_PI / 2000)),
                          float(tw(50) + tw(45) * std::sin(i * M_PI / 2000))});
    // A walk of sub-pixel steps in every direction, turning back on itself.
    auto& walk = curves["random walk"];
    std::uint32_t seed = 12345;
    float x = tw(100), y = tw(50);
    for (int i = 0; i < 6000; ++i) {
        seed = seed * 1664525 + 1013904223;
        x += float(int(seed >> 24) % 17 - 8);
        y += float(int((seed >> 16) & 0xFF) % 13 - 6);
        walk.push_back({x, y});
    }
    auto& stars = curves["long straight lines"];
    for (int i = 0; i <= 24; ++i) {
        const double t = i * M_PI / 12;
        stars.push_back({tw(100), tw(50)});
        stars.push_back(
            {float(tw(100) + tw(120) * std::cos(t)), float(tw(50) + tw(70) * std::sin(t))});
    }
    return curves;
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

    // Solid thin curves keep exactly the pixels they have, at the ratios screens have: a
    // faster writer must not move one of them.
    void thinCurvesKeepTheirPixels_data() {
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<std::vector<cg::TwipPoint>>("points");
        QTest::addColumn<QByteArray>("expected");
        const std::map<QByteArray, QByteArray> expected{
            {"circle at 1", "5dc7a4e5a589caeb"},
            {"circle at 1.5", "65b7b619c21c82dc"},
            {"circle at 2", "d85c3da762f20cda"},
            {"circle at 3", "1372bc8ed4848195"},
            {"leaving and coming back at 1", "5c49a7adaf61ab0b"},
            {"leaving and coming back at 1.5", "e8e7da208750596a"},
            {"leaving and coming back at 2", "1521ffa2adddfec2"},
            {"leaving and coming back at 3", "521e499a018b5645"},
            {"long straight lines at 1", "739bdf5c765c7628"},
            {"long straight lines at 1.5", "9942e82fcc14ff1a"},
            {"long straight lines at 2", "a594fbf5fbf7d9f7"},
            {"long straight lines at 3", "8ca286c5e4b2c304"},
            {"random walk at 1", "3f45624391174093"},
            {"random walk at 1.5", "71c278b145a4c11c"},
            {"random walk at 2", "c26101b88b9bcd5a"},
            {"random walk at 3", "9f4b10bffaf8bfdd"},
            {"sine at 1", "adc98b72e6b7abd8"},
            {"sine at 1.5", "2130089fdfb02c8b"},
            {"sine at 2", "d3cdb66bb4bab728"},
            {"sine at 3", "7ef6279ebf652dde"},
            {"steep sine at 1", "597f5a4b8e1c11f4"},
            {"steep sine at 1.5", "2aa41f9db1c6e4e5"},
            {"steep sine at 2", "e42bacd5dbe5bb1e"},
            {"steep sine at 3", "abfdba0ff38f1dd9"},
            {"zig-zag at 1", "7904ebb11cb45a3c"},
            {"zig-zag at 1.5", "ed8bfbc4a484af0d"},
            {"zig-zag at 2", "f3b209dfb44a6dce"},
            {"zig-zag at 3", "4cd9cf716ccbe51a"},
        };
        for (const auto& [name, points] : hardCurves())
            for (qreal scale : {1.0, 1.5, 2.0, 3.0}) {
                const QByteArray row = name + " at " + QByteArray::number(scale);
                const auto known = expected.find(row);
                QTest::newRow(row)
                    << scale << points << (known == expected.end() ? QByteArray() : known->second);
            }
    }
    void thinCurvesKeepTheirPixels() {
        QFETCH(qreal, scale);
        QFETCH(std::vector<cg::TwipPoint>, points);
        QFETCH(QByteArray, expected);
        const QSize size(200, 100);
        ImageTarget image(size, scale, Qt::white);
        Rasteriser r(image, size, scale, Qt::white, Qt::black);
        r.polyline(points, 0xFF);
        // The same points as lines in a row, in another colour and shifted a pixel.
        for (std::size_t k = 1; k < points.size(); ++k)
            r.line(points[k - 1].x + 15, points[k - 1].y + 15, points[k].x + 15, points[k].y + 15,
                   0xFF00);
        r.flush();
        image.close();
        QCOMPARE(fingerprint(image.image()), expected);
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
