/*
 * Drives the menu commands for saving, opening and printing the drawing through a real program
 * window, with the answers to its prompts queued beforehand and the boxes shown recorded in order.
 * Each test queues answers, clicks menu entries by name, then checks three things: the boxes seen,
 * the files in a temporary folder, and the label Picture1 that shows an opened picture. Answers
 * must be queued before the click that uses them, one for each prompt. Program, dialogs and folder
 * are made anew for each test, so nothing carries over from one to the next.
 */
#include "commands/startup.h"
#include "frame/form1.h"
#include "qt/menu_bar.h"
#include "qt/picture_files.h"
#include "qt/qt_window.h"
#include "support/dialogs.h"
#include "support/program.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Opaque alpha included: QImage::pixel gives alpha 0xFF for a format without alpha, so a plain
// 0xFF0000 would match nothing.
constexpr QRgb red = 0xFFFF0000;

using cg::qt::test::Dialogs;
using cg::qt::test::SeenBox;

// Hidden entries count too, so a leftover file with a dotted name would also show up.
QStringList entries(const QString& dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

// QCOMPARE on two images fails when their format or device pixel ratio differs, even with equal
// pixels; both are levelled here so that only size and colours decide.
QImage rgb(const QImage& image) {
    QImage i = image.convertToFormat(QImage::Format_RGB32);
    i.setDevicePixelRatio(1);
    return i;
}

} // namespace

class FileCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void savedDrawingIsTheSurface();
    void saveIntoAMissingFolderChangesNothing();
    void savedDrawingOpensInPicture1();
    void picturesKeepTheirSizeOnADenseScreen();
    void cancelledOpenLeavesTheBoxShownAndEmpty();
    void unreadableFileKeepsThePicture();
    void printWithoutPrinterSaysSo();

private:
    // A failed QVERIFY2 returns from this helper alone: the failure is recorded, but the calling
    // test runs on to its next line.
    void click(const char* name) { QVERIFY2(program_->click(name), name); }
    // Looked up at each call, so it follows program_ when a test replaces it.
    QLabel& picture1() {
        auto* label = program_->window.mainWindow().findChild<QLabel*>("Picture1");
        Q_ASSERT(label);
        return *label;
    }
    // isHidden tells the label's own state; isVisible would also depend on its parents being on
    // screen.
    bool picture1Shown() { return !picture1().isHidden(); }

    std::unique_ptr<cg::qt::test::Program> program_;
    std::unique_ptr<Dialogs> dialogs_;
    std::unique_ptr<QTemporaryDir> dir_;
};

void FileCommandsTest::init() {
    program_ = std::make_unique<cg::qt::test::Program>();
    dialogs_ = std::make_unique<Dialogs>();
    dir_ = std::make_unique<QTemporaryDir>();
}

// The folder goes last, once the program that read and wrote in it is gone.
void FileCommandsTest::cleanup() {
    dialogs_.reset();
    program_.reset();
    dir_.reset();
}

void FileCommandsTest::savedDrawingIsTheSurface() {
    const QString path = dir_->filePath("disegno.bmp");
    dialogs_->answers.push_back(path);

    click("mnusalva");

    QCOMPARE(dialogs_->seen.size(), 1u);
    const SeenBox& box = dialogs_->seen[0];
    QCOMPARE(box.kind, QString("input"));
    QCOMPARE(box.title, QString("nome del file"));
    QCOMPARE(box.text, QString("Scrivi il nome del file completo di percorso:"));
    QCOMPARE(box.defaultText, QString(R"(c:\provaweb\imm_bmp\...)"));

    const QImage saved(path, "BMP");
    const QImage& surface = program_->window.surface(cg::WindowId::Main).image();
    QCOMPARE(saved.size(), surface.size());
    QCOMPARE(rgb(saved), rgb(surface));
    // The frame's left edge, at 299 twips, is red all the way down.
    for (int y : {40, 200, 450}) {
        // At 15 twips to a pixel, 299 / 15 is about 19,9: the edge falls near column 20, and
        // columns 18 to 22 leave two pixels either side for rounding and pen width.
        bool redNearEdge = false;
        for (int x = 18; x <= 22; ++x)
            redNearEdge = redNearEdge || saved.pixel(x, y) == red;
        QVERIFY2(redNearEdge, qPrintable(QString("row %1").arg(y)));
    }
    QVERIFY(!picture1Shown());
}

void FileCommandsTest::saveIntoAMissingFolderChangesNothing() {
    dialogs_->answers.push_back(dir_->filePath("nessuna/disegno.bmp"));
    // Held as a value, not a reference as in the test above, which would follow the surface and
    // compare it with itself.
    const QImage before = rgb(program_->window.surface(cg::WindowId::Main).image());

    click("mnusalva");

    QCOMPARE(dialogs_->seen.size(), 1u); // the name prompt, and no message after it
    QCOMPARE(entries(dir_->path()), QStringList{});
    QCOMPARE(rgb(program_->window.surface(cg::WindowId::Main).image()), before);
    QVERIFY(!picture1Shown());
}

void FileCommandsTest::savedDrawingOpensInPicture1() {
    const QString path = dir_->filePath("disegno.bmp");
    // One answer for the save prompt, then the same path for the open prompt.
    dialogs_->answers = {path, path};

    click("mnusalva");
    click("mnuapri");

    QCOMPARE(dialogs_->seen.size(), 2u);
    QCOMPARE(dialogs_->seen[1].title, QString("nome del file"));
    QVERIFY(picture1Shown());
    const QPixmap shown = picture1().pixmap();
    QVERIFY(!shown.isNull());
    QCOMPARE(rgb(shown.toImage()), rgb(QImage(path)));
    QCOMPARE(picture1().alignment(), Qt::AlignLeft | Qt::AlignTop);
}

// At pixel ratio 2 a saved drawing has twice the pixels and comes back at the window's size,
// while a picture from elsewhere is shown a pixel for each logical pixel.
void FileCommandsTest::picturesKeepTheirSizeOnADenseScreen() {
    // Replaces the program made by init at ratio 1; the new one is built before the old is
    // destroyed, and dialogs_ stays.
    program_ = std::make_unique<cg::qt::test::Program>(2);
    const QString drawing = dir_->filePath("disegno.bmp");
    const QString other = dir_->filePath("altro.png");
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::green);
    QVERIFY(picture.save(other));
    dialogs_->answers = {drawing, drawing};
    click("mnusalva");
    click("mnuapri");
    // The file has 1584 x 1002 pixels; shown at ratio 2 they take 792 x 501 logical ones. The 40 x
    // 30 picture below must not shrink to 20 x 15.
    QCOMPARE(QImage(drawing).size(), QSize(2 * 792, 2 * 501));
    QCOMPARE(picture1().pixmap().deviceIndependentSize(), QSizeF(792, 501));
    dialogs_->answers = {other};
    click("mnuapri");
    QCOMPARE(picture1().pixmap().deviceIndependentSize(), QSizeF(40, 30));
}

void FileCommandsTest::cancelledOpenLeavesTheBoxShownAndEmpty() {
    const QString path = dir_->filePath("disegno.bmp");
    // Written directly, without the save command, so that the boxes seen are the open prompts
    // alone.
    QVERIFY(cg::qt::saveBitmap(program_->window.surface(cg::WindowId::Main).image(), path));
    // nullopt stands for a cancelled prompt.
    dialogs_->answers = {path, std::nullopt};

    click("mnuapri");
    click("mnundisegno");
    QVERIFY(!picture1Shown());
    QVERIFY(!picture1().pixmap().isNull()); // hidden, the picture kept
    click("mnuapri");                       // cancelled

    QCOMPARE(dialogs_->seen.size(), 2u);
    QVERIFY(picture1Shown());
    QVERIFY(picture1().pixmap().isNull());
    click("mnundisegno");
    QVERIFY(!picture1Shown());
}

void FileCommandsTest::unreadableFileKeepsThePicture() {
    const QString good = dir_->filePath("disegno.bmp");
    QVERIFY(cg::qt::saveBitmap(program_->window.surface(cg::WindowId::Main).image(), good));
    const QString bad = dir_->filePath("rotto.bmp");
    {
        // The inner block closes the file, and so flushes it, before the program reads it.
        QFile f(bad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("BM") + QByteArray(40, '\x7f'));
    }
    dialogs_->answers = {good, bad, dir_->filePath("nessuno.bmp")};

    click("mnuapri");
    const QImage first = rgb(picture1().pixmap().toImage());
    // Hidden in between, so that the later check proves a failed open shows the box again. Unlike
    // a cancelled one, it keeps the picture.
    click("mnundisegno");
    click("mnuapri");
    click("mnuapri");

    QCOMPARE(dialogs_->seen.size(), 3u); // three prompts, no message
    QVERIFY(picture1Shown());
    QCOMPARE(rgb(picture1().pixmap().toImage()), first);
}

void FileCommandsTest::printWithoutPrinterSaysSo() {
    if (cg::qt::hasDefaultPrinter()) QSKIP("a printer is installed: this would print on it");

    click("mnufilestampa");

    QCOMPARE(dialogs_->seen.size(), 1u);
    QCOMPARE(dialogs_->seen[0].kind, QString("message"));
    QCOMPARE(dialogs_->seen[0].title, QString("Stampa"));
    QCOMPARE(dialogs_->seen[0].text,
             QString("Nessuna stampante disponibile: il disegno non è stato stampato."));
}

// The moc include that follows is needed because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(FileCommandsTest)
#include "file_commands_test.moc"
