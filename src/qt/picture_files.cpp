#include "qt/picture_files.h"

#include "qt/printing_module.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>

namespace cg::qt {

namespace {

// More than a phone's photo or a screen's picture, far less than what a crafted header can
// claim: once decoded, and again as the box's pixmap, it stays within the program's memory, and a
// picture shown is in every export.
constexpr qint64 maxPicturePixels = mostPicturePixels;
// What the largest accepted picture needs once decoded at four bytes a pixel, in megabytes.
constexpr int decodeLimitMegabytes = int(maxPicturePixels * 4 / (1024 * 1024)) + 1;

// Writers ignore short writes, and QSaveFile only notices writes that fail outright: one
// large write cut short by a full disk or a file-size limit would be committed truncated. This
// device hands each write on until all of it is written, and remembers any that could not be.
class WholeWrites final : public QIODevice {
public:
    explicit WholeWrites(QIODevice& to)
        : to_(to) {}
    bool isSequential() const override { return true; }
    bool failed() const { return failed_; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        for (qint64 done = 0; done < size;) {
            const qint64 written = failed_ ? -1 : to_.write(data + done, size - done);
            if (written <= 0) {
                failed_ = true;
                return -1;
            }
            done += written;
        }
        return size;
    }

private:
    QIODevice& to_;
    bool failed_ = false;
};

// Qt's bitmap reader stops quietly at the end of a short file and hands back the image with
// the missing rows never written, so an uncompressed bitmap is checked to hold every row its
// header claims. Compressed bitmaps are left to the reader.
bool bitmapHoldsItsRows(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    std::array<char, 54> h{};
    const qint64 got = file.read(h.data(), qint64(h.size()));
    if (got < 26) return false;
    auto u16 = [&](int at) { return qint64(qFromLittleEndian<quint16>(h.data() + at)); };
    auto u32 = [&](int at) { return qint64(qFromLittleEndian<quint32>(h.data() + at)); };
    auto i32 = [&](int at) { return qint64(qFromLittleEndian<qint32>(h.data() + at)); };

    const qint64 headerSize = u32(14);
    const bool os2 = headerSize == 12; // the old OS/2 header
    qint64 width = 0, height = 0, bits = 0, compression = 0, coloursUsed = 0;
    if (os2) {
        width = u16(18);
        height = u16(20);
        bits = u16(24);
    } else {
        if (got < 50) return false;
        width = i32(18);
        height = std::abs(i32(22));
        bits = u16(28);
        compression = u32(30);
        coloursUsed = u32(46);
    }
    constexpr qint64 uncompressed = 0, bitFields = 3, alphaBitFields = 6;
    if (compression != uncompressed && compression != bitFields && compression != alphaBitFields)
        return true;
    if (width <= 0 || bits <= 0) return false;

    // The reader takes the rows from the stated offset only when it lies past the header, the
    // colour masks and the palette; otherwise (an offset of 0, say) from right after them.
    qint64 afterPalette = 14 + headerSize;
    if (headerSize == 40 && compression != uncompressed && (bits == 16 || bits == 32))
        afterPalette += 12; // the three colour masks
    if (bits <= 8) afterPalette += (coloursUsed ? coloursUsed : qint64(1) << bits) * (os2 ? 3 : 4);
    const qint64 rowsAt = std::max(qint64(u32(10)), afterPalette);
    const qint64 rowBytes = (width * bits + 31) / 32 * 4;
    return file.size() >= rowsAt + rowBytes * height;
}

} // namespace

namespace {

// A write past the process's file-size limit raises SIGXFSZ, whose default action ends the
// program with the drawing unsaved. While this lives the write fails instead, like any other.
class FileSizeSignalIgnored {
public:
    FileSizeSignalIgnored()
        : previous_(std::signal(SIGXFSZ, SIG_IGN)) {}
    ~FileSizeSignalIgnored() {
        if (previous_ != SIG_ERR) std::signal(SIGXFSZ, previous_);
    }
    FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
    FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

private:
    void (*previous_)(int);
};

} // namespace

bool saveBitmap(const QImage& image, const QString& path) {
    if (path.isEmpty() || image.isNull()) return false;
    const FileSizeSignalIgnored writesFailQuietly;

    // Qt's bitmap writer keeps 8- and 4-bit images indexed and writes every 32-bit one as
    // 24-bit; converting first makes the file 24-bit whatever the surface holds.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    if (rgb.isNull()) return false;

    // The format is named because the user types any name: "disegno.png" or "disegno" must
    // still hold a bitmap.
    return writeAtomically(path,
                           [&](QIODevice& file) { return QImageWriter(&file, "BMP").write(rgb); });
}

bool writeAtomically(const QString& path, const std::function<bool(QIODevice&)>& write) {
    if (path.isEmpty()) return false;
    // Only a regular file is replaced, or a new one made. A device node, a FIFO or a socket
    // is no drawing: the temporary renamed over it would replace /dev/null itself. Through a
    // symbolic link the file it leads to is written, and a link that leads nowhere is refused
    // rather than replaced by a file of its own.
    QString target = path;
    const QFileInfo info(path);
    if (info.isSymLink()) {
        if (!info.exists()) return false;
        target = info.canonicalFilePath();
    }
    if (QFileInfo::exists(target) && !QFileInfo(target).isFile()) return false;
    if (target.isEmpty()) return false;
    QSaveFile file(target);
    // Writing straight into the target when no temporary can be made beside it would bring
    // back the half-written file the temporary is there to prevent.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) return false;
    // Written as it is made, so that a long drawing is never held whole in memory; every
    // write checked on its way, the file committed only when all of it got there.
    WholeWrites whole(file);
    if (!whole.open(QIODevice::WriteOnly) || !write(whole) || whole.failed() || !file.flush() ||
        file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// An empty path yields nothing; clearing the picture box on an empty name is the caller's.
std::optional<QImage> readPicture(const QString& path, bool* tooLarge) {
    if (tooLarge) *tooLarge = false;
    if (path.isEmpty()) return std::nullopt;

    QImageReader reader(path);
    // The content decides: a bitmap saved as "disegno.png" must still open.
    reader.setDecideFormatFromContent(true);
    reader.setAllocationLimit(decodeLimitMegabytes);
    if (!reader.canRead()) return std::nullopt;

    // A header can claim any size; refuse before anything is allocated for it.
    const QSize size = reader.size();
    if (size.isValid()) {
        if (size.isEmpty()) return std::nullopt;
        if (qint64(size.width()) * size.height() > maxPicturePixels) {
            if (tooLarge) *tooLarge = true;
            return std::nullopt;
        }
    }
    if (reader.format() == "bmp" && !bitmapHoldsItsRows(path)) return std::nullopt;

    QImage image;
    if (!reader.read(&image) || image.isNull()) return std::nullopt;
    return image;
}

bool hasDefaultPrinter() {
    const Printing* printing = qt::printing();
    return printing && printing->hasDefaultPrinter();
}

int dotsPerMeter(qreal devicePixelRatio) {
    return qRound(96 / 0.0254 * devicePixelRatio);
}

} // namespace cg::qt
