/*
 * Holds the replay of a recorded drawing against the same drawing made directly. A record comes
 * from a Surface through drawing() or is filled by hand with add(); replayed() paints it onto a
 * fresh image, which the slots compare with the original or probe at chosen pixels. Each slot
 * builds its own objects, so their order does not matter.
 */
#include "platform/qt/drawing_record.h"
#include "platform/qt/surface.h"
#include "support/scene.h"

#include <QPainter>
#include <QTest>

using cg::qt::DrawingRecord;
using cg::qt::Surface;
using cg::qt::test::drawScene;
using cg::qt::test::pixelsApart;

namespace {

const QSize windowSize(792, 501);

QImage replayed(const DrawingRecord& record, qreal scale) {
    QImage image(record.logicalSize() * scale, QImage::Format_RGB32);
    image.fill(Qt::black); // the replay paints the background itself
    QPainter p(&image);
    record.replay(p, scale);
    p.end();
    return image;
}

} // namespace

class DrawingRecordTest : public QObject {
    Q_OBJECT

private slots:
    void replayedAtItsOwnScaleIsTheSurface_data() {
        QTest::addColumn<qreal>("dpr");
        QTest::newRow("ratio 1") << 1.0;
        QTest::newRow("ratio 2") << 2.0;
    }
    void replayedAtItsOwnScaleIsTheSurface() {
        QFETCH(qreal, dpr);
        Surface s(windowSize, dpr, Qt::white, Qt::black);
        drawScene(s);
        // Both images need the same format and a ratio of 1, so that the comparison runs over
        // device pixels: 1584 by 1002 at ratio 2.
        QImage surface = s.image().convertToFormat(QImage::Format_RGB32);
        surface.setDevicePixelRatio(1);
        const QImage back = replayed(s.drawing(), dpr);
        QCOMPARE(back.size(), surface.size());
        QCOMPARE(pixelsApart(surface, back, 0, 0), 0);
    }

    void clearForgetsTheDrawing() {
        Surface s(windowSize, 1, Qt::white, Qt::black);
        drawScene(s);
        QVERIFY(s.drawing().runs() > 20);
        s.clear();
        // Coordinates are 15 to the pixel and red is the low byte, so this line crosses pixel (50,
        // 10) in red.
        s.line(150, 150, 1500, 150, 0x0000FF);
        QCOMPARE(s.drawing().runs(), 1u);
        const QImage back = replayed(s.drawing(), 1);
        QCOMPARE(back.pixel(50, 10), QColor(Qt::red).rgb());
        QCOMPARE(back.pixel(50, 200), QColor(Qt::white).rgb());
    }

    // Points off the half-pixel grid and jumps too long for a step come back as they went in.
    void keepsPointsOffTheGrid() {
        const QPointF points[] = {{10.25, 10.5}, {200.7, 30.1}, {201.2, 30.6}, {202, 31},
                                  {5000, -3000}, {20, 400},     {20.5, 399.5}};
        // A mitred join shows only where segments meet within one polyline, so a replay that broke
        // the path would differ at the corners.
        QPen pen(Qt::blue, 3);
        pen.setJoinStyle(Qt::MiterJoin);
        DrawingRecord record(QSize(300, 450), 1, Qt::white);
        record.add(points, pen);
        QCOMPARE(record.points(), std::size(points));

        QImage direct(300, 450, QImage::Format_RGB32);
        direct.fill(Qt::white);
        QPainter p(&direct);
        p.setPen(pen);
        p.drawPolyline(points, int(std::size(points)));
        p.end();
        QCOMPARE(pixelsApart(direct, replayed(record, 1), 0, 0), 0);
    }

};

QTEST_MAIN(DrawingRecordTest)
#include "drawing_record_test.moc"
