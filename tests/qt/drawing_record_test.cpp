#include "qt/drawing_record.h"
#include "qt/surface.h"
#include "support/scene.h"

#include <QPainter>
#include <QTest>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

using cg::qt::Surface;
using cg::qt::test::drawScene;
using cg::qt::test::pixelsApart;
using cg::qt::test::plainPixels;

namespace {

const QSize windowSize(792, 501);

using Lines = std::vector<std::array<float, 4>>;

QImage live(qreal scale, void (*draw)(Surface&)) {
    Surface s(windowSize, scale, Qt::white, Qt::black);
    draw(s);
    return plainPixels(s.image());
}

void scene(Surface& s) {
    drawScene(s);
}

// A marked point's cross, its upright line `aside` twips off the middle of the other.
void crossOf(Surface& s, cg::Colour colour, float aside = 0) {
    const float r = cg::markReach;
    s.line(4000 - r, 3000, 4000 + r, 3000, colour);
    s.line(4000 + aside, 3000 - r, 4000 + aside, 3000 + r, colour);
}

// A cross as a command draws it, then the surface's end of the burst.
void cross(Surface& s) {
    crossOf(s, 0xFF);
    s.flush();
}

// The scene and a cross in one burst.
void burst(Surface& s) {
    drawScene(s);
    cross(s);
}

// Drawn after the scene's burst, the bursts of each case; and, when the record takes back the
// repeats as they end, a drawing without them that leaves the same record.
struct BurstAgain {
    const char* name;
    void (*then)(Surface&);
    void (*leaves)(Surface&);
};

const BurstAgain burstsAgain[] = {
    {"the same", burst, burst},
    {"the same, three times",
     [](Surface& s) {
         burst(s);
         burst(s);
     },
     burst},
    {"the same after a burst of nothing",
     [](Surface& s) {
         s.flush();
         burst(s);
     },
     burst},
    {"the same after a line",
     [](Surface& s) {
         s.line(300, 300, 900, 300, 0xFF);
         s.flush();
         burst(s);
     },
     nullptr},
    {"the same twice after a clear",
     [](Surface& s) {
         s.clear();
         burst(s);
         burst(s);
     },
     burst},
    {"a cross twice after a clear",
     [](Surface& s) {
         s.clear();
         cross(s);
         cross(s);
     },
     cross},
    {"a cross alone after a clear",
     [](Surface& s) {
         s.clear();
         cross(s);
     },
     nullptr},
    {"one line more",
     [](Surface& s) {
         drawScene(s);
         s.line(300, 300, 900, 300, 0xFF);
         s.flush();
     },
     nullptr},
    {"the scene alone, its cross left out",
     [](Surface& s) {
         drawScene(s);
         s.flush();
     },
     nullptr},
    {"the cross a sixteenth of a twip aside",
     [](Surface& s) {
         drawScene(s);
         crossOf(s, 0xFF, 1.f / 16);
         s.flush();
     },
     nullptr},
    {"the cross in another colour",
     [](Surface& s) {
         drawScene(s);
         crossOf(s, 0xFF00);
         s.flush();
     },
     nullptr},
    {"the cross dotted",
     [](Surface& s) {
         drawScene(s);
         s.setLineStyle(cg::LineStyle::Dot);
         crossOf(s, 0xFF);
         s.setLineStyle(cg::LineStyle::Solid);
         s.flush();
     },
     nullptr},
    {"the cross as one line going on",
     [](Surface& s) {
         drawScene(s);
         const float r = cg::markReach;
         s.line(4000 - r, 3000, 4000 + r, 3000, 0xFF);
         s.line(4000 + r, 3000, 4000 + r, 3000 + 2 * r, 0xFF);
         s.flush();
     },
     nullptr},
    {"the same in two bursts",
     [](Surface& s) {
         drawScene(s);
         s.flush();
         cross(s);
     },
     nullptr},
};

} // namespace

Q_DECLARE_METATYPE(Lines)

class DrawingRecordTest : public QObject {
    Q_OBJECT

private slots:
    // A drawing made at one pixel ratio and replayed at another is what a surface at that
    // ratio would have drawn: pixel for pixel.
    void replayedIsTheSurfaceAtThatScale_data() {
        QTest::addColumn<qreal>("drawnAt");
        QTest::addColumn<qreal>("replayedAt");
        QTest::newRow("1 at 1") << 1.0 << 1.0;
        QTest::newRow("1 at 2") << 1.0 << 2.0;
        QTest::newRow("1 at 4") << 1.0 << 4.0;
        QTest::newRow("2 at 1") << 2.0 << 1.0;
        QTest::newRow("2 at 2") << 2.0 << 2.0;
        QTest::newRow("1.5 at 3") << 1.5 << 3.0;
    }
    void replayedIsTheSurfaceAtThatScale() {
        QFETCH(qreal, drawnAt);
        QFETCH(qreal, replayedAt);
        Surface s(windowSize, drawnAt, Qt::white, Qt::black);
        drawScene(s);
        const QImage back = plainPixels(s.imageAt(replayedAt));
        const QImage expected = live(replayedAt, scene);
        QCOMPARE(back.size(), expected.size());
        QCOMPARE(pixelsApart(expected, back, 0, 0), 0);
        // The comparison sees the lines: an empty drawing is far from it.
        QVERIFY(pixelsApart(expected, live(replayedAt, [](Surface&) {}), 0, 0) > 10000);
    }

    // Painted on a painter (as on a PDF page or a printer) the lines follow its scale; on an
    // image the result is the surface's within half a pixel, and nothing lands outside the
    // drawing's rectangle.
    void paintedOnAPainterAtAScale_data() {
        QTest::addColumn<qreal>("scale");
        QTest::newRow("1") << 1.0;
        QTest::newRow("2") << 2.0;
        QTest::newRow("6.25, a 600 dpi printer") << 6.25;
    }
    void paintedOnAPainterAtAScale() {
        QFETCH(qreal, scale);
        Surface s(windowSize, 1, Qt::white, Qt::black);
        drawScene(s);
        const QSize size = (QSizeF(windowSize) * scale).toSize();
        QImage page(size + QSize(40, 40), QImage::Format_RGB32);
        page.fill(Qt::green);
        QPainter p(&page);
        p.translate(20, 20);
        s.paintDrawing(p, scale);
        p.end();
        const QImage expected = live(scale, scene);
        const QImage drawing = page.copy(20, 20, expected.width(), expected.height());
        QVERIFY2(pixelsApart(expected, drawing, 0, 1) < expected.width() * expected.height() / 2000,
                 qPrintable(QString::number(pixelsApart(expected, drawing, 0, 1))));
        QImage margin = page;
        QPainter(&margin).fillRect(QRect(QPoint(20, 20), expected.size()), Qt::green);
        QImage green(page.size(), QImage::Format_RGB32);
        green.fill(Qt::green);
        QCOMPARE(margin, green);
    }

    void clearForgetsTheDrawing() {
        Surface s(windowSize, 1, Qt::white, Qt::black);
        drawScene(s);
        QVERIFY(s.drawing().pieces() > 20);
        const std::size_t drawn = s.drawing().bytes();
        s.clear();
        QVERIFY(s.drawing().bytes() < drawn / 100);
        s.line(150, 150, 1500, 150, 0x0000FF);
        QCOMPARE(s.drawing().pieces(), 1u);
        const QImage back = plainPixels(s.imageAt(1));
        QCOMPARE(back.pixel(50, 10), QColor(Qt::red).rgb());
        QCOMPARE(back.pixel(50, 200), QColor(Qt::white).rgb());
    }

    // Lines in a row share their points, and so does a curve handed over as a polyline
    // whichever way it runs; a line that does not continue the last one (one ending where the
    // last one began included), or comes with another pen, starts a piece of its own. Every
    // piece replays as drawn.
    void joinedLinesSharePoints() {
        Surface s(windowSize, 1, Qt::white, Qt::black);
        for (int k = 1; k <= 100; ++k)
            s.line(300 + k - 1, 300 + 2 * (k - 1), 300 + k, 300 + 2 * k, 0xFF);
        std::vector<cg::TwipPoint> back;
        for (int k = 100; k >= 0; --k)
            back.push_back({300.f + k, 600.f + k});
        s.polyline(back, 0xFF);
        for (int k = 1; k <= 3; ++k)
            s.line(3000 + k, 600 + k, 3000 + k - 1, 600 + k - 1, 0xFF);
        s.line(400, 700, 500, 700, 0xFF);
        s.line(500, 700, 600, 700, 0xFF00);
        s.setLineStyle(cg::LineStyle::Dot);
        s.line(600, 700, 700, 700, 0xFF00);
        QCOMPARE(s.drawing().pieces(), 1u + 1u + 3u + 3u);
        QCOMPARE(s.drawing().points(), 101u + 101u + 3u * 2u + 2u + 2u + 2u);
        QCOMPARE(pixelsApart(plainPixels(s.image()), plainPixels(s.imageAt(1)), 0, 0), 0);
    }

    // Coordinates anywhere a float reaches, and the lines a surface refuses, come back the
    // same; the replay looks the same as the live drawing.
    void oddCoordinatesReplayAsDrawn() {
        auto draw = [](Surface& s) {
            const float inf = std::numeric_limits<float>::infinity();
            const float nan = std::numeric_limits<float>::quiet_NaN();
            const float max = std::numeric_limits<float>::max();
            s.setLineStyle(cg::LineStyle::Dash);
            s.line(150.03f, 150.97f, 3000.51f, 4000.49f, 0xFF);
            s.line(3000.51f, 4000.49f, max, -max, 0xFF);
            s.line(nan, 10, 20, 30, 0xFF);
            s.line(3000, 3000, inf, 3000, 0xFF);
            s.line(-max, 2000, max, 2000.5f, 0xFF0000);
            s.line(7000.0001f, 100, 7000.0001f, 7000, std::nullopt);
            const cg::TwipPoint far[] = {{-1e30f, -1e30f}, {5000, 5000}, {1e6f, 5000.3f}};
            s.polyline(far, 0xFF00);
            // Back and forth across 2^20 twips, where the record keeps its points otherwise.
            const cg::TwipPoint across[] = {
                {1048000, 3000}, {1000, 3000}, {1048577, 3000}, {1500, 3500}, {1049000, 4000}};
            s.polyline(across, 0xFF);
        };
        Surface s(windowSize, 1, Qt::white, Qt::black);
        draw(s);
        QCOMPARE(pixelsApart(plainPixels(s.image()), plainPixels(s.imageAt(1)), 0, 0), 0);
        Surface at2(windowSize, 2, Qt::white, Qt::black);
        draw(at2);
        QCOMPARE(pixelsApart(plainPixels(at2.image()), plainPixels(s.imageAt(2)), 0, 0), 0);
    }

    // Points on the edge where a line's pixel snapping moves on and a hair before it, on
    // both sides of zero, handed over as a polyline and as lines: each replays onto the
    // pixel it was drawn on, so the record rounds down onto its grid, never to the nearest
    // point or towards zero.
    void pointsBesidePixelEdgesReplayAsDrawn_data() {
        QTest::addColumn<qreal>("scale");
        for (const qreal scale : {1.0, 1.25, 1.5, 2.0, 3.0})
            QTest::newRow(qPrintable(QString::number(scale))) << scale;
    }
    void pointsBesidePixelEdgesReplayAsDrawn() {
        QFETCH(qreal, scale);
        // The n-th edge in twips, for a width-1 line: exact on the record's grid.
        auto edge = [scale](int n) { return float(15 * (n - scale / 2) / scale); };
        // Long lines between points just off the top left corner and points on the surface:
        // a corner point a pixel off turns the whole line.
        std::vector<cg::TwipPoint> zigzag;
        for (int n = 0; n <= 40; ++n)
            for (const float hair : {0.f, 1.f / 64, 1.f / 32, 3.f / 64, 1.f / 16}) {
                zigzag.push_back({edge(-1 - n % 3) - hair, edge(-1 - n % 2) - hair});
                zigzag.push_back({edge(100 + 7 * n) - hair, edge(250 - 5 * n) - hair});
            }
        Surface s(windowSize, scale, Qt::white, Qt::black);
        s.polyline(zigzag, 0xFF);
        for (std::size_t i = 1; i < zigzag.size(); ++i)
            s.line(zigzag[i - 1].x + 3000, zigzag[i - 1].y, zigzag[i].x + 3000, zigzag[i].y,
                   0xFF0000);
        QCOMPARE(pixelsApart(s.image(), s.imageAt(scale), 0, 0), 0);
    }

    // Replayed on a rasteriser that magnifies its pens, a marked point's cross reaches as
    // much farther from its point; lines that only look like one stay as they were drawn.
    void magnifiedReplayEnlargesMarks_data() {
        QTest::addColumn<Lines>("drawn");
        QTest::addColumn<Lines>("shown");
        const float r = cg::markReach;
        const Lines cross{{1000 - r, 900, 1000 + r, 900}, {1000, 900 - r, 1000, 900 + r}};
        const Lines twice{{1000 - 2 * r, 900, 1000 + 2 * r, 900},
                          {1000, 900 - 2 * r, 1000, 900 + 2 * r}};
        QTest::newRow("a marked point") << cross << twice;
        Lines on = cross;
        on.push_back({1000, 900 + r, 3000, 900 + r});
        QTest::newRow("its second line going on") << on << on;
        const Lines shorter{{1000 - r, 900, 1000 + r, 900}, {1000, 900 - 40, 1000, 900 + 40}};
        QTest::newRow("a shorter second line") << shorter << shorter;
        const Lines aside{{1000 - r, 900, 1000 + r, 900}, {1015, 900 - r, 1015, 900 + r}};
        QTest::newRow("lines crossing off their middles") << aside << aside;
        const Lines upright{{1000, 900 - r, 1000, 900 + r}, {1000 - r, 900, 1000 + r, 900}};
        QTest::newRow("the upright line first") << upright << upright;
    }
    void magnifiedReplayEnlargesMarks() {
        QFETCH(Lines, drawn);
        QFETCH(Lines, shown);
        const auto magnified = [](auto draw) {
            cg::qt::ImageTarget target(windowSize, 2, Qt::white);
            cg::qt::Rasteriser r(target, windowSize, 2, Qt::white, Qt::black);
            r.setMagnification(2);
            draw(r);
            r.flush();
            target.close();
            return plainPixels(target.image());
        };
        Surface s(windowSize, 1, Qt::white, Qt::black);
        for (const auto& l : drawn)
            s.line(l[0], l[1], l[2], l[3], 0xFF);
        const QImage replayed = magnified([&](cg::qt::Rasteriser& r) { s.drawing().replay(r); });
        const QImage expected = magnified([&](cg::qt::Rasteriser& r) {
            for (const auto& l : shown)
                r.line(l[0], l[1], l[2], l[3], 0xFF);
        });
        QCOMPARE(pixelsApart(expected, replayed, 0, 0), 0);
    }

    // A burst that repeats the one just before it, and only such a burst, is taken back as it
    // ends: the record as it was, while the live surface painted it again; replayed at any
    // ratio it gives the pixels a surface at that ratio drawing both bursts would hold.
    void aBurstRepeatedIsTakenBack_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(burstsAgain)); ++i)
            QTest::newRow(burstsAgain[i].name) << i;
    }
    void aBurstRepeatedIsTakenBack() {
        QFETCH(int, index);
        const BurstAgain& c = burstsAgain[index];
        const auto both = [&c](Surface& s) {
            burst(s);
            c.then(s);
        };
        Surface s(windowSize, 1.5, Qt::white, Qt::black);
        both(s);
        const cg::qt::DrawingRecord& r = s.drawing();
        if (c.leaves) {
            Surface once(windowSize, 1.5, Qt::white, Qt::black);
            c.leaves(once);
            const cg::qt::DrawingRecord& expected = once.drawing();
            QCOMPARE(r.pieces(), expected.pieces());
            QCOMPARE(r.points(), expected.points());
            QCOMPARE(r.encodedBytes(r.pieces()), expected.encodedBytes(expected.pieces()));
        } else {
            Surface once(windowSize, 1.5, Qt::white, Qt::black);
            burst(once);
            QVERIFY(r.pieces() != once.drawing().pieces() || r.points() != once.drawing().points());
        }
        QCOMPARE(pixelsApart(plainPixels(s.image()), plainPixels(s.imageAt(1.5)), 0, 0), 0);
        for (const qreal scale : {1.0, 3.0}) {
            Surface live(windowSize, scale, Qt::white, Qt::black);
            both(live);
            QCOMPARE(pixelsApart(plainPixels(live.image()), plainPixels(s.imageAt(scale)), 0, 0),
                     0);
        }
    }

    // What a repeated burst said beside its lines stays after it is taken back, through a
    // rewind to where the record stands; a burst after it still repeats the one it repeated.
    void aBurstTakenBackKeepsItsLabels() {
        Surface s(windowSize, 1, Qt::white, Qt::black);
        burst(s);
        const std::size_t pieces = s.drawing().pieces();
        drawScene(s);
        s.label({cg::Label::Kind::Mark, "A", {{4000, 3000}}, 0xFF, {0, 0, 11880, 7515}});
        cross(s);
        QCOMPARE(s.drawing().pieces(), pieces);
        s.rewind(pieces, nullptr);
        s.repaint(0, pieces);
        QCOMPARE(s.drawing().labels().size(), 1u);
        QCOMPARE(s.drawing().labels().front().text, "A");
        burst(s);
        QCOMPARE(s.drawing().pieces(), pieces);
        // Back before the burst, the one before is gone: the same lines again are kept.
        s.rewind(pieces / 2, nullptr);
        s.repaint(0, s.drawing().pieces());
        burst(s);
        QCOMPARE(s.drawing().pieces(), pieces / 2 + pieces);
    }

    // Memory follows what is drawn: a curve swept twip by twip costs two bytes a point, and a
    // thousand of them a thousand times one.
    void memoryGrowsWithWhatIsDrawn() {
        Surface s(windowSize, 1, Qt::white, Qt::black);
        std::vector<cg::TwipPoint> curve;
        for (int i = 0; i < 10000; ++i)
            curve.push_back({300.f + i, float(3800 - 3000 * std::sin(i / 1000.0))});
        const std::size_t empty = s.drawing().bytes();
        s.polyline(curve, 0xFF);
        const std::size_t one = s.drawing().bytes() - empty;
        qInfo("one 10,000-point curve: %zu bytes", one);
        QVERIFY2(one < 2 * 10000 * 5 / 4, qPrintable(QString::number(one)));
        for (int k = 1; k < 1000; ++k)
            s.polyline(curve, 0xFF);
        const std::size_t thousand = s.drawing().bytes() - empty;
        qInfo("a thousand: %zu bytes", thousand);
        QVERIFY2(thousand < 1000 * (2 * 10000 + 40) * 5 / 4, qPrintable(QString::number(thousand)));
        QCOMPARE(s.drawing().points(), 10'000'000u);
    }
};

QTEST_MAIN(DrawingRecordTest)
#include "drawing_record_test.moc"
