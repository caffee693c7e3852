// On a screen smaller than the windows (683 × 384 logical pixels at a pixel ratio of 2, a
// 1366 × 768 laptop at 200 %) every window opens where its caption, menus and buttons can
// be reached.
#include "support/dialogs.h"
#include "support/menu_sight.h"
#include "support/program.h"

#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using cg::qt::test::Program;

namespace {

QRect available() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

QRect onScreen(QWidget& w, QRect r) {
    return QRect(w.mapToGlobal(r.topLeft()), r.size());
}

QString text(QRect r) {
    return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class SmallScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 2);
        QCOMPARE(available(), QRect(0, 0, 683, 384));
    }

    // Too large to fit at its described size, the main window opens smaller, whole on the
    // screen, the drawing scaled down to the room left under the menu bar and drawn again at
    // that size; the menu bar lies on the screen, "File" first.
    void theMainWindowFitsTheScreen() {
        Program p(2);
        QWidget& main = p.window.mainWindow();
        QVERIFY(main.isVisible());
        QVERIFY2(available().contains(main.frameGeometry()),
                 qPrintable(text(main.frameGeometry())));
        cg::qt::SurfaceView& canvas = p.window.mainWindow().canvas();
        QVERIFY(canvas.zoom() < 1);
        QVERIFY2(canvas.height() <= available().height() && canvas.width() < 792,
                 qPrintable(text(canvas.geometry())));
        QVERIFY2(available().contains(onScreen(canvas, canvas.rect())),
                 qPrintable(text(onScreen(canvas, canvas.rect()))));
        // The table over the drawing where it lies at the described size, as much smaller.
        const QRect table = p.window.mainWindow().table().geometry();
        QCOMPARE(table.x(), int(std::lround(416 * canvas.zoom())));
        QCOMPARE(table.right() + 1, int(std::lround(787 * canvas.zoom())));
        cg::qt::MenuBar& bar = p.window.mainWindow().menus();
        const QRect onBar = onScreen(bar, bar.rect());
        QVERIFY2(onBar.left() >= 0 && onBar.top() >= 0 && onBar.bottom() < available().bottom(),
                 qPrintable(text(onBar)));
        const QRect file = onScreen(bar, bar.actionGeometry(bar.action("mnufile")));
        QVERIFY2(available().contains(file), qPrintable(text(file)));
        // The frame's corner lies where the smaller mapping puts it, crisp: one pixel of red.
        QApplication::processEvents();
        const QImage shown = canvas.grab().toImage();
        const QPoint corner(int(299 / 15.0 * canvas.zoom() * 2),
                            int(299 / 15.0 * canvas.zoom() * 2));
        bool red = false;
        for (int d = -2; d <= 2 && !red; ++d)
            red = QColor(shown.pixel(corner + QPoint(d, 40))).red() > 200 &&
                  QColor(shown.pixel(corner + QPoint(d, 40))).green() < 60;
        QVERIFY(red);
    }

    // The bar's entries take a smaller font, so that every top menu lies on the bar, none
    // behind the extension arrow, and opens by its letter; the menus themselves keep theirs.
    void everyTopMenuInSight() {
        Program p(2);
        cg::qt::MainWindow& main = p.window.mainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QApplication::processEvents();
        cg::qt::MenuBar& bar = main.menus();
        QCOMPARE(cg::qt::test::unseenEntries(bar), QString());
        const QFont normal = cg::qt::MenuBar().font();
        QVERIFY(bar.font().pointSizeF() < normal.pointSizeF());
        QVERIFY(bar.font().pointSizeF() >= normal.pointSizeF() * 2 / 3);
        QCOMPARE(bar.action("mnufile")->menu()->font(), normal);
        QVERIFY2(available().contains(main.frameGeometry()),
                 qPrintable(text(main.frameGeometry())));
        QCOMPARE(cg::qt::test::unopenedByLetter(main, bar), QString());
    }

    // The start screen and the help window do not fit at their described sizes: each opens
    // scaled down to fit, whole on the screen, every button on it.
    void theStartScreenAndTheHelpWindow() {
        Program p(2);
        p.click("mnuguida");
        QWidget& help = p.window.helpWindow();
        QVERIFY(help.isVisible());
        QVERIFY2(available().contains(help.frameGeometry()),
                 qPrintable(text(help.frameGeometry())));
        QPushButton& back = p.window.helpWindow().backButton();
        QVERIFY2(available().contains(onScreen(back, back.rect())),
                 qPrintable(text(onScreen(back, back.rect()))));
        // The text ends above the button.
        QVERIFY(p.window.helpWindow().text().geometry().bottom() < back.geometry().top());
        back.click();
        QWidget& start = p.window.startWindow();
        QVERIFY(start.isVisible());
        QVERIFY2(available().contains(start.frameGeometry()),
                 qPrintable(text(start.frameGeometry())));
        QCOMPARE(start.height(), 384); // 680 × 479 pixels described
        for (QPushButton* b : start.findChildren<QPushButton*>())
            QVERIFY2(available().contains(onScreen(*b, b->rect())),
                     qPrintable(b->text() + " " + text(onScreen(*b, b->rect()))));
    }

    void anInputBoxLiesOnTheScreen() {
        Program p(2);
        cg::qt::test::Dialogs dialogs;
        QRect box;
        QTimer probe;
        QObject::connect(&probe, &QTimer::timeout, [&] {
            if (QWidget* m = QApplication::activeModalWidget()) box = m->frameGeometry();
        });
        probe.start(1);
        dialogs.answers.push_back(QString("1"));
        p.window.inputBox("ascissa  minima=", "Sistema di riferimento", "",
                          cg::TwipPoint{6000, 6000});
        QVERIFY(!box.isEmpty());
        QVERIFY2(available().contains(box), qPrintable(text(box)));
        QCOMPARE(box.x(), 400); // it fits across at its place
    }
};

QTEST_MAIN(SmallScreenTest)
#include "small_screen_test.moc"
