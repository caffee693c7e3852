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

// Whether each segment of the run is horizontal or vertical and turns a right angle at the
// next one. A wide pen along such a run, with its square caps and mitred corners, covers
// exactly the rectangles of its segments.
bool rightAngledRun(const std::vector<QPointF>& run) {
    bool wasHorizontal = false;
    for (std::size_t k = 1; k < run.size(); ++k) {
        const bool horizontal = run[k].y() == run[k - 1].y();
        const bool vertical = run[k].x() == run[k - 1].x();
        if (horizontal == vertical || (k > 1 && horizontal == wasHorizontal)) return false;
        wasHorizontal = horizontal;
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
    if (points.size() > 2) {
        if (colour != lastColour_) {
            lastColour_ = colour;
            lastQColour_ = colour ? toQColor(*colour) : foreground_;
        }
        if (gatherWholeRun(points, {lastQColour_, width_, width_ > 1 ? LineStyle::Solid : style_}))
            return;
    }
    // Each point joined back to the one before, as a plotter draws: the run gathering of line()
    // keeps the joins, the dash phase and the clipping the same as line by line.
    if (points.size() < 2) return;
    line(points[1].x, points[1].y, points[0].x, points[0].y, colour);
    // Most lines of a curve go on with the run gathered backwards and need no clipping: those
    // are appended here directly, with the very effect line() would have, without its tests
    // for every other case. The run stands open at the previous point only when the line
    // before started there unclipped, in this call and with this pen.
    const double k = dpr_ / twipsPerPixel;
    const double left = -safeMargin, top = -safeMargin, right = image_.width() + safeMargin,
                 bottom = image_.height() + safeMargin;
    for (std::size_t i = 2; i < points.size(); ++i) {
        const cg::TwipPoint p = points[i], q = points[i - 1];
        const double x = p.x * k, y = p.y * k;
        const bool continues = runOpen_ && !runBackward_ && p.x == runEndX_ && p.y == runEndY_;
        const bool backAtQ = runBackOpen_ && (runBackward_ || runLines_ == 1) &&
                             q.x == runStartX_ && q.y == runStartY_;
        if (continues || !backAtQ || !(left <= x && x <= right && top <= y && y <= bottom)) {
            line(p.x, p.y, q.x, q.y, colour);
            continue;
        }
        if (!runBackward_) std::reverse(pending_.begin(), pending_.end());
        runBackward_ = true;
        append(toDevice(x, y));
        ++runLines_;
        runStartX_ = p.x;
        runStartY_ = p.y;
    }
}

// A plotter's run that continues nothing gathered and needs no clipping is taken in one pass,
// ending as the same lines one by one would: gathered backwards from its first point, the
// first line still open at its end and the last one at its start.
bool Surface::gatherWholeRun(std::span<const cg::TwipPoint> points, const Pen& pen) {
    const cg::TwipPoint &first = points[0], &second = points[1], &last = points.back();
    const bool continues = runOpen_ && !runBackward_ && pen == pendingPen_ &&
                           second.x == runEndX_ && second.y == runEndY_;
    const bool continuesBack = runBackOpen_ && (runBackward_ || runLines_ == 1) &&
                               pen == pendingPen_ && first.x == runStartX_ && first.y == runStartY_;
    if (continues || continuesBack) return false;
    const double k = dpr_ / twipsPerPixel;
    const double left = -safeMargin, top = -safeMargin, right = image_.width() + safeMargin,
                 bottom = image_.height() + safeMargin;
    for (const cg::TwipPoint& p : points) {
        const double x = p.x * k, y = p.y * k;
        // Also false for a coordinate that is no finite number.
        if (!(left <= x && x <= right && top <= y && y <= bottom)) return false;
    }
    paintPending();
    pendingPen_ = pen;
    for (const cg::TwipPoint& p : points)
        append(toDevice(p.x * k, p.y * k));
    runBackward_ = true;
    runBackOpen_ = true;
    runStartX_ = last.x;
    runStartY_ = last.y;
    runOpen_ = true;
    runEndX_ = first.x;
    runEndY_ = first.y;
    runLines_ = int(points.size() - 1);
    return true;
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
    QPainter& p = painter();
    QPen pen(pendingPen_.colour);
    pen.setCosmetic(true);
    pen.setWidth(deviceWidth(pendingPen_.width));
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    if (pendingPen_.style == LineStyle::Dash) pen.setDashPattern(dashPattern);
    if (pendingPen_.style == LineStyle::Dot) pen.setDashPattern(dotPattern);
    p.setPen(pen);
    if (pending_.size() == 1) {
        // A dot is a square of the pen's width; a cosmetic point of width 1 would land half a
        // pixel off the snapped position.
        const double w = pen.widthF();
        p.fillRect(QRectF(pending_.front() - QPointF(w / 2, w / 2), QSizeF(w, w)),
                   pendingPen_.colour);
    } else if (pendingPen_.width > 1 && pendingPen_.style == LineStyle::Solid &&
               rightAngledRun(pending_)) {
        // The same pixels as the stroke, without the general stroker that wide pens take and
        // that costs the axes and the frame many times what the curve before them costs.
        const double h = pen.widthF() / 2;
        for (std::size_t k = 1; k < pending_.size(); ++k) {
            const QPointF a = pending_[k - 1], b = pending_[k];
            p.fillRect(QRectF(QPointF(std::min(a.x(), b.x()) - h, std::min(a.y(), b.y()) - h),
                              QPointF(std::max(a.x(), b.x()) + h, std::max(a.y(), b.y()) + h)),
                       pendingPen_.colour);
        }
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
    pending_.clear();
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
