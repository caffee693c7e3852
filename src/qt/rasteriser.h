// Lines and polylines in twips made pixels on a painter: clipped to a safe range, snapped to
// whole device pixels, gathered into runs, painted at a given scale. It keeps no image and no
// record of its own; the screen's surface (qt/surface.h) paints through it on its image, and
// the drawing's record (qt/drawing_record.h) replays through it on any other painter.
//
// Plotters hand over whole runs of thousands of sub-pixel pieces as polylines; lines in a row,
// each starting where the last one ended, are gathered into one as well. A run is painted at
// once, so that drawing stays fast and a dash pattern runs on along the whole curve instead of
// restarting at every short piece.
#pragma once

#include "frame/window.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QSize>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

class QPen;

namespace cg::qt {

inline constexpr double twipsPerPixel = 15;

// 0x00BBGGRR, red in the low byte.
QColor toQColor(cg::Colour colour);

// Device pixels to a logical pixel: a ratio of 0 or less stands for 1.
inline qreal positiveScale(qreal scale) {
    return scale > 0 ? scale : 1;
}
// The device pixels that hold a drawing of that many logical pixels at that scale.
QSize deviceSize(QSize logicalSize, qreal scale);

// Where a point lands on the device pixels, `scale` device pixels a logical pixel, for a pen
// `deviceWidth` device pixels wide: snapped so that the pen covers whole device pixels, a
// width-1 line at a whole logical pixel filling exactly that pixel at any ratio.
struct DeviceSnap {
    double half, halfWidth;
    // Snapping on a coarser grid, `grid` device pixels to each of its own: what a target at a
    // lower scale would snap to, magnified.
    double grid = 1, perGrid = 1;
    DeviceSnap(double scale, int deviceWidth)
        : half(scale / 2)
        , halfWidth(double(deviceWidth) / 2) {}
    DeviceSnap(double scale, int deviceWidth, double grid)
        : half(scale / 2)
        , halfWidth(double(deviceWidth) / 2)
        , grid(grid)
        , perGrid(1 / grid) {}
    // `d` in device pixels, within the rasteriser's safe range (well within an integer's):
    // flooring by conversion spares the library call std::floor costs on every point of a plot.
    double operator()(double d) const {
        const double v = d * perGrid + half - halfWidth + 0.5;
        const double t = double(std::int64_t(v));
        return ((t > v ? t - 1 : t) + halfWidth) * grid;
    }
};

// Where a rasteriser paints: a painter whose units are the rasteriser's device pixels.
class PaintTarget {
public:
    // Asked for only when something is to be painted, so that a painter on an image can stay
    // closed between bursts.
    virtual QPainter& painter() = 0;
    // Whether the painter's units are the pixels of a raster image: pens are then cosmetic,
    // and a patterned line may be copied from a strip it was stroked on once. Elsewhere (a
    // page, a printer, a scaled painter) the pens follow the painter's transformation, so
    // that a drawing scaled down to fit a page keeps its proportions.
    virtual bool onPixels() const = 0;
    // Each area painted, in device pixels.
    virtual void painted(const QRectF&) {}
    // The raster image behind the painter, for pixels written into it directly: null where
    // everything goes through the painter (a page, a printer, a scaled painter).
    virtual QImage* pixels() { return nullptr; }

protected:
    ~PaintTarget() = default;
};

// Any painter, already set up where a logical pixel is the rasteriser's scale in units.
class PainterTarget final : public PaintTarget {
public:
    explicit PainterTarget(QPainter& painter)
        : painter_(painter) {}
    QPainter& painter() override { return painter_; }
    bool onPixels() const override { return false; }

private:
    QPainter& painter_;
};

// An image of its own at `scale` device pixels a logical pixel, filled with the background;
// its painter is opened when first needed and closed by close().
class ImageTarget : public PaintTarget {
public:
    ImageTarget(QSize logicalSize, qreal scale, QColor background);
    // An image painted on as it is (its scale its device pixel ratio), apart from any copy.
    explicit ImageTarget(QImage image)
        : image_(std::move(image)) {}
    QPainter& painter() override;
    bool onPixels() const override { return true; }
    QImage* pixels() override;
    // Ends the painting, so that the image may be read or copied.
    void close() { painter_.reset(); }
    const QImage& image() const { return image_; }

private:
    QImage image_;
    std::unique_ptr<QPainter> painter_;
};

class Rasteriser {
public:
    // A drawing of `logicalSize` pixels painted on the target at `scale` device pixels a
    // logical pixel.
    Rasteriser(PaintTarget& target, QSize logicalSize, qreal scale, QColor background,
               QColor foreground);
    Rasteriser(const Rasteriser&) = delete;
    Rasteriser& operator=(const Rasteriser&) = delete;

    // Coordinates in twips; no colour means the foreground colour.
    void line(float x1, float y1, float x2, float y2, std::optional<cg::Colour> colour);
    // The points joined in order as one run, the dash pattern starting at the first point and
    // running on along the whole run; one point draws a dot.
    void polyline(std::span<const cg::TwipPoint> points, std::optional<cg::Colour> colour);
    // Held between 1 and 100 pixels.
    void setLineWidth(int pixels);
    void setLineStyle(cg::LineStyle style);
    // Dashed and dotted lines one pixel wide snapped on the device grid of that scale rather
    // than on the rasteriser's own: their dashes fall along a curve where they fall at that
    // scale, while solid lines follow the finer grid. 0 for the rasteriser's own.
    void setPatternScale(qreal scale);
    // Every pen `times` as wide as its width says (1 to 4), its dashes and dots as long, for
    // a drawing shown to a room: a line's style still follows the width asked, so a dashed
    // line of width 1 stays dashed. The drawing's record draws its marks as much larger.
    void setMagnification(int times);
    int magnification() const { return magnification_; }
    // On a painter that is not a raster image's pixels, the points of a solid run that lie
    // within this many logical pixels of the line joining the points kept either side are
    // left out: a long straight line snapped to a fine grid is a staircase of thousands of
    // points, and a page or a file needs two. 0 keeps every point.
    void setTolerance(qreal logicalPixels) { tolerance_ = std::max<qreal>(0, logicalPixels); }
    int lineWidth() const { return width_; }
    cg::LineStyle lineStyle() const { return style_; }
    // Erases to the background, forgetting any run not yet painted.
    void clear();
    // Paints the pending run: the end of a burst.
    void flush() { paintPending(); }

private:
    // What a run is painted with: the colour resolved, the width in logical pixels, and the
    // style it takes at that width.
    struct Stroke {
        QColor colour;
        int width = 1;
        cg::LineStyle style = cg::LineStyle::Solid;
        bool operator==(const Stroke&) const = default;
    };

    // How a line() joins the ones before it; a polyline is a run of its own and needs none of
    // this. The cases:
    // - it has the pending run's stroke and starts at the twip point where the last line
    //   ended: only its end is added to the run, and a dash pattern runs on across the join;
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

    Stroke strokeFor(std::optional<cg::Colour> colour);
    QPointF toDevice(double x, double y) const; // snapped device pixels
    // Adds the segment (device pixels), clipped, to the pending run: joined to its last point
    // when `joined`, else as the start of a new run. Returns whether the next one may join it.
    bool addSegment(double x1, double y1, double x2, double y2, bool joined);
    void append(QPointF devicePoint);
    void paintPending();
    void paintPatternedLine(QPainter& painter, const QPen& pen);
    // The pending run, thinned to `tolerance` device pixels, into thinned_.
    void thin(double tolerance);
    // A solid run of the width of one logical pixel, written into the image as runs of
    // pixels, column by column. Returns the bounds of its points: left, top, right, bottom.
    std::array<double, 4> writeThinRun(QImage& image, int deviceWidth);
    // The spans a short step of a thin run covers, column by column from the pixel its start
    // lies in: the steps of a curve across the device pixels are mostly such, and each kind is
    // worked out once, into stepPool_.
    struct StepSpans {
        bool known = false;
        std::uint32_t from = 0, count = 0; // its spans in stepPool_
        // The same in groups of four columns from its first column on, in stepGroups_.
        std::uint32_t group = 0, groups = 0;
        int firstColumn = 0;
    };
    // Four columns side by side, each a span of rows; an empty one (top past bottom) where a
    // step leaves the column alone.
    struct alignas(16) ColumnGroup {
        // Far enough out that no difference of rows overflows.
        static constexpr int emptyTop = 1 << 29, emptyBottom = -(1 << 29);
        std::int32_t top[4] = {emptyTop, emptyTop, emptyTop, emptyTop};
        std::int32_t bottom[4] = {emptyBottom, emptyBottom, emptyBottom, emptyBottom};
    };
    // Steps of up to this many pixels either way.
    static constexpr int stepReach = 4;
    // For the place within a pixel and the width of stepWithin_ and stepWidth_.
    void workOut(StepSpans& spans, int dx, int dy, bool sharpA, bool sharpB);
    // A known step's spans from the pixel (c0, r0), every column inside the image, merged into
    // the columns' spans; `inside` merges one span, the slow way.
    template <class Inside>
    void mergeGroups(const StepSpans& known, int c0, int r0, Inside& inside);
    // Tells the target what the run painted, and keeps it as the last run painted.
    void finishPainted(double penWidth);
    // The same where the bounds of the run's points are known.
    void finishPainted(double penWidth, const std::array<double, 4>& run);
    int deviceWidth(int width) const;
    // The snapping of the current width and style.
    void updateSnap();

    PaintTarget& target_;
    qreal scale_;
    QColor background_;
    QColor foreground_;
    QSize deviceSize_;

    std::optional<cg::Colour> lastColour_;
    QColor lastQColour_;
    int width_ = 1;
    int deviceWidth_ = 1; // of width_, kept for the point snapping of every line
    qreal patternScale_ = 0;
    int magnification_ = 1;
    qreal tolerance_ = 0;
    DeviceSnap snap_{1, 1};
    cg::LineStyle style_ = cg::LineStyle::Solid;

    // The run being gathered: device points, and the stroke it is to be painted with.
    std::vector<QPointF> pending_;
    Stroke pendingStroke_;
    LineJoin join_;

    // The last run painted, while nothing has been painted over it: painting it again would
    // change no pixel, so it is skipped. A dense grid hands over many lines that snap to the
    // same device pixels.
    std::vector<QPointF> lastPainted_;
    Stroke lastPaintedStroke_;

    // Qt strokes a patterned pen wider than one device pixel dash by dash, slowly. A single
    // patterned line is stroked once onto a transparent strip and the strip copied for each
    // line of the same shape, colour and pen: grid lines differ only by whole device pixels.
    QImage strip_;
    QPointF stripFrom_, stripTo_; // the line's points within the strip
    Stroke stripStroke_;

    // A run's points as thinned for a painter, and where the thinning stands.
    std::vector<QPointF> thinned_;
    std::vector<char> kept_;
    std::vector<std::pair<std::size_t, std::size_t>> stretches_;

    // The rows each device column is inked over by the run being written, not yet in the
    // image: a curve crossing a column many times, as a dense zig-zag does, writes it once.
    // The tops and the bottoms apart, so that four columns side by side are taken at once.
    std::vector<int> spanTops_, spanBottoms_; // empty where top > bottom
    // Each short step, with a sharp corner at either end or not, for starts at that place
    // within a pixel and pens of that width; their spans (column, top row, bottom row) in one
    // pool.
    std::array<StepSpans, (2 * stepReach + 1) * (2 * stepReach + 1) * 4> steps_;
    std::vector<std::array<int, 3>> stepPool_;
    std::vector<ColumnGroup> stepGroups_;
    QPointF stepWithin_{-1, -1};
    int stepWidth_ = 0;
};

} // namespace cg::qt
