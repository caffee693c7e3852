// The vectors of an export: solid curves laid out on a grid finer than a 600 dpi printer's
// dots, dashed and dotted ones on a high-density screen's so that their dashes fall as there.
#include "qt/rasteriser.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <vector>

Q_DECLARE_METATYPE(std::vector<cg::TwipPoint>)

namespace {

// A circle of radius 2000 twips about (3000; 3000), swept a degree at a time.
std::vector<cg::TwipPoint> circle() {
    std::vector<cg::TwipPoint> points;
    for (int a = 0; a <= 360; ++a)
        points.push_back({float(3000 + 2000 * std::cos(a * M_PI / 180)),
                          float(3000 + 2000 * std::sin(a * M_PI / 180))});
    return points;
}

// The curve painted at `scale` on an image sixteen times the logical size, the painter
// magnifying by 16 / scale; `patternScale` as the export sets it.
QImage painted(cg::LineStyle style, qreal scale, qreal patternScale) {
    const QSize logical(400, 400);
    QImage image(logical * 16, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(16 / scale, 16 / scale);
    cg::qt::PainterTarget target(painter);
    cg::qt::Rasteriser r(target, logical, scale, Qt::white, Qt::black);
    r.setPatternScale(patternScale);
    r.setLineStyle(style);
    const std::vector<cg::TwipPoint> points = circle();
    r.polyline(points, 0x0000FF);
    r.flush();
    painter.end();
    return image;
}

// The points of each polyline the rasteriser hands an SVG page at the export's scale, in its
// device units (an eighth of a pixel), with that tolerance.
std::vector<std::vector<QPointF>> polylines(const std::vector<cg::TwipPoint>& points,
                                            cg::LineStyle style, qreal tolerance) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    {
        QPainter painter(&svg);
        cg::qt::PainterTarget target(painter);
        cg::qt::Rasteriser r(target, QSize(400, 400), 8, Qt::white, Qt::black);
        r.setPatternScale(2);
        r.setTolerance(tolerance);
        r.setLineStyle(style);
        r.polyline(points, 0x0000FF);
        r.flush();
    }
    std::vector<std::vector<QPointF>> lines;
    static const QRegularExpression polyline("<polyline[^>]* points=\"([^\"]*)\"");
    for (const auto& m : polyline.globalMatch(QString::fromUtf8(buffer.data()))) {
        lines.emplace_back();
        for (const QString& xy : m.captured(1).split(' ', Qt::SkipEmptyParts)) {
            const QStringList c = xy.split(',');
            lines.back().push_back({c[0].toDouble(), c[1].toDouble()});
        }
    }
    return lines;
}

double distanceToSegment(QPointF p, QPointF a, QPointF b) {
    const QPointF d = b - a, v = p - a;
    const double length2 = QPointF::dotProduct(d, d);
    const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(v, d) / length2, 0.0, 1.0) : 0;
    const QPointF off = v - d * t;
    return std::sqrt(QPointF::dotProduct(off, off));
}

} // namespace

class ExportGridTest : public QObject {
    Q_OBJECT

private slots:
    void dashesKeepTheScreensPhase_data() {
        QTest::addColumn<int>("style");
        QTest::newRow("dashed") << int(cg::LineStyle::Dash);
        QTest::newRow("dotted") << int(cg::LineStyle::Dot);
    }
    // Magnified, the fine export's dashed circle is the high-density screen's, dash for dash.
    void dashesKeepTheScreensPhase() {
        QFETCH(int, style);
        const auto s = cg::LineStyle(style);
        QCOMPARE(painted(s, 8, 2), painted(s, 2, 0));
    }

    // A solid circle does not: its points lie on the finer grid, so that it shows no steps.
    void solidCurvesFollowTheFinerGrid() {
        QVERIFY(painted(cg::LineStyle::Solid, 8, 2) != painted(cg::LineStyle::Solid, 2, 0));
        QCOMPARE(painted(cg::LineStyle::Solid, 8, 2), painted(cg::LineStyle::Solid, 8, 0));
    }

    // On a page a solid run keeps only the points it needs within the tolerance: a straight
    // line swept twip by twip, thousands of steps on the grid, goes out as a few dozen
    // points, a circle of a degree a point in fewer; every point lies within a grid step of
    // the lines joining those kept, and the ends stay. A zig-zag needs every point. Dashed
    // runs keep every point, so that their dashes fall as on the screen.
    void pagesGetTheFewPointsACurveNeeds_data() {
        QTest::addColumn<std::vector<cg::TwipPoint>>("points");
        QTest::addColumn<int>("atMost");
        std::vector<cg::TwipPoint> straight, zigzag, sine;
        for (float x = 300; x <= 5700; x += 1) {
            straight.push_back({x, 500 + x * 0.37f});
            sine.push_back({x, float(3000 + 2000 * std::sin(x / 300))});
        }
        for (int i = 0; i <= 3000; ++i)
            zigzag.push_back({float(300 + i * 1.7), float(i % 2 ? 1000 : 5000)});
        QTest::newRow("straight line") << straight << 64;
        QTest::newRow("circle") << circle() << 128;
        QTest::newRow("sine") << sine << 192;
        QTest::newRow("zig-zag, every point needed") << zigzag << 3001;
    }
    void pagesGetTheFewPointsACurveNeeds() {
        QFETCH(std::vector<cg::TwipPoint>, points);
        QFETCH(int, atMost);
        const auto all = polylines(points, cg::LineStyle::Solid, 0);
        const auto kept = polylines(points, cg::LineStyle::Solid, 1.0 / 8);
        QCOMPARE(all.size(), 1u);
        QCOMPARE(kept.size(), 1u);
        const std::vector<QPointF>&every = all.front(), &few = kept.front();
        QVERIFY2(int(few.size()) <= atMost, qPrintable(QString::number(few.size())));
        QCOMPARE(few.front(), every.front());
        QCOMPARE(few.back(), every.back());
        for (const QPointF& p : every) {
            double nearest = 1e9;
            for (std::size_t k = 1; k < few.size(); ++k)
                nearest = std::min(nearest, distanceToSegment(p, few[k - 1], few[k]));
            QVERIFY2(nearest <= 1 + 1e-9,
                     qPrintable(QString("%1, %2 is %3 away").arg(p.x()).arg(p.y()).arg(nearest)));
        }
        QCOMPARE(polylines(points, cg::LineStyle::Dash, 1.0 / 8),
                 polylines(points, cg::LineStyle::Dash, 0));
    }
};

QTEST_MAIN(ExportGridTest)
#include "export_grid_test.moc"
