#include "qt/kept_pixels.h"

#include "qt/application.h"
#include "qt/windows.h"

#include <QPixmap>
#include <QResource>
#include <QSysInfo>

namespace cg::qt {

std::vector<KeptPicture> keptPictures() {
    std::vector<KeptPicture> kept;
    // What a window hands the desktop: 16 to 128 pixels at ratio 1, each twice as large at 2.
    for (const int side : {16, 32, 64, 128, 256})
        kept.push_back({QStringLiteral("icon"), QSize(side, side),
                        QImage::Format_ARGB32_Premultiplied, [side] {
                            return launcherIcon()
                                .pixmap(QSize(side, side), 1.0)
                                .toImage()
                                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
                        }});
    for (const int ratio : {1, 2})
        kept.push_back({QStringLiteral("start-illustration"), startIllustrationSize() * ratio,
                        QImage::Format_RGB32,
                        [ratio] { return drawStartIllustration(startIllustrationSize(), ratio); }});
    return kept;
}

QImage keptPixels(const QString& name, QSize pixels, QImage::Format format) {
    // The files hold 32-bit pixels in the byte order of the machine that drew them.
    if (QSysInfo::ByteOrder != QSysInfo::LittleEndian || pixels.isEmpty()) return {};
    const QResource file(QStringLiteral(":/kept/") + keptFileName(name, pixels));
    const qint64 bytesPerLine = qint64(4) * pixels.width();
    if (!file.isValid() || file.compressionAlgorithm() != QResource::NoCompression ||
        file.size() != bytesPerLine * pixels.height())
        return {};
    // The resource lasts as long as the program.
    return QImage(file.data(), pixels.width(), pixels.height(), int(bytesPerLine), format);
}

QString keptFileName(const QString& name, QSize pixels) {
    return QStringLiteral("%1-%2x%3.argb").arg(name).arg(pixels.width()).arg(pixels.height());
}

QByteArray keptBytes(const QImage& image) {
    QByteArray bytes;
    const qsizetype row = qsizetype(4) * image.width();
    bytes.reserve(row * image.height());
    for (int y = 0; y < image.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(image.constScanLine(y)), row);
    return bytes;
}

} // namespace cg::qt
