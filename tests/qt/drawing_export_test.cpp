// The print path without a window: the shrink-to-fit of a drawing larger than the printable
// area, a drawing printed to a PDF file read back, and a printer that cannot start.
#include "qt/drawing_export.h"
#include "qt/surface.h"
#include "support/scene.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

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

// The SVG as one QSvgGenerator writes the whole drawing, at the export's grid, in twips.
QByteArray svgInOneGo(const Surface& surface) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const QSize twips = surface.logicalSize() * 15;
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(twips);
    svg.setViewBox(QRect(QPoint(0, 0), twips));
    svg.setResolution(1440);
    QPainter painter(&svg);
    painter.scale(15.0 / 8, 15.0 / 8);
    surface.paintDrawing(painter, 8, 2, 1.0 / 8);
    painter.end();
    return buffer.data();
}

QImage rendered(const QByteArray& svg, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    QSvgRenderer(svg).render(&painter);
    return image;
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

    // A long drawing goes to the SVG file a few runs at a time; the file is one well-formed
    // document that shows what a single generator's document of the whole drawing shows,
    // pixel for pixel, the figures' names and the axes' numbers included.
    void aLongDrawingsSvgShowsTheWholeDrawing() {
        Surface s(QSize(792, 501), 1, Qt::white, Qt::black);
        cg::ViewSettings view;
        view.axisNumbers = view.labels = true;
        s.setView(view);
        s.axisTicks({{299, 299, 10299, 7299}, 5300, 3800, 40, 40, true, true});
        cg::qt::test::drawScene(s);
        for (int i = 0; i < 300; ++i) {
            const float x = float(500 + 30 * i);
            s.line(x, 400, x + 700, 7000 - 20 * i, cg::Colour(0x1000 * i));
        }
        s.label({cg::Label::Kind::Mark, "P", {{2500, 2500}}, 0xFF, {299, 299, 10299, 7299}});
        s.flush();
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath("disegno.svg");
        QVERIFY(cg::qt::exportSvg(ClientArea{s, {}}, path));
        const QByteArray written = readAll(path);
        QCOMPARE(written.count("<svg"), 1);
        QCOMPARE(written.count("</svg>"), 1);
        QXmlStreamReader xml(written);
        while (!xml.atEnd())
            xml.readNext();
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        const QSize size(792 * 2, 501 * 2);
        QCOMPARE(rendered(written, size), rendered(svgInOneGo(s), size));
    }
};

QTEST_MAIN(DrawingExportTest)
#include "drawing_export_test.moc"
