#include "qt/surface.h"

#include <QList>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QTest>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

using cg::LineStyle;
using cg::qt::Surface;

Q_DECLARE_METATYPE(std::vector<cg::TwipPoint>)

namespace {

constexpr QRgb white = 0xFFFFFFFF;
constexpr QRgb black = 0xFF000000;

Surface whiteSurface(qreal dpr = 1) {
    return Surface(QSize(200, 100), dpr, Qt::white, Qt::black);
}

// Twips of a logical pixel's left or top edge.
constexpr float tw(double pixels) {
    return float(pixels * 15);
}

int inked(const QImage& image, QRect area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixel(x, y) != white;
    return n;
}

int inked(const QImage& image) {
    return inked(image, image.rect());
}

// Inked pixels of row y between x0 and x1, as a fraction.
double inkedFraction(const QImage& image, int y, int x0, int x1) {
    return double(inked(image, QRect(x0, y, x1 - x0 + 1, 1))) / (x1 - x0 + 1);
}

} // namespace

class SurfaceTest : public QObject {
    Q_OBJECT

private slots:
    void colourIsBlueGreenRed() {
        QCOMPARE(cg::qt::toQColor(0x0000FF), QColor(Qt::red));
        QCOMPARE(cg::qt::toQColor(0xFF0000), QColor(Qt::blue));
        QCOMPARE(cg::qt::toQColor(0x0080FF80), QColor(0x80, 0xFF, 0x80));
        Surface s = whiteSurface();
        s.line(tw(10), tw(10), tw(50), tw(10), 0x0000FF);
        s.line(tw(10), tw(20), tw(50), tw(20), std::nullopt);
        QCOMPARE(s.image().pixel(30, 10), QColor(Qt::red).rgb());
        QCOMPARE(s.image().pixel(30, 20), black);
    }

    void aLineToItsOwnPointIsOneDot_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("pixels");
        QTest::newRow("width 1") << 1 << 1;
        QTest::newRow("width 2") << 2 << 4;
        QTest::newRow("width 3") << 3 << 9;
    }
    void aLineToItsOwnPointIsOneDot() {
        QFETCH(int, width);
        QFETCH(int, pixels);
        Surface s = whiteSurface();
        s.setLineWidth(width);
        s.line(tw(40), tw(40), tw(40), tw(40), std::nullopt);
        QCOMPARE(inked(s.image()), pixels);
        QVERIFY(s.image().pixel(40, 40) != white);
    }

    // A width-1 line on a whole pixel fills that row of pixels and nothing beside it, at any
    // device pixel ratio; the image is as many times larger as the ratio.
    void thinLinesAreCrisp_data() {
        QTest::addColumn<qreal>("dpr");
        QTest::newRow("ratio 1") << qreal(1);
        QTest::newRow("ratio 2") << qreal(2);
    }
    void thinLinesAreCrisp() {
        QFETCH(qreal, dpr);
        Surface s = whiteSurface(dpr);
        const QImage& image = s.image();
        QCOMPARE(image.size(), QSize(200, 100) * dpr);
        QCOMPARE(image.devicePixelRatio(), dpr);
        s.line(tw(20), tw(30), tw(120), tw(30), std::nullopt);
        const QImage& drawn = s.image();
        const int k = int(dpr);
        for (int dy = -2; dy <= k + 1; ++dy) {
            const bool onLine = dy >= 0 && dy < k;
            QCOMPARE(drawn.pixel(70 * k, 30 * k + dy) == black, onLine);
        }
        QCOMPARE(inked(drawn), 101 * k * k);
    }

    // At ratio 2 a patterned line is copied from a strip it was stroked on once: it must land
    // on exactly the pixels Qt's stroke puts there, at the first position and at every other.
    void patternedLinesAtRatioTwoAreQtsOwnStroke_data() {
        QTest::addColumn<LineStyle>("style");
        QTest::addColumn<QPointF>("from"); // logical pixels
        QTest::addColumn<QPointF>("to");
        QTest::newRow("dotted vertical") << LineStyle::Dot << QPointF(20, 5) << QPointF(20, 95);
        QTest::newRow("dotted horizontal") << LineStyle::Dot << QPointF(3, 40) << QPointF(190, 40);
        QTest::newRow("dotted upwards") << LineStyle::Dot << QPointF(30, 90) << QPointF(30, 10);
        QTest::newRow("dotted slanted") << LineStyle::Dot << QPointF(10, 10) << QPointF(120, 70);
        QTest::newRow("dashed slanted back")
            << LineStyle::Dash << QPointF(150, 80) << QPointF(12, 7);
    }
    void patternedLinesAtRatioTwoAreQtsOwnStroke() {
        QFETCH(LineStyle, style);
        QFETCH(QPointF, from);
        QFETCH(QPointF, to);
        Surface s = whiteSurface(2);
        s.setLineStyle(style);
        QImage expected(s.image().size(), QImage::Format_RGB32);
        expected.fill(Qt::white);
        QPainter p(&expected);
        QPen pen(Qt::black);
        pen.setCosmetic(true);
        pen.setWidth(2);
        pen.setCapStyle(Qt::SquareCap);
        pen.setDashPattern(style == LineStyle::Dot ? QList<qreal>{1, 2} : QList<qreal>{18, 6});
        p.setPen(pen);
        // A width-2 pen on whole logical pixels is centred on the device pixels' shared edge.
        for (int shift : {0, 3, 7}) {
            const QPointF by(shift, shift % 2), a = from + by, b = to + by;
            s.line(tw(a.x()), tw(a.y()), tw(b.x()), tw(b.y()), std::nullopt);
            p.drawLine(a * 2 + QPointF(1, 1), b * 2 + QPointF(1, 1));
        }
        p.end();
        expected.setDevicePixelRatio(2);
        QCOMPARE(s.image(), expected);
    }

    // A line painted again over itself is skipped, but not once something else covered it,
    // nor after a clear.
    void aLineAgainComesBackOnTop() {
        for (qreal dpr : {1.0, 2.0}) {
            Surface s = whiteSurface(dpr);
            s.setLineStyle(LineStyle::Dot);
            const auto draw = [&](cg::Colour colour) {
                s.line(tw(10), tw(20), tw(10), tw(80), colour);
                s.line(tw(10), tw(20), tw(10), tw(80), colour);
                s.flush();
            };
            draw(0x0000FF);
            draw(0xFF0000);
            QCOMPARE(s.image().pixel(10 * int(dpr), 20 * int(dpr)), QColor(Qt::blue).rgb());
            draw(0x0000FF);
            QCOMPARE(s.image().pixel(10 * int(dpr), 20 * int(dpr)), QColor(Qt::red).rgb());
            s.clear();
            draw(0x0000FF);
            QCOMPARE(s.image().pixel(10 * int(dpr), 20 * int(dpr)), QColor(Qt::red).rgb());
        }
    }

    void styles_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<LineStyle>("style");
        QTest::addColumn<double>("least");
        QTest::addColumn<double>("most");
        QTest::newRow("solid") << 1 << LineStyle::Solid << 1.0 << 1.0;
        QTest::newRow("dash") << 1 << LineStyle::Dash << 0.6 << 0.85;
        QTest::newRow("dot") << 1 << LineStyle::Dot << 0.2 << 0.5;
        QTest::newRow("dash, width 2 is solid") << 2 << LineStyle::Dash << 1.0 << 1.0;
        QTest::newRow("dot, width 2 is solid") << 2 << LineStyle::Dot << 1.0 << 1.0;
    }
    // One long line, and the same line as 10,000 sub-pixel pieces each starting where the last
    // one ended: the pattern must run on along the pieces, or a dashed curve would look solid.
    void styles() {
        QFETCH(int, width);
        QFETCH(LineStyle, style);
        QFETCH(double, least);
        QFETCH(double, most);
        for (int pieces : {1, 10000}) {
            Surface s = whiteSurface();
            s.setLineWidth(width);
            s.setLineStyle(style);
            const float x0 = tw(10), x1 = tw(190);
            for (int i = 0; i < pieces; ++i) {
                const float a = x0 + (x1 - x0) * float(i) / float(pieces);
                const float b = x0 + (x1 - x0) * float(i + 1) / float(pieces);
                s.line(a, tw(50), b, tw(50), std::nullopt);
            }
            const double f = inkedFraction(s.image(), 50, 10, 190);
            QVERIFY2(f >= least && f <= most,
                     qPrintable(QString("%1 pieces: %2 inked").arg(pieces).arg(f)));
        }
    }

    void aDashedCurveLooksDashed() {
        Surface s(QSize(300, 300), 1, Qt::white, Qt::black);
        s.setLineStyle(LineStyle::Dash);
        constexpr int n = 10000;
        auto at = [](int i) {
            const double t = 2 * M_PI * i / n;
            return QPointF(tw(150 + 100 * std::cos(t)), tw(150 + 100 * std::sin(t)));
        };
        for (int i = 0; i < n; ++i)
            s.line(float(at(i).x()), float(at(i).y()), float(at(i + 1).x()), float(at(i + 1).y()),
                   std::nullopt);
        Surface solid(QSize(300, 300), 1, Qt::white, Qt::black);
        for (int i = 0; i < n; ++i)
            solid.line(float(at(i).x()), float(at(i).y()), float(at(i + 1).x()),
                       float(at(i + 1).y()), std::nullopt);
        const double ratio = double(inked(s.image())) / inked(solid.image());
        QVERIFY2(ratio > 0.6 && ratio < 0.85, qPrintable(QString::number(ratio)));
    }

    // A run broken by a flush (a repaint in the middle of a plot) goes on where it stopped.
    void aRunGoesOnAfterAFlush() {
        Surface s = whiteSurface();
        s.line(tw(10), tw(10), tw(50), tw(10), std::nullopt);
        s.flush();
        s.line(tw(50), tw(10), tw(90), tw(10), std::nullopt);
        QCOMPARE(inkedFraction(s.image(), 10, 10, 90), 1.0);
    }

    // A plotter's polyline paints exactly what its lines drawn in a row would paint, whatever
    // comes before and after it.
    void aPolylineIsItsLinesInARow_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<LineStyle>("style");
        QTest::addColumn<double>("reach");    // how far right the curve goes, in pixels
        QTest::addColumn<bool>("lineBefore"); // a line ending at the polyline's second point
        QTest::addColumn<bool>("lineAfter");  // a line back to the polyline's last point
        QTest::newRow("inside") << 1 << LineStyle::Solid << 180.0 << false << false;
        QTest::newRow("dashed") << 1 << LineStyle::Dash << 180.0 << false << false;
        QTest::newRow("width 2") << 2 << LineStyle::Solid << 180.0 << false << false;
        QTest::newRow("leaving the surface") << 1 << LineStyle::Dash << 900.0 << false << false;
        QTest::newRow("continued after") << 1 << LineStyle::Dash << 180.0 << false << true;
        QTest::newRow("continuing a line") << 1 << LineStyle::Dash << 180.0 << true << true;
    }
    void aPolylineIsItsLinesInARow() {
        QFETCH(int, width);
        QFETCH(LineStyle, style);
        QFETCH(double, reach);
        QFETCH(bool, lineBefore);
        QFETCH(bool, lineAfter);
        std::vector<cg::TwipPoint> points;
        for (int i = 0; i <= 400; ++i) // sub-pixel steps, as a plotter's twips are
            points.push_back({tw(10 + (reach - 10) * i / 400.0), tw(50 + 40 * std::sin(i / 40.0))});
        Surface byLines = whiteSurface(), whole = whiteSurface();
        for (Surface* s : {&byLines, &whole}) {
            s->setLineWidth(width);
            s->setLineStyle(style);
            if (lineBefore) s->line(tw(5), tw(5), points[1].x, points[1].y, 0xFF0000);
        }
        whole.polyline(points, 0xFF0000);
        for (std::size_t k = 1; k < points.size(); ++k)
            byLines.line(points[k - 1].x, points[k - 1].y, points[k].x, points[k].y, 0xFF0000);
        for (Surface* s : {&byLines, &whole})
            if (lineAfter) s->line(tw(195), tw(95), points.back().x, points.back().y, 0xFF0000);
        QVERIFY(inked(whole.image()) > 100);
        QCOMPARE(whole.image(), byLines.image());
    }

    // Far coordinates are legal: nothing breaks, and the part on the surface is drawn.
    void anyFiniteCoordinateIsHarmless_data() {
        QTest::addColumn<float>("x2");
        QTest::addColumn<float>("y2");
        QTest::newRow("far right") << 1e30f << tw(50);
        QTest::newRow("far left") << -1e30f << tw(50);
        QTest::newRow("far down") << tw(100) << 1e30f;
        QTest::newRow("far corner") << 3e38f << 3e38f;
        QTest::newRow("far opposite corner") << -3e38f << -3e38f;
    }
    void anyFiniteCoordinateIsHarmless() {
        QFETCH(float, x2);
        QFETCH(float, y2);
        for (int width : {1, 2}) {
            for (LineStyle style : {LineStyle::Solid, LineStyle::Dash}) {
                Surface s = whiteSurface();
                s.setLineWidth(width);
                s.setLineStyle(style);
                s.line(tw(100), tw(50), x2, y2, std::nullopt);
                s.line(x2, y2, -x2, -y2, std::nullopt);
                s.line(-x2, -y2, -x2, -y2, std::nullopt);
                QVERIFY(s.image().pixel(100, 50) != white);
                QVERIFY(inked(s.image()) > 10);
            }
        }
        Surface s = whiteSurface();
        s.line(tw(-1e6), tw(50), tw(1e6), tw(50), std::nullopt);
        QCOMPARE(inkedFraction(s.image(), 50, 0, 199), 1.0);
    }

    // Wide lines along the axes, as the axes and the frame are drawn, cover exactly the pixels
    // that the painter's own stroke of the same run covers, corners and ends included.
    void wideRunsAlongTheAxesPaintAsTheStroke_data() {
        QTest::addColumn<qreal>("dpr");
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<QPoint>>("run"); // logical pixels
        const QList<QPoint> frame{{10, 10}, {190, 10}, {190, 90}, {10, 90}, {10, 10}};
        const QList<QPoint> stairs{{20, 80}, {20, 60}, {60, 60}, {60, 30}, {150, 30}, {150, 5}};
        QTest::newRow("frame, width 2") << qreal(1) << 2 << frame;
        QTest::newRow("frame, width 2, ratio 2") << qreal(2) << 2 << frame;
        QTest::newRow("stairs, width 3") << qreal(1) << 3 << stairs;
        QTest::newRow("stairs, width 5, ratio 2") << qreal(2) << 5 << stairs;
        QTest::newRow("one segment, width 4") << qreal(1) << 4 << QList<QPoint>{{30, 40}, {30, 95}};
        QTest::newRow("straight on, width 2")
            << qreal(1) << 2 << QList<QPoint>{{10, 50}, {80, 50}, {150, 50}};
        QTest::newRow("turning back, width 3")
            << qreal(1) << 3 << QList<QPoint>{{10, 50}, {150, 50}, {80, 50}};
        QTest::newRow("slanted, width 2")
            << qreal(1) << 2 << QList<QPoint>{{10, 50}, {150, 50}, {180, 20}};
    }
    void wideRunsAlongTheAxesPaintAsTheStroke() {
        QFETCH(qreal, dpr);
        QFETCH(int, width);
        QFETCH(QList<QPoint>, run);
        Surface s(QSize(200, 100), dpr, Qt::white, Qt::black);
        s.setLineWidth(width);
        for (qsizetype k = 1; k < run.size(); ++k)
            s.line(tw(run[k - 1].x()), tw(run[k - 1].y()), tw(run[k].x()), tw(run[k].y()),
                   std::nullopt);

        // The stroke of the same run, at the points where the surface puts a whole pixel: a
        // pen of w device pixels centred so that it covers whole device pixels.
        const int w = int(std::lround(width * dpr));
        const auto snap = [&](int logical) {
            return std::floor(logical * dpr + dpr / 2 - w / 2.0 + 0.5) + w / 2.0;
        };
        QList<QPointF> points;
        for (QPoint p : run)
            points << QPointF(snap(p.x()), snap(p.y()));
        QImage stroke(s.image().size(), QImage::Format_RGB32);
        stroke.fill(Qt::white);
        {
            QPainter painter(&stroke);
            QPen pen(Qt::black);
            pen.setCosmetic(true);
            pen.setWidth(w);
            pen.setCapStyle(Qt::SquareCap);
            pen.setJoinStyle(Qt::MiterJoin);
            painter.setPen(pen);
            painter.drawPolyline(points.data(), int(points.size()));
        }
        QImage drawn = s.image();
        drawn.setDevicePixelRatio(1);
        QCOMPARE(drawn, stroke);
    }

    // A polyline joins each point to the one after, exactly as those lines one by one: same
    // pixels, dash phase and dirty rectangle, whatever runs, clipping and far points.
    void aPolylineIsItsLinesOneByOne_data() {
        QTest::addColumn<std::vector<cg::TwipPoint>>("points");
        std::vector<cg::TwipPoint> wave, back, far, repeat;
        for (int i = 0; i <= 3000; ++i) // in and out through the top and bottom edges
            wave.push_back({tw(-20 + i * 0.08), tw(50 + 80 * std::sin(i / 150.0))});
        back = {{tw(10), tw(10)}, {tw(40), tw(20)}, {tw(10), tw(10)},
                {tw(70), tw(30)}, {tw(70), tw(30)}, {tw(90), tw(80)}};
        far = {{tw(10), tw(50)}, {tw(20), tw(40)}, {1e30f, tw(40)},  {tw(30), tw(60)},
               {tw(40), tw(20)}, {-3e38f, 3e38f},  {tw(50), tw(50)}, {tw(60), tw(55)}};
        for (int i = 0; i < 40; ++i) // several points on one pixel, as at 15 twips per pixel
            repeat.push_back({tw(20 + i / 7), tw(30 + (i % 5) / 5.0)});
        QTest::newRow("wave") << wave;
        QTest::newRow("doubling back") << back;
        QTest::newRow("far points") << far;
        QTest::newRow("repeated pixels") << repeat;
    }
    void aPolylineIsItsLinesOneByOne() {
        QFETCH(std::vector<cg::TwipPoint>, points);
        for (bool open : {false, true})
            for (qreal dpr : {1.0, 2.0})
                for (LineStyle style : {LineStyle::Solid, LineStyle::Dash, LineStyle::Dot}) {
                    Surface joined = whiteSurface(dpr), single = whiteSurface(dpr);
                    for (Surface* s : {&joined, &single}) {
                        s->setLineStyle(style);
                        // A run already open where the polyline starts, or none.
                        if (open) s->line(points[0].x, points[0].y, tw(5), tw(5), 0xFF0000);
                    }
                    joined.polyline(points, 0xFF0000);
                    for (std::size_t k = 1; k < points.size(); ++k)
                        single.line(points[k - 1].x, points[k - 1].y, points[k].x, points[k].y,
                                    0xFF0000);
                    for (Surface* s : {&joined, &single}) // and one going on after it
                        s->line(tw(150), tw(90), points.back().x, points.back().y, 0xFF0000);
                    QVERIFY(joined.image() == single.image());
                    QCOMPARE(joined.takeDirtyRect(), single.takeDirtyRect());
                }
    }

    // A line from the surface to a far point, or back, and a polyline either way, goes towards
    // the far point: its direction must survive the clipping.
    void aLineToAFarPointKeepsItsDirection_data() {
        QTest::addColumn<float>("farX");
        QTest::addColumn<float>("farY");
        QTest::addColumn<QPoint>("inkedAt");
        QTest::addColumn<QPoint>("whiteAt");
        QTest::newRow("far right") << 1e30f << tw(50) << QPoint(150, 50) << QPoint(50, 50);
        QTest::newRow("far left") << -1e30f << tw(50) << QPoint(50, 50) << QPoint(150, 50);
        QTest::newRow("far down right") << 1e30f << 1e30f << QPoint(130, 80) << QPoint(70, 20);
        QTest::newRow("far up left") << -1e30f << -1e30f << QPoint(70, 20) << QPoint(130, 80);
    }
    void aLineToAFarPointKeepsItsDirection() {
        QFETCH(float, farX);
        QFETCH(float, farY);
        QFETCH(QPoint, inkedAt);
        QFETCH(QPoint, whiteAt);
        const cg::TwipPoint near{tw(100), tw(50)}, far{farX, farY};
        const std::pair<const char*, std::function<void(Surface&)>> draws[] = {
            {"line out", [&](Surface& s) { s.line(near.x, near.y, far.x, far.y, std::nullopt); }},
            {"line in", [&](Surface& s) { s.line(far.x, far.y, near.x, near.y, std::nullopt); }},
            {"polyline out",
             [&](Surface& s) {
                 const cg::TwipPoint points[] = {near, far};
                 s.polyline(points, std::nullopt);
             }},
            {"polyline in",
             [&](Surface& s) {
                 const cg::TwipPoint points[] = {far, near};
                 s.polyline(points, std::nullopt);
             }},
        };
        for (const auto& [name, draw] : draws) {
            Surface s = whiteSurface();
            draw(s);
            QVERIFY2(s.image().pixel(inkedAt) != white, name);
            QVERIFY2(s.image().pixel(whiteAt) == white, name);
        }
    }

    // A polyline has the pixels of the same points drawn as lines in a row, dash pattern
    // included, whichever way it runs and wherever it leaves the surface.
    void aPolylineLooksLikeItsLinesInARow_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<LineStyle>("style");
        QTest::addColumn<qreal>("dpr");
        QTest::addColumn<bool>("backward");
        QTest::addColumn<double>("height"); // of the wave, in pixels
        QTest::newRow("solid") << 1 << LineStyle::Solid << qreal(1) << false << 30.0;
        QTest::newRow("dash") << 1 << LineStyle::Dash << qreal(1) << false << 30.0;
        QTest::newRow("dot") << 1 << LineStyle::Dot << qreal(1) << false << 30.0;
        QTest::newRow("dash, backward") << 1 << LineStyle::Dash << qreal(1) << true << 30.0;
        QTest::newRow("width 2") << 2 << LineStyle::Solid << qreal(1) << false << 30.0;
        QTest::newRow("dash, ratio 2") << 1 << LineStyle::Dash << qreal(2) << false << 30.0;
        QTest::newRow("dash, off and on the surface")
            << 1 << LineStyle::Dash << qreal(1) << false << 400.0;
    }
    void aPolylineLooksLikeItsLinesInARow() {
        QFETCH(int, width);
        QFETCH(LineStyle, style);
        QFETCH(qreal, dpr);
        QFETCH(bool, backward);
        QFETCH(double, height);
        constexpr int n = 3000;
        std::vector<cg::TwipPoint> points;
        for (int i = 0; i <= n; ++i) {
            const double t = double(backward ? n - i : i) / n;
            points.push_back({tw(10 + 180 * t), tw(50 + height * std::sin(20 * t))});
        }
        Surface lines = whiteSurface(dpr), polyline = whiteSurface(dpr);
        for (Surface* s : {&lines, &polyline}) {
            s->setLineWidth(width);
            s->setLineStyle(style);
        }
        for (std::size_t i = 1; i < points.size(); ++i)
            lines.line(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, 0x0000FF);
        polyline.polyline(points, 0x0000FF);
        QVERIFY(inked(polyline.image()) > 100);
        QCOMPARE(polyline.image(), lines.image());
    }

    void boxOutlineInTheForeground() {
        Surface s(QSize(100, 100), 1, Qt::green, Qt::red);
        s.boxOutline(tw(10), tw(10), tw(80), tw(60));
        const QImage& image = s.image();
        const QRgb red = QColor(Qt::red).rgb();
        for (QPoint p : {QPoint(10, 10), QPoint(80, 60), QPoint(45, 10), QPoint(45, 60),
                         QPoint(10, 35), QPoint(80, 35)})
            QCOMPARE(image.pixel(p), red);
        QCOMPARE(image.pixel(45, 35), QColor(Qt::green).rgb());
    }

    void clearAndDirtyRectangles() {
        Surface s = whiteSurface();
        QVERIFY(s.takeDirtyRect().isEmpty());
        s.line(tw(20), tw(30), tw(60), tw(40), std::nullopt);
        const QRect dirty = s.takeDirtyRect();
        QVERIFY(dirty.contains(QRect(20, 30, 41, 11)));
        QVERIFY(dirty.width() < 50 && dirty.height() < 20);
        QVERIFY(s.takeDirtyRect().isEmpty());
        s.clear();
        QCOMPARE(s.takeDirtyRect(), QRect(0, 0, 200, 100));
        QCOMPARE(inked(s.image()), 0);
    }
};

QTEST_MAIN(SurfaceTest)
#include "surface_test.moc"
