#include "platform/qt/drawing_record.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace cg::qt {

namespace {

// A byte that no step takes: the point follows whole.
constexpr std::uint8_t jump = 0x80;
constexpr double largestStep = 127;

// The step from `from` to `to` in half pixels, when one byte holds it exactly.
bool halfPixelStep(double from, double to, std::int8_t& step) {
    const double s = 2 * (to - from);
    if (!(std::abs(s) <= largestStep) || s != std::round(s) || from + s / 2 != to) return false;
    step = std::int8_t(s);
    return true;
}

void putFloat(std::vector<std::uint8_t>& bytes, float v) {
    std::uint8_t b[sizeof v];
    std::memcpy(b, &v, sizeof v);
    bytes.insert(bytes.end(), b, b + sizeof v);
}

float getFloat(const std::uint8_t* at) {
    float v;
    std::memcpy(&v, at, sizeof v);
    return v;
}

} // namespace

DrawingRecord::DrawingRecord(QSize logicalSize, qreal devicePixelRatio, QColor background)
    : size_(logicalSize)
    , dpr_(devicePixelRatio > 0 ? devicePixelRatio : 1)
    , background_(background) {}

std::uint32_t DrawingRecord::penIndex(const QPen& pen) {
    // Plotters keep to a handful of colours, widths and styles: the newest pen is the likely
    // one, and the list stays short.
    for (std::size_t i = pens_.size(); i-- > 0;)
        if (pens_[i] == pen) return std::uint32_t(i);
    pens_.push_back(pen);
    return std::uint32_t(pens_.size() - 1);
}

void DrawingRecord::add(std::span<const QPointF> devicePoints, const QPen& pen) {
    if (devicePoints.empty()) return;
    // Beyond four billion bytes of points the drawing would have filled memory long before.
    if (bytes_.size() > std::numeric_limits<std::uint32_t>::max() / 2) return;
    runs_.push_back(
        {std::uint32_t(bytes_.size()), std::uint32_t(devicePoints.size()), penIndex(pen)});
    points_ += devicePoints.size();
    double x = 0, y = 0;
    bool first = true;
    for (const QPointF& p : devicePoints) {
        std::int8_t sx = 0, sy = 0;
        if (!first && halfPixelStep(x, p.x(), sx) && halfPixelStep(y, p.y(), sy)) {
            bytes_.push_back(std::uint8_t(sx));
            bytes_.push_back(std::uint8_t(sy));
            x += sx / 2.0;
            y += sy / 2.0;
            continue;
        }
        bytes_.push_back(jump);
        putFloat(bytes_, float(p.x()));
        putFloat(bytes_, float(p.y()));
        // Steps go on from the point as it is read back, so that no error builds up.
        x = float(p.x());
        y = float(p.y());
        first = false;
    }
}

void DrawingRecord::clear() {
    bytes_.clear();
    runs_.clear();
    pens_.clear();
    points_ = 0;
}

std::size_t DrawingRecord::bytes() const {
    return sizeof *this + bytes_.capacity() + runs_.capacity() * sizeof(Run) +
           pens_.capacity() * sizeof(QPen);
}

void DrawingRecord::decode(const Run& run, qreal factor, std::vector<QPointF>& out) const {
    out.clear();
    const std::uint8_t* at = bytes_.data() + run.offset;
    double x = 0, y = 0;
    for (std::uint32_t i = 0; i < run.count; ++i) {
        if (*at == jump) {
            x = getFloat(at + 1);
            y = getFloat(at + 1 + sizeof(float));
            at += 1 + 2 * sizeof(float);
        } else {
            x += std::int8_t(at[0]) / 2.0;
            y += std::int8_t(at[1]) / 2.0;
            at += 2;
        }
        out.emplace_back(x * factor, y * factor);
    }
}

void DrawingRecord::replay(QPainter& painter, qreal unitsPerPixel) const {
    const QRectF area(0, 0, size_.width() * unitsPerPixel, size_.height() * unitsPerPixel);
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    painter.fillRect(area, background_);
    const qreal factor = unitsPerPixel / dpr_;
    std::vector<QPointF> points;
    for (const Run& run : runs_) {
        decode(run, factor, points);
        QPen pen = pens_[run.pen];
        // The width scales with the drawing, and the dash pattern, counted in widths, with it.
        pen.setCosmetic(false);
        pen.setWidthF(pen.widthF() * factor);
        if (points.size() == 1) {
            const qreal w = pen.widthF();
            painter.fillRect(QRectF(points.front() - QPointF(w / 2, w / 2), QSizeF(w, w)),
                             pen.color());
            continue;
        }
        painter.setPen(pen);
        painter.drawPolyline(points.data(), int(points.size()));
    }
    painter.restore();
}

} // namespace cg::qt
