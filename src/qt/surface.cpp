/*
 * Turns lines given in twips into vectors and pixels at once: each line or polyline goes into the
 * record and then through the rasteriser onto the screen image. The pen's width and style live in
 * the rasteriser, and the record takes them from there with each call. Readers of the image and of
 * the changed rectangle flush first, so that a pending run is in what they get. Output at other
 * scales replays the record through a temporary rasteriser, leaving the screen image alone, and
 * numbers and labels are laid out on demand and painted over the lines.
 */
#include "qt/surface.h"

#include "frame/work_meter.h"

#include <QFontMetricsF>

#include <algorithm>

namespace cg::qt {

// The screen and the rasteriser are built from dpr_, not from the raw argument, so dpr_ must stay
// declared before them.
Surface::Surface(QSize logicalSize, qreal devicePixelRatio, QColor background, QColor foreground)
    : size_(logicalSize)
    , dpr_(positiveScale(devicePixelRatio))
    , background_(background)
    , foreground_(foreground)
    , screen_(logicalSize, dpr_, background)
    , rasteriser_(screen_, logicalSize, dpr_, background, foreground) {}

void Surface::line(float x1, float y1, float x2, float y2, std::optional<cg::Colour> colour) {
    // A line alone costs what some fifty points of a curve do: the record and the raster
    // each start afresh for it.
    cg::addWork(48);
    record_.line(x1, y1, x2, y2, colour, rasteriser_.lineWidth(), rasteriser_.lineStyle());
    rasteriser_.line(x1, y1, x2, y2, colour);
}

void Surface::polyline(std::span<const cg::TwipPoint> points, std::optional<cg::Colour> colour) {
    cg::addWork(points.size());
    record_.polyline(points, colour, rasteriser_.lineWidth(), rasteriser_.lineStyle());
    rasteriser_.polyline(points, colour);
}

void Surface::setLineWidth(int pixels) {
    rasteriser_.setLineWidth(pixels);
}

void Surface::setLineStyle(cg::LineStyle style) {
    rasteriser_.setLineStyle(style);
}

// Each side starts where the one before ended. As four calls of line() the box costs 4 × 48 = 192
// units of work.
void Surface::boxOutline(float x1, float y1, float x2, float y2) {
    line(x1, y1, x2, y1, std::nullopt);
    line(x2, y1, x2, y2, std::nullopt);
    line(x2, y2, x1, y2, std::nullopt);
    line(x1, y2, x1, y1, std::nullopt);
}

void Surface::clear() {
    ++clears_;
    ++revision_;
    // Only the first clear since the last take keeps its record; a later one must not overwrite
    // it, as the history's marks lie in the first.
    if (keepCleared_ && !cleared_)
        cleared_ = std::exchange(record_, DrawingRecord());
    else
        record_.clear();
    rasteriser_.clear();
}

void Surface::flush() {
    rasteriser_.flush();
    record_.endRun();
    screen_.close();
}

bool Surface::rewind(std::size_t pieces, const QImage* image) {
    record_.truncate(pieces);
    ++revision_;
    // The clear also makes the rasteriser forget the runs it painted on the image now gone.
    rasteriser_.clear();
    screen_.close();
    const QImage& now = screen_.image();
    if (!image || image->size() != now.size() || image->format() != now.format() ||
        image->devicePixelRatio() != now.devicePixelRatio())
        return false;
    // Taken as it is, sharing its pixels until the next painting. The target's image is a
    // member of its own, not a constant.
    const_cast<QImage&>(now) = *image;
    return true;
}

// The replay changes the rasteriser's pen as it goes, so the width and style set by the caller are
// put back for the lines drawn next.
void Surface::repaint(std::size_t from, std::size_t to) {
    const int width = rasteriser_.lineWidth();
    const cg::LineStyle style = rasteriser_.lineStyle();
    record_.replay(rasteriser_, from, to);
    rasteriser_.setLineWidth(width);
    rasteriser_.setLineStyle(style);
    flush();
}

const QImage& Surface::image() {
    flush();
    return screen_.image();
}

QRect Surface::takeDirtyRect() {
    flush();
    // From device to logical pixels, rounded outwards so that no partly covered pixel is missed:
    // at a ratio of 1.5, device pixels 10 to 20 become 6.67 to 13.33 and so 6 to 14.
    const QRectF logical(screen_.dirty.topLeft() / dpr_, screen_.dirty.bottomRight() / dpr_);
    screen_.dirty = QRectF();
    return logical.toAlignedRect().intersected(QRect(QPoint(0, 0), size_));
}

void Surface::paintDrawing(QPainter& painter, qreal scale, qreal patternScale,
                           qreal tolerance) const {
    painter.save();
    painter.setClipRect(QRectF(0, 0, size_.width() * scale, size_.height() * scale),
                        Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing, false);
    PainterTarget target(painter);
    replayDrawing(target, scale, patternScale, tolerance);
    paintAnnotations(painter, scale);
    painter.restore();
}

void Surface::replayDrawing(PaintTarget& target, qreal scale, qreal patternScale,
                            qreal tolerance) const {
    Rasteriser replayed(target, size_, scale, background_, foreground_);
    replayed.setPatternScale(patternScale);
    replayed.setTolerance(tolerance);
    // The target may hold anything, so the background is painted first, after the settings and
    // before the lines.
    replayed.clear();
    record_.replay(replayed);
    replayed.flush();
}

// The pixel size is set in twips, the unit of the layout: size 2, if within the limits, gives text
// 26 logical pixels high once paintAnnotations() has scaled it.
QFont annotationFont(int size) {
    QFont font;
    font.setPixelSize(13 * int(twipsPerPixel) *
                      std::clamp(size, cg::ViewSettings::smallest, cg::ViewSettings::largest));
    return font;
}

// The layout is kept until the record's annotation revision or the view changes; the reference
// returned holds only until the next layout.
const Surface::Annotations& Surface::annotations() const {
    if (laid_ && laid_->revision == record_.annotationRevision() && laid_->view == view_)
        return laid_->annotations;
    Annotations a;
    const QFont font = annotationFont(view_.size);
    const QFontMetricsF metrics(font);
    const cg::MeasureText measure = [&](std::string_view text) {
        return cg::TextSize{float(metrics.horizontalAdvance(
                                QString::fromUtf8(text.data(), qsizetype(text.size())))),
                            float(metrics.height())};
    };
    // A third of a line apart: as near as reads as separate numbers.
    const float gap = float(metrics.height() / 3);
    const std::optional<cg::AxisTicks> ticks = record_.axisTicks();
    if (view_.axisNumbers && ticks) a.numbers = cg::axisNumbers(*ticks, measure, gap);
    if (view_.labels) {
        // The numbers are placed first and their boxes handed on as taken, so that labels are
        // placed with regard to them.
        std::vector<cg::TwipBox> taken;
        for (const cg::PlacedText& n : a.numbers)
            taken.push_back(n.box);
        const std::vector<cg::Label> labels = record_.labels();
        a.labels = cg::placeLabels(labels, measure, taken, gap);
    }
    laid_ = Laid{record_.annotationRevision(), view_, std::move(a)};
    return laid_->annotations;
}

void Surface::paintAnnotations(QPainter& painter, qreal scale) const {
    if (!showsAnnotations()) return;
    const Annotations& a = annotations();
    if (a.numbers.empty() && a.labels.empty()) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.scale(scale / twipsPerPixel, scale / twipsPerPixel);
    const QFont font = annotationFont(view_.size);
    painter.setFont(font);
    // Boxes are kept by their top edge but drawText() takes the baseline, one ascent lower.
    const qreal ascent = QFontMetricsF(font).ascent();
    const auto paint = [&](const cg::PlacedText& t, QColor colour) {
        painter.setPen(colour);
        painter.drawText(QPointF(t.box.left, t.box.top + ascent), QString::fromStdString(t.text));
    };
    for (const cg::PlacedText& n : a.numbers)
        paint(n, foreground_);
    for (const cg::PlacedText& l : a.labels)
        paint(l, toQColor(l.colour));
    painter.restore();
}

QImage Surface::imageAt(qreal scale) const {
    ImageTarget target(size_, scale, background_);
    Rasteriser replayed(target, size_, scale, background_, foreground_);
    record_.replay(replayed);
    replayed.flush();
    target.close();
    return target.image();
}

} // namespace cg::qt
