// Picture files: the drawing written as a Windows bitmap, pictures read for the picture box,
// and the window's image on a printer.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

class QIODevice;
class QPrinter;

namespace cg::qt {

// Has `write` fill a temporary file beside path, which then replaces whatever stood at path:
// when writing fails, or `write` says so, the temporary goes and path is left as it was.
bool writeAtomically(const QString& path, const std::function<bool(QIODevice&)>& write);

// Writes the image as a 24-bit Windows bitmap at path, through a temporary file beside it that
// is renamed into place: on any failure whatever stood at path is left as it was.
bool saveBitmap(const QImage& image, const QString& path);

// Reads a picture in any format the toolkit knows, whatever the name's extension says; nothing
// when the path is empty or the file is missing, unreadable, malformed or too large to be a
// sensible picture (over 100 million pixels).
std::optional<QImage> readPicture(const QString& path);

// Whether the system has a default printer to print on.
bool hasDefaultPrinter();

// Where an image goes on a page: as large as fits, keeping its proportions, at the top-left.
QRect fitToPage(QSize imageSize, QSize pageSize);

// Prints the image on the printer, placed by fitToPage on the printable area; false when
// printing failed.
bool printImage(const QImage& image, QPrinter& printer);

} // namespace cg::qt
