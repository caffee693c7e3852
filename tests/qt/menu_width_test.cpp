// Every top menu in sight when the main window opens: the window is as wide as its menu bar
// needs, never wider than the drawing needs for anything else, and no entry is left to the
// bar's extension arrow; nor would one be with one more menu on the bar. Run on a classroom
// screen at ratio 1 and on a laptop's at ratio 2.
#include "support/menu_sight.h"
#include "support/program.h"

#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <QTest>

using cg::qt::test::Program;
using cg::qt::test::unopenedByLetter;
using cg::qt::test::unseenEntries;

class MenuWidthTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        qInfo("screen %dx%d at ratio %g", QGuiApplication::primaryScreen()->size().width(),
              QGuiApplication::primaryScreen()->size().height(),
              QGuiApplication::primaryScreen()->devicePixelRatio());
    }

    void everyTopMenuInSight_data() {
        QTest::addColumn<QStringList>("more");
        QTest::newRow("the menu table") << QStringList();
        QTest::newRow("with one more menu") << QStringList{"&Vista"};
    }
    void everyTopMenuInSight() {
        QFETCH(QStringList, more);
        cg::qt::Program p(QGuiApplication::primaryScreen()->devicePixelRatio());
        cg::qt::MainWindow& main = p.window.mainWindow();
        // A menu more, before "?", before the window first shows: room to spare.
        QAction* help = main.menus().action("munhelp");
        for (const QString& caption : more)
            main.menus().insertMenu(help, new QMenu(caption, &main.menus()));
        p.window.startWindow().startButton().click();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QApplication::processEvents();
        QCOMPARE(unseenEntries(main.menus()), QString());
        // At the bar's own font: only a screen too narrow for it takes a smaller one.
        QCOMPARE(main.menus().font(), cg::qt::MenuBar().font());
        // The drawing and the table as they are described, whatever the window's width.
        QCOMPARE(main.canvas().zoom(), 1);
        QCOMPARE(main.canvas().size(), QSize(792, 501));
        QCOMPARE(main.table().geometry(), QRect(416, 20, 371, 467));
        QVERIFY(main.width() >= 792);
        QVERIFY(main.width() <= std::max(792, main.menus().sizeHint().width()));
        QCOMPARE(unopenedByLetter(main, main.menus()), QString());
    }
};

QTEST_MAIN(MenuWidthTest)
#include "menu_width_test.moc"
