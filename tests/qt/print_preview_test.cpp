// The print preview and the A4 pages: the drawing at the top, at its true size where the page
// holds it and shrunk where it does not, the table's text below, further pages as it runs on.
#include "support/program.h"

#include "qt/drawing_export.h"

#include <QApplication>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using cg::qt::test::Program;

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool onA4(const QByteArray& pdf) {
    static const QRegularExpression a4(R"(/MediaBox \[0 0 595[.\d]* 84[12][.\d]*\])");
    return a4.match(QString::fromLatin1(pdf)).hasMatch();
}

int pages(const QByteArray& pdf) {
    return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page/") +
               pdf.count("/Type /Page>"));
}

// Lines for the table, enough to fill that many A4 pages and a little more.
QString manyLines(int n) {
    QStringList lines;
    for (int i = 1; i <= n; ++i)
        lines << QString(" %1) punto P(%1;%1)").arg(i);
    return lines.join("\r\n").toStdString().c_str();
}

} // namespace

class PrintPreviewTest : public QObject {
    Q_OBJECT

private slots:
    // The menu's preview: Qt's dialog on an A4 page, portrait, showing the pages the table's
    // text needs; turned to landscape it lays them out again.
    void thePreviewShowsTheSheets() {
        Program p;
        p.window.setTableText(manyLines(150).toStdString());
        int shownPages = 0, landscapePages = 0;
        QPageLayout layout;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), "Anteprima di stampa");
            auto* preview = dialog->findChild<QPrintPreviewWidget*>();
            QVERIFY(preview);
            shownPages = preview->pageCount();
            layout = dialog->printer()->pageLayout();
            preview->setLandscapeOrientation();
            landscapePages = preview->pageCount();
            dialog->reject();
        });
        QVERIFY(p.click("mnuanteprima"));
        QCOMPARE(layout.pageSize().id(), QPageSize::A4);
        QCOMPARE(layout.orientation(), QPageLayout::Portrait);
        QVERIFY2(shownPages >= 2, qPrintable(QString::number(shownPages)));
        QVERIFY2(landscapePages > shownPages, qPrintable(QString::number(landscapePages)));
    }

    // The same sheets printed: A4 pages, as many as the lines need.
    void printedAsShown() {
        Program p;
        QTemporaryDir dir;
        for (int lines : {3, 150}) {
            p.window.setTableText(manyLines(lines).toStdString());
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            const QString path = dir.filePath(QString("stampa%1.pdf").arg(lines));
            printer.setOutputFileName(path);
            printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                              QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
            QVERIFY(p.window.paintSheetsOn(printer));
            const QByteArray pdf = readAll(path);
            QVERIFY(onA4(pdf));
            if (lines == 3)
                QCOMPARE(pages(pdf), 1);
            else
                QVERIFY2(pages(pdf) >= 2, qPrintable(QString::number(pages(pdf))));
        }
    }

    // The export's two PDF pages: A4, or a page fitted to what it holds.
    void theA4ExportBesideThePageFittedToTheContent() {
        Program p;
        QTemporaryDir dir;
        const QString a4 = dir.filePath("a4.pdf"), fitted = dir.filePath("adatta.pdf");
        QVERIFY(p.window.exportDrawing({a4.toStdString(), cg::Window::DrawingFormat::PdfA4, 1}));
        QVERIFY(p.window.exportDrawing({fitted.toStdString(), cg::Window::DrawingFormat::Pdf, 1}));
        QVERIFY(onA4(readAll(a4)));
        QVERIFY(!onA4(readAll(fitted)));
    }
};

QTEST_MAIN(PrintPreviewTest)
#include "print_preview_test.moc"
