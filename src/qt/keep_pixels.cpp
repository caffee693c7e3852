// Draws the kept pictures (qt/kept_pixels.h) live and writes their pixels, one file each, into
// the folder given, data/kept in the source tree. Run by hand whenever the icon's SVG or the
// start screen's illustration changes, on a little-endian machine with the Qt the program is
// built with; the test keptPicturesMatchTheirDrawing says when it is due:
//     build/src/qt/keep_pixels data/kept
#include "qt/kept_pixels.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: keep_pixels FOLDER\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QDir out(QString::fromLocal8Bit(argv[1]));
    for (const cg::qt::KeptPicture& picture : cg::qt::keptPictures()) {
        const QImage image = picture.draw().convertToFormat(picture.format);
        const QByteArray bytes = cg::qt::keptBytes(image);
        QFile file(out.filePath(cg::qt::keptFileName(picture.name, picture.pixels)));
        if (image.size() != picture.pixels || !file.open(QIODevice::WriteOnly) ||
            file.write(bytes) != bytes.size() || !file.flush()) {
            std::fprintf(stderr, "keep_pixels: cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
    }
    return 0;
}
