// The print path without a window: the shrink-to-fit of a drawing larger than the printable
// area, a drawing printed to a PDF file read back, and a printer that cannot start.
#include "qt/drawing_export.h"
#include "qt/surface.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using cg::qt::ClientArea;
using cg::qt::printArea;
using cg::qt::shrinkToFit;
using cg::qt::Surface;

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

QStringList entries(const QString& dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

} // namespace

class DrawingExportTest : public QObject {
    Q_OBJECT

private slots:
    // A drawing is printed at its true size when it fits, and shrunk, proportions kept, when
    // it does not: never enlarged.
    void shrinksOnlyWhatDoesNotFit_data() {
        QTest::addColumn<QSizeF>("drawing");
        QTest::addColumn<QSizeF>("room");
        QTest::addColumn<qreal>("expected");
        QTest::newRow("wide drawing, tall page")
            << QSizeF(700, 500) << QSizeF(1000, 1400) << qreal(1);
        QTest::newRow("tall drawing, wide page")
            << QSizeF(500, 700) << QSizeF(1400, 1000) << qreal(1);
        QTest::newRow("same proportions") << QSizeF(70, 50) << QSizeF(1400, 1000) << qreal(1);
        QTest::newRow("exactly the page") << QSizeF(1400, 1000) << QSizeF(1400, 1000) << qreal(1);
        QTest::newRow("larger than the page")
            << QSizeF(8000, 2000) << QSizeF(1000, 1400) << qreal(0.125);
        QTest::newRow("taller than the page")
            << QSizeF(1000, 3000) << QSizeF(2000, 1500) << qreal(0.5);
        QTest::newRow("no drawing") << QSizeF(0, 0) << QSizeF(1000, 1400) << qreal(1);
        QTest::newRow("no page") << QSizeF(700, 500) << QSizeF(0, 0) << qreal(0);
    }
    void shrinksOnlyWhatDoesNotFit() {
        QFETCH(QSizeF, drawing);
        QFETCH(QSizeF, room);
        QFETCH(qreal, expected);
        QCOMPARE(shrinkToFit(drawing, room), expected);
    }

    // A drawing four times as wide as tall and wider than an A4 page in landscape is printed
    // from the top-left of the printable area across its whole width, proportions kept.
    void printsToAPdfFile() {
        QTemporaryDir dir;
        const QString pdf = dir.filePath("stampa.pdf");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        // 2000 by 500 pixels, some 529 by 132 mm: red all over.
        const Surface surface(QSize(2000, 500), 1, Qt::red, Qt::black);

        QVERIFY(printArea(printer, ClientArea{surface, {}}));

        const QByteArray bytes = readAll(pdf);
        QVERIFY(bytes.startsWith("%PDF"));
        QVERIFY(bytes.size() > 500);

        // Where the page shows it: render it back and look.
        const QString gs = QStandardPaths::findExecutable("gs");
        if (gs.isEmpty()) QSKIP("Ghostscript is not installed to render the page");
        const QString png = dir.filePath("pagina.png");
        QProcess p;
        p.start(gs, {"-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=png16m", "-r25.4",
                     "-sOutputFile=" + png, pdf}); // one pixel a millimetre
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        const QImage page(png);
        QCOMPARE(page.size(), QSize(297, 210)); // landscape
        auto isRed = [&](int x, int y) {
            const QColor c = page.pixelColor(x, y);
            return c.red() > 200 && c.green() < 60 && c.blue() < 60;
        };
        QVERIFY(!isRed(5, 5));    // margin
        QVERIFY(isRed(12, 12));   // the drawing starts at the top-left of the printable area
        QVERIFY(isRed(284, 12));  // and fills the printable width, 277 mm
        QVERIFY(!isRed(291, 12)); // but not the right margin
        QVERIFY(isRed(150, 75));  // 69 mm high, a quarter of its width
        QVERIFY(!isRed(150, 84)); // proportions kept: not stretched down the page
        QVERIFY(!isRed(150, 180));
    }

    void printFailsWhenThePrinterCannotStart() {
        QTemporaryDir dir;
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("nessuna/stampa.pdf"));
        QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
        const Surface surface(QSize(40, 30), 1, Qt::white, Qt::black);

        QVERIFY(!printArea(printer, ClientArea{surface, {}}));
        QCOMPARE(entries(dir.path()), QStringList{});
    }
};

QTEST_MAIN(DrawingExportTest)
#include "drawing_export_test.moc"
