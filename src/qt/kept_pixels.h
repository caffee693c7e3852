// Pictures every start draws (the window icon at the sizes windows hand the desktop, the start
// screen's illustration at its full size), at ratios 1 and 2, drawn once by keep_pixels, run by
// hand, and kept as bare pixels in data/kept: the program takes them as they lie in its
// resources, with nothing to parse or paint. Any other size or ratio is drawn live.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

namespace cg::qt {

struct KeptPicture {
    QString name; // the file's, data/kept/<name>-<width>x<height>.argb (keptFileName)
    QSize pixels; // device pixels
    QImage::Format format;
    std::function<QImage()> draw; // live, as the program would draw it without the file
};

// Every picture kept, for keep_pixels to draw and for the test that holds them to their drawing.
std::vector<KeptPicture> keptPictures();

// The kept pixels of `name` in `format`, shared with the resources; a null image when they are
// not kept at that size, or not readable on this machine.
QImage keptPixels(const QString& name, QSize pixels, QImage::Format format);

// data/kept/<name>-<width>x<height>.argb, in device pixels: a picture is kept at each size apart.
QString keptFileName(const QString& name, QSize pixels);

// The bytes a kept picture's file holds: its pixels row after row, with no padding.
QByteArray keptBytes(const QImage& image);

} // namespace cg::qt
