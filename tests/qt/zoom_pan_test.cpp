// The wheel and the drag over a canvas built here, on the start reference's mapping.
#include "qt/zoom_pan.h"

#include "commands/startup.h"
#include "lesson/null_window.h"
#include "lesson/zoom.h"

#include <QTest>
#include <QWheelEvent>
#include <QWidget>

namespace {

// Sends wheel and mouse events to a plain widget and checks the world bounds that its event filter
// hands to a callback. The callback only records them in redraws, so a test can count the redraws
// and still work out the expected bounds from the form afterwards. Pixels become twips at 15 to
// the pixel.
struct Redrawn {
    double xmin, xmax, ymin, ymax;
};

// Member order matters: form takes win, and filter takes form and writes to redraws, so each is
// built after what it uses and destroyed before it.
struct Canvas {
    cg::lesson::NullWindow win;
    cg::Form1 form{win};
    QWidget widget;
    std::vector<Redrawn> redraws;
    cg::qt::ZoomPan filter{form, [this](double a, double b, double c, double d) {
                               redraws.push_back({a, b, c, d});
                           }};
    Canvas() {
        cg::form1Load(form);
        widget.resize(720, 510);
        widget.installEventFilter(&filter);
    }
    // The angle is in eighths of a degree, as Qt gives it: 120 is one usual notch of 15 degrees.
    void wheel(QPointF at, int eighths) {
        QWheelEvent e(at, widget.mapToGlobal(at), {}, {0, eighths}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        // sendEvent returns after delivery, so redraws can be read at once.
        QCoreApplication::sendEvent(&widget, &e);
    }
};

class ZoomPanTest : public QObject {
    Q_OBJECT
private slots:
    void theWheelZoomsAboutThePointer_data() {
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<int>("eighths");
        QTest::addColumn<double>("steps");
        // Dividing by 15 makes the position come out at 5299;3799 twips.
        QTest::newRow("in at the centre") << QPointF(5299 / 15.0, 3799 / 15.0) << 120 << 1.0;
        QTest::newRow("out near a corner") << QPointF(30, 30) << -240 << -2.0;
        QTest::newRow("half a notch") << QPointF(100, 200) << 60 << 0.5;
    }
    void theWheelZoomsAboutThePointer() {
        QFETCH(QPointF, at);
        QFETCH(int, eighths);
        QFETCH(double, steps);
        Canvas c;
        c.wheel(at, eighths);
        QCOMPARE(c.redraws.size(), std::size_t(1));
        const cg::WorldBounds expected =
            cg::lesson::zoomedAbout(c.form, at.x() * 15, at.y() * 15, steps);
        QCOMPARE(c.redraws[0].xmin, expected.xmin);
        QCOMPARE(c.redraws[0].xmax, expected.xmax);
        QCOMPARE(c.redraws[0].ymin, expected.ymin);
        QCOMPARE(c.redraws[0].ymax, expected.ymax);
        // Checks the direction apart from zoomedAbout: the starting width is 18, and only positive
        // steps may narrow it.
        QVERIFY((c.redraws[0].xmax - c.redraws[0].xmin < 18) == (steps > 0));
    }

    void outsideTheFrameNothingHappens() {
        Canvas c;
        c.wheel(QPointF(5, 5), 120); // 75 twips: left of and above the frame
        // The release is inside the frame, but a drag that starts outside it must not pan.
        QTest::mousePress(&c.widget, Qt::LeftButton, {}, QPoint(700, 500));
        QTest::mouseRelease(&c.widget, Qt::LeftButton, {}, QPoint(400, 300));
        QVERIFY(c.redraws.empty());
    }

    void aDragPansOnceWhenReleased() {
        Canvas c;
        QTest::mousePress(&c.widget, Qt::LeftButton, {}, QPoint(100, 100));
        QTest::mouseMove(&c.widget, QPoint(200, 150));
        QVERIFY(c.redraws.empty());
        QTest::mouseRelease(&c.widget, Qt::LeftButton, {}, QPoint(300, 100));
        QCOMPARE(c.redraws.size(), std::size_t(1));
        // 200 pixels are 3000 twips, 5.4 units of 18 over 10000 twips.
        QCOMPARE(c.redraws[0].xmin, -9 - 5.4);
        // Both edges shift by 5.4, so the width stays 18: from -14.4 to 3.6.
        QCOMPARE(c.redraws[0].xmax, 9 - 5.4);
        // Press and release share y = 100, so the detour to 150 on the way leaves no trace.
        QCOMPARE(c.redraws[0].ymin, -6.5);
        // A click without a move redraws nothing; nor does the right button.
        QTest::mouseClick(&c.widget, Qt::LeftButton, {}, QPoint(100, 100));
        QTest::mousePress(&c.widget, Qt::RightButton, {}, QPoint(100, 100));
        QTest::mouseRelease(&c.widget, Qt::RightButton, {}, QPoint(300, 100));
        // Still the one redraw from the first drag.
        QCOMPARE(c.redraws.size(), std::size_t(1));
    }
};

} // namespace

QTEST_MAIN(ZoomPanTest)
#include "zoom_pan_test.moc"
