// A persistent drawing surface addressed in twips, held as an image at the screen's device
// pixel ratio.
//
// Plotters hand over thousands of sub-pixel lines in a row, each starting where the last one
// ended. Such a run is gathered into one polyline and painted at once, on one painter kept
// open until the burst ends, so that drawing stays fast and a dash pattern runs on along the
// whole curve instead of restarting at every short piece.
#pragma once

#include "platform/window.h"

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
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    // Coordinates in twips; no colour means the foreground colour.
    void line(float x1, float y1, float x2, float y2, std::optional<cg::Colour> colour);
    // The points joined in order; one point draws a dot.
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

    QSize logicalSize() const { return size_; }
    qreal devicePixelRatio() const { return dpr_; }

private:
    struct Pen {
        QColor colour;
        int width = 1;
        cg::LineStyle style = cg::LineStyle::Solid;
        bool operator==(const Pen&) const = default;
    };

    QPointF toDevice(double xTwips, double yTwips) const;
    void append(QPointF devicePoint);
    void paintPending();
    void paintPatternedLine(const QPen& pen);
    QPainter& painter();
    int deviceWidth(int width) const;

    QSize size_;
    qreal dpr_;
    QColor background_;
    QColor foreground_;
    QImage image_;
    std::unique_ptr<QPainter> painter_;

    std::optional<cg::Colour> lastColour_;
    QColor lastQColour_;
    int width_ = 1;
    int deviceWidth_ = 1; // of width_, kept for the point snapping of every line
    cg::LineStyle style_ = cg::LineStyle::Solid;

    // The run being gathered: device points, with the pen it is to be painted with, and the
    // twip end point a following line must start at to continue it.
    std::vector<QPointF> pending_;
    Pen pendingPen_;
    bool runOpen_ = false;
    float runEndX_ = 0, runEndY_ = 0;
    // A plotter that joins each new point back to the previous one hands over lines that each
    // end where the last one began: the same run, gathered backwards and reversed when painted.
    bool runBackOpen_ = false, runBackward_ = false;
    int runLines_ = 0;
    float runStartX_ = 0, runStartY_ = 0;

    QRectF dirty_; // device pixels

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
