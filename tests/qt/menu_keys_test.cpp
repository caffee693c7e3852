// Every menu and item is reachable by its access letter, and a letter shared by two entries
// of one menu only moves the highlight between them: Enter runs the highlighted one.
#include "commands/menu.h"
#include "qt/menu_bar.h"
#include "qt/program.h"
#include "qt/text.h"

#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using cg::qt::MenuBar;

namespace {

// The program as main() starts it, past the start screen.
struct Program : cg::qt::Program {
    MenuBar& bar = window.mainWindow().menus();
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    QStringList ran;

    Program() {
        window.startWindow().startButton().click();
        // Record what would run, and run nothing: the commands' own prompts would block.
        for (QAction* a : bar.findChildren<QAction*>()) {
            if (a->menu() || a->isSeparator()) continue;
            a->disconnect(&bar);
            QObject::connect(a, &QAction::triggered, [this, a] { ran << a->objectName(); });
        }
    }

    // A key as the user presses it: to the open menu if there is one, else to the focus.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* to = QApplication::activePopupWidget();
        if (!to) to = QApplication::focusWidget();
        if (!to) to = &window.mainWindow();
        QTest::keyClick(to, key, modifiers);
    }

    QString highlighted() const { return bar.highlighted() ? bar.highlighted()->objectName() : ""; }
    QString openMenu() const {
        auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return m ? m->objectName() : "";
    }
    QString highlightedItem() const {
        auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return m && m->activeAction() ? m->activeAction()->objectName() : "";
    }
};

} // namespace

class MenuKeysTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        program_ = std::make_unique<Program>();
        QVERIFY(QTest::qWaitForWindowActive(&program_->window.mainWindow()));
    }
    void cleanup() {
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        program_.reset();
    }

    // Alt+F on the bar: "&File" and "&Funzioni" share the letter.
    void sharedLetterOnTheBar() {
        Program& p = *program_;
        p.press(Qt::Key_F, Qt::AltModifier);
        QCOMPARE(p.highlighted(), "mnufile");
        QCOMPARE(p.openMenu(), "");
        p.press(Qt::Key_F, Qt::AltModifier);
        QCOMPARE(p.highlighted(), "mnufunzione");
        QVERIFY(p.ran.isEmpty());
        p.press(Qt::Key_F, Qt::AltModifier);
        QCOMPARE(p.highlighted(), "mnufile");
        p.press(Qt::Key_F); // the letter alone goes on cycling
        QCOMPARE(p.highlighted(), "mnufunzione");
        QVERIFY(p.ran.isEmpty());
        p.press(Qt::Key_Return);
        QCOMPARE(p.ran, QStringList({"mnufunzione"}));
        QCOMPARE(p.highlighted(), "");
    }

    void enterOpensTheHighlightedMenu() {
        Program& p = *program_;
        p.press(Qt::Key_F, Qt::AltModifier);
        p.press(Qt::Key_Return);
        QCOMPARE(p.openMenu(), "mnufile");
        QCOMPARE(p.highlightedItem(), "mnunascondi"); // "&Mostra tabella" starts disabled
        QVERIFY(p.ran.isEmpty());
        // Alt closes the open menu; the shared letter then only highlights on the bar.
        p.press(Qt::Key_F, Qt::AltModifier);
        QVERIFY(p.ran.isEmpty());
        QCOMPARE(p.highlighted(), "mnufile");
        QCOMPARE(p.openMenu(), "");
        p.press(Qt::Key_F);
        p.press(Qt::Key_Return);
        QCOMPARE(p.ran, QStringList({"mnufunzione"}));
    }

    void escapeDropsTheHighlight() {
        Program& p = *program_;
        QWidget* before = QApplication::focusWidget();
        p.press(Qt::Key_F, Qt::AltModifier);
        p.press(Qt::Key_Escape);
        QCOMPARE(p.highlighted(), "");
        QCOMPARE(QApplication::focusWidget(), before);
        QVERIFY(p.ran.isEmpty());
    }

    // Letters shared inside a menu.
    void sharedLetterInAMenu_data() {
        QTest::addColumn<Qt::Key>("menu");
        QTest::addColumn<Qt::Key>("letter");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("File: Apri, Salva") << Qt::Key_F << Qt::Key_A << "mnuapri"
                                           << "mnusalva";
        QTest::newRow("Riferimenti: Tarato, Cancella tabella")
            << Qt::Key_R << Qt::Key_T << "mnuriferimentotarato"
            << "mnucancellatab";
        QTest::newRow("Rette: per P ||, per P pp") << Qt::Key_T << Qt::Key_P << "mnuretta4"
                                                   << "mnuretta6";
    }
    void sharedLetterInAMenu() {
        QFETCH(Qt::Key, menu);
        QFETCH(Qt::Key, letter);
        QFETCH(QString, first);
        QFETCH(QString, second);
        Program& p = *program_;
        p.press(menu, Qt::AltModifier);
        if (!p.highlighted().isEmpty()) p.press(Qt::Key_Return); // "&File" shares its letter
        QVERIFY(!p.openMenu().isEmpty());
        p.press(letter);
        QCOMPARE(p.highlightedItem(), first);
        p.press(letter);
        QCOMPARE(p.highlightedItem(), second);
        p.press(letter);
        QCOMPARE(p.highlightedItem(), first);
        p.press(letter);
        QVERIFY(p.ran.isEmpty());
        p.press(Qt::Key_Return);
        QCOMPARE(p.ran, QStringList({second}));
    }

    // A letter of its own runs or opens at once.
    void uniqueLetters_data() {
        QTest::addColumn<Qt::Key>("menu");
        QTest::addColumn<Qt::Key>("letter");
        QTest::addColumn<QString>("runs");
        QTest::newRow("Punto on the bar") << Qt::Key_U << Qt::Key(0) << "mnupunto";
        QTest::newRow("Segmenti on the bar") << Qt::Key_S << Qt::Key(0) << "mnusegmento";
        QTest::newRow("Riferimenti, Rigato") << Qt::Key_R << Qt::Key_I << "mnuriferimentorigato";
        QTest::newRow("Rette, per 2 punti") << Qt::Key_T << Qt::Key_2 << "mnuretta5";
        QTest::newRow("?, Guida") << Qt::Key_Question << Qt::Key_G << "mnuguida";
        QTest::newRow("Lezione, Dall'inizio") << Qt::Key_L << Qt::Key_D << "mnudallinizio";
        QTest::newRow("Lezione, Riferimento iniziale")
            << Qt::Key_L << Qt::Key_I << "mnurifiniziale";
        QTest::newRow("?, Manuale") << Qt::Key_Question << Qt::Key_M << "mnumanuale";
    }
    void uniqueLetters() {
        QFETCH(Qt::Key, menu);
        QFETCH(Qt::Key, letter);
        QFETCH(QString, runs);
        Program& p = *program_;
        p.press(menu, Qt::AltModifier);
        if (letter) {
            QVERIFY(!p.openMenu().isEmpty());
            p.press(letter);
        }
        QCOMPARE(p.ran, QStringList({runs}));
    }

    // Each key of the table's shortcut column, pressed on the main window, runs its row.
    void shortcutsRunTheirRows_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("runs");
        for (const cg::MenuItem& row : cg::menuTable())
            for (std::string_view key : {row.shortcut, row.otherShortcut})
                if (!key.empty())
                    QTest::newRow((std::string(row.name) + " " + std::string(key)).c_str())
                        << cg::qt::toQString(key) << cg::qt::toQString(row.name);
    }
    void shortcutsRunTheirRows() {
        QFETCH(QString, key);
        QFETCH(QString, runs);
        Program& p = *program_;
        p.bar.action(runs.toStdString())->setEnabled(true); // undo and redo start disabled
        QTest::keySequence(&p.window.mainWindow(), QKeySequence(key));
        QCOMPARE(p.ran, QStringList({runs}));
    }

private:
    std::unique_ptr<Program> program_;
};

QTEST_MAIN(MenuKeysTest)
#include "menu_keys_test.moc"
