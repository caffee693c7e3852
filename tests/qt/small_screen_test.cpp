// On a screen smaller than the windows (683 × 384 logical pixels at a pixel ratio of 2, a
// 1366 × 768 laptop at 200 %) every window opens where its caption, menus and buttons can
// be reached.
#include "support/dialogs.h"
#include "support/program.h"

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

// Along each side a window either lies within the screen or starts at its edge.
bool reachable(QRect window) {
    const QRect area = available();
    auto along = [](int at, int length, int low, int room) {
        return length > room ? at == low : at >= low && at + length <= low + room;
    };
    return along(window.x(), window.width(), area.x(), area.width()) &&
           along(window.y(), window.height(), area.y(), area.height());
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

    // Too large to fit, the main window goes to the top-left corner: the menu bar lies on the
    // screen, "File" first.
    void theMainWindowsMenuBarIsOnTheScreen() {
        Program p(2);
        QWidget& main = p.window.mainWindow();
        QVERIFY(main.isVisible());
        QVERIFY(main.width() > available().width());
        QVERIFY(main.height() > available().height());
        QCOMPARE(main.frameGeometry().topLeft(), available().topLeft());
        cg::qt::MenuBar& bar = p.window.mainWindow().menus();
        const QRect onBar = onScreen(bar, bar.rect());
        QVERIFY2(onBar.left() >= 0 && onBar.top() >= 0 && onBar.bottom() < available().bottom(),
                 qPrintable(text(onBar)));
        const QRect file = onScreen(bar, bar.actionGeometry(bar.action("mnufile")));
        QVERIFY2(available().contains(file), qPrintable(text(file)));
    }

    // The start screen, the help window and an input box do not fit either, or not at their
    // places: each stays whole on the screen along a side where it fits, and starts at the
    // screen's edge along one where it does not.
    void theStartScreenAndTheHelpWindow() {
        Program p(2);
        p.click("mnuguida");
        QWidget& help = p.window.helpWindow();
        QVERIFY(help.isVisible());
        QVERIFY2(reachable(help.frameGeometry()), qPrintable(text(help.frameGeometry())));
        p.window.helpWindow().backButton().click();
        QWidget& start = p.window.startWindow();
        QVERIFY(start.isVisible());
        QVERIFY2(reachable(start.frameGeometry()), qPrintable(text(start.frameGeometry())));
        QCOMPARE(start.pos(), QPoint(683 - 680, 0)); // 680 × 479 pixels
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
