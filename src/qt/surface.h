// The screen's drawing surface, addressed in twips: the image at the screen's device pixel
// ratio that a window copies to the screen, the rectangle changed since it last did, and the
// record of what was drawn since the last clear. The lines themselves are made pixels by the
// rasteriser (qt/rasteriser.h); the record replays through one onto other targets: an image
// at another scale, a PDF or SVG page, a printer.
#pragma once

#include "frame/annotations.h"
#include "frame/view.h"
#include "frame/window.h"
#include "qt/drawing_record.h"
#include "qt/rasteriser.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace cg::qt {

class Surface {
public:
    Surface(QSize logicalSize, qreal devicePixelRatio, QColor background, QColor foreground);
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
    void label(const cg::Label& label) { record_.label(label); }
    void axisTicks(const cg::AxisTicks& ticks) { record_.axisTicks(ticks); }

    // Which of the record's labels and numbers are shown, and at what size. They lie over the
    // image, never in it: the image holds the lines alone, whatever is shown.
    void setView(const cg::ViewSettings& view) { view_ = view; }
    const cg::ViewSettings& view() const { return view_; }
    // Paints the numbers and labels the view shows, on a painter where a logical pixel is
    // `scale` units.
    void paintAnnotations(QPainter& painter, qreal scale) const;
    // Whether any are shown, so that a view repaints them whole when the record changes.
    bool showsAnnotations() const { return view_.axisNumbers || view_.labels; }
    // The numbers and labels as laid out, in twips: those the view shows.
    struct Annotations {
        std::vector<cg::PlacedText> numbers, labels;
    };
    const Annotations& annotations() const;

    // Ends a burst: the pending run is painted into the image and the painter closed.
    void flush();
    const QImage& image(); // flushes first
    // The logical-pixel rectangle changed since the last call; flushes first.
    QRect takeDirtyRect();
    // What has been drawn since the last clear, as vectors.
    const DrawingRecord& drawing() const { return record_; }
    // The whole drawing, background first, painted again from its vectors on the painter, where
    // a logical pixel is `scale` units, the numbers and labels shown over it; nothing outside
    // the surface's rectangle. The lines are drawn in the painter's units, so they follow its
    // transformation. Dashed and dotted lines are snapped as at `patternScale` when one is
    // given (Rasteriser::setPatternScale).
    // Solid runs are thinned to `tolerance` logical pixels (Rasteriser::setTolerance).
    void paintDrawing(QPainter& painter, qreal scale, qreal patternScale = 0,
                      qreal tolerance = 0) const;
    // The lines alone, background first, replayed on the target at `scale` units a logical
    // pixel, as paintDrawing() paints them; the target's painters set up for that already.
    void replayDrawing(PaintTarget& target, qreal scale, qreal patternScale = 0,
                       qreal tolerance = 0) const;
    // The drawing replayed on an image of `scale` device pixels per logical pixel: what this
    // surface would hold at that device pixel ratio, its lines alone.
    QImage imageAt(qreal scale) const;

    // For the drawing's history (qt/surface_history.h). How many clears there have been; and,
    // once kept, the record a clear wiped, the first since the last take: the drawing as it
    // was when the history last marked it.
    std::uint64_t clears() const { return clears_; }
    void keepClearedDrawings() { keepCleared_ = true; }
    std::optional<DrawingRecord> takeCleared() { return std::exchange(cleared_, std::nullopt); }
    // Back to a mark: the record to its first `pieces` pieces, the image to the one given
    // (none: the background), a copy of this surface's own as it was at some earlier mark,
    // the pieces after that painted again by repaint(). False when that image is of another
    // size, format or ratio: the background then. The line width and style stay as they are.
    bool rewind(std::size_t pieces, const QImage* image);
    // Paints the record's pieces from `from` up to `to` again on the image, as they were
    // painted when drawn.
    void repaint(std::size_t from, std::size_t to);
    // The record another drawing had, for a rewind to put back its image.
    void replaceDrawing(DrawingRecord drawing) {
        record_ = std::move(drawing);
        ++revision_;
    }

    // Changes whenever the record loses pieces or is replaced (a clear, a rewind, another
    // drawing put back), never while it only grows: what was replayed from it up to some piece
    // stays true while this stays the same. A burst that repeats the one before it is taken
    // back as it ends (DrawingRecord::endRun), before a flush lets anyone see it.
    std::uint64_t revision() const { return revision_; }

    QSize logicalSize() const { return size_; }
    qreal devicePixelRatio() const { return dpr_; }
    QColor background() const { return background_; }
    QColor foreground() const { return foreground_; }

private:
    // The image, and the device-pixel area painted on it since the window last took it.
    class Screen final : public ImageTarget {
    public:
        using ImageTarget::ImageTarget;
        void painted(const QRectF& area) override { dirty |= area; }
        QRectF dirty;
    };

    QSize size_;
    qreal dpr_;
    QColor background_;
    QColor foreground_;
    Screen screen_;
    Rasteriser rasteriser_;
    DrawingRecord record_;
    std::uint64_t clears_ = 0;
    std::uint64_t revision_ = 0;
    bool keepCleared_ = false;
    std::optional<DrawingRecord> cleared_;
    cg::ViewSettings view_;
    // Laid out for the record's revision and the view.
    struct Laid {
        std::uint64_t revision = 0;
        cg::ViewSettings view;
        Annotations annotations;
    };
    mutable std::optional<Laid> laid_;
};

// The font numbers and labels take at a size (cg::ViewSettings::size), in twips.
QFont annotationFont(int size);

} // namespace cg::qt
