// The main window resized and with the table beside the drawing: the drawing fills the room,
// painted again from its vectors at the size it is shown, never an image stretched; the
// table over it where it is described, or beside it taking the rest.
#include "support/program.h"

#include "qt/zoom_pan.h"

#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

using cg::qt::test::Program;

namespace {

// The screen's pixel ratio, the program's too.
qreal ratio() {
    return QGuiApplication::primaryScreen()->devicePixelRatio();
}

// What the canvas shows, in the screen's pixels.
QImage shown(cg::qt::SurfaceView& canvas) {
    QApplication::processEvents();
    QImage image = canvas.grab().toImage().convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    return image;
}

// The drawing replayed at the canvas's zoom, as large as the canvas shows it.
QImage replayed(cg::qt::SurfaceView& canvas) {
    QImage image =
        canvas.surface().imageAt(canvas.zoom() * ratio()).convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    return image.copy(QRect(QPoint(0, 0), canvas.size() * ratio()));
}

// The pixels that differ between the two, over the first's rectangle.
int differing(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += !b.valid(x, y) || a.pixel(x, y) != b.pixel(x, y);
    return n;
}

void drawSomeFigures(Program& p) {
    p.window.run([&] {
        p.window.setLineWidth(1);
        cg::TwipPoint curve[200];
        for (int i = 0; i < 200; ++i)
            curve[i] = {float(1000 + i * 40), float(3800 - 2500 * std::sin(i / 20.0))};
        p.window.polyline(curve, 0x0000FF);
        p.window.setLineStyle(cg::LineStyle::Dash);
        p.window.line(600, 600, 9800, 6900, 0xFF0000);
        p.window.setLineStyle(cg::LineStyle::Solid);
    });
}

} // namespace

class MainWindowLayoutTest : public QObject {
    Q_OBJECT

private slots:
    // Larger or smaller, the drawing is the record painted again at that size: pixel for
    // pixel what a surface at that scale would hold. Drawn on afterwards, and after an undo of
    // the drawing, it stays so.
    void resizedTheDrawingIsPaintedAgainAtItsSize_data() {
        QTest::addColumn<QSize>("client");
        QTest::newRow("larger") << QSize(1000, 700);
        QTest::newRow("smaller") << QSize(500, 330);
        QTest::newRow("wide and low") << QSize(790, 420);
    }
    void resizedTheDrawingIsPaintedAgainAtItsSize() {
        QFETCH(QSize, client);
        Program p(ratio());
        p.window.showTable(false);
        drawSomeFigures(p);
        cg::qt::MainWindow& main = p.window.mainWindow();
        main.resize(client.width(), client.height() + main.menus().height());
        QApplication::processEvents();
        cg::qt::SurfaceView& canvas = main.canvas();
        const QSize drawing = canvas.surface().logicalSize();
        const qreal zoom = std::min(qreal(client.width()) / drawing.width(),
                                    qreal(client.height()) / drawing.height());
        QCOMPARE(canvas.zoom(), zoom);
        QCOMPARE(canvas.size(), (QSizeF(drawing) * zoom).toSize());
        QCOMPARE(differing(shown(canvas), replayed(canvas)), 0);
        // The frame's edges where the mapping puts them at that size.
        const QImage now = shown(canvas);
        const int y = int(canvas.height() * ratio() / 4);
        for (double edge : {299.0, 10299.0}) {
            const int x = int(std::lround(edge / 15 * zoom * ratio()));
            bool inked = false;
            for (int d = -2; d <= 2 && !inked; ++d)
                inked = now.valid(x + d, y) && now.pixel(x + d, y) != qRgb(255, 255, 255);
            QVERIFY2(inked, qPrintable(QString("no frame edge at %1").arg(x)));
            QCOMPARE(now.pixel(x + int(30 * ratio()), y), qRgb(255, 255, 255));
        }

        drawSomeFigures(p);
        p.window.run([&] { p.window.line(300, 7000, 10000, 400, 0x00FF00); });
        QCOMPARE(differing(shown(canvas), replayed(canvas)), 0);
        p.window.run([&] { p.window.clear(); });
        QCOMPARE(differing(shown(canvas), replayed(canvas)), 0);
        QCOMPARE(shown(canvas).pixel(canvas.width() / 2, canvas.height() / 2), qRgb(255, 255, 255));
    }

    // The numbers on the axes of a drawing shown twice as large lie where the drawing puts
    // them at that size: every one inked inside its place, nothing of them outside.
    void theNumbersFollowALargerDrawing() {
        Program p(ratio());
        p.window.showTable(false);
        cg::qt::MainWindow& main = p.window.mainWindow();
        main.resize(main.width() * 2,
                    (main.height() - main.menus().height()) * 2 + main.menus().height());
        QApplication::processEvents();
        cg::qt::SurfaceView& canvas = main.canvas();
        QCOMPARE(canvas.zoom(), 2);
        p.click("mnunumeriassi");
        const QImage now = shown(canvas), lines = replayed(canvas);
        const std::vector<cg::PlacedText>& numbers = canvas.surface().annotations().numbers;
        QVERIFY(numbers.size() > 4);
        const qreal k = canvas.zoom() * ratio() / 15;
        QRegion places;
        for (const cg::PlacedText& n : numbers) {
            const QRect place = QRectF(QPointF(n.box.left * k, n.box.top * k),
                                       QPointF(n.box.right * k, n.box.bottom * k))
                                    .toAlignedRect()
                                    .adjusted(-2, -2, 2, 2);
            places += place;
            int inked = 0;
            for (int y = place.top(); y <= place.bottom(); ++y)
                for (int x = place.left(); x <= place.right(); ++x)
                    inked += now.valid(x, y) && now.pixel(x, y) != lines.pixel(x, y);
            QVERIFY2(inked > 0, n.text.c_str());
        }
        for (int y = 0; y < now.height(); ++y)
            for (int x = 0; x < now.width(); ++x)
                if (now.pixel(x, y) != lines.pixel(x, y))
                    QVERIFY2(places.contains(QPoint(x, y)),
                             qPrintable(QString("ink at %1,%2").arg(x).arg(y)));
    }

    // At its described size the window shows the surface's own image; the table lies over
    // the drawing's right part at its described place and grows with the drawing.
    void theTableOverTheDrawingGrowsWithIt() {
        Program p(ratio());
        cg::qt::MainWindow& main = p.window.mainWindow();
        QCOMPARE(main.canvas().zoom(), 1);
        QCOMPARE(main.table().geometry(), QRect(416, 20, 371, 467));
        QCOMPARE(main.table().parentWidget(), &main.canvas());
        main.resize(main.width() * 2,
                    (main.height() - main.menus().height()) * 2 + main.menus().height());
        QApplication::processEvents();
        QCOMPARE(main.canvas().zoom(), 2);
        QCOMPARE(main.table().geometry(), QRect(832, 40, 742, 934));
        QCOMPARE(main.picture().geometry(), QRect(16, 16, 1394, 978));
    }

    // Beside the drawing, by the menu or its key: the table takes what the drawing leaves,
    // from top to bottom, the drawing as large as the room beside the table's width allows;
    // the check mark follows; back over the drawing, everything is where it was.
    void theTableBesideTheDrawing() {
        Program p(ratio());
        cg::qt::MainWindow& main = p.window.mainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QAction* beside = p.action("mnuaccanto");
        QVERIFY(beside && beside->isCheckable() && !beside->isChecked());
        QTest::keyClick(&main, Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(beside->isChecked());
        QVERIFY(main.tableBeside());
        QApplication::processEvents();
        QPlainTextEdit& table = main.table();
        cg::qt::SurfaceView& canvas = main.canvas();
        QVERIFY(table.isVisible());
        QVERIFY(table.parentWidget() != &canvas);
        const QRect room = main.centralWidget()->rect();
        QCOMPARE(table.geometry().left(), canvas.geometry().right() + 1);
        QCOMPARE(table.geometry().right(), room.right());
        QCOMPARE(table.height(), room.height());
        // Its described width, or two fifths of a narrow room.
        const int tableWidth = std::min(371, room.width() * 2 / 5);
        QVERIFY(table.width() >= tableWidth);
        // The drawing up to the large frame's right edge and as far again, no more.
        QCOMPARE(canvas.width(), int(std::lround(10598 / 15.0 * canvas.zoom())));
        QVERIFY(canvas.height() == room.height() || table.width() == tableWidth);
        // The window took the size this needs, as far as the screen allows.
        const QRect screen = main.screen()->availableGeometry();
        QVERIFY(main.frameGeometry().width() <= screen.width());
        QVERIFY(main.width() >= std::min(1078, screen.width() - 20));
        QCOMPARE(differing(shown(canvas), replayed(canvas)), 0);

        // Hidden, the table leaves the whole room to the drawing.
        p.click("mnunascondi");
        QApplication::processEvents();
        QVERIFY(!table.isVisible());
        QVERIFY(canvas.zoom() > (room.width() - tableWidth) / (10598 / 15.0) - 0.01);
        p.click("mnumostra");
        QVERIFY(table.isVisible());

        p.click("mnuaccanto");
        QVERIFY(!beside->isChecked());
        QApplication::processEvents();
        QCOMPARE(table.parentWidget(), &canvas);
        QCOMPARE(canvas.zoom(), 1);
        QCOMPARE(canvas.size(), QSize(792, 501));
        QCOMPARE(table.geometry(), QRect(416, 20, 371, 467));
        QVERIFY(table.isVisible());
    }

    // Where the table lies is kept in the lesson: a change to save, written in the file, and
    // the file's way back when it is opened; a file that says nothing puts it over the drawing.
    void theTableBesideIsKeptInTheLesson() {
        Program p(ratio());
        QVERIFY(!p.lesson.hasUnsavedSteps());
        p.click("mnuaccanto");
        QVERIFY(p.lesson.hasUnsavedSteps());
        QVERIFY(p.lesson.text().find("\nvista accanto\n") != std::string::npos);
        QTemporaryDir dir;
        const QString beside = dir.filePath("accanto.conigrafo");
        QVERIFY(p.saveLesson(beside));
        QVERIFY(!p.lesson.hasUnsavedSteps());
        p.click("mnuaccanto");
        QVERIFY(!p.window.tableBeside());
        QVERIFY(p.lesson.hasUnsavedSteps());
        const QString over = dir.filePath("sopra.conigrafo");
        QVERIFY(p.saveLesson(over));

        QVERIFY(!p.openLesson(beside).problem);
        QVERIFY(p.window.tableBeside());
        QVERIFY(p.action("mnuaccanto")->isChecked());
        QVERIFY(p.window.mainWindow().table().parentWidget() != &p.window.mainWindow().canvas());
        QVERIFY(!p.openLesson(over).problem);
        QVERIFY(!p.window.tableBeside());
        QVERIFY(!p.action("mnuaccanto")->isChecked());
    }

    // The wheel over a drawing shown twice as large zooms about the world point under the
    // pointer, not about the one at twice its distance.
    void theWheelFindsThePointOnALargerDrawing() {
        Program p(ratio());
        cg::qt::MainWindow& main = p.window.mainWindow();
        main.resize(main.width() * 2,
                    (main.height() - main.menus().height()) * 2 + main.menus().height());
        QApplication::processEvents();
        QCOMPARE(main.canvas().zoom(), 2);
        const double xmin = p.form.xmin, xmax = p.form.xmax;
        const double x = (2299 - p.form.xo) / p.form.scalax;
        // Twice the pixel of twip (2299; 3799), left of the origin on the x axis.
        const QPointF at(2 * 2299 / 15.0, 2 * 3799 / 15.0);
        QWheelEvent e(at, main.canvas().mapToGlobal(at), {}, {0, 120}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&main.canvas(), &e);
        // The point under the pointer stays where it was in the new bounds.
        QVERIFY(p.form.xmax - p.form.xmin < xmax - xmin);
        const double before = (x - xmin) / (xmax - xmin);
        const double after = (x - p.form.xmin) / (p.form.xmax - p.form.xmin);
        QVERIFY2(std::abs(before - after) < 1e-9, qPrintable(QString::number(after)));
    }
};

QTEST_MAIN(MainWindowLayoutTest)
#include "main_window_layout_test.moc"
