// The lesson through the program's windows: the "&Lezione" menu and the lesson rows of "&File",
// undo and redo from the menu, from their keys and over the user's typing in the table, lesson
// files saved and opened through the real dialogs, the question before unsaved steps are lost,
// and the command line that opens or exports a lesson.
#include "commands/menu.h"
#include "lesson/lesson_file.h"
#include "qt/menu_bar.h"
#include "qt/text.h"
#include "support/program_test.h"
#include "support/scene.h"
#include "support/write_file.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <memory>

using cg::qt::test::FileAnswer;
using cg::qt::test::plainPixels;
using cg::qt::test::Program;

namespace {

const QString lessonFilter = "Lezioni di Conigrafo (*.conigrafo)";

// What the user sees and the lesson keeps: the table's text and the drawing's pixels.
struct Screen {
    QString table;
    QImage drawing;
    bool operator==(const Screen&) const = default;
};

Screen screenOf(Program& p) {
    return {p.window.mainWindow().table().toPlainText(), plainPixels(p.mainImage())};
}

QByteArray threeFigures() {
    return "Conigrafo lezione 1\n"
           "mnucirconferenza1 \"0\" \"0\" \"3\" \"2\" sì\n"
           "mnupunto \"3\" \"0\" \"5\"\n"
           "mnuretta2 \"1\" \"-2\" \"3\"\n";
}

using cg::qt::test::writeFile;

} // namespace

class LessonWindowTest : public cg::qt::test::ProgramTest {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;

    // A point drawn through the menu, its prompts answered.
    void point(const char* x, const char* y) {
        for (const char* a : {x, y, "2"})
            dialogs_->answers.push_back(QString(a));
        QVERIFY(program_->click("mnupunto"));
    }
    void circle(const char* r) {
        for (const char* a : {"0", "0", r, "5"})
            dialogs_->answers.push_back(QString(a));
        dialogs_->yes.push_back(false);
        QVERIFY(program_->click("mnucirconferenza1"));
    }
    bool enabled(const char* name) { return program_->action(name)->isEnabled(); }
    // The main window active again, as it is for the user once a box closes; the keys of its
    // menu work only then.
    bool activeMain() {
        QWidget& main = program_->window.mainWindow();
        main.activateWindow();
        return QTest::qWaitForWindowActive(&main);
    }

private slots:
    void init() {
        ProgramTest::init();
        dir_ = std::make_unique<QTemporaryDir>();
    }
    void cleanup() {
        ProgramTest::cleanup();
        dir_.reset();
    }

    // The rows in order after "Espo&rta disegno..." and in "&Lezione", with their keys; no
    // access letter of theirs is taken by another item of their menu.
    void lessonRows_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("File") << "mnufile"
                              << QStringList{"Espo&rta disegno...", "Apri &lezione...",
                                             "Salva le&zione...", ""}
                              << QStringList{"", "Ctrl+O", "Ctrl+Shift+S", ""};
        QTest::newRow("Lezione") << "mnulezione"
                                 << QStringList{"&Annulla",
                                                "&Ripeti",
                                                "",
                                                "&Figure della lezione...",
                                                "Ridisegna &nel riferimento...",
                                                "Riferimento &iniziale",
                                                "&Dall'inizio"}
                                 << QStringList{
                                        "Ctrl+Z", "Ctrl+Y, Ctrl+Shift+Z", "", "Ctrl+L", "", "", ""};
    }
    void lessonRows() {
        QFETCH(QString, menu);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, keys);
        const QList<QAction*> items =
            program_->window.mainWindow().menus().findChild<QMenu*>(menu)->actions();
        QStringList texts, shortcuts, letters;
        for (QAction* a : items) {
            texts << a->text();
            QStringList k;
            for (const QKeySequence& s : a->shortcuts())
                k << s.toString();
            shortcuts << k.join(", ");
            if (!a->isSeparator()) letters << QKeySequence::mnemonic(a->text()).toString();
        }
        const qsizetype from = texts.indexOf(captions.front());
        QVERIFY(from >= 0);
        QCOMPARE(texts.mid(from, captions.size()), captions);
        QCOMPARE(shortcuts.mid(from, keys.size()), keys);
        for (const QString& c : captions)
            if (!c.isEmpty() && c != "Espo&rta disegno...")
                QCOMPARE(letters.count(QKeySequence::mnemonic(c).toString()), 1);
        QCOMPARE(program_->action("mnulezione")->text(), "&Lezione");
    }

    // Each undo gives back the table and the pixels exactly as before the step, each redo as
    // after it; the items follow what can be undone and redone.
    void undoAndRedoThroughTheMenu() {
        QVERIFY(!enabled("mnuannulla"));
        QVERIFY(!enabled("mnuripeti"));
        const Screen start = screenOf(*program_);
        circle("3");
        const Screen one = screenOf(*program_);
        point("3", "0");
        const Screen two = screenOf(*program_);
        QVERIFY(one != start && two != one);
        QVERIFY(enabled("mnuannulla"));
        QVERIFY(!enabled("mnuripeti"));

        QVERIFY(program_->click("mnuannulla"));
        QCOMPARE(screenOf(*program_), one);
        QVERIFY(enabled("mnuripeti"));
        QVERIFY(program_->click("mnuannulla"));
        QCOMPARE(screenOf(*program_), start);
        QVERIFY(!enabled("mnuannulla"));
        QVERIFY(program_->click("mnuripeti"));
        QCOMPARE(screenOf(*program_), one);
        QVERIFY(program_->click("mnuripeti"));
        QCOMPARE(screenOf(*program_), two);
        QVERIFY(!enabled("mnuripeti"));
        QCOMPARE(program_->form.contatore, 2);
        QVERIFY(dialogs_->answers.empty()); // redo asked nothing again
    }

    // "Ridisegna nel riferimento..." asks the bounds as "Nuovo Riferimento" does and draws the
    // lesson again in them, the entries kept; "Riferimento iniziale" and undo go back.
    void redrawInAnotherReference() {
        circle("3");
        const Screen before = screenOf(*program_);
        for (const char* a : {"-5", "5", "-4", "4"})
            dialogs_->answers.push_back(QString(a));
        QVERIFY(program_->click("mnuridisegna"));
        const Screen redrawn = screenOf(*program_);
        QVERIFY(redrawn.table.contains("Intervallo assex[-5;5]\nIntervallo assey[-4;4]"));
        const QString entry = before.table.mid(before.table.indexOf(" 1) "));
        QVERIFY(redrawn.table.endsWith(entry));
        QVERIFY(redrawn.drawing != before.drawing);
        QVERIFY(program_->click("mnurifiniziale"));
        QCOMPARE(screenOf(*program_), before);
        QVERIFY(program_->click("mnuannulla"));
        QCOMPARE(screenOf(*program_), redrawn);
        QVERIFY(program_->click("mnuannulla"));
        QCOMPARE(screenOf(*program_), before);
    }

    // One wheel step over the drawing is one redraw in bounds about the pointer, a step that
    // undo takes back.
    void theWheelOverTheDrawingRedraws() {
        circle("3");
        const Screen before = screenOf(*program_);
        QWidget& canvas = program_->window.mainWindow().canvas();
        const QPointF origin(5299 / 15.0, 3799 / 15.0); // the world origin, logical pixels
        QWheelEvent wheel(origin, canvas.mapToGlobal(origin), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&canvas, &wheel);
        const Screen zoomed = screenOf(*program_);
        QVERIFY(zoomed.drawing != before.drawing);
        QVERIFY(!zoomed.table.contains("Intervallo assex[-9;9]"));
        QVERIFY(zoomed.table.endsWith(before.table.mid(before.table.indexOf(" 1) "))));
        QVERIFY(enabled("mnuannulla"));
        QVERIFY(program_->click("mnuannulla"));
        QCOMPARE(screenOf(*program_), before);
    }

    void theFigureListOpensFromTheMenu() {
        circle("3");
        QVERIFY(program_->click("mnufigure"));
        QVERIFY(dialogs_->titles().contains("Figure della lezione"));
    }

    // The keys as the user presses them on the main window.
    void undoAndRedoKeys_data() {
        QTest::addColumn<QKeySequence>("redo");
        QTest::newRow("Ctrl+Y") << QKeySequence("Ctrl+Y");
        QTest::newRow("Ctrl+Shift+Z") << QKeySequence("Ctrl+Shift+Z");
    }
    void undoAndRedoKeys() {
        QFETCH(QKeySequence, redo);
        QWidget& main = program_->window.mainWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        const Screen start = screenOf(*program_);
        point("1", "1");
        const Screen one = screenOf(*program_);
        QVERIFY(activeMain());
        QTest::keySequence(&main, QKeySequence("Ctrl+Z"));
        QCOMPARE(screenOf(*program_), start);
        QTest::keySequence(&main, redo);
        QCOMPARE(screenOf(*program_), one);
    }

    // A new step after an undo drops what could have been redone.
    void aNewStepDropsTheRedo() {
        point("1", "1");
        QVERIFY(program_->click("mnuannulla"));
        QVERIFY(enabled("mnuripeti"));
        point("2", "2");
        QVERIFY(!enabled("mnuripeti"));
        QCOMPARE(program_->lesson.steps().size(), 1u);
    }

    // Ctrl+Z in the table takes back the typing since the last command first, then the command;
    // Ctrl+Y puts the typing back.
    void typingInTheTableThenCtrlZ() {
        QWidget& main = program_->window.mainWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        const Screen start = screenOf(*program_);
        point("1", "1");
        const Screen drawn = screenOf(*program_);
        QPlainTextEdit& table = program_->window.mainWindow().table();
        QVERIFY(activeMain());
        table.setFocus();
        table.moveCursor(QTextCursor::End);
        QTest::keyClicks(&table, " nota");
        const QString typed = table.toPlainText();
        QVERIFY(typed.endsWith(" nota"));
        QVERIFY(enabled("mnuannulla"));
        QTest::keySequence(&table, QKeySequence("Ctrl+Z"));
        QCOMPARE(table.toPlainText(), drawn.table);
        QTest::keySequence(&table, QKeySequence("Ctrl+Y"));
        QCOMPARE(table.toPlainText(), typed);
        QTest::keySequence(&table, QKeySequence("Ctrl+Z"));
        QTest::keySequence(&table, QKeySequence("Ctrl+Z"));
        QCOMPARE(screenOf(*program_), start);
    }

    // "Dall'inizio" goes back before the first step, every step kept for "Ripeti".
    void fromTheStart() {
        circle("2");
        point("2", "0");
        const Screen end = screenOf(*program_);
        QVERIFY(program_->click("mnudallinizio"));
        QCOMPARE(program_->form.contatore, 0);
        QVERIFY(program_->click("mnuripeti"));
        QVERIFY(program_->click("mnuripeti"));
        QCOMPARE(screenOf(*program_), end);
    }

    // Saved through the dialog, the extension added, and opened in another program: the same
    // table and the same pixels, nothing unsaved.
    void savedThenOpenedElsewhere() {
        circle("3");
        point("3", "0");
        const Screen saved = screenOf(*program_);
        dialogs_->seen.clear();
        dialogs_->files.push_back(FileAnswer{dir_->filePath("cerchio"), {}});
        QVERIFY(program_->click("mnusalvalezione"));
        QCOMPARE(dialogs_->titles(), QStringList{"Salva lezione"});
        const QString path = dir_->filePath("cerchio.conigrafo");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readLine().startsWith("Conigrafo lezione 1"));
        QVERIFY(!program_->lesson.hasUnsavedSteps());

        Program other;
        dialogs_->files.push_back(FileAnswer{path, lessonFilter});
        QVERIFY(other.click("mnuaprilezione"));
        QCOMPARE(dialogs_->titles().back(), "Apri lezione");
        QCOMPARE(screenOf(other), saved);
        QCOMPARE(other.form.contatore, 2);
        QVERIFY(!other.lesson.hasUnsavedSteps());
        QVERIFY(other.action("mnuannulla")->isEnabled());
    }

    // Saving over an existing file asks first; No goes back to the dialog.
    void savingOverAFileAsks() {
        point("1", "1");
        const QString path = dir_->filePath("a.conigrafo");
        QVERIFY(writeFile(path, "vecchio"));
        dialogs_->seen.clear();
        dialogs_->files.push_back(FileAnswer{path, {}});
        dialogs_->files.push_back(std::nullopt);
        dialogs_->yes.push_back(false);
        QVERIFY(program_->click("mnusalvalezione"));
        QCOMPARE(dialogs_->titles(),
                 QStringList({"Salva lezione", "Salva lezione", "Salva lezione"}));
        QCOMPARE(dialogs_->seen[1].text, "Il file \"a.conigrafo\" esiste già. Sostituirlo?");
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("vecchio"));
        QVERIFY(program_->lesson.hasUnsavedSteps());
    }

    // A file that cannot be written says so, naming it.
    void aFailedSaveSaysSo() {
        point("1", "1");
        QVERIFY(!program_->saveLesson(dir_->filePath("manca/a.conigrafo")));
        QVERIFY(program_->lesson.hasUnsavedSteps());
    }

    // A bad file: the message names the file and the line, and the lesson stays as it was.
    void aBadFileLeavesTheLesson() {
        point("1", "1");
        const Screen before = screenOf(*program_);
        const QString path = dir_->filePath("errata.conigrafo");
        QVERIFY(writeFile(path, "Conigrafo lezione 1\nmnupunto \"1\" \"2\" \"3\"\nmnunessuno\n"));
        dialogs_->seen.clear();
        dialogs_->yes.push_back(false); // the steps not saved: go on without saving
        dialogs_->files.push_back(FileAnswer{path, {}});
        QVERIFY(program_->click("mnuaprilezione"));
        QCOMPARE(dialogs_->titles(), QStringList({"Apri lezione", "Apri lezione", "Apri lezione"}));
        const QString message = dialogs_->seen.back().text;
        QVERIFY2(message.contains("errata.conigrafo") && message.contains("riga 3"),
                 qPrintable(message));
        QCOMPARE(screenOf(*program_), before);
        QCOMPARE(program_->lesson.steps().size(), 1u);
        QVERIFY(program_->lesson.hasUnsavedSteps());
    }

    // A lesson longer than an opening allows (its drawing, its steps) is refused unasked from the
    // command line, but from the menu the user is asked whether to wait for it: No leaves
    // everything as it was and says nothing more, Yes opens it whole.
    void aLongLessonOpensWhenTheUserWaits_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("why");
        QTest::addColumn<bool>("wait");
        const QByteArray copies = "mnumultiplatra \"25000\" \"0,0001\" \"0\" \"2\"\n";
        const QByteArray heavy = "Conigrafo lezione 1\n"
                                 "mnuinputvertici \"10\" \"3\" \"0\" \"2\" \"2\" \"1\" \"3\" "
                                 "\"-1\" \"3\" \"-2\" \"2\" \"-3\" \"0\" \"-3\" \"-1\" \"-1\" "
                                 "\"-3\" \"0\" \"-3\" \"2\" \"-2\"\n" +
                                 copies + copies;
        const QString drawing = "riga 4: il disegno della lezione richiede troppi calcoli: è "
                                "troppo lunga per essere aperta.";
        QByteArray many = "Conigrafo lezione 1\n";
        for (int k = 0; k <= 5000; ++k)
            many += "mnupunto \"" + QByteArray::number(k % 17) + "\" \"1\" \"2\"\n";
        const QString steps = "riga 5002: la lezione ha più di 5000 passi.";
        QTest::newRow("heavy drawing, no") << heavy << 3 << drawing << false;
        QTest::newRow("heavy drawing, yes") << heavy << 3 << drawing << true;
        QTest::newRow("too many steps, no") << many << 5001 << steps << false;
        QTest::newRow("too many steps, yes") << many << 5001 << steps << true;
    }
    void aLongLessonOpensWhenTheUserWaits() {
        QFETCH(QByteArray, text);
        QFETCH(int, steps);
        QFETCH(QString, why);
        QFETCH(bool, wait);
        const QString path = dir_->filePath("lunga.conigrafo");
        QVERIFY(writeFile(path, text));
        const cg::qt::Program::Opening unasked = program_->openLesson(path);
        QVERIFY(unasked.problem && unasked.tooLong);
        QVERIFY2(unasked.problem->endsWith(why), qPrintable(*unasked.problem));
        const Screen before = screenOf(*program_);
        dialogs_->seen.clear();
        dialogs_->files.push_back(FileAnswer{path, {}});
        dialogs_->yes.push_back(wait);
        QVERIFY(program_->click("mnuaprilezione"));
        QCOMPARE(dialogs_->seen.back().text,
                 "La lezione \"" + QDir::toNativeSeparators(path) +
                     "\" è molto lunga: aprirla può richiedere parecchi secondi. Aprirla lo "
                     "stesso?");
        if (!wait) {
            QCOMPARE(screenOf(*program_), before);
            QCOMPARE(program_->lesson.steps().size(), 0u);
            return;
        }
        QCOMPARE(program_->lesson.steps().size(), std::size_t(steps));
        QVERIFY(!program_->lesson.hasUnsavedSteps());
        QVERIFY(screenOf(*program_) != before);
    }

    // A grid drawn again over itself changes no pixel, yet it is the user's step: a lesson of
    // such grids opens, each grid a step that undoes and redoes on its own.
    void gridsAgainOpenAsSteps() {
        const QString circleOnly = dir_->filePath("cerchio.conigrafo");
        const QString grids = dir_->filePath("rigato.conigrafo");
        const QByteArray circle = "Conigrafo lezione 1\n"
                                  "mnucirconferenza1 \"0\" \"0\" \"3\" \"2\" no\n";
        QVERIFY(writeFile(circleOnly, circle));
        QVERIFY(writeFile(grids, circle + "mnuriferimentorigato\nmnuriferimentorigato\n"
                                          "mnuriferimentorigato\n"));
        QVERIFY(!program_->openLesson(circleOnly).problem);
        const Screen start = screenOf(*program_);
        const cg::qt::Program::Opening opened = program_->openLesson(grids);
        QVERIFY2(!opened.problem, qPrintable(opened.problem.value_or("")));
        QCOMPARE(program_->lesson.steps().size(), 4u);
        QCOMPARE(program_->lesson.done(), 4u);
        const Screen three = screenOf(*program_);
        QVERIFY(three != start);
        const cg::qt::DrawingRecord& record =
            program_->window.surface(cg::WindowId::Main).drawing();
        const std::size_t pieces = record.pieces();
        QVERIFY(program_->click("mnuannulla"));
        QCOMPARE(program_->lesson.done(), 3u);
        QCOMPARE(screenOf(*program_), three);
        QVERIFY(program_->click("mnuannulla"));
        QCOMPARE(screenOf(*program_), three);
        QVERIFY(program_->click("mnuannulla"));
        QCOMPARE(program_->lesson.done(), 1u);
        QCOMPARE(screenOf(*program_), start);
        for (int k = 0; k < 3; ++k)
            QVERIFY(program_->click("mnuripeti"));
        QCOMPARE(program_->lesson.done(), 4u);
        QCOMPARE(screenOf(*program_), three);
        QCOMPARE(record.pieces(), pieces);
    }

    // What is refused before it is read.
    void refusedBeforeReading_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("says");
        QTest::newRow("folder") << "cartella"
                                << "è una cartella";
        QTest::newRow("missing") << "manca.conigrafo"
                                 << "non esiste";
        QTest::newRow("too large") << "grande.conigrafo"
                                   << "troppo grande";
        QTest::newRow("not text") << "binario.conigrafo"
                                  << "riga";
    }
    void refusedBeforeReading() {
        QFETCH(QString, name);
        QFETCH(QString, says);
        QVERIFY(QDir(dir_->path()).mkdir("cartella"));
        QFile large(dir_->filePath("grande.conigrafo"));
        QVERIFY(large.open(QIODevice::WriteOnly) && large.write("Conigrafo lezione 1\n") > 0);
        QVERIFY(large.resize(qint64(cg::lesson::largestLessonFile) + 1));
        large.close();
        QVERIFY(writeFile(dir_->filePath("binario.conigrafo"), QByteArray("\xff\xfe\x00\x01", 4)));
        point("1", "1");
        const Screen before = screenOf(*program_);
        const cg::qt::Program::Opening opened = program_->openLesson(dir_->filePath(name));
        QVERIFY(opened.problem);
        QVERIFY2(opened.problem->contains(name) && opened.problem->contains(says),
                 qPrintable(*opened.problem));
        QCOMPARE(screenOf(*program_), before);
    }

    // A picture no longer there: its notice, and the rest of the lesson opened.
    void aMissingPictureGivesItsNotice() {
        const QString path = dir_->filePath("figura.conigrafo");
        const QString picture = dir_->filePath("sparita.png");
        QVERIFY(writeFile(path, "Conigrafo lezione 1\nmnuapri \"" + picture.toUtf8() +
                                    "\"\nmnupunto \"1\" \"1\" \"2\"\n"));
        dialogs_->files.push_back(FileAnswer{path, {}});
        QVERIFY(program_->click("mnuaprilezione"));
        QCOMPARE(dialogs_->seen.size(), 2u);
        QVERIFY2(dialogs_->seen[1].text.contains("sparita.png"),
                 qPrintable(dialogs_->seen[1].text));
        QCOMPARE(program_->form.contatore, 1);
        QCOMPARE(program_->lesson.steps().size(), 2u);
    }

    // Unsaved steps and "Esci": Annulla stays, No ends the program without saving.
    void unsavedStepsOnExit() {
        QWidget& main = program_->window.mainWindow();
        point("1", "1");
        dialogs_->seen.clear();
        dialogs_->roles.push_back(QMessageBox::RejectRole);
        QVERIFY(program_->click("mnufileesci"));
        QCOMPARE(dialogs_->titles(), QStringList{"Esci"});
        QVERIFY(main.isVisible());
        dialogs_->roles.push_back(QMessageBox::RejectRole);
        QVERIFY(!main.close());
        QVERIFY(main.isVisible());
        dialogs_->roles.push_back(QMessageBox::NoRole);
        QVERIFY(program_->click("mnufileesci"));
        QCOMPARE(dialogs_->titles(), QStringList({"Esci", "Esci", "Esci"}));
        QVERIFY(!main.isVisible());
    }

    // Yes saves first, through the dialog, then ends.
    void yesSavesBeforeExit() {
        point("1", "1");
        dialogs_->roles.push_back(QMessageBox::YesRole);
        dialogs_->files.push_back(FileAnswer{dir_->filePath("fine.conigrafo"), {}});
        QVERIFY(program_->click("mnufileesci"));
        QVERIFY(QFile::exists(dir_->filePath("fine.conigrafo")));
        QVERIFY(!program_->window.mainWindow().isVisible());
    }

    // Nothing unsaved: no question.
    void savedStepsExitAtOnce() {
        QVERIFY(program_->click("mnufileesci"));
        QVERIFY(dialogs_->seen.empty());
    }

    // The command line's export of a lesson file is the menu's export of the opened lesson.
    void commandLineExportIsTheMenuExport() {
        const QString lesson = dir_->filePath("tre.conigrafo");
        QVERIFY(writeFile(lesson, threeFigures()));
        const QString fromLine = dir_->filePath("riga.png");
        QProcess run;
        run.start(CONIGRAFO_EXECUTABLE, {"--export", fromLine, "--scale", "2", lesson});
        QVERIFY(run.waitForFinished(30000));
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.exitCode(), 0);

        QVERIFY(!program_->openLesson(lesson).problem);
        const QString fromMenu = dir_->filePath("menu.png");
        dialogs_->files.push_back(FileAnswer{fromMenu, "Immagine PNG 2x (*.png)"});
        QVERIFY(program_->click("mnuesporta"));
        const QImage expected(fromMenu), actual(fromLine);
        QVERIFY(!expected.isNull());
        QCOMPARE(plainPixels(actual), plainPixels(expected));
    }

    // A bad lesson file on the command line: status 1 and the message on the standard error.
    void commandLineBadFile() {
        const QString lesson = dir_->filePath("rotta.conigrafo");
        QVERIFY(writeFile(lesson, "Conigrafo lezione 9\n"));
        QProcess run;
        run.start(CONIGRAFO_EXECUTABLE, {"--export", dir_->filePath("x.png"), lesson});
        QVERIFY(run.waitForFinished(30000));
        QCOMPARE(run.exitCode(), 1);
        QVERIFY(run.readAllStandardError().contains("rotta.conigrafo"));
        QVERIFY(!QFile::exists(dir_->filePath("x.png")));
    }

    // A lesson named at start opens in the main window, past the start screen.
    void startedWithALesson() {
        const QString lesson = dir_->filePath("tre.conigrafo");
        QVERIFY(writeFile(lesson, threeFigures()));
        cg::qt::Program p(1);
        p.startWith(lesson);
        QVERIFY(p.window.mainWindow().isVisible());
        QVERIFY(!p.window.startWindow().isVisible());
        QCOMPARE(p.form.contatore, 3);
    }
};

QTEST_MAIN(LessonWindowTest)
#include "lesson_window_test.moc"
