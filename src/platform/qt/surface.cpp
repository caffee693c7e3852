#include "platform/qt/surface.h"

#include <QPen>

#include <algorithm>
#include <cmath>

namespace cg::qt {

namespace {

// Lines are clipped to the image grown by this margin (device pixels) before they reach the
// painter: the rasteriser's fixed-point arithmetic must never see a coordinate like 1e30.
constexpr double safeMargin = 64;

// The patterns, in pen widths: long dashes with short gaps, and single dots two apart.
const QList<qreal> dashPattern{18, 6};
const QList<qreal> dotPattern{1, 2};

struct Segment {
    double x1, y1, x2, y2;
    bool startClipped = false, endClipped = false;
};

// Liang-Barsky; false when nothing of the segment lies in the rectangle.
bool clipSegment(Segment& s, double left, double top, double right, double bottom) {
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {s.x1 - left, right - s.x1, s.y1 - top, bottom - s.y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            if (t > t1) return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0) return false;
            t1 = std::min(t1, t);
        }
    }
    const double x1 = s.x1, y1 = s.y1;
    if (t1 < 1) {
        s.x2 = x1 + t1 * dx;
        s.y2 = y1 + t1 * dy;
        s.endClipped = true;
    }
    if (t0 > 0) {
        s.x1 = x1 + t0 * dx;
        s.y1 = y1 + t0 * dy;
        s.startClipped = true;
    }
    return true;
}

} // namespace

QColor toQColor(cg::Colour colour) {
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

Surface::Surface(QSize logicalSize, qreal devicePixelRatio, QColor background, QColor foreground)
    : size_(logicalSize)
    , dpr_(devicePixelRatio > 0 ? devicePixelRatio : 1)
    , background_(background)
    , foreground_(foreground)
    , image_(QSize(int(std::ceil(logicalSize.width() * dpr_)),
                   int(std::ceil(logicalSize.height() * dpr_))),
             QImage::Format_RGB32) {
    image_.setDevicePixelRatio(dpr_);
    image_.fill(background_);
    lastQColour_ = foreground_;
    deviceWidth_ = deviceWidth(width_);
}

Surface::~Surface() = default;

int Surface::deviceWidth(int width) const {
    return std::max(1, int(std::lround(width * dpr_)));
}

// Points are snapped so that a pen of the current width covers whole device pixels: a width-1
// line at a whole logical pixel fills exactly that pixel, at any device pixel ratio.
QPointF Surface::toDevice(double x, double y) const {
    const double w = deviceWidth_;
    auto snap = [&](double d) { return std::floor(d + dpr_ / 2 - w / 2 + 0.5) + w / 2; };
    return {snap(x), snap(y)};
}

QPainter& Surface::painter() {
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&image_);
        // Paint in device pixels: the points are already snapped to them.
        painter_->scale(1 / dpr_, 1 / dpr_);
        painter_->setRenderHint(QPainter::Antialiasing, false);
    }
    return *painter_;
}

void Surface::line(float x1, float y1, float x2, float y2, std::optional<cg::Colour> colour) {
    // Plotters draw thousands of lines in one colour: convert it once.
    if (colour != lastColour_) {
        lastColour_ = colour;
        lastQColour_ = colour ? toQColor(*colour) : foreground_;
    }
    const Pen pen{lastQColour_, width_, width_ > 1 ? LineStyle::Solid : style_};
    const double k = dpr_ / twipsPerPixel;
    Segment s{x1 * k, y1 * k, x2 * k, y2 * k};
    if (!std::isfinite(s.x1) || !std::isfinite(s.y1) || !std::isfinite(s.x2) ||
        !std::isfinite(s.y2)) {
        paintPending();
        runOpen_ = false;
        return;
    }
    const bool continues =
        runOpen_ && !runBackward_ && pen == pendingPen_ && x1 == runEndX_ && y1 == runEndY_;
    const bool continuesBack = !continues && runBackOpen_ && (runBackward_ || runLines_ == 1) &&
                               pen == pendingPen_ && x2 == runStartX_ && y2 == runStartY_;
    const double left = -safeMargin, top = -safeMargin, right = image_.width() + safeMargin,
                 bottom = image_.height() + safeMargin;
    const auto inside = [&](double x, double y) {
        return left <= x && x <= right && top <= y && y <= bottom;
    };
    if (!(inside(s.x1, s.y1) && inside(s.x2, s.y2)) && !clipSegment(s, left, top, right, bottom)) {
        paintPending();
        runOpen_ = false;
        return;
    }
    if (continuesBack && !s.endClipped) {
        if (!runBackward_) std::reverse(pending_.begin(), pending_.end());
        runBackward_ = true;
        append(toDevice(s.x1, s.y1));
        ++runLines_;
        runBackOpen_ = !s.startClipped;
        runStartX_ = x1;
        runStartY_ = y1;
        return;
    }
    if (!continues || s.startClipped) {
        paintPending();
        pendingPen_ = pen;
        append(toDevice(s.x1, s.y1));
        runBackOpen_ = !s.startClipped;
        runStartX_ = x1;
        runStartY_ = y1;
    }
    append(toDevice(s.x2, s.y2));
    ++runLines_;
    runOpen_ = !s.endClipped;
    runEndX_ = x2;
    runEndY_ = y2;
}

void Surface::polyline(std::span<const cg::TwipPoint> points, std::optional<cg::Colour> colour) {
    if (points.size() == 1) {
        line(points[0].x, points[0].y, points[0].x, points[0].y, colour);
        return;
    }
    // Each point joined back to the one before, as a plotter draws: the run gathering of line()
    // keeps the joins, the dash phase and the clipping the same as line by line.
    for (std::size_t k = 1; k < points.size(); ++k)
        line(points[k].x, points[k].y, points[k - 1].x, points[k - 1].y, colour);
}

void Surface::append(QPointF p) {
    // Snapped points are exact: no fuzzy comparison needed.
    if (!pending_.empty() && pending_.back().x() == p.x() && pending_.back().y() == p.y()) return;
    pending_.push_back(p);
}

void Surface::paintPending() {
    // Whatever follows starts a run of its own: a line continuing a painted one must bring its
    // first point again.
    runOpen_ = runBackOpen_ = false;
    runLines_ = 0;
    if (pending_.empty()) return;
    if (runBackward_) std::reverse(pending_.begin(), pending_.end());
    runBackward_ = false;
    if (pending_ == lastPainted_ && pendingPen_ == lastPaintedPen_) {
        pending_.clear();
        return;
    }
    QPainter& p = painter();
    QPen pen(pendingPen_.colour);
    pen.setCosmetic(true);
    pen.setWidth(deviceWidth(pendingPen_.width));
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    if (pendingPen_.style == LineStyle::Dash) pen.setDashPattern(dashPattern);
    if (pendingPen_.style == LineStyle::Dot) pen.setDashPattern(dotPattern);
    p.setPen(pen);
    if (pending_.size() == 2 && pendingPen_.style != LineStyle::Solid && pen.width() > 1)
        paintPatternedLine(pen);
    else if (pending_.size() == 1) {
        // A dot is a square of the pen's width; a cosmetic point of width 1 would land half a
        // pixel off the snapped position.
        const double w = pen.widthF();
        p.fillRect(QRectF(pending_.front() - QPointF(w / 2, w / 2), QSizeF(w, w)),
                   pendingPen_.colour);
    } else
        p.drawPolyline(pending_.data(), int(pending_.size()));

    double left = pending_.front().x(), right = left, top = pending_.front().y(), bottom = top;
    for (const QPointF& q : pending_) {
        left = std::min(left, q.x());
        right = std::max(right, q.x());
        top = std::min(top, q.y());
        bottom = std::max(bottom, q.y());
    }
    const double grow = pen.widthF() + 1;
    dirty_ |= QRectF(QPointF(left - grow, top - grow), QPointF(right + grow, bottom + grow));
    lastPainted_.swap(pending_);
    lastPaintedPen_ = pendingPen_;
    pending_.clear();
}

void Surface::paintPatternedLine(const QPen& pen) {
    // The strip's origin lies on whole device pixels, so the line keeps its position within
    // a pixel and is rasterised exactly as it would be on the image.
    const QPointF a = pending_[0], b = pending_[1];
    const double pad = pen.widthF() + 2;
    const QPointF origin(std::floor(std::min(a.x(), b.x())) - pad,
                         std::floor(std::min(a.y(), b.y())) - pad);
    const QPointF from = a - origin, to = b - origin;
    if (strip_.isNull() || from != stripFrom_ || to != stripTo_ || pendingPen_ != stripPen_) {
        const QSize size(int(std::ceil(std::max(from.x(), to.x()) + pad)) + 1,
                         int(std::ceil(std::max(from.y(), to.y()) + pad)) + 1);
        strip_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
        strip_.fill(Qt::transparent);
        QPainter sp(&strip_);
        sp.setRenderHint(QPainter::Antialiasing, false);
        sp.setPen(pen);
        sp.drawLine(from, to);
        stripFrom_ = from;
        stripTo_ = to;
        stripPen_ = pendingPen_;
    }
    painter().drawImage(origin, strip_);
}

void Surface::setLineWidth(int pixels) {
    // Wider pens than this are no use on a window of this size and only cost time.
    width_ = std::clamp(pixels, 1, 100);
    deviceWidth_ = deviceWidth(width_);
}

void Surface::setLineStyle(cg::LineStyle style) {
    style_ = style;
}

void Surface::boxOutline(float x1, float y1, float x2, float y2) {
    line(x1, y1, x2, y1, std::nullopt);
    line(x2, y1, x2, y2, std::nullopt);
    line(x2, y2, x1, y2, std::nullopt);
    line(x1, y2, x1, y1, std::nullopt);
}

void Surface::clear() {
    pending_.clear();
    runOpen_ = runBackOpen_ = runBackward_ = false;
    runLines_ = 0;
    lastPainted_.clear();
    painter().fillRect(image_.rect(), background_);
    dirty_ = image_.rect();
}

void Surface::flush() {
    paintPending();
    painter_.reset();
}

const QImage& Surface::image() {
    flush();
    return image_;
}

QRect Surface::takeDirtyRect() {
    flush();
    const QRectF logical(dirty_.topLeft() / dpr_, dirty_.bottomRight() / dpr_);
    dirty_ = QRectF();
    return logical.toAlignedRect().intersected(QRect(QPoint(0, 0), size_));
}

} // namespace cg::qt
