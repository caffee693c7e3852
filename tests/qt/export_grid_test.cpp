// The vectors of an export: solid curves laid out on a grid finer than a 600 dpi printer's
// dots, dashed and dotted ones on a high-density screen's so that their dashes fall as there.
#include "qt/rasteriser.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>
#include <vector>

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
};

QTEST_MAIN(ExportGridTest)
#include "export_grid_test.moc"
