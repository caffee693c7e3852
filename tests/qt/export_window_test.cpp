// The drawing out of the window: exported through the real menu item and file dialog, read
// back (PDF with Ghostscript, SVG with Qt's renderer, PNG as it is) and compared with a window
// drawing the same at twice the pixel ratio; written atomically; printed from the vectors.
#include "qt/qt_window.h"
#include "support/program_test.h"
#include "support/scene.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <csignal>
#include <memory>
#include <sys/resource.h>

using cg::Window;
using cg::qt::test::Dialogs;
using cg::qt::test::FileAnswer;
using cg::qt::test::pixelsApart;
using cg::qt::test::plainPixels;
using cg::qt::test::Program;

namespace {

const QString pdfFilter = "Documento PDF, vettoriale, con la tabella (*.pdf)";
const QString svgFilter = "Disegno SVG, vettoriale (*.svg)";
const QString png2xFilter = "Immagine PNG 2x (*.png)";

QStringList entries(const QString& dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString ghostscript() {
    return QStandardPaths::findExecutable("gs");
}

// The PDF's first page at that many dots per inch, the same on any machine: without
// antialiasing, so that every pixel is a colour that was painted; a pixel painted where its
// centre lies inside a shape, as Qt paints, rather than Ghostscript's own rule of any pixel a
// shape touches; and the page's top edge on a row of pixels. Ghostscript lays a page out from
// its bottom edge, and a page whose height (set by the table's text, in whatever font the
// machine has) is no whole number of pixels would have everything on it moved by a fraction
// of a pixel.
QImage pageOf(const QString& pdf, int dpi) {
    const QRegularExpressionMatch box =
        QRegularExpression(R"(/MediaBox\s*\[\s*0\s+0\s+([0-9.]+)\s+([0-9.]+))")
            .match(QString::fromLatin1(readAll(pdf)));
    if (!box.hasMatch()) return {};
    const double width = box.captured(1).toDouble(), height = box.captured(2).toDouble(); // pt
    const double pixelsPerPoint = dpi / 72.0;
    const int columns = int(std::ceil(width * pixelsPerPoint - 1e-6));
    const int rows = int(std::ceil(height * pixelsPerPoint - 1e-6));
    const double rise = rows / pixelsPerPoint - height; // to bring the top edge to the top row
    const QString png = pdf + ".png";
    QProcess p;
    p.start(ghostscript(),
            {"-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=png16m", "-dFirstPage=1",
             "-dLastPage=1", "-dTextAlphaBits=1", "-dGraphicsAlphaBits=1", QString("-r%1").arg(dpi),
             QString("-g%1x%2").arg(columns).arg(rows), "-dFIXEDMEDIA", "-sOutputFile=" + png, "-c",
             QString("<</PageOffset [0 %1]>> setpagedevice 0 0 .setfilladjust2").arg(-rise), "-f",
             pdf});
    if (!p.waitForFinished(120000) || p.exitCode() != 0) {
        qWarning() << p.readAllStandardError() << p.readAllStandardOutput();
        return {};
    }
    QImageReader reader(png);
    reader.setAllocationLimit(0); // a page at 600 dpi is past the default limit
    return plainPixels(reader.read());
}

// A printer of the pages to the PDF file at that many dots per inch.
std::unique_ptr<QPrinter> pdfPrinter(const QString& pdf, int dpi) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(pdf);
    printer->setResolution(dpi);
    return printer;
}

// The text Ghostscript finds in the PDF, without blanks, so that spacing does not matter.
QString textOf(const QString& pdf) {
    QProcess p;
    p.start(ghostscript(),
            {"-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=txtwrite", "-sOutputFile=-", pdf});
    if (!p.waitForFinished(60000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput()).remove(QRegularExpression("\\s"));
}

QStringList tableLines(Program& program) {
    QStringList lines;
    for (QString line : QString::fromStdString(program.window.tableText()).split("\r\n"))
        if (!line.remove(QRegularExpression("\\s")).isEmpty()) lines << line;
    return lines;
}

} // namespace

class ExportWindowTest : public cg::qt::test::ProgramTest {
    Q_OBJECT

private slots:
    void init() {
        ProgramTest::init();
        cg::qt::test::drawScene(program_->window);
        dir_ = std::make_unique<QTemporaryDir>();
    }
    void cleanup() {
        ProgramTest::cleanup();
        dir_.reset();
    }

    // Each format read back at twice the size is what a window at pixel ratio 2 shows: the
    // image pixel for pixel, the vectors within the antialiasing of their renderers.
    void exportedAsAWindowAtTwiceTheRatioShows_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::newRow("PDF") << pdfFilter << "disegno"
                             << "disegno.pdf";
        QTest::newRow("SVG") << svgFilter << "disegno.svg"
                             << "disegno.svg";
        QTest::newRow("PNG 2x") << png2xFilter << "disegno"
                                << "disegno.png";
        // The name's own extension decides over the kind picked in the list.
        QTest::newRow("SVG named, PDF picked") << pdfFilter << "figura.svg"
                                               << "figura.svg";
    }
    void exportedAsAWindowAtTwiceTheRatioShows() {
        QFETCH(QString, filter);
        QFETCH(QString, name);
        QFETCH(QString, file);
        dialogs_->files.push_back(FileAnswer{dir_->filePath(name), filter});
        QVERIFY(program_->click("mnuesporta"));
        QCOMPARE(dialogs_->seen.size(), 1u); // the dialog, and no message after it
        QCOMPARE(dialogs_->seen[0].kind, QString("file"));
        QCOMPARE(dialogs_->seen[0].title, QString("Esporta disegno"));
        QCOMPARE(entries(dir_->path()), QStringList{file});
        const QString path = dir_->filePath(file);

        Program twice(2);
        cg::qt::test::drawScene(twice.window);
        const QImage expected = plainPixels(twice.mainImage());
        QImage back;
        if (file.endsWith(".png")) {
            back = plainPixels(QImage(path));
            QCOMPARE(QImage(path).dotsPerMeterX(), qRound(2 * 96 / 0.0254));
        } else if (file.endsWith(".svg")) {
            QSvgRenderer svg(path);
            QVERIFY(svg.isValid());
            QCOMPARE(svg.viewBox(), QRect(0, 0, 792 * 15, 501 * 15));
            back = QImage(expected.size(), QImage::Format_RGB32);
            back.fill(Qt::black);
            QPainter p(&back);
            svg.render(&p);
        } else {
            QVERIFY(readAll(path).startsWith("%PDF"));
            if (ghostscript().isEmpty()) QSKIP("Ghostscript is not installed to read the PDF back");
            const QImage page = pageOf(path, 192);
            // Half an inch of margin, the drawing, then the table's text.
            QVERIFY(page.width() >= 96 + expected.width() &&
                    page.height() > 96 + expected.height());
            back = page.copy(QRect(QPoint(96, 96), expected.size()));
            const QString text = textOf(path);
            for (const QString& line : tableLines(*program_))
                QVERIFY2(text.contains(line), qPrintable(line));
        }
        QCOMPARE(back.size(), expected.size());
        using cg::qt::test::inkApart;
        if (file.endsWith(".png")) {
            QCOMPARE(pixelsApart(expected, back, 0, 0), 0);
        } else {
            // The shapes within a pixel, whatever antialiasing did to edges; the colours
            // within half a blend with the background.
            QVERIFY2(inkApart(expected, back, 1) <= 20,
                     qPrintable(QString::number(inkApart(expected, back, 1))));
            QVERIFY(pixelsApart(expected, back, 128, 1) <= 200);
        }
        // A drawing without the scene is far from it: the comparisons see the lines.
        const QImage bare = plainPixels(Program(2).mainImage());
        QVERIFY(inkApart(expected, bare, 1) > 20000);
        QVERIFY(pixelsApart(expected, bare, 128, 1) > 20000);
    }

    // The table's length and font set the PDF page's size; the drawing on it stays where it
    // is, whatever fonts the machine has and whatever the page's height comes to.
    void pdfDrawingStaysPutWhateverTheTable_data() {
        QTest::addColumn<qreal>("points"); // the table's font
        QTest::addColumn<int>("lines");    // added to the table
        QTest::newRow("7.3 pt") << 7.3 << 0;
        QTest::newRow("7.3 pt, two lines more") << 7.3 << 2;
        QTest::newRow("9.1 pt, a line more") << 9.1 << 1;
        QTest::newRow("10.7 pt, three lines more") << 10.7 << 3;
        QTest::newRow("13.3 pt") << 13.3 << 0;
    }
    void pdfDrawingStaysPutWhateverTheTable() {
        QFETCH(qreal, points);
        QFETCH(int, lines);
        if (ghostscript().isEmpty()) QSKIP("Ghostscript is not installed to read the PDF back");
        QPlainTextEdit& table = program_->window.mainWindow().table();
        QFont font = table.font();
        font.setPointSizeF(points);
        table.setFont(font);
        for (int i = 0; i < lines; ++i)
            program_->window.appendTable("riga in più\r\n");
        const QString path = dir_->filePath("disegno.pdf");
        QVERIFY(
            program_->window.exportDrawing({path.toStdString(), Window::DrawingFormat::Pdf, 1}));

        Program twice(2);
        cg::qt::test::drawScene(twice.window);
        const QImage expected = plainPixels(twice.mainImage());
        const QImage back = pageOf(path, 192).copy(QRect(QPoint(96, 96), expected.size()));
        using cg::qt::test::inkApart;
        QVERIFY2(inkApart(expected, back, 1) <= 20,
                 qPrintable(QString::number(inkApart(expected, back, 1))));
        const QString text = textOf(path);
        for (const QString& line : tableLines(*program_))
            QVERIFY2(text.contains(line), qPrintable(line));
    }

    // A table longer than a PDF page may be goes on over further pages, every line kept.
    void longTableRunsOverPages() {
        if (ghostscript().isEmpty()) QSKIP("Ghostscript is not installed to read the PDF back");
        std::string table;
        for (int i = 1; i <= 3000; ++i)
            table += "riga " + std::to_string(i) + "\r\n";
        program_->window.setTableText(table);
        const QString path = dir_->filePath("lunga.pdf");
        QVERIFY(
            program_->window.exportDrawing({path.toStdString(), Window::DrawingFormat::Pdf, 1}));
        const QString pdf = QString::fromLatin1(readAll(path));
        QVERIFY(pdf.count(QRegularExpression("/Type\\s*/Page(?!s)")) >= 2);
        const QString text = textOf(path);
        for (const char* line : {"riga1", "riga1500", "riga2999", "riga3000"})
            QVERIFY2(text.contains(line), line);
    }

    // A name that cannot be written fails in every format, and whatever stood at it stays
    // byte for byte, with no temporary left beside it.
    void failedExportLeavesEverythingAsItWas_data() {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("failure");
        for (auto [format, label] : {std::pair{Window::DrawingFormat::Pdf, "PDF"},
                                     std::pair{Window::DrawingFormat::Svg, "SVG"},
                                     std::pair{Window::DrawingFormat::Png, "PNG"}})
            for (const char* failure : {"missing folder", "name is a folder", "disk full"})
                QTest::addRow("%s, %s", label, failure) << int(format) << QString(failure);
    }
    void failedExportLeavesEverythingAsItWas() {
        QFETCH(int, format);
        QFETCH(QString, failure);
        QVERIFY(QDir(dir_->path()).mkdir("cartella"));
        const QString existing = dir_->filePath("disegno");
        {
            QFile f(existing);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("vecchio disegno");
        }
        QString path = existing;
        if (failure == "missing folder") path = dir_->filePath("nessuna/disegno");
        if (failure == "name is a folder") path = dir_->filePath("cartella");
        const Window::ExportTarget target{path.toStdString(), Window::DrawingFormat(format), 2};

        bool written = true;
        if (failure == "disk full") {
            // The file-size limit stands in for a disk filling part-way.
            rlimit old{};
            getrlimit(RLIMIT_FSIZE, &old);
            const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
            rlimit small = old;
            small.rlim_cur = 2000;
            setrlimit(RLIMIT_FSIZE, &small);
            written = program_->window.exportDrawing(target);
            setrlimit(RLIMIT_FSIZE, &old);
            std::signal(SIGXFSZ, oldSignal);
        } else {
            written = program_->window.exportDrawing(target);
        }
        QVERIFY(!written);
        QCOMPARE(readAll(existing), QByteArray("vecchio disegno"));
        QCOMPARE(entries(dir_->path()), (QStringList{"cartella", "disegno"}));
        QCOMPARE(entries(dir_->filePath("cartella")), QStringList{});
    }

    // Through the menu the failure is told, naming the file.
    void failureIsTold() {
        const QString path = dir_->filePath("nessuna/disegno.pdf");
        dialogs_->files.push_back(FileAnswer{path, pdfFilter});
        QVERIFY(program_->click("mnuesporta"));
        QCOMPARE(dialogs_->seen.size(), 2u);
        QCOMPARE(dialogs_->seen[1].kind, QString("message"));
        QCOMPARE(dialogs_->seen[1].title, QString("Esporta disegno"));
        // The name as the dialog hands it over, made absolute.
        const QString told = dialogs_->seen[1].text;
        QVERIFY2(told.startsWith("Impossibile scrivere il file \"/") &&
                     told.endsWith("/nessuna/disegno.pdf\": il disegno non è stato esportato. Un "
                                   "file già presente con questo nome non è stato modificato."),
                 qPrintable(told));
        QCOMPARE(entries(dir_->path()), QStringList{});
    }

    // The dialog opens where the last export went; cancelled, it ends the command quietly. An
    // existing file is replaced only on Yes, and on No the dialog opens again.
    void dialogRemembersTheFolderAndAsksBeforeReplacing() {
        QVERIFY(QDir(dir_->path()).mkdir("lavori"));
        const QString folder = QDir(dir_->filePath("lavori")).absolutePath();
        const QString path = folder + "/disegno.png";
        dialogs_->files = {FileAnswer{path, png2xFilter}, std::nullopt};
        QVERIFY(program_->click("mnuesporta"));
        QVERIFY(program_->click("mnuesporta"));
        QCOMPARE(dialogs_->seen.size(), 2u);
        QCOMPARE(dialogs_->seen[1].kind, QString("file"));
        QCOMPARE(dialogs_->seen[1].defaultText, folder);
        const QByteArray first = readAll(path);
        QCOMPARE(QImage(path).size(), QSize(2 * 792, 2 * 501));

        // No, then the dialog again, cancelled: the file stays.
        dialogs_->seen.clear();
        dialogs_->files = {FileAnswer{path, QString()}, std::nullopt};
        dialogs_->yes = {false};
        program_->window.line(300, 300, 3000, 3000, 0x00FF00);
        QVERIFY(program_->click("mnuesporta"));
        QCOMPARE(dialogs_->titles(),
                 (QStringList{"Esporta disegno", "Esporta disegno", "Esporta disegno"}));
        QCOMPARE(dialogs_->seen[1].text,
                 QString("Il file \"disegno.png\" esiste già. Sostituirlo?"));
        QCOMPARE(readAll(path), first);

        dialogs_->seen.clear();
        dialogs_->files = {FileAnswer{path, QString()}};
        dialogs_->yes = {true};
        QVERIFY(program_->click("mnuesporta"));
        QCOMPARE(dialogs_->seen.size(), 2u);
        QVERIFY(readAll(path) != first);
        QCOMPARE(entries(folder), QStringList{"disegno.png"});
    }

    // A name ending in a dot has no extension: the picked kind's is added to what is left;
    // a name that is only an extension, or only dots, is asked again, under the usual name.
    void namesEndingInADotOrWithoutOne_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("dialogs");
        QTest::newRow("trailing dot") << QStringList{"disegno."} << pdfFilter << "disegno.pdf" << 1;
        QTest::newRow("trailing dots")
            << QStringList{"disegno.."} << pdfFilter << "disegno.pdf" << 1;
        QTest::newRow("extension then a dot") << QStringList{"x.pdf."} << svgFilter << "x.pdf" << 1;
        QTest::newRow("only the extension, then a name")
            << QStringList{".pdf", "disegno"} << pdfFilter << "disegno.pdf" << 2;
        QTest::newRow("only dots, then a name")
            << QStringList{"...", "disegno"} << svgFilter << "disegno.svg" << 2;
    }
    void namesEndingInADotOrWithoutOne() {
        QFETCH(QStringList, names);
        QFETCH(QString, filter);
        QFETCH(QString, file);
        QFETCH(int, dialogs);
        dialogs_->files.clear();
        for (const QString& name : names)
            dialogs_->files.push_back(FileAnswer{dir_->path() + "/" + name, filter});
        QVERIFY(program_->click("mnuesporta"));
        QCOMPARE(int(dialogs_->seen.size()), dialogs);
        QCOMPARE(entries(dir_->path()), QStringList{file});
    }

    // A loaded picture goes out as the bitmap it is, over the drawing, at its place.
    void pictureShownGoesOutAsItsBitmap() {
        QImage green(40, 30, QImage::Format_RGB32);
        green.fill(Qt::green);
        const QString picture = dir_->filePath("verde.png");
        QVERIFY(green.save(picture));
        dialogs_->answers = {picture};
        QVERIFY(program_->click("mnuapri"));
        const QPoint inside =
            program_->window.mainWindow().findChild<QLabel*>("Picture1")->pos() + QPoint(20, 15);

        const QString png = dir_->filePath("con immagine.png");
        const QString svg = dir_->filePath("con immagine.svg");
        dialogs_->files = {FileAnswer{png, png2xFilter}, FileAnswer{svg, svgFilter}};
        QVERIFY(program_->click("mnuesporta"));
        QVERIFY(program_->click("mnuesporta"));
        QCOMPARE(QImage(png).pixelColor(inside * 2), QColor(Qt::green));
        QVERIFY(readAll(svg).contains("<image"));
        QSvgRenderer renderer(svg);
        QImage back(792, 501, QImage::Format_RGB32);
        QPainter p(&back);
        renderer.render(&p);
        p.end();
        QCOMPARE(back.pixelColor(inside), QColor(Qt::green));

        // Printed, the picture is an image on the page, where the window shows it.
        if (ghostscript().isEmpty()) QSKIP("Ghostscript is not installed to read the page back");
        const QString pdf = dir_->filePath("stampa.pdf");
        const auto printer = pdfPrinter(pdf, 96);
        QVERIFY(program_->window.printClientArea(*printer));
        QVERIFY(readAll(pdf).contains("/Subtype /Image"));
        const QImage page = pageOf(pdf, 96);
        const QPoint origin = printer->pageLayout().paintRectPixels(96).topLeft();
        auto greenAt = [&](QPoint at) { // within the colour conversion of the page
            const QColor c = page.pixelColor(origin + at);
            return c.red() < 8 && c.green() > 247 && c.blue() < 8;
        };
        QVERIFY(greenAt(inside));
        QVERIFY(!greenAt(inside + QPoint(40, 40)));
    }

    // Printed at 600 dpi the lines keep their width on paper, a pixel being 15 twips (6.25
    // dots), and their edges follow the printer's dots, not the screen's pixels made blocks.
    void printedSharpAtThePrintersResolution() {
        if (ghostscript().isEmpty()) QSKIP("Ghostscript is not installed to read the page back");
        const QString pdf = dir_->filePath("stampa.pdf");
        QVERIFY(program_->window.printClientArea(*pdfPrinter(pdf, 600)));
        const QImage page = pageOf(pdf, 600);
        QVERIFY(!page.isNull());

        auto is = [&](int x, int y, QRgb colour) {
            return (page.pixel(x, y) & 0xFFFFFF) == colour;
        };
        const QRgb red = 0xFF0000, magenta = 0xC000C0;
        // The frame's top edge, two pixels wide: found where it starts, measured down.
        int top = -1, left = -1;
        for (int y = 0; y < page.height() && top < 0; ++y)
            for (int x = 0; x < page.width(); ++x)
                if (is(x, y, red)) {
                    top = y;
                    left = x;
                    break;
                }
        QVERIFY(top >= 0);
        const int column = left + 600;
        int thickness = 0;
        while (is(column, top + thickness, red))
            ++thickness;
        // 12.5 dots, and Ghostscript paints every dot a shape touches: one more at most.
        // The table lies where it does in the window, at the same size: its yellow inside
        // ends a few pixels within its frame, all at 6.25 dots a pixel from the drawing's
        // origin, the frame's corner 20 pixels in.
        const QRect table = program_->window.mainWindow().table().geometry();
        QRect yellow;
        for (int y = 0; y < page.height(); y += 2)
            for (int x = 0; x < page.width(); x += 2)
                if (is(x, y, 0xFFFF00)) yellow |= QRect(x, y, 1, 1);
        const QPointF origin(left - 20 * 6.25, top - 20 * 6.25);
        const QRectF expectedTable(origin + QPointF(table.topLeft()) * 6.25,
                                   QSizeF(table.size()) * 6.25);
        QVERIFY2(expectedTable.contains(yellow) &&
                     yellow.width() > expectedTable.width() - 40 * 6.25 &&
                     yellow.height() > expectedTable.height() - 40 * 6.25,
                 qPrintable(QString("%1 %2 %3 %4")
                                .arg(yellow.x())
                                .arg(yellow.y())
                                .arg(yellow.width())
                                .arg(yellow.height())));
        QVERIFY2(12 <= thickness && thickness <= 14, qPrintable(QString::number(thickness)));

        // The solid diagonal rises 5500 twips over 8000: its left edge moves about 1.45 dots a
        // row, where blocks of 6.25 dots would hold still for six rows and then jump.
        std::vector<int> edge;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (is(x, y, magenta)) {
                    edge.push_back(x);
                    break;
                }
        QVERIFY2(edge.size() > 1000, qPrintable(QString::number(edge.size())));
        int largestStep = 0, stillRows = 0, longestStill = 0;
        for (std::size_t i = 1; i < edge.size(); ++i) {
            const int step = std::abs(edge[i] - edge[i - 1]);
            largestStep = std::max(largestStep, step);
            stillRows = step == 0 ? stillRows + 1 : 0;
            longestStill = std::max(longestStill, stillRows);
        }
        QVERIFY2(largestStep <= 3, qPrintable(QString::number(largestStep)));
        QVERIFY2(longestStill <= 2, qPrintable(QString::number(longestStill)));

        // The table is text on the page.
        const QString text = textOf(pdf);
        for (const QString& line : tableLines(*program_))
            QVERIFY2(text.contains(line), qPrintable(line));
    }

private:
    std::unique_ptr<QTemporaryDir> dir_;
};

QTEST_MAIN(ExportWindowTest)
#include "export_window_test.moc"
