// What a desktop user and a screen reader expect of the windows: names, descriptions and
// roles for every part, the usual shortcuts beside the access letters, Escape and closing.
#include "support/program.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using cg::qt::test::Program;

namespace {

using Part = std::function<QWidget*(Program&)>;

// Qt keeps one interface per object and owns it, so callers neither delete it nor get a different
// pointer when they ask again. The tests on the tree compare such pointers directly.
QAccessibleInterface* accessible(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w);
}

} // namespace

// Lets Part travel through QTest's data columns and QFETCH, which store values by metatype. The
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Part)
Q_DECLARE_METATYPE(QAccessible::Role)

class DesktopTest : public QObject {
    Q_OBJECT

private slots:
    // A row holds a function and not a widget, because the Program it looks into is created only
    // when the row runs. The lambdas are wrapped in Part explicitly: the column's type is checked
    // against the value's, and a bare lambda has a type of its own.
    void accessibleParts_data() {
        QTest::addColumn<Part>("part");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("name");
        QTest::newRow("main window") << Part([](Program& p) { return &p.window.mainWindow(); })
                                     << QAccessible::Window << "Conigrafo di Dolvarte";
        QTest::newRow("drawing") << Part([](Program& p) { return &p.window.mainWindow().canvas(); })
                                 << QAccessible::Canvas << "Disegno";
        QTest::newRow("results table")
            << Part([](Program& p) { return &p.window.mainWindow().table(); })
            << QAccessible::EditableText << "Tabella dei calcoli";
        QTest::newRow("menu bar") << Part([](Program& p) { return &p.window.mainWindow().menus(); })
                                  << QAccessible::MenuBar << "Barra dei menu";
        QTest::newRow("start screen") << Part([](Program& p) { return &p.window.startWindow(); })
                                      << QAccessible::Window << "Conigrafo, schermata iniziale";
        // findChild goes by object name and yields null when nothing matches, which the test
        // catches before using the widget.
        QTest::newRow("start screen's illustration")
            << Part([](Program& p) { return p.window.startWindow().findChild<QLabel*>("Image1"); })
            << QAccessible::Graphic << "Illustrazione";
        QTest::newRow("help window") << Part([](Program& p) { return &p.window.helpWindow(); })
                                     << QAccessible::Window << QString::fromUtf8("Guida all'uso");
        // A static text's accessible name is its content, so the whole help text is expected here,
        // with its line ends brought to the single "\n".
        QTest::newRow("help text") << Part([](Program& p) { return &p.window.helpWindow().text(); })
                                   << QAccessible::StaticText
                                   << QString::fromStdString(cg::helpText()).replace("\r\n", "\n");
    }
    void accessibleParts() {
        QFETCH(Part, part);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, name);
        // A new Program for each row, so no row depends on windows another has opened.
        Program p;
        p.click("mnuguida"); // the help window loads its text
        QWidget* w = part(p);
        QVERIFY(w);
        QAccessibleInterface* a = accessible(w);
        QVERIFY(a && a->isValid());
        QCOMPARE(a->role(), role);
        QCOMPARE(a->text(QAccessible::Name), name);
        // The help text is let off: its name already says all there is to read.
        if (role != QAccessible::StaticText) QVERIFY(!a->text(QAccessible::Description).isEmpty());
    }

    // The picture box says what it is even while it holds no picture; holding one, it is a
    // graphic.
    void pictureBoxIsDescribed() {
        Program p;
        // Taken before a picture is loaded and used again afterwards, so the test also shows that
        // the same interface follows the change of state.
        QAccessibleInterface* a = accessible(&p.window.mainWindow().picture());
        QVERIFY(a);
        QCOMPARE(a->text(QAccessible::Name), "Disegno aperto");
        QVERIFY(a->text(QAccessible::Description).contains("Apri disegno"));

        QTemporaryDir dir;
        const QString path = dir.filePath("disegno.bmp");
        // A real file is written, as loadPicture takes a path; the temporary directory removes it
        // at the end of the test.
        QImage picture(20, 10, QImage::Format_RGB32);
        picture.fill(Qt::green);
        QVERIFY(picture.save(path, "BMP"));
        QVERIFY(p.window.loadPicture(path.toStdString()));
        p.window.showPicture(true);
        QCOMPARE(a->role(), QAccessible::Graphic);
        QCOMPARE(a->text(QAccessible::Name), "Disegno aperto");
    }

    // The drawing, the table and the picture box are found inside the main window's tree.
    void partsLieInTheMainWindow() {
        // The tree has two levels: the table and the picture box have the drawing as their parent,
        // and the drawing has the main window.
        Program p;
        QAccessibleInterface* main = accessible(&p.window.mainWindow());
        for (QWidget* w : std::initializer_list<QWidget*>{&p.window.mainWindow().table(),
                                                          &p.window.mainWindow().picture()}) {
            QAccessibleInterface* a = accessible(w);
            QCOMPARE(a->parent(), accessible(&p.window.mainWindow().canvas()));
        }
        QCOMPARE(accessible(&p.window.mainWindow().canvas())->parent(), main);
    }

    // The caption is checked with its "&", so the access letter is pinned along with the key.
    void shortcutsBesideAccessLetters_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QKeySequence>("key");
        QTest::newRow("save") << "mnusalva"
                              << "S&alva disegno" << QKeySequence("Ctrl+S");
        QTest::newRow("print") << "mnufilestampa"
                               << "&Stampa" << QKeySequence("Ctrl+P");
        QTest::newRow("exit") << "mnufileesci"
                              << "&Esci" << QKeySequence("Ctrl+Q");
        QTest::newRow("help") << "mnuguida"
                              << "&Guida" << QKeySequence("F1");
        QTest::newRow("open lesson") << "mnuaprilezione"
                                     << "Apri &lezione..." << QKeySequence("Ctrl+O");
        QTest::newRow("save lesson") << "mnusalvalezione"
                                     << "Salva le&zione..." << QKeySequence("Ctrl+Shift+S");
        QTest::newRow("undo") << "mnuannulla"
                              << "&Annulla" << QKeySequence("Ctrl+Z");
        QTest::newRow("redo") << "mnuripeti"
                              << "&Ripeti" << QKeySequence("Ctrl+Y");
        QTest::newRow("figures") << "mnufigure"
                                 << "&Figure della lezione..." << QKeySequence("Ctrl+L");
    }
    void shortcutsBesideAccessLetters() {
        QFETCH(QString, item);
        QFETCH(QString, caption);
        QFETCH(QKeySequence, key);
        Program p;
        // Items are looked up by their object name and not by the caption, which is itself under
        // test.
        QAction* a = p.window.mainWindow().menus().action(item.toStdString());
        QVERIFY(a);
        QCOMPARE(a->shortcut(), key);
        QCOMPARE(a->text(), caption);
    }

    // No other item takes a key of its own.
    void onlyThoseItemsHaveShortcuts() {
        // Gathers the items from the menus themselves, so a shortcut added to any of them fails
        // here until the list is extended. The names are sorted because the order of the search is
        // of no interest; the expected list must stay alphabetical.
        Program p;
        QStringList with;
        for (QAction* a : p.window.mainWindow().menus().findChildren<QAction*>())
            if (!a->shortcut().isEmpty()) with << a->objectName();
        with.sort();
        QCOMPARE(with, QStringList({"mnuannulla", "mnuaprilezione", "mnufigure", "mnufileesci",
                                    "mnufilestampa", "mnuguida", "mnuripeti", "mnusalva",
                                    "mnusalvalezione", "mnusvolgimento"}));
        // Redo has the second key the desktops use.
        QCOMPARE(p.window.mainWindow().menus().action("mnuripeti")->shortcuts(),
                 QList<QKeySequence>({QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}));
    }

    // F1 on the main window opens the help; its Escape does what "&Indietro" does.
    void f1AndEscape() {
        Program p;
        QWidget& main = p.window.mainWindow();
        // Key shortcuts work only in the active window, so each key press waits for its window to
        // become active first.
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QTest::keyClick(&main, Qt::Key_F1);
        QWidget& help = p.window.helpWindow();
        QTRY_VERIFY(help.isVisible());
        QVERIFY(main.isVisible());
        QVERIFY(QTest::qWaitForWindowActive(&help));
        QTest::keyClick(&help, Qt::Key_Escape);
        QTRY_VERIFY(!help.isVisible());
        // Going back from the help leads to the start screen, not just to the main window
        // underneath.
        QVERIFY(p.window.startWindow().isVisible());
    }

    // Unlike Escape in the help, ending the program must not bring up the start screen.
    void ctrlQEnds() {
        Program p;
        QWidget& main = p.window.mainWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QTest::keyClick(&main, Qt::Key_Q, Qt::ControlModifier);
        QTRY_VERIFY(!main.isVisible());
        QVERIFY(!p.window.startWindow().isVisible());
    }

    // With the help and the start screen shown over it, closing the main window still ends
    // the program: no window is left behind.
    void closingTheMainWindowEndsTheProgram() {
        // The help is opened twice because going back hides it: the first round leaves the start
        // screen showing, the second adds the help, so all three windows are open at once. The
        // checks before close() make sure of that, or the last ones would prove nothing.
        Program p;
        p.click("mnuguida");
        p.window.helpWindow().backButton().click(); // the start screen over the main window
        p.click("mnuguida");
        QVERIFY(p.window.startWindow().isVisible());
        QVERIFY(p.window.helpWindow().isVisible());
        QVERIFY(p.window.mainWindow().close());
        QVERIFY(!p.window.mainWindow().isVisible());
        QVERIFY(!p.window.startWindow().isVisible());
        QVERIFY(!p.window.helpWindow().isVisible());
    }
};

// Supplies main with a QApplication and runs the private slots in turn, pairing each with the
// "_data" slot of its name. The moc file is included because the Q_OBJECT class is declared in a
// source file, not in a header.
QTEST_MAIN(DesktopTest)
#include "desktop_test.moc"
