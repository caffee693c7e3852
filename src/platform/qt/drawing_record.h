// What a surface has drawn since it was last cleared, kept as vectors: every run of joined
// lines and every dot, with the pen it was painted with. Replayed onto any paint device (an
// image at another scale, a PDF or SVG file, a printer) it gives the drawing the same look as
// on the screen: the same points, the same clipping, a dash pattern in the same phase along a
// curve, only at the resolution of the device.
//
// Runs arrive as the surface paints them, in device pixels already clipped to the surface's
// safe range and snapped to its pixel grid. Snapped points lie on half pixels, so a run is
// kept as its first point and then, for each point, the step from the one before in half
// pixels: two bytes a point for the steps of a curve, nine for a jump (a point away from the
// last or off the half-pixel grid, kept whole as two floats).
#pragma once

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QSize>

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace cg::qt {

class DrawingRecord {
public:
    // The surface's size in logical pixels, its device pixels per logical pixel, and the colour
    // a clear leaves.
    DrawingRecord(QSize logicalSize, qreal devicePixelRatio, QColor background);

    // One run as painted: device points (one point is a dot, a square of the pen's width)
    // and the pen, whose width is in device pixels.
    void add(std::span<const QPointF> devicePoints, const QPen& pen);
    void clear();

    // Paints the whole drawing, background first, into the painter's current coordinates,
    // where one logical pixel of the surface is `unitsPerPixel` units; nothing is painted
    // outside the surface's rectangle. The painter's own hints (antialiasing) stay in force.
    void replay(QPainter& painter, qreal unitsPerPixel) const;

    QSize logicalSize() const { return size_; }
    std::size_t runs() const { return runs_.size(); }
    std::size_t points() const { return points_; }
    // The memory held, in bytes.
    std::size_t bytes() const;

private:
    struct Run {
        std::uint32_t offset; // into bytes_
        std::uint32_t count;  // points
        std::uint32_t pen;    // into pens_
    };

    // The points of a run, scaled by factor.
    void decode(const Run& run, qreal factor, std::vector<QPointF>& out) const;
    std::uint32_t penIndex(const QPen& pen);

    QSize size_;
    qreal dpr_;
    QColor background_;
    std::vector<std::uint8_t> bytes_;
    std::vector<Run> runs_;
    std::vector<QPen> pens_; // the few distinct pens in use
    std::size_t points_ = 0;
};

} // namespace cg::qt
