// The handbook as a user reads it: "? › Manuale" opens it in a window of the program, its index
// links every menu's page, and its find field goes to the page of a command's prompt.
#include "qt/manual_window.h"
#include "support/program.h"

#include <QLineEdit>
#include <QTest>
#include <QTextBrowser>

using cg::qt::ManualWindow;
using cg::qt::test::Program;

class ManualWindowTest : public QObject {
    Q_OBJECT

private slots:
    void theMenuOpensTheIndex() {
        Program p;
        QVERIFY(!p.window.isBuilt(cg::WindowId::Manual));
        QVERIFY(p.click("mnumanuale"));
        ManualWindow& manual = p.window.manualWindow();
        QVERIFY(manual.isVisible());
        QCOMPARE(manual.browser().source().fileName(), "index.html");
        QVERIFY(manual.browser().toPlainText().contains("Manuale di Conigrafo"));
        // F1 still opens the help window, not the handbook.
        QVERIFY(p.click("mnuguida"));
        QVERIFY(p.window.helpWindow().isVisible());
    }

    // Each page the index links opens, with a title and some text; every figure it shows
    // is in the resources.
    void everyPageOpens() {
        ManualWindow manual;
        const QStringList pages = ManualWindow::pages();
        QVERIFY(pages.contains("circonferenze.html"));
        QVERIFY(pages.contains("funzioni.html"));
        for (const QString& page : pages) {
            manual.browser().setSource(QUrl("qrc:/manuale/" + page));
            QVERIFY2(manual.browser().toPlainText().size() > 40, qPrintable(page));
            const QString html = manual.browser().toHtml();
            for (qsizetype at = html.indexOf("src=\"figure/"); at >= 0;
                 at = html.indexOf("src=\"figure/", at + 1)) {
                const QString figure = html.mid(at + 5, html.indexOf('"', at + 5) - at - 5);
                QVERIFY2(QFile::exists(":/manuale/" + figure), qPrintable(page + ": " + figure));
            }
        }
    }

    void findGoesToTheCommandsPage_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("page");
        QTest::newRow("a circle's prompt") << "Scrivi il raggio"
                                           << "circonferenze.html";
        QTest::newRow("a prompt in another case") << "DISTANZA DIRETTRICE YDD"
                                                  << "ellissi.html";
        QTest::newRow("the function prompt") << "scrivi una funzione del tipo"
                                             << "funzioni.html";
        QTest::newRow("a polygon command") << "Traslazione multipla"
                                           << "poligoni.html";
    }
    void findGoesToTheCommandsPage() {
        QFETCH(QString, typed);
        QFETCH(QString, page);
        ManualWindow manual;
        manual.show();
        QTest::keyClicks(&manual.findField(), typed);
        QTest::keyClick(&manual.findField(), Qt::Key_Return);
        QCOMPARE(manual.browser().source().fileName(), page);
        QCOMPARE(manual.browser().textCursor().selectedText().toLower(), typed.toLower());
    }

    // Enter again moves on to the next place, across pages, and back round to the first.
    void findAgainGoesRound() {
        ManualWindow manual;
        QVERIFY(manual.findNext("ascissa del 1°punto="));
        const QString first = manual.browser().source().fileName();
        const int at = manual.browser().textCursor().position();
        QStringList seen{first};
        for (int k = 0; k < 200; ++k) {
            QVERIFY(manual.findNext("ascissa del 1°punto="));
            if (manual.browser().source().fileName() == first &&
                manual.browser().textCursor().position() == at)
                break;
            seen << manual.browser().source().fileName();
        }
        seen.removeDuplicates();
        QVERIFY2(seen.size() >= 4, qPrintable(seen.join(' '))); // segments, lines, circles...
        QCOMPARE(manual.browser().source().fileName(), first);
    }

    void notFoundLeavesThePage() {
        ManualWindow manual;
        manual.browser().setSource(QUrl("qrc:/manuale/rette.html"));
        QVERIFY(!manual.findNext("parola che non c'è da nessuna parte"));
        QCOMPARE(manual.browser().source().fileName(), "rette.html");
    }
};

QTEST_MAIN(ManualWindowTest)
#include "manual_window_test.moc"
