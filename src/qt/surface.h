// A persistent drawing surface addressed in twips, held as an image at the screen's device
// pixel ratio.
//
// Plotters hand over whole runs of thousands of sub-pixel pieces as polylines; lines in a row,
// each starting where the last one ended, are gathered into one as well. A run is painted at
// once, on one painter kept open until the burst ends, so that drawing stays fast and a dash
// pattern runs on along the whole curve instead of restarting at every short piece.
#pragma once

#include "qt/drawing_record.h"
#include "frame/window.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRect>
#include <QSize>

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace cg::qt {

inline constexpr double twipsPerPixel = 15;

// 0x00BBGGRR, red in the low byte.
QColor toQColor(cg::Colour colour);

class Surface {
public:
    Surface(QSize logicalSize, qreal devicePixelRatio, QColor background, QColor foreground);
    // A surface that paints on the painter, where a logical pixel is `scale` units, instead of
    // an image of its own; it keeps no record. Its lines are drawn in the painter's units, so
    // they follow the painter's transformation.
    Surface(QPainter& target, QSize logicalSize, qreal scale, QColor background, QColor foreground);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    // Coordinates in twips; no colour means the foreground colour.
    void line(float x1, float y1, float x2, float y2, std::optional<cg::Colour> colour);
    // The points joined in order as one run, the dash pattern starting at the first point and
    // running on along the whole run; one point draws a dot.
    void polyline(std::span<const cg::TwipPoint> points, std::optional<cg::Colour> colour);
    void setLineWidth(int pixels);
    void setLineStyle(cg::LineStyle style);
    void boxOutline(float x1, float y1, float x2, float y2); // in the foreground colour
    void clear();                                            // erase to the background

    // Ends a burst: the pending polyline is painted into the image and the painter closed.
    void flush();
    const QImage& image(); // flushes first
    // The logical-pixel rectangle changed since the last call; flushes first.
    QRect takeDirtyRect();
    // What has been drawn since the last clear, as vectors.
    const DrawingRecord& drawing() const { return record_; }
    // The whole drawing, background first, painted again from its vectors on the painter, where
    // a logical pixel is `scale` units; nothing outside the surface's rectangle.
    void paintDrawing(QPainter& painter, qreal scale) const;
    // The drawing replayed on an image of `scale` device pixels per logical pixel: what this
    // surface would hold at that device pixel ratio.
    QImage imageAt(qreal scale) const;

    QSize logicalSize() const { return size_; }
    qreal devicePixelRatio() const { return dpr_; }
    QColor background() const { return background_; }

private:
    struct Pen {
        QColor colour;
        int width = 1;
        cg::LineStyle style = cg::LineStyle::Solid;
        bool operator==(const Pen&) const = default;
    };

    // How a line() joins the ones before it; a polyline is a run of its own and needs none of
    // this. The cases:
    // - it has the pending run's pen and starts at the twip point where the last line ended:
    //   only its end is added to the run, and a dash pattern runs on across the join;
    // - the last line's end was cut off by the clipping: the run is closed, and a line
    //   starting there starts a new run (its own start is also cut off, or lies elsewhere);
    // - any other line paints the pending run and starts a new one, a line ending where the
    //   last one began included: a plotter joining each point back to the one before hands
    //   its points over as a polyline instead;
    // - a line with a non-finite coordinate, or with nothing inside the safe range, paints
    //   the pending run and leaves none open;
    // - painting the pending run (a flush, a clear, a polyline) closes it as well: a line
    //   after it brings its first point again.
    struct LineJoin {
        bool open = false;
        float endX = 0, endY = 0; // twips, where the last line ended
        bool continuedBy(float x, float y) const { return open && x == endX && y == endY; }
    };

    Pen penFor(std::optional<cg::Colour> colour);
    QPointF toDevice(double x, double y) const; // snapped device pixels
    // Adds the segment (device pixels), clipped, to the pending run: joined to its last point
    // when `joined`, else as the start of a new run. Returns whether the next one may join it.
    bool addSegment(double x1, double y1, double x2, double y2, bool joined);
    void drawLine(float x1, float y1, float x2, float y2, std::optional<cg::Colour> colour);
    void append(QPointF devicePoint);
    void paintPending();
    void paintPatternedLine(const QPen& pen);
    QPainter& painter();
    int deviceWidth(int width) const;

    QSize size_;
    qreal dpr_;
    QColor background_;
    QColor foreground_;
    QSize deviceSize_;
    QImage image_; // null on a surface painting on a target
    QPainter* target_ = nullptr;
    std::unique_ptr<QPainter> painter_; // on image_

    std::optional<cg::Colour> lastColour_;
    QColor lastQColour_;
    int width_ = 1;
    int deviceWidth_ = 1; // of width_, kept for the point snapping of every line
    cg::LineStyle style_ = cg::LineStyle::Solid;

    // The run being gathered: device points, and the pen it is to be painted with.
    std::vector<QPointF> pending_;
    Pen pendingPen_;
    LineJoin join_;

    QRectF dirty_; // device pixels
    bool recording_ = true;
    DrawingRecord record_;

    // The last run painted, while nothing has been painted over it: painting it again would
    // change no pixel, so it is skipped. A dense grid hands over many lines that snap to the
    // same device pixels.
    std::vector<QPointF> lastPainted_;
    Pen lastPaintedPen_;

    // Qt strokes a patterned pen wider than one device pixel dash by dash, slowly. A single
    // patterned line is stroked once onto a transparent strip and the strip copied for each
    // line of the same shape, colour and pen: grid lines differ only by whole device pixels.
    QImage strip_;
    QPointF stripFrom_, stripTo_; // the line's points within the strip
    Pen stripPen_;
};

} // namespace cg::qt
