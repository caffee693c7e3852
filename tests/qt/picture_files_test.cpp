/*
 * Checks the saving of a drawing as a bitmap and the reading of picture files, on real files in a
 * temporary folder made afresh for each row. One helper paints the same marked drawing whenever
 * asked, so a test can paint its expected image again instead of keeping it. Saved files are
 * examined twice, as raw header fields and through an image reader. Reading is fed encoded images
 * that are then cut, patched or reordered byte by byte. Where a save must fail, the old content
 * and the folder's listing are taken before it and compared after it.
 */
#include "qt/picture_files.h"

#include "support/crafted_pictures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

using cg::qt::readPicture;
using cg::qt::saveBitmap;

namespace {

using cg::qt::test::bitmapClaiming;
using cg::qt::test::pngClaiming;

constexpr QRgb red = 0xFFFF0000;
constexpr QRgb white = 0xFFFFFFFF;

// A white drawing with a few red marks: the corners, where a flipped or shifted row shows,
// and a short line on row 10.
QImage drawing(QSize size, QImage::Format format = QImage::Format_RGB32) {
    // Painted in 32 bits and converted only at the end, because setPixel on an indexed image takes
    // a palette index and not a colour.
    QImage image(size, QImage::Format_RGB32);
    image.fill(white);
    image.setPixel(0, 0, red);
    image.setPixel(size.width() - 1, size.height() - 1, red);
    // The line needs more than ten rows and stops at the right edge, so a 10 x 10 drawing gets the
    // two corners alone.
    for (int x = 5; x <= 20 && x < size.width() && size.height() > 10; ++x)
        image.setPixel(x, 10, red);
    return image.convertToFormat(format);
}

// A file that cannot be opened gives the same empty array as an empty file; a test that needs the
// file to be there has to check the content or size as well.
QByteArray readAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// An empty array still creates the file and counts as success, since 0 bytes written equals its
// size.
bool writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Hidden entries are listed too, so a leftover temporary whose name starts with a dot shows.
// Sorting by name lets two listings be compared as they are.
QStringList entries(const QString& dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// Gives 0 when the four bytes do not all lie inside the array, so a file that is too short fails a
// comparison instead of being read past its end.
quint32 le32(const QByteArray& b, int at) {
    return at + 4 <= b.size() ? qFromLittleEndian<quint32>(b.constData() + at) : 0;
}
quint16 le16(const QByteArray& b, int at) {
    return at + 2 <= b.size() ? qFromLittleEndian<quint16>(b.constData() + at) : 0;
}

QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// The bitmap with its pixel-data offset set to 0: readers then take the rows from right
// after the header and palette.
QByteArray offsetZero(QByteArray bitmap) {
    // The offset field takes bytes 10 to 13 of the file header. The bitmap came in by value, so
    // the caller's bytes keep their own offset.
    qToLittleEndian<quint32>(0, bitmap.data() + 10);
    return bitmap;
}

// The same bitmap stored top row first, as some programs write it: a negative height.
QByteArray topDown(const QByteArray& bottomUp) {
    // Works for 24-bit bitmaps only: the stride below counts three bytes a pixel and rounds up to
    // a multiple of four.
    const int pixelsAt = int(le32(bottomUp, 10));
    const int w = int(le32(bottomUp, 18)), h = int(le32(bottomUp, 22));
    const int stride = (w * 3 + 3) / 4 * 4;
    QByteArray b = bottomUp.left(pixelsAt);
    qToLittleEndian<qint32>(-h, b.data() + 22);
    // The last row stored in a bottom-up file is the top of the picture, so it is copied first.
    // Rows move whole, padding included, and the file keeps its length.
    for (int row = h - 1; row >= 0; --row)
        b += bottomUp.mid(pixelsAt + row * stride, stride);
    return b;
}

// The size is that of the whole result, the given start included. The fixed seed makes the same
// bytes on every run, so a failing row can be repeated.
QByteArray randomBytes(const QByteArray& start, int size, quint32 seed) {
    QRandomGenerator random(seed);
    QByteArray b = start;
    while (b.size() < size)
        b.append(char(random.bounded(256)));
    return b;
}

// Lowers the largest file this process may write, so that writing fails part-way even for
// root, whom permissions do not stop. The signal a write past the limit raises is left at its
// default, which ends the process: saving must not die of it.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        previousHandler_ = std::signal(SIGXFSZ, SIG_DFL);
        getrlimit(RLIMIT_FSIZE, &previous_);
        // Only the soft limit is lowered. The hard one keeps its value, which lets an ordinary
        // process raise the soft limit again in the destructor.
        rlimit lowered = previous_;
        lowered.rlim_cur = bytes;
        ok_ = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    // A copy would restore the limit and the handler a second time, perhaps while another object
    // still relies on them.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool ok() const { return ok_; }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
    // Stays false unless the limit was really lowered. The test checks it, as otherwise a save
    // that succeeds would be blamed on the saving code.
    bool ok_ = false;
};

enum class Failure {
    TargetIsDirectory,
    WriteCutShort,
    NullImage,
    ReadOnlyFolder,
    ReadOnlySystemFile
};

} // namespace

// Makes the enum usable as a column type of a data table. The macro has to stand outside the
// namespaces, after the enum is defined.
Q_DECLARE_METATYPE(Failure)

class PictureFilesTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls a slot ending in _data first and then runs the slot of the same name once for
    // each row, so the two names must change together.
    void savedDrawingIsAWindowsBitmap_data();
    void savedDrawingIsAWindowsBitmap();
    void anotherProgramOpensTheSavedDrawing();
    void refusedSaveCreatesNothing_data();
    void refusedSaveCreatesNothing();
    void savingOverAnExistingFileReplacesIt();
    void failedSaveKeepsWhatStoodThere_data();
    void failedSaveKeepsWhatStoodThere();
    void specialFilesAreLeftAsTheyWere_data();
    void specialFilesAreLeftAsTheyWere();
    void aLinkToAFileWritesThatFile();

    void readsPictures_data();
    void readsPictures();
    void refusesWhatIsNotASensiblePicture_data();
    void refusesWhatIsNotASensiblePicture();
};

void PictureFilesTest::savedDrawingIsAWindowsBitmap_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QImage>("image");
    const QSize odd(97, 61); // 97 × 3 bytes needs padding to a multiple of four on each row
    QTest::newRow("bmp name") << "disegno.bmp" << drawing(odd);
    QTest::newRow("png name") << "disegno.png" << drawing(odd);
    QTest::newRow("jpg name") << "disegno.jpg" << drawing(odd);
    QTest::newRow("no extension") << "disegno" << drawing(odd);
    QTest::newRow("blank and accent in name") << "il mio disegno è.bmp" << drawing(odd);
    QTest::newRow("premultiplied surface")
        << "a.bmp" << drawing(odd, QImage::Format_ARGB32_Premultiplied);
    // The drawing has two colours, which Qt's own writer would store with a palette; the test
    // wants 24 bits a pixel here as well.
    QTest::newRow("few-colour indexed image") << "a.bmp" << drawing(odd, QImage::Format_Indexed8);
    QTest::newRow("16-bit image") << "a.bmp" << drawing(odd, QImage::Format_RGB16);
    QImage hiDpi = drawing(QSize(200, 150));
    // The image still has 200 x 150 pixels, though it counts as 100 x 75 on a screen at ratio 2.
    // The file must hold the 200 x 150.
    hiDpi.setDevicePixelRatio(2);
    QTest::newRow("surface at device ratio 2") << "a.bmp" << hiDpi;
    QTest::newRow("one pixel") << "a.bmp" << QImage(1, 1, QImage::Format_RGB32);
}

void PictureFilesTest::savedDrawingIsAWindowsBitmap() {
    QFETCH(QString, name);
    QFETCH(QImage, image);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);

    QVERIFY(saveBitmap(image, path));

    const QByteArray bytes = readAll(path);
    // The file header takes 14 bytes and the info header 40. Even the one-pixel image goes beyond
    // these 54, with one row of 3 bytes padded to 4.
    QVERIFY(bytes.size() > 54);
    QCOMPARE(bytes.left(2), QByteArray("BM"));
    const int w = image.width(), h = image.height();
    const int stride = (w * 3 + 3) / 4 * 4;
    QCOMPARE(le32(bytes, 2), quint32(bytes.size()));
    QCOMPARE(le32(bytes, 14), 40u); // BITMAPINFOHEADER, the one every reader knows
    QCOMPARE(qint32(le32(bytes, 18)), w);
    // Either row order is accepted, as a negative height only means that the top row is stored
    // first.
    QCOMPARE(qAbs(qint32(le32(bytes, 22))), h);
    QCOMPARE(le16(bytes, 28), quint16(24));
    QCOMPARE(le32(bytes, 30), 0u); // uncompressed
    // Nothing may follow the rows. For 97 x 61 a row of 291 bytes is padded to 292, so the pixels
    // take 17812 bytes.
    QCOMPARE(quint32(bytes.size()), le32(bytes, 10) + quint32(stride * h));

    QImageReader reader(path);
    // Some rows save a bitmap under a .png or .jpg name, so the reader must go by the content and
    // not by the extension.
    reader.setDecideFormatFromContent(true);
    QCOMPARE(reader.format(), QByteArray("bmp"));
    const QImage back = reader.read().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(back.size(), image.size());
    QImage expected = image.convertToFormat(QImage::Format_RGB32);
    expected.setDevicePixelRatio(1); // a file holds pixels, not a screen's ratio
    QCOMPARE(back, expected);
    // The one-pixel image has none of these marks. In the others (5, 10) starts the red line and
    // (5, 11) is white just below it, so rows shifted by one show.
    if (w > 20) {
        QCOMPARE(back.pixel(0, 0), red);
        QCOMPARE(back.pixel(5, 10), red);
        QCOMPARE(back.pixel(5, 11), white);
    }
    QCOMPARE(entries(dir.path()), QStringList{name}); // no temporary left beside it
}

void PictureFilesTest::anotherProgramOpensTheSavedDrawing() {
    const QString identify = QStandardPaths::findExecutable("identify");
    if (identify.isEmpty()) QSKIP("ImageMagick's identify is not installed");
    QTemporaryDir dir;
    const QString path = dir.filePath("disegno"); // no extension: only the content can tell
    QVERIFY(saveBitmap(drawing(QSize(97, 61)), path));

    QProcess p;
    // Asks for the format, the width, the height, the bits a channel and the colour of a pixel on
    // the red line.
    p.start(identify, {"-format", "%m %w %h %z %[pixel:p{5,10}]", path});
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitCode(), 0);
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    QVERIFY2(out.startsWith("BMP"), qPrintable(out));
    QVERIFY2(out.contains(" 97 61 8 "), qPrintable(out));
    // The colour may be printed by name or by its numbers, so both spellings pass.
    QVERIFY2(out.contains("red") || out.contains("255,0,0"), qPrintable(out));
}

void PictureFilesTest::refusedSaveCreatesNothing_data() {
    QTest::addColumn<QString>("relativePath");
    QTest::addColumn<bool>("nullImage");
    QTest::newRow("empty name") << "" << false;
    QTest::newRow("missing folder") << "nessuna/disegno.bmp" << false;
    QTest::newRow("missing folders") << "nessuna/cartella/disegno.bmp" << false;
    QTest::newRow("name ends in a separator") << "disegno/" << false;
    QTest::newRow("null image") << "disegno.bmp" << true;
}

void PictureFilesTest::refusedSaveCreatesNothing() {
    QFETCH(QString, relativePath);
    QFETCH(bool, nullImage);
    QTemporaryDir dir;
    // The empty name is passed on as it is; joined to the folder it would name the folder itself,
    // which is a different case.
    const QString path = relativePath.isEmpty() ? QString() : dir.filePath(relativePath);

    QVERIFY(!saveBitmap(nullImage ? QImage() : drawing(QSize(40, 30)), path));
    QCOMPARE(entries(dir.path()), QStringList{});
}

void PictureFilesTest::savingOverAnExistingFileReplacesIt() {
    QTemporaryDir dir;
    const QString path = dir.filePath("disegno.bmp");
    // Larger than the new bitmap, so that a file written over without truncating would keep
    // a tail of the old one.
    QVERIFY(writeAll(path, QByteArray(1 << 20, 'x')));
    const QImage image = drawing(QSize(64, 48));

    QVERIFY(saveBitmap(image, path));

    const QByteArray bytes = readAll(path);
    // A row of 64 pixels takes 192 bytes, already a multiple of four, so there is no padding: 54 +
    // 9216 = 9270 bytes.
    QCOMPARE(bytes.size(), 54 + 64 * 3 * 48);
    QCOMPARE(QImage::fromData(bytes).convertToFormat(QImage::Format_RGB32), image);

    const QImage second = drawing(QSize(10, 10));
    QVERIFY(saveBitmap(second, path));
    QCOMPARE(QImage(path).size(), QSize(10, 10));
    QCOMPARE(entries(dir.path()), QStringList{"disegno.bmp"});
}

// A FIFO, a link to one and a link to nothing: refused, and each stays what it was (a save
// that renamed its temporary over them would leave a regular file there and say it saved).
void PictureFilesTest::specialFilesAreLeftAsTheyWere_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to a FIFO") << "to-fifo";
    QTest::newRow("link to a link to a FIFO") << "to-to-fifo";
    QTest::newRow("link to nothing") << "to-nothing";
}

void PictureFilesTest::specialFilesAreLeftAsTheyWere() {
    QFETCH(QString, name);
    QTemporaryDir dir;
    QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("fifo")).constData(), 0600), 0);
    QVERIFY(QFile::link(dir.filePath("fifo"), dir.filePath("to-fifo")));
    QVERIFY(QFile::link(dir.filePath("to-fifo"), dir.filePath("to-to-fifo")));
    QVERIFY(QFile::link(dir.filePath("missing"), dir.filePath("to-nothing")));
    const QStringList before = entries(dir.path());

    // Nobody reads from the FIFO, so an ordinary blocking open for writing would wait here for
    // ever. The refusal has to come without one.
    QVERIFY(!saveBitmap(drawing(QSize(40, 30)), dir.filePath(name)));

    QCOMPARE(entries(dir.path()), before);
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(dir.filePath("fifo")).constData(), &st), 0);
    QVERIFY(S_ISFIFO(st.st_mode));
    // isSymLink looks at the link itself, so it holds for the link whose target is missing too.
    for (const char* link : {"to-fifo", "to-to-fifo", "to-nothing"})
        QVERIFY(QFileInfo(dir.filePath(link)).isSymLink());
}

void PictureFilesTest::aLinkToAFileWritesThatFile() {
    QTemporaryDir dir;
    const QString file = dir.filePath("disegno.bmp"), link = dir.filePath("collegamento.bmp");
    QVERIFY(writeAll(file, "old"));
    QVERIFY(QFile::link(file, link));
    const QImage image = drawing(QSize(40, 30));

    QVERIFY(saveBitmap(image, link));

    // A save that renamed its new file over the link would leave a regular file here and the old
    // bytes in the target.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(QImage(file).convertToFormat(QImage::Format_RGB32), image);
    QCOMPARE(entries(dir.path()), (QStringList{"collegamento.bmp", "disegno.bmp"}));
}

void PictureFilesTest::failedSaveKeepsWhatStoodThere_data() {
    QTest::addColumn<Failure>("failure");
    QTest::newRow("target is a folder") << Failure::TargetIsDirectory;
    QTest::newRow("writing cut short by the file-size limit") << Failure::WriteCutShort;
    QTest::newRow("nothing to write") << Failure::NullImage;
    QTest::newRow("read-only folder") << Failure::ReadOnlyFolder;
    QTest::newRow("file of a read-only file system") << Failure::ReadOnlySystemFile;
}

void PictureFilesTest::failedSaveKeepsWhatStoodThere() {
    QFETCH(Failure, failure);
    if (failure == Failure::ReadOnlySystemFile) {
        // Not even root may write there.
        const QString system = "/proc/version";
        const QByteArray old = readAll(system);
        QVERIFY(!old.isEmpty());
        QVERIFY(!saveBitmap(drawing(QSize(300, 200)), system));
        QCOMPARE(readAll(system), old);
        return;
    }
    if (failure == Failure::ReadOnlyFolder && geteuid() == 0)
        QSKIP("root writes into read-only folders");
    QTemporaryDir dir;
    const QString path = dir.filePath("disegno.bmp");
    const QByteArray old = encoded(drawing(QSize(30, 20)), "BMP");
    // When the target is a folder, the content to protect is a file inside it, which also keeps
    // that folder from being empty.
    const QString oldFile = failure == Failure::TargetIsDirectory ? path + "/dentro.bmp" : path;
    if (failure == Failure::TargetIsDirectory) QVERIFY(QDir(dir.path()).mkdir("disegno.bmp"));
    QVERIFY(writeAll(oldFile, old));
    const QStringList before = entries(dir.path());
    const auto writable = QFile::permissions(dir.path());
    // Without write permission the folder takes no new or renamed entries, but the old file's own
    // permissions are untouched. A save that fell back to writing straight into that file would
    // therefore fail this row.
    if (failure == Failure::ReadOnlyFolder)
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));

    // Starts as true, so a case that never tries to save fails the check after the switch.
    bool saved = true;
    switch (failure) {
    case Failure::TargetIsDirectory:
        saved = saveBitmap(drawing(QSize(300, 200)), path);
        break;
    // The old bitmap takes 54 + 92 * 20 = 1894 bytes and the new one 54 + 900 * 200 = 180054, so
    // the limit falls between them. The braces end the limit before the checks below run and the
    // test log is written.
    case Failure::WriteCutShort: {
        // Room for the old file's size but not for the new drawing's.
        FileSizeLimit limit(4096);
        QVERIFY(limit.ok());
        saved = saveBitmap(drawing(QSize(300, 200)), path);
        break;
    }
    case Failure::NullImage:
        saved = saveBitmap(QImage(), path);
        break;
    case Failure::ReadOnlyFolder:
        saved = saveBitmap(drawing(QSize(300, 200)), path);
        // Put back before any check, because a failed check returns at once and the temporary
        // folder could then not be emptied.
        QFile::setPermissions(dir.path(), writable);
        break;
    case Failure::ReadOnlySystemFile: // tried above, outside the folder
        break;
    }

    QVERIFY(!saved);
    QCOMPARE(readAll(oldFile), old);
    QCOMPARE(entries(dir.path()), before);
}

void PictureFilesTest::readsPictures_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("exact");
    const QImage image = drawing(QSize(97, 61));
    QTest::newRow("bitmap") << encoded(image, "BMP") << "a.bmp" << true;
    QTest::newRow("png") << encoded(image, "PNG") << "a.png" << true;
    // JPEG loses detail, so this row is not compared pixel by pixel.
    QTest::newRow("jpeg") << encoded(image, "JPEG") << "a.jpg" << false;
    QTest::newRow("4-bit bitmap") << encoded(image.convertToFormat(QImage::Format_Indexed8), "BMP")
                                  << "a.bmp" << true;
    QTest::newRow("top-down bitmap") << topDown(encoded(image, "BMP")) << "a.bmp" << true;
    QTest::newRow("bitmap with bytes after the pixels")
        << encoded(image, "BMP") + QByteArray(100, '\0') << "a.bmp" << true;
    // The name and the content disagree here, and the next row has no extension at all; the
    // content has to decide.
    QTest::newRow("bitmap named .png") << encoded(image, "BMP") << "a.png" << true;
    QTest::newRow("png without extension") << encoded(image, "PNG") << "a" << true;
    QTest::newRow("bitmap with pixel offset 0")
        << offsetZero(encoded(image, "BMP")) << "a.bmp" << true;
    QTest::newRow("4-bit bitmap with pixel offset 0")
        << offsetZero(encoded(image.convertToFormat(QImage::Format_Indexed8), "BMP")) << "a.bmp"
        << true;
}

void PictureFilesTest::readsPictures() {
    QFETCH(QByteArray, content);
    QFETCH(QString, name);
    QFETCH(bool, exact);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QVERIFY(writeAll(path, content));

    const std::optional<QImage> picture = readPicture(path);

    QVERIFY(picture.has_value());
    QCOMPARE(picture->size(), QSize(97, 61));
    const QImage expected = drawing(QSize(97, 61));
    if (exact) {
        QCOMPARE(picture->convertToFormat(QImage::Format_RGB32), expected);
    } else {
        // The point lies inside the red line, which runs from x = 5 to 20. Compression blurs a
        // line one pixel high, so it only has to be clearly redder than the white around it, whose
        // green is 255.
        const QColor mark = picture->pixelColor(12, 10);
        QVERIFY2(mark.red() > 150 && mark.green() < 120, qPrintable(mark.name()));
    }
}

void PictureFilesTest::refusesWhatIsNotASensiblePicture_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("name");
    const QByteArray bmp = encoded(drawing(QSize(97, 61)), "BMP");
    const QByteArray png = encoded(drawing(QSize(97, 61)), "PNG");
    // A null array means that no file is written, while the empty but non-null one of "empty file"
    // creates a file of no bytes. A name ending in a slash makes a folder.
    QTest::newRow("empty name") << QByteArray() << "";
    QTest::newRow("missing file") << QByteArray() << "nessuno.bmp";
    QTest::newRow("folder") << QByteArray() << "cartella/";
    QTest::newRow("empty file") << QByteArray("") << "vuoto.bmp";
    QTest::newRow("text") << QByteArray("non è un disegno\r\n") << "testo.bmp";
    QTest::newRow("random bytes") << randomBytes({}, 4096, 1) << "rumore.bmp";
    QTest::newRow("random after bitmap mark") << randomBytes("BM", 4096, 2) << "rumore.bmp";
    QTest::newRow("random after png mark")
        << randomBytes(QByteArray("\x89PNG\r\n\x1a\n", 8), 4096, 3) << "rumore.png";
    QTest::newRow("random after jpeg mark")
        << randomBytes(QByteArray("\xFF\xD8\xFF", 3), 4096, 4) << "rumore.jpg";
    // The cut falls 16 bytes into the 40-byte info header, after the depth and before the
    // compression field.
    QTest::newRow("bitmap cut in the header") << bmp.left(30) << "corto.bmp";
    QTest::newRow("bitmap cut in the pixels") << bmp.left(bmp.size() / 2) << "corto.bmp";
    // The byte lost is only padding, since a row holds 291 bytes of colour in 292. The file is
    // refused all the same: the length its header calls for must be there in full.
    QTest::newRow("bitmap one byte short") << bmp.chopped(1) << "corto.bmp";
    QTest::newRow("top-down bitmap one byte short") << topDown(bmp).chopped(1) << "corto.bmp";
    QTest::newRow("bitmap with pixel offset 0, one byte short")
        << offsetZero(bmp).chopped(1) << "corto.bmp";
    const QByteArray indexed =
        encoded(drawing(QSize(97, 61)).convertToFormat(QImage::Format_Indexed8), "BMP");
    QTest::newRow("4-bit bitmap with pixel offset 0, one byte short")
        << offsetZero(indexed).chopped(1) << "corto.bmp";
    QTest::newRow("png cut in the pixels") << png.left(png.size() / 2) << "corto.png";
    QTest::newRow("bitmap claiming 50000 x 50000") << bitmapClaiming(50000, 50000) << "b.bmp";
    // A minus sign before the height means top row first, but before the width it has no meaning.
    QTest::newRow("bitmap claiming a negative width") << bitmapClaiming(-97, 61) << "b.bmp";
    QTest::newRow("bitmap claiming zero height") << bitmapClaiming(97, 0) << "b.bmp";
    // That is 108 million pixels, and 432 MB at four bytes each. The next row asks for 200 million
    // in a picture one pixel wide, so a check of the width alone would let it through.
    QTest::newRow("png claiming 12000 x 9000") << pngClaiming(12000, 9000) << "b.png";
    QTest::newRow("png claiming 1 x 200000000") << pngClaiming(1, 200000000) << "b.png";
    // 2^31 does not fit a signed 32-bit int, where the same bits read as a negative number.
    QTest::newRow("png claiming 2^31 x 2^31") << pngClaiming(0x80000000u, 0x80000000u) << "b.png";
}

void PictureFilesTest::refusesWhatIsNotASensiblePicture() {
    QFETCH(QByteArray, content);
    QFETCH(QString, name);
    QTemporaryDir dir;
    QString path = name.isEmpty() ? QString() : dir.filePath(name);
    // Rows with a null array and no slash fall through both branches, which leaves the missing
    // file missing.
    if (name.endsWith('/'))
        QVERIFY(QDir(dir.path()).mkdir(name.chopped(1)));
    else if (!content.isNull())
        QVERIFY(writeAll(path, content));

    QVERIFY(!readPicture(path).has_value());
}

QTEST_MAIN(PictureFilesTest)
#include "picture_files_test.moc"
