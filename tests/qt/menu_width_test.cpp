// Every top menu in sight when the main window opens: the window is as wide as its menu bar
// needs, never wider than the drawing needs for anything else, and no entry is left to the
// bar's extension arrow; nor would one be with one more menu on the bar. Run on a classroom
// screen at ratio 1 and on a laptop's at ratio 2.
#include "support/program.h"

#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QToolButton>

using cg::qt::test::Program;

namespace {

// Whether each entry of the bar lies whole on it and the extension arrow is hidden.
QString unseen(cg::qt::MenuBar& bar) {
    QStringList out;
    for (QAction* a : bar.actions())
        if (a->isVisible() && !bar.rect().contains(bar.actionGeometry(a))) out << a->text();
    for (auto* b : bar.findChildren<QToolButton*>())
        if (b->objectName() == "qt_menubar_ext_button" && b->isVisible()) out << "»";
    return out.join(", ");
}

} // namespace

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
        QCOMPARE(unseen(main.menus()), QString());
        // The drawing and the table as they are described, whatever the window's width.
        QCOMPARE(main.canvas().zoom(), 1);
        QCOMPARE(main.canvas().size(), QSize(792, 501));
        QCOMPARE(main.table().geometry(), QRect(416, 20, 371, 467));
        QVERIFY(main.width() >= 792);
        QVERIFY(main.width() <= std::max(792, main.menus().sizeHint().width()));
        // Each top menu opens by its letter.
        for (QAction* a : main.menus().actions()) {
            if (!a->menu() || !a->isVisible()) continue;
            const QKeySequence key = QKeySequence::mnemonic(a->text());
            if (key.isEmpty() || key == QKeySequence("Alt+F")) continue; // shared with Funzioni
            QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : &main;
            QTest::keyClick(to, key[0].key(), Qt::AltModifier);
            QTRY_VERIFY2(a->menu()->isVisible(), qPrintable(a->text()));
            // Escape twice: the menu closes, then the bar lets the keys go.
            QTest::keyClick(a->menu(), Qt::Key_Escape);
            if (QWidget* f = QApplication::focusWidget()) QTest::keyClick(f, Qt::Key_Escape);
            QTRY_VERIFY(!a->menu()->isVisible());
        }
    }
};

QTEST_MAIN(MenuWidthTest)
#include "menu_width_test.moc"
