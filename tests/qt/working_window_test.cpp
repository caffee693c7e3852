// "Svolgimento" and "Esporta svolgimento..." through the program's windows: the working of the
// last figure or of the one picked, following undo, a refused command's reason, the copy, and
// the answer key written as a PDF and a LaTeX file beside it, or not at all.
#include "qt/working_export.h"
#include "qt/working_window.h"
#include "support/program_test.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

using cg::qt::test::FileAnswer;

namespace {

// Drives the program by menu clicks and checks the working window, its clipboard copy and the
// exported files. Each test queues its replies in dialogs_ before the click that needs them, then
// reads the window through working() or the files through this reader. A file that cannot be
// opened reads as empty, so a missing export fails the content checks. The last test calls
// entryLines directly on a literal table.
QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class WorkingWindowTest : public cg::qt::test::ProgramTest {
    Q_OBJECT

    void answer(std::initializer_list<const char*> answers) {
        // Appends, so replies queued by several calls before a click keep their order.
        for (const char* a : answers)
            dialogs_->answers.push_back(QString(a));
    }
    // Centre 0;0 and radius r, with one No queued for a yes/no question. A QVERIFY failing in here
    // returns from this helper only; the calling test runs on.
    void circle(const char* r) {
        answer({"0", "0", r, "5"});
        dialogs_->yes.push_back(false);
        QVERIFY(program_->click("mnucirconferenza1"));
    }
    // Call only after "mnusvolgimento" has been clicked: without a window qFatal ends the whole
    // test program, not just one test.
    cg::qt::WorkingWindow& working() {
        cg::qt::WorkingWindow* w = program_->workingWindow();
        if (!w) qFatal("no working window");
        return *w;
    }

private slots:
    void init() { ProgramTest::init(); }
    void cleanup() { ProgramTest::cleanup(); }

    void showsTheLastFigureAndCopiesIt() {
        circle("2");
        circle("3");
        QVERIFY(program_->click("mnusvolgimento"));
        QVERIFY(working().isVisible());
        const QString plain = working().plain();
        // Entries count from 1, so of radii 2 and 3 the last is "2)" with r=3.
        QVERIFY2(plain.startsWith("2) circ. di r=3"), qPrintable(plain));
        for (const char* section : {"Dati", "Risultato"})
            QVERIFY2(plain.contains(section), section);
        QVERIFY(working().text().toPlainText().contains("Risultato"));
        QVERIFY(working().copyButton().isEnabled());
        working().copyButton().click();
        // The clipboard must hold plain() exactly, not the text as the browser lays it out.
        QCOMPARE(QApplication::clipboard()->text(), plain);
    }

    void followsUndoDownToTheNotice() {
        circle("2");
        circle("3");
        QVERIFY(program_->click("mnusvolgimento"));
        QVERIFY(program_->click("mnuannulla"));
        // The menu item is not clicked again: the window already open has to follow the undo by
        // itself.
        QVERIFY2(working().plain().startsWith("1) circ. di r=2"), qPrintable(working().plain()));
        QVERIFY(program_->click("mnuannulla"));
        // With no figure left the notice shows in text() only; plain() stays empty, so there is
        // nothing to copy.
        QVERIFY(working().plain().isEmpty());
        QVERIFY(!working().copyButton().isEnabled());
        QVERIFY(working().text().toPlainText().startsWith("Nessuno svolgimento da mostrare"));
        QVERIFY(program_->click("mnuripeti"));
        QVERIFY(working().plain().startsWith("1) circ. di r=2"));
    }

    void aRefusedCommandSaysWhy() {
        circle("2");
        // Three points on one line: no circle, nothing written.
        answer({"0", "0", "1", "1", "2", "2", "5"});
        QVERIFY(program_->click("mnucirconferenza3"));
        QVERIFY(program_->click("mnusvolgimento"));
        const QString plain = working().plain();
        QVERIFY2(plain.startsWith("Il comando non è stato eseguito"), qPrintable(plain));
        QVERIFY2(plain.contains("allineati"), qPrintable(plain));
        // The next step is the lesson's again.
        circle("4");
        // The refused command took no number: after "1)" the next circle is "2)".
        QVERIFY(working().plain().startsWith("2) circ. di r=4"));
    }

    void exportWritesThePdfAndTheLatexBeside() {
        QTemporaryDir dir;
        circle("2");
        circle("3");
        const QString pdf = dir.filePath("chiave.pdf");
        // One file answer is queued, for the PDF; the LaTeX name follows from it, chiave.pdf
        // giving chiave.tex in the same folder.
        dialogs_->files.push_back(FileAnswer{pdf, {}});
        QVERIFY(program_->click("mnuesportasvolg"));
        QVERIFY(contents(pdf).startsWith("%PDF-"));
        const QString latex = QString::fromUtf8(contents(dir.filePath("chiave.tex")));
        QVERIFY(latex.startsWith("\\documentclass"));
        QVERIFY(latex.contains("\\usepackage{amsmath}"));
        QCOMPARE(latex.count("\\begin{align*}"), latex.count("\\end{align*}"));
        QVERIFY(latex.count("\\begin{align*}") >= 2);
        // Escaped braces are printed characters and need not pair, so they are taken off: "\{x"
        // counts one brace less one, zero on both sides.
        QCOMPARE(latex.count('{') - latex.count("\\{"), latex.count('}') - latex.count("\\}"));
        QVERIFY(latex.contains("circ. di r=3"));
        QVERIFY(latex.trimmed().endsWith("\\end{document}"));
        for (const auto& box : dialogs_->seen)
            QVERIFY2(box.kind != "message" || box.title != "Esporta svolgimento",
                     qPrintable(box.text));
    }

    void aFailedExportSaysSoAndWritesNothing() {
        QTemporaryDir dir;
        circle("2");
        // The folder "manca" is never created, so neither file can be opened for writing.
        const QString pdf = dir.filePath("manca/chiave.pdf");
        dialogs_->files.push_back(FileAnswer{pdf, {}});
        QVERIFY(program_->click("mnuesportasvolg"));
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(!QFile::exists(dir.filePath("manca/chiave.tex")));
        // Other boxes may have been seen too, so one matching message is enough.
        bool said = false;
        for (const auto& box : dialogs_->seen)
            said = said || (box.kind == "message" && box.title == "Esporta svolgimento" &&
                            box.text.startsWith("Impossibile scrivere il file"));
        QVERIFY(said);
    }

    void entryLinesRunToTheNextEntry() {
        const QString table = " 1) circ. di r=2 e C(0;0)\n     Equaz: x^2+y^2+ax+by+c=0\n"
                              " 2) punto P(1;1)\nscritto a mano\n\n";
        QCOMPARE(cg::qt::entryLines(table, " 1) circ. di r=2 e C(0;0)"),
                 QString(" 1) circ. di r=2 e C(0;0)\n     Equaz: x^2+y^2+ax+by+c=0"));
        // A line without a number belongs to the entry above it, while the trailing line breaks
        // are dropped.
        QCOMPARE(cg::qt::entryLines(table, " 2) punto P(1;1)"),
                 QString(" 2) punto P(1;1)\nscritto a mano"));
        QCOMPARE(cg::qt::entryLines(table, " 3) nessuna"), QString());
    }
};

QTEST_MAIN(WorkingWindowTest)
#include "working_window_test.moc"
