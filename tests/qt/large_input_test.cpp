// What a user can hand the program at absurd sizes: a picture claiming tens of millions of
// pixels, millions of characters pasted into the table, the grid drawn again and again on a
// dense reference, a short lesson file that draws for minutes. Each is kept within a limit, said so
// when met, and every command after it stays quick and small.
#include "qt/picture_files.h"
#include "qt/qt_window.h"
#include "qt/windows.h"

#include "support/crafted_pictures.h"
#include "support/memory_bound.h"
#include "support/program_test.h"
#include "support/scene.h"
#include "support/time_bound.h"
#include "support/write_file.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImageWriter>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>

using cg::test::cpuTimeOf;
using cg::test::peakMemoryKilobytes;
using cg::test::within;
using namespace std::chrono_literals;

namespace {

constexpr long mostGrowthKilobytes = 300L * 1024 * cg::test::sanitizerGrowth;
// The processor time of opening a lesson whose drawing goes past the bound: each such file costs
// 0,6 s optimised on an idle machine (drawn without a bound, 8 s or more), up to half as much
// again on a machine busy with the other tests; the sanitizers slow this drawing 14 to 20 times.
constexpr std::chrono::milliseconds mostOpeningTime =
    std::chrono::milliseconds(2000) * (cg::sanitizerSlowdown == 1 ? 1 : 25);

const QString pdfFilter = "Documento PDF, vettoriale, con la tabella (*.pdf)";
const QString svgFilter = "Disegno SVG, vettoriale (*.svg)";
const QString png4xFilter = "Immagine PNG 4x (*.png)";

using cg::qt::test::plainPixels;
using cg::qt::test::writeFile;

} // namespace

class LargeInputTest : public cg::qt::test::ProgramTest {
    Q_OBJECT

    QTemporaryDir dir_;

    QPlainTextEdit& table() { return program_->window.mainWindow().table(); }
    QLabel& picture() { return *program_->window.mainWindow().findChild<QLabel*>("Picture1"); }

    // A circle, each of its answers typed in a box: a command as the user runs it.
    void drawCircle() {
        dialogs_->answers = {"0", "0", "2", "5"};
        dialogs_->yes = {false};
        QVERIFY(program_->click("mnucirconferenza1"));
    }

    // The processor time of a circle and of an export in each kind of file, and that none of
    // them failed; the peak memory checked by the caller.
    void expectQuickCommands() {
        const auto circle = cpuTimeOf([&] { drawCircle(); });
        QVERIFY2(circle < within(1000ms), qPrintable(QString::number(circle.count() / 1e6)));
        for (const auto& [filter, name] :
             {std::pair{pdfFilter, "d.pdf"}, std::pair{svgFilter, "d.svg"},
              std::pair{png4xFilter, "d.png"}}) {
            const QString path = dir_.filePath(name);
            QFile::remove(path);
            dialogs_->files = {cg::qt::test::FileAnswer{path, filter}};
            const auto took = cpuTimeOf([&] { QVERIFY(program_->click("mnuesporta")); });
            QVERIFY2(took < within(1000ms),
                     qPrintable(QString("%1: %2 ms").arg(name).arg(took.count() / 1e6)));
            QVERIFY2(QFile::exists(path), name);
        }
    }

private slots:
    void init() { ProgramTest::init(); }
    void cleanup() { ProgramTest::cleanup(); }

    void pasteIntoTheTable_data() {
        QTest::addColumn<qsizetype>("length");
        QTest::addColumn<bool>("replacesAll");
        QTest::addColumn<bool>("inserted");
        QTest::newRow("a line of notes") << qsizetype(9) << false << true;
        QTest::newRow("up to the limit") << qsizetype(-1) << false << true;
        QTest::newRow("one over the limit") << qsizetype(-2) << false << false;
        QTest::newRow("the limit, over a selection of all")
            << cg::qt::mostTableCharacters << true << true;
        QTest::newRow("ten million characters") << qsizetype(10'000'000) << false << false;
    }
    // Up to the limit a paste goes in whole; past it none of it does, a notice says why, and
    // the program goes on as quick as before.
    void pasteIntoTheTable() {
        QFETCH(qsizetype, length);
        QFETCH(bool, replacesAll);
        QFETCH(bool, inserted);
        drawCircle();
        const QString before = table().toPlainText();
        const qsizetype room = cg::qt::mostTableCharacters - before.size();
        if (length == -1) length = room;
        if (length == -2) length = room + 1;
        QString text;
        text.reserve(length);
        for (qsizetype k = 0; k < length; ++k)
            text += k % 80 == 79 ? QChar('\n') : QChar(char16_t(u'a' + k % 26));
        QApplication::clipboard()->setText(text);
        table().setFocus();
        if (replacesAll)
            table().selectAll();
        else
            table().moveCursor(QTextCursor::End);
        const long memory = peakMemoryKilobytes();
        const auto took = cpuTimeOf([&] { table().paste(); });
        QApplication::clipboard()->clear();
        text.clear();
        QVERIFY2(took < within(1000ms), qPrintable(QString::number(took.count() / 1e6)));
        const bool told = !dialogs_->seen.empty() &&
                          dialogs_->seen.back().title == "Tabella dei calcoli" &&
                          dialogs_->seen.back().text.contains("mezzo milione di caratteri");
        QCOMPARE(told, !inserted);
        const QString after = table().toPlainText();
        if (inserted)
            QCOMPARE(after.size(), (replacesAll ? 0 : before.size()) + length);
        else
            QCOMPARE(after, before);
        expectQuickCommands();
        QVERIFY2(peakMemoryKilobytes() - memory < mostGrowthKilobytes,
                 qPrintable(QString("%1 MB").arg(peakMemoryKilobytes() / 1024)));
    }

    void pictureTooLarge_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("told");
        using cg::qt::test::bitmapClaiming;
        using cg::qt::test::pngClaiming;
        QTest::newRow("png claiming 3328 x 29060")
            << pngClaiming(3328, 29060) << "alto.jpg" << true;
        QTest::newRow("bitmap claiming 19 x 2097159")
            << bitmapClaiming(19, 2097159) << "stretto.bmp" << true;
        QTest::newRow("png one row over the limit") << pngClaiming(5000, 5001) << "a.png" << true;
        QTest::newRow("not a picture")
            << QByteArray("non è un disegno\r\n") << "testo.png" << false;
    }
    // A picture over the limit is not opened, the one shown before stays, and only then a
    // notice says why: an unreadable file is still passed over in silence.
    void pictureTooLarge() {
        QFETCH(QByteArray, content);
        QFETCH(QString, name);
        QFETCH(bool, told);
        QImage small(40, 30, QImage::Format_RGB32);
        small.fill(Qt::green);
        const QString first = dir_.filePath("verde.png");
        QVERIFY(small.save(first));
        const QString path = dir_.filePath(name);
        QVERIFY(writeFile(path, content));
        dialogs_->answers = {first, path};
        QVERIFY(program_->click("mnuapri"));
        QVERIFY(program_->click("mnuapri"));
        QCOMPARE(picture().pixmap().size(), QSize(40, 30));
        const bool said = dialogs_->seen.back().title == "Apri disegno" &&
                          dialogs_->seen.back().text.contains("troppo grande");
        QCOMPARE(said, told);
    }

    // The largest picture that opens, shown over the drawing, leaves every command and every
    // export within a second.
    void largestPictureShown() {
        const QString path = dir_.filePath("grande.bmp");
        {
            QImage large(5000, 5000, QImage::Format_RGB32);
            QCOMPARE(qint64(large.width()) * large.height(), cg::qt::mostPicturePixels);
            large.fill(Qt::cyan);
            QVERIFY(cg::qt::saveBitmap(large, path));
        }
        const long memory = peakMemoryKilobytes();
        dialogs_->answers = {path};
        const auto took = cpuTimeOf([&] { QVERIFY(program_->click("mnuapri")); });
        QVERIFY2(took < within(1000ms), qPrintable(QString::number(took.count() / 1e6)));
        QCOMPARE(picture().pixmap().size(), QSize(5000, 5000));
        expectQuickCommands();
        QVERIFY2(peakMemoryKilobytes() - memory < mostGrowthKilobytes,
                 qPrintable(QString("%1 MB").arg(peakMemoryKilobytes() / 1024)));
    }

    // Small files whose steps would draw for seconds or minutes: each opened or refused in a
    // bounded time and memory, refused at the step that goes too far, the lesson on screen then
    // as it was; a heavy step alone, or a lesson of many, still opens.
    void lessonDrawingTooMuch_data() {
        QTest::addColumn<QByteArray>("steps");
        QTest::addColumn<int>("times");
        QTest::addColumn<bool>("opens");
        const QByteArray ten = "mnuinputvertici \"10\" \"3\" \"0\" \"2\" \"2\" \"1\" \"3\" "
                               "\"-1\" \"3\" \"-2\" \"2\" \"-3\" \"0\" \"-3\" \"-1\" "
                               "\"-1\" \"-3\" \"0\" \"-3\" \"2\" \"-2\"\n";
        const QByteArray copies = "mnumultiplatra \"32767\" \"0,0001\" \"0\" \"2\"\n";
        QByteArray sum;
        for (int k = 1; k <= 1100; ++k)
            sum += (k > 1 ? "+" : "") + QByteArray("sin(") + QByteArray::number(k % 97 + 1) + "*x)";
        QTest::newRow("a line across the frame 4000 times")
            << QByteArray("mnuretta4 \"-1E-320\" \"1E-320\" \"-1\" \"1\" no\n") << 4000 << false;
        QTest::newRow("a circle 4000 times")
            << QByteArray("mnucirconferenza4 \"8\" \"1\" \"7\" \"15,84\" \"-8,9\" \"-8,23\" "
                          "\"6\" sì\n")
            << 4000 << false;
        QTest::newRow("32767 copies of ten vertices 40 times") << ten + copies << 40 << false;
        QTest::newRow("a sum of 1100 sines 100 times") << "mnufunzione \"" + sum + "\" \"3\"\n"
                                                       << 100 << false;
        QTest::newRow("32767 copies of ten vertices once") << ten + copies << 1 << true;
        QTest::newRow("two hundred circles")
            << QByteArray("mnucirconferenza1 \"0\" \"0\" \"3\" \"5\" sì\n") << 200 << true;
    }
    void lessonDrawingTooMuch() {
        QFETCH(QByteArray, steps);
        QFETCH(int, times);
        QFETCH(bool, opens);
        drawCircle();
        // The first step given once (the vertices of the copies), the last one `times` times.
        const qsizetype last = steps.lastIndexOf('\n', steps.size() - 2) + 1;
        QByteArray text = "Conigrafo lezione 1\n" + steps.left(last);
        for (int k = 0; k < times; ++k)
            text += steps.mid(last);
        const QString path = dir_.filePath("lunga.conigrafo");
        QVERIFY(writeFile(path, text));
        const std::string lesson = program_->lesson.text();
        const std::string table = program_->window.tableText();
        const QImage drawing = plainPixels(program_->mainImage());
        const long memory = peakMemoryKilobytes();
        cg::qt::Program::Opening opening;
        const auto took = cpuTimeOf([&] { opening = program_->openLesson(path); });
        QVERIFY2(took < mostOpeningTime, qPrintable(QString::number(took.count() / 1e6)));
        QVERIFY2(peakMemoryKilobytes() - memory < mostGrowthKilobytes,
                 qPrintable(QString("%1 MB").arg(peakMemoryKilobytes() / 1024)));
        QCOMPARE(!opening.problem, opens);
        if (opens) return;
        const QString says = *opening.problem;
        QVERIFY2(says.endsWith(": il disegno della lezione richiede troppi calcoli: è troppo "
                               "lunga per essere aperta."),
                 qPrintable(says));
        const qsizetype at = says.indexOf("\": riga ");
        QVERIFY(at > 0);
        const int line = says.mid(at + 8).section(':', 0, 0).toInt();
        QVERIFY2(line > 2 && line < int(text.count('\n')), qPrintable(says));
        QCOMPARE(program_->lesson.text(), lesson);
        QCOMPARE(program_->window.tableText(), table);
        QCOMPARE(plainPixels(program_->mainImage()), drawing);
    }

    // The grid of a reference whose units are a fraction of a pixel apart, drawn two hundred
    // times in a row: each command quick, and the memory of the drawing bounded.
    void gridAgainAndAgain() {
        dialogs_->answers = {"-100000", "100000", "-70000", "70000"};
        QVERIFY(program_->click("mnunuovoriferiment"));
        const long memory = peakMemoryKilobytes();
        std::chrono::nanoseconds slowest{};
        for (int k = 0; k < 200; ++k)
            slowest = std::max(
                slowest, cpuTimeOf([&] { QVERIFY(program_->click("mnuriferimentorigato")); }));
        QVERIFY2(slowest < within(1000ms), qPrintable(QString::number(slowest.count() / 1e6)));
        const auto circle = cpuTimeOf([&] { drawCircle(); });
        QVERIFY2(circle < within(1000ms), qPrintable(QString::number(circle.count() / 1e6)));
        QVERIFY2(peakMemoryKilobytes() - memory < mostGrowthKilobytes,
                 qPrintable(QString("%1 MB").arg(peakMemoryKilobytes() / 1024)));
    }

    // Two hundred grids in a row leave the drawing as one grid leaves it: every export within
    // a second and the same as after the first grid, pixel for pixel (the SVG byte for byte);
    // each grid a step of the lesson, undone and done again as any step.
    void exportsAfterGridAgainAndAgain() {
        dialogs_->answers = {"-100000", "100000", "-70000", "70000"};
        QVERIFY(program_->click("mnunuovoriferiment"));
        drawCircle();
        const QImage before = plainPixels(program_->mainImage());
        const std::size_t steps = program_->lesson.done();
        // The file's bytes, empty when the export failed or took more than a second.
        const auto exported = [&](const QString& filter, const QString& name) {
            const QString path = dir_.filePath(name);
            QFile::remove(path);
            dialogs_->files = {cg::qt::test::FileAnswer{path, filter}};
            const auto took = cpuTimeOf([&] { program_->click("mnuesporta"); });
            QFile file(path);
            if (took >= within(1000ms) || !file.open(QIODevice::ReadOnly)) {
                qWarning("%s: %g ms", qPrintable(name), double(took.count()) / 1e6);
                return QByteArray();
            }
            return file.readAll();
        };
        const auto pngPixels = [](const QByteArray& png) {
            return plainPixels(QImage::fromData(png, "PNG"));
        };
        QVERIFY(program_->click("mnuriferimentorigato"));
        const QImage grid = plainPixels(program_->mainImage());
        QVERIFY(grid != before);
        const QByteArray svg = exported(svgFilter, "uno.svg");
        QVERIFY(!svg.isEmpty());
        const QImage png = pngPixels(exported(png4xFilter, "uno.png"));
        QVERIFY(!png.isNull());
        for (int k = 1; k < 200; ++k)
            QVERIFY(program_->click("mnuriferimentorigato"));
        QCOMPARE(program_->lesson.done(), steps + 200);
        const auto expectOneGrid = [&](const char* after) {
            QVERIFY2(plainPixels(program_->mainImage()) == grid, after);
            QVERIFY2(exported(svgFilter, "d.svg") == svg, after);
            QVERIFY2(pngPixels(exported(png4xFilter, "d.png")) == png, after);
            QVERIFY2(!exported(pdfFilter, "d.pdf").isEmpty(), after);
        };
        expectOneGrid("200 grids");
        for (int k = 0; k < 199; ++k)
            QVERIFY(program_->click("mnuannulla"));
        QCOMPARE(program_->lesson.done(), steps + 1);
        QCOMPARE(plainPixels(program_->mainImage()), grid);
        QVERIFY(program_->click("mnuannulla"));
        QCOMPARE(plainPixels(program_->mainImage()), before);
        for (int k = 0; k < 200; ++k)
            QVERIFY(program_->click("mnuripeti"));
        QCOMPARE(program_->lesson.done(), steps + 200);
        expectOneGrid("undone and done again");
    }
};

QTEST_MAIN(LargeInputTest)
#include "large_input_test.moc"
