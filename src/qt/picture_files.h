// Picture files: files written whole or not at all, the drawing written as a Windows bitmap,
// pictures read for the picture box, and the resolution a picture of the drawing carries.
// Printing is the export's (qt/drawing_export.h).
#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <optional>

class QIODevice;

namespace cg::qt {

// Has `write` fill a temporary file beside path, which then replaces whatever stood at path:
// when writing fails, or `write` says so, the temporary goes and path is left as it was.
bool writeAtomically(const QString& path, const std::function<bool(QIODevice&)>& write);

// Writes the image as a 24-bit Windows bitmap at path, through a temporary file beside it that
// is renamed into place: on any failure whatever stood at path is left as it was.
bool saveBitmap(const QImage& image, const QString& path);

// The most pixels a picture read may have.
inline constexpr qint64 mostPicturePixels = 25'000'000;

// Reads a picture in any format the toolkit knows, whatever the name's extension says; nothing
// when the path is empty or the file is missing, unreadable, malformed or too large to be a
// sensible picture (over mostPicturePixels), and then `tooLarge`, when given, says whether the
// last is why.
std::optional<QImage> readPicture(const QString& path, bool* tooLarge = nullptr);

// A picture of the drawing carries the pixel ratio it was made at as its resolution: 96 dots
// per inch for each logical pixel's worth of device pixels, so that it prints, and opens
// again, at the window's size.
int dotsPerMeter(qreal devicePixelRatio);

// Whether the system has a default printer to print on.
bool hasDefaultPrinter();

} // namespace cg::qt
