/*
 * Every function here ignores its arguments and reports failure: false, or no image from
 * readPicture.
 */
#include "platform/qt/picture_files.h"

namespace cg::qt {

bool saveBitmap(const QImage&, const QString&) { return false; }
std::optional<QImage> readPicture(const QString&) { return std::nullopt; }
bool hasDefaultPrinter() { return false; }
bool printImage(const QImage&, QPrinter&) { return false; }

} // namespace cg::qt
