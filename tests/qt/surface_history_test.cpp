#include "lesson/drawing_history.h"
#include "qt/qt_window.h"
#include "qt/surface.h"
#include "qt/surface_history.h"

#include <QCryptographicHash>
#include <QTest>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <tuple>
#include <utility>
#include <vector>

using cg::LineStyle;
using cg::TwipPoint;
using cg::WindowId;
using cg::qt::QtWindow;
using cg::qt::Surface;
using cg::qt::SurfaceHistory;

namespace {

QByteArray digest(const QImage& image) {
    return QCryptographicHash::hash(
        QByteArrayView(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()),
        QCryptographicHash::Sha1);
}

// What is on the main surface: its pixels, its record and what the record paints.
struct Drawn {
    QByteArray pixels;
    QByteArray replayed;
    std::size_t pieces = 0, points = 0;
    int width = 1;
    LineStyle style = LineStyle::Solid;
    bool operator==(const Drawn&) const = default;
};

Drawn drawn(Surface& s) {
    return {digest(s.image()), digest(s.imageAt(s.devicePixelRatio())), s.drawing().pieces(),
            s.drawing().points()};
}

// A step of a lesson as the drawing sees it: its pen, a few lines and curves, sometimes a
// clear first; the same for the same number. Long curves make the record grow by tens of
// kilobytes a step, so that images are kept and packed along the way. The pen it leaves.
std::pair<int, LineStyle> drawStep(QtWindow& w, int step) {
    std::mt19937 rng(std::uint32_t(step) * 7919u + 17u);
    auto pick = [&](int n) { return int(rng() % std::uint32_t(n)); };
    if (step % 29 == 20) w.clear();
    const int width = 1 + pick(3);
    const auto style = LineStyle(pick(3));
    w.setLineWidth(width);
    w.setLineStyle(style);
    const float x0 = float(pick(11000)), y0 = float(pick(7000));
    const std::optional<cg::Colour> colour =
        pick(4) == 0 ? std::nullopt
                     : std::optional<cg::Colour>(0x101010u * std::uint32_t(pick(16)));
    switch (pick(4)) {
    case 0: { // lines in a row, continuing one another
        float x = x0, y = y0;
        for (int i = 0; i < 12; ++i) {
            const float nx = float(pick(12000)), ny = float(pick(7600));
            w.line(x, y, nx, ny, colour);
            x = nx;
            y = ny;
        }
        break;
    }
    case 1: { // a curve swept twip by twip
        std::vector<TwipPoint> curve;
        const double a = 500 + pick(3000), k = 0.0005 + pick(100) * 1e-5;
        for (int i = 0; i < 12000; ++i)
            curve.push_back({float(i), float(y0 + a * std::sin(k * i))});
        w.polyline(curve, colour);
        break;
    }
    case 2: // a dot and a short line
        w.polyline(std::vector<TwipPoint>{{x0, y0}}, colour);
        w.line(x0, y0, x0 + 300, y0 - 200, colour);
        break;
    default: { // a circle
        std::vector<TwipPoint> circle;
        const double r = 200 + pick(3000);
        for (int i = 0; i <= 4000; ++i)
            circle.push_back(
                {float(x0 + r * std::cos(i * 0.00157)), float(y0 + r * std::sin(i * 0.00157))});
        w.polyline(circle, colour);
        break;
    }
    }
    return {width, style};
}

// The window as the lesson keeps it: the pen is part of its state, put back before the
// drawing.
struct Session {
    // Images kept every few steps, packed ones too, in more memory than the record: every
    // way back is taken.
    explicit Session(qreal ratio)
        : window(ratio)
        , history(window, {30 * 1024, 90 * 1024, 40}) {}
    Surface& surface() { return window.surface(WindowId::Main); }

    // Marks, draws the next step, and remembers what the mark is to bring back.
    void step() {
        Drawn before = drawn(surface());
        before.width = width;
        before.style = style;
        marks.push_back(history.mark());
        expected.push_back(before);
        const int n = int(marks.size()) - 1;
        std::tie(width, style) = drawStep(window, n);
        surface().flush();
    }
    // Takes back the last step; whether everything is as it was before it.
    bool undo() {
        const auto m = marks.back();
        const Drawn want = expected.back();
        marks.pop_back();
        expected.pop_back();
        width = want.width;
        style = want.style;
        window.setLineWidth(width);
        window.setLineStyle(style);
        history.restore(m);
        Drawn now = drawn(surface());
        now.width = width;
        now.style = style;
        return now == want;
    }

    QtWindow window;
    SurfaceHistory history;
    std::vector<SurfaceHistory::Mark> marks;
    std::vector<Drawn> expected;
    int width = 1;
    LineStyle style = LineStyle::Solid;
};

} // namespace

class SurfaceHistoryTest : public QObject {
    Q_OBJECT

private slots:
    void undoAndRedoGiveTheSameDrawing_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("ratio 1") << qreal(1);
        QTest::newRow("ratio 1.5") << qreal(1.5);
        QTest::newRow("ratio 2") << qreal(2);
    }
    // Dozens of steps with clears and pens changing, taken back one at a time and in runs,
    // done again in between: each undo brings back the pixels and the record exactly, and
    // the steps drawn again after it draw exactly what they drew the first time.
    void undoAndRedoGiveTheSameDrawing() {
        QFETCH(qreal, ratio);
        Session s(ratio);
        std::vector<Drawn> first; // after each step, the first time
        auto stepAndCheck = [&] {
            s.step();
            const std::size_t n = s.marks.size();
            Drawn now = drawn(s.surface());
            if (first.size() < n) first.push_back(now);
            return first[n - 1] == now;
        };
        for (int i = 0; i < 70; ++i)
            QVERIFY2(stepAndCheck(), qPrintable(QString("step %1").arg(i + 1)));
        QVERIFY2(s.history.images() > 1, "no image kept along the way");
        const int pattern[] = {1, 3, 1, 12, 2, 25, 5, 40};
        for (std::size_t k = 0; k < std::size(pattern); ++k) {
            const int back = std::min<int>(pattern[k], int(s.marks.size()));
            for (int i = 0; i < back; ++i)
                QVERIFY2(s.undo(),
                         qPrintable(QString("undo %1 back to mark %2").arg(k).arg(s.marks.size())));
            const int again = k % 2 == 0 ? back / 2 + 1 : back;
            for (int i = 0; i < again; ++i)
                QVERIFY2(stepAndCheck(),
                         qPrintable(QString("redo to step %1").arg(s.marks.size())));
        }
        while (!s.marks.empty())
            QVERIFY2(s.undo(), qPrintable(QString("back to mark %1").arg(s.marks.size())));
    }

    // The work done between two undos changes nothing on the screen, and the undos after it
    // bring back exactly what was there, at every ratio.
    void preparedUndosGiveTheSameDrawing() {
        QFETCH(qreal, ratio);
        Session s(ratio);
        for (int i = 0; i < 50; ++i)
            s.step();
        while (!s.marks.empty()) {
            const Drawn before = drawn(s.surface());
            s.history.prepareUndo();
            QCOMPARE(drawn(s.surface()), before);
            QVERIFY2(s.undo(), qPrintable(QString("back to mark %1").arg(s.marks.size())));
        }
    }
    void preparedUndosGiveTheSameDrawing_data() { undoAndRedoGiveTheSameDrawing_data(); }

    void undosAfterManyMarksGiveTheSameDrawing_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<bool>("prepared");
        for (qreal ratio : {1.0, 1.5, 2.0}) {
            QTest::addRow("ratio %g, undos one after the other", ratio) << ratio << false;
            QTest::addRow("ratio %g, work between undos", ratio) << ratio << true;
        }
    }
    // Steps marked many at once (a lesson opened), then more one at a time: going back over
    // all of them brings back each drawing exactly, from the few images kept, whether the
    // work between undos is done or not.
    void undosAfterManyMarksGiveTheSameDrawing() {
        QFETCH(qreal, ratio);
        QFETCH(bool, prepared);
        Session s(ratio);
        {
            const cg::lesson::ManyMarks many(s.history);
            for (int i = 0; i < 60; ++i)
                s.step();
        }
        if (prepared) s.history.prepareUndo();
        QVERIFY2(s.undo(), "back to the last of the many marks");
        for (int i = 0; i < 8; ++i)
            s.step();
        while (!s.marks.empty()) {
            if (prepared) {
                const Drawn before = drawn(s.surface());
                s.history.prepareUndo();
                QCOMPARE(drawn(s.surface()), before);
            }
            QVERIFY2(s.undo(), qPrintable(QString("back to mark %1").arg(s.marks.size())));
        }
    }

    // A long lesson of curves marked at once at ratio 2 keeps a handful of packed images,
    // ever further apart rather than one every megabyte of record, and the image of the last
    // mark as it is; all of it still fits in the record.
    void manyMarksKeepFewImages() {
        QtWindow w(2);
        SurfaceHistory h(w);
        Surface& s = w.surface(WindowId::Main);
        std::vector<TwipPoint> curve;
        {
            const cg::lesson::ManyMarks many(h);
            for (int step = 0; step < 400; ++step) {
                h.mark();
                curve.clear();
                for (int i = 0; i < 12000; ++i)
                    curve.push_back(
                        {float(i), float(3700 + (step % 50) * 60 * std::sin(i * 0.002))});
                w.polyline(curve, cg::Colour(0x0000FF));
            }
        }
        const double record = double(s.drawing().bytes()), mb = 1024 * 1024;
        QVERIFY2(double(h.bytes()) <= record + 64 * 1024,
                 qPrintable(QString("%1 bytes kept, record %2").arg(h.bytes()).arg(record)));
        QVERIFY2(double(h.bytes()) >= double(s.image().sizeInBytes()), "no image as it is");
        // One a megabyte up to eight, then each an eighth of the record further on.
        const double spaced =
            8 + std::ceil(std::log(std::max(record / (8 * mb), 1.0)) / std::log(8.0 / 7.0));
        QVERIFY2(
            double(h.images()) <= spaced + 2,
            qPrintable(QString("%1 images for %2 MB of record").arg(h.images()).arg(record / mb)));
    }

    // A mark it never gave, or one forgotten by going back before it, changes nothing.
    void unknownMarksChangeNothing() {
        Session s(2);
        for (int i = 0; i < 6; ++i)
            s.step();
        const SurfaceHistory::Mark forgotten = s.marks.back();
        QVERIFY(s.undo());
        const Drawn now = drawn(s.surface());
        for (SurfaceHistory::Mark m : {SurfaceHistory::Mark(0), forgotten, forgotten + 1000,
                                       std::numeric_limits<SurfaceHistory::Mark>::max()}) {
            s.history.restore(m);
            QCOMPARE(drawn(s.surface()), now);
        }
    }

    // Nothing drawn between two marks: the same mark, and no step to take back.
    void markingTwiceIsOneMark() {
        QtWindow w(1);
        SurfaceHistory h(w);
        const auto a = h.mark();
        QCOMPARE(h.mark(), a);
        w.line(0, 0, 1500, 1500, std::nullopt);
        QVERIFY(h.mark() != a);
    }

    // A long lesson of curves at ratio 2: the images kept hold no more than the record.
    void memoryStaysWithinTheRecord() {
        QtWindow w(2);
        SurfaceHistory h(w);
        Surface& s = w.surface(WindowId::Main);
        std::vector<TwipPoint> curve;
        for (int step = 0; step < 400; ++step) {
            h.mark();
            curve.clear();
            for (int i = 0; i < 12000; ++i)
                curve.push_back({float(i), float(3700 + (step % 50) * 60 * std::sin(i * 0.002))});
            w.polyline(curve, cg::Colour(0x0000FF));
            const std::size_t record = s.drawing().bytes();
            QVERIFY2(h.bytes() <= record + 64 * 1024,
                     qPrintable(QString("step %1: %2 bytes kept, record %3")
                                    .arg(step)
                                    .arg(h.bytes())
                                    .arg(record)));
        }
        QVERIFY(h.images() > 1);
    }
};

QTEST_MAIN(SurfaceHistoryTest)
#include "surface_history_test.moc"
