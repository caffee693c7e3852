#include "qt/rasteriser.h"

#include "frame/view.h"

#include <QPen>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace cg::qt {

namespace {

// Lines are clipped to the image grown by this margin (device pixels) before they reach the
// painter: the rasteriser's fixed-point arithmetic must never see a coordinate like 1e30.
constexpr double safeMargin = 64;

// The patterns, in pen widths: long dashes with short gaps, and single dots two apart.
const QList<qreal> dashPattern{18, 6};
const QList<qreal> dotPattern{1, 2};

// A line in device pixels, and which of its ends the clipping moved.
struct Segment {
    double x1, y1, x2, y2;
    bool startClipped = false, endClipped = false;
};

struct Bounds {
    double left, top, right, bottom;
    // False for a non-finite point too.
    bool contain(double x, double y) const {
        return left <= x && x <= right && top <= y && y <= bottom;
    }
};

// What the painter may be handed: the device area grown by the margin.
Bounds safeBounds(QSize device) {
    return {-safeMargin, -safeMargin, device.width() + safeMargin, device.height() + safeMargin};
}

// Liang-Barsky from (x1, y1) towards (x2, y2): the part inside runs from t0 to t1 of the way;
// false when nothing is inside.
bool insideSpan(double x1, double y1, double x2, double y2, const Bounds& b, double& t0,
                double& t1) {
    const double dx = x2 - x1, dy = y2 - y1;
    t0 = 0;
    t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - b.left, b.right - x1, y1 - b.top, b.bottom - y1};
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
    return true;
}

// False when nothing of the segment lies in the bounds. A clipped end is measured from the
// other end: a line from inside the surface to 1e30 keeps its direction exactly, where
// measuring from the far end would lose every digit of it. A segment with both ends far out
// may still land a little off; held to the bounds, it stays harmless.
bool clipSegment(Segment& s, const Bounds& b) {
    double t0, t1;
    if (!insideSpan(s.x1, s.y1, s.x2, s.y2, b, t0, t1)) return false;
    double u0, u1; // the same, walking from the end back to the start
    if (!insideSpan(s.x2, s.y2, s.x1, s.y1, b, u0, u1)) u1 = 1 - t0;
    const Segment o = s;
    if (t1 < 1) {
        s.x2 = o.x1 + t1 * (o.x2 - o.x1);
        s.y2 = o.y1 + t1 * (o.y2 - o.y1);
        s.endClipped = true;
    }
    if (t0 > 0) {
        s.x1 = o.x2 + u1 * (o.x1 - o.x2);
        s.y1 = o.y2 + u1 * (o.y1 - o.y2);
        s.startClipped = true;
    }
    for (double* x : {&s.x1, &s.x2})
        *x = std::clamp(*x, b.left, b.right);
    for (double* y : {&s.y1, &s.y2})
        *y = std::clamp(*y, b.top, b.bottom);
    return true;
}

// Whether b lies in the middle of a straight horizontal or vertical stretch from a to c. Such
// middles are dropped from a run as it is gathered: the line covers the same pixels and its
// dash pattern runs the same length without them, and a page or a file gets fewer of them. A
// curve's steps across the device pixels come in such stretches. A stretch that turns back on
// itself keeps its turning point.
bool straightMiddle(QPointF a, QPointF b, QPointF c) {
    return (a.y() == b.y() && b.y() == c.y() && (a.x() < b.x()) == (b.x() < c.x())) ||
           (a.x() == b.x() && b.x() == c.x() && (a.y() < b.y()) == (b.y() < c.y()));
}

// Adds the point to the run, or moves the run's last point on to it where that one would be a
// straight middle.
void extendRun(std::vector<QPointF>& run, QPointF c) {
    const std::size_t n = run.size();
    if (n >= 2 && straightMiddle(run[n - 2], run[n - 1], c))
        run[n - 1] = c;
    else
        run.push_back(c);
}

#if defined(__SSE2__)
// appendInside() where SSE2 is: a point's x and y side by side in one register, each snapped
// as DeviceSnap does, step for step: the same doubles, half the work. Its whole numbers are
// 32-bit ones, which the bounds of any image keep them within.
//
// Where many points share a pixel (`byPixel`), a point is first asked whether it lies in the
// pixel of the one before, whose edges are worked out once, a hair inside where the rounding
// could move them, and inside the bounds. Where fewer do, every point is snapped and compared
// with the last one by its whole numbers, both in one 64-bit word: a longer way for each point,
// but a shorter wait on the edges of the pixel just left, so that the processor learns sooner
// that a guess went wrong.
template <bool byPixel>
std::size_t appendSnapped(std::span<const cg::TwipPoint> points, std::size_t from, const Bounds& b,
                          double k, const DeviceSnap& snap, std::vector<QPointF>& run) {
    std::size_t i = from;
    const QPointF last = run.back();
    const __m128d scale = _mm_set1_pd(k), low = _mm_set_pd(b.top, b.left),
                  high = _mm_set_pd(b.bottom, b.right), perGrid = _mm_set1_pd(snap.perGrid),
                  half = _mm_set1_pd(snap.half), halfWidth = _mm_set1_pd(snap.halfWidth),
                  point5 = _mm_set1_pd(0.5), one = _mm_set1_pd(1), grid = _mm_set1_pd(snap.grid),
                  offset = _mm_set1_pd(snap.half - snap.halfWidth + 0.5),
                  margin = _mm_set1_pd(1e-6);
    __m128d previous = _mm_set_pd(last.y(), last.x()), before = previous;
    bool twoBefore = run.size() >= 2;
    if (twoBefore) before = _mm_set_pd(run[run.size() - 2].y(), run[run.size() - 2].x());
    // The pixel of `previous`, empty until a point has been snapped; or its whole numbers,
    // none until then.
    __m128d cellLow = _mm_set1_pd(1), cellHigh = _mm_set1_pd(0);
    std::int64_t lastWhole = std::numeric_limits<std::int64_t>::min();
    static_assert(sizeof(cg::TwipPoint) == 2 * sizeof(float));
    for (; i < points.size(); ++i) {
        const __m128 twips =
            _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(&points[i])));
        const __m128d d = _mm_mul_pd(_mm_cvtps_pd(twips), scale);
        // False for a non-finite coordinate too.
        const auto inside = [&] {
            return _mm_movemask_pd(_mm_and_pd(_mm_cmple_pd(low, d), _mm_cmple_pd(d, high))) == 3;
        };
        const auto snapped = [&] {
            return _mm_add_pd(_mm_sub_pd(_mm_add_pd(_mm_mul_pd(d, perGrid), half), halfWidth),
                              point5);
        };
        __m128d t;
        if constexpr (byPixel) {
            if (_mm_movemask_pd(_mm_and_pd(_mm_cmple_pd(cellLow, d), _mm_cmplt_pd(d, cellHigh))) ==
                3)
                continue;
            if (!inside()) return i;
            const __m128d v = snapped();
            t = _mm_cvtepi32_pd(_mm_cvttpd_epi32(v));
            t = _mm_sub_pd(t, _mm_and_pd(_mm_cmpgt_pd(t, v), one));
            cellLow = _mm_max_pd(_mm_add_pd(_mm_mul_pd(_mm_sub_pd(t, offset), grid), margin), low);
            cellHigh = _mm_min_pd(
                _mm_sub_pd(_mm_mul_pd(_mm_sub_pd(_mm_add_pd(t, one), offset), grid), margin), high);
        } else {
            // Floored: one less where the truncation went up, the comparison's all-ones of
            // each lane (-1) taken from its low half.
            const __m128d v = snapped();
            const __m128i truncated = _mm_cvttpd_epi32(v);
            const __m128i whole = _mm_add_epi32(
                truncated,
                _mm_shuffle_epi32(_mm_castpd_si128(_mm_cmpgt_pd(_mm_cvtepi32_pd(truncated), v)),
                                  0x08));
            std::int64_t wholes;
            _mm_storel_epi64(reinterpret_cast<__m128i*>(&wholes), whole);
            const bool in = inside();
            if ((wholes == lastWhole) & in) continue;
            if (!in) return i;
            lastWhole = wholes;
            t = _mm_cvtepi32_pd(whole);
        }
        const __m128d p = _mm_mul_pd(_mm_add_pd(t, halfWidth), grid);
        // Snapped points are exact: no fuzzy comparison needed.
        if (_mm_movemask_pd(_mm_cmpeq_pd(p, previous)) == 3) continue;
        double xy[2];
        _mm_storeu_pd(xy, p);
        if (twoBefore) {
            // straightMiddle(before, previous, p), x in bit 0 and y in bit 1.
            const int same = _mm_movemask_pd(
                _mm_and_pd(_mm_cmpeq_pd(before, previous), _mm_cmpeq_pd(previous, p)));
            const int turns = _mm_movemask_pd(
                _mm_xor_pd(_mm_cmplt_pd(before, previous), _mm_cmplt_pd(previous, p)));
            if (((same & 2) && !(turns & 1)) || ((same & 1) && !(turns & 2))) {
                run.back() = QPointF(xy[0], xy[1]);
                previous = p;
                continue;
            }
        }
        run.emplace_back(xy[0], xy[1]);
        before = previous;
        previous = p;
        twoBefore = true;
    }
    return i;
}
#endif

// Appends to the run the snapped device points of points[from], points[from + 1], ... up to
// the first one outside the bounds, each unless it lands where the one before did; returns
// the index of that first one outside, or the end; straight middles dropped as they come. Points
// are in twips, `k` device pixels a twip; the run holds at least one point. The inner loop of every
// plot: one pass, the constants in registers.
std::size_t appendInside(std::span<const cg::TwipPoint> points, std::size_t from, const Bounds& b,
                         double k, const DeviceSnap& snap, std::vector<QPointF>& run) {
    std::size_t i = from;
    QPointF last = run.back();
#if defined(__SSE2__)
    // More than ten points a pixel, where a plot has one a twip: a low ratio.
    if (std::max(b.right, b.bottom) * snap.perGrid < 1e9)
        return k * snap.perGrid < 0.1 ? appendSnapped<true>(points, from, b, k, snap, run)
                                      : appendSnapped<false>(points, from, b, k, snap, run);
#endif
    for (; i < points.size(); ++i) {
        const double x = points[i].x * k, y = points[i].y * k;
        if (!b.contain(x, y)) break;
        const QPointF p(snap(x), snap(y));
        // Snapped points are exact: no fuzzy comparison needed.
        if (p.x() == last.x() && p.y() == last.y()) continue;
        extendRun(run, p);
        last = p;
    }
    return i;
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

// Within the safe range, where the conversion cannot overflow: spares the library call.
int floorToInt(double v) {
    const int t = int(v);
    return t > v ? t - 1 : t;
}

// The stroke of one segment between snapped device points, as the quadrilateral whose pixel
// centres Qt's raster fills: for a pen one pixel wide, one pixel a column along a shallow line
// and one a row along a steep one, as its cosmetic pen does; for a wider pen, the rectangle of
// the segment grown by half the width to its sides and by `capA` and `capB` beyond its ends.
std::array<QPointF, 4> strokeOf(QPointF a, QPointF b, int width, double capA, double capB) {
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    if (width == 1) {
        if (std::abs(dx) >= std::abs(dy)) {
            if (dx < 0) std::swap(a, b);
            const double m = dx == 0 ? 0 : (b.y() - a.y()) / (b.x() - a.x());
            const QPointF from = a - QPointF(0.5, 0.5 * m), to = b + QPointF(0.5, 0.5 * m);
            return {from - QPointF(0, 0.5), to - QPointF(0, 0.5), to + QPointF(0, 0.5),
                    from + QPointF(0, 0.5)};
        }
        if (dy < 0) std::swap(a, b);
        const double q = (b.x() - a.x()) / (b.y() - a.y());
        const QPointF from = a - QPointF(0.5 * q, 0.5), to = b + QPointF(0.5 * q, 0.5);
        return {from - QPointF(0.5, 0), to - QPointF(0.5, 0), to + QPointF(0.5, 0),
                from + QPointF(0.5, 0)};
    }
    const double length = std::sqrt(dx * dx + dy * dy), h = width / 2.0;
    const QPointF u = length > 0 ? QPointF(dx / length * h, dy / length * h) : QPointF(h, 0);
    const QPointF n(-u.y(), u.x());
    const QPointF from = a - u * (capA / h), to = b + u * (capB / h);
    return {from + n, to + n, to - n, from - n};
}

// Pixel centres inside a convex quadrilateral, column by column: each column's rows, from the
// first to the last, handed to `span(column, top, bottom)`; only columns inside [0, columns).
template <class Span> void columnsOf(const std::array<QPointF, 4>& v, int columns, Span&& span) {
    // The boundary in two chains from the leftmost corner to the rightmost, each walked edge
    // by edge as the columns go right.
    int leftmost = 0, rightmost = 0;
    for (int k = 1; k < 4; ++k) {
        if (v[k].x() < v[leftmost].x()) leftmost = k;
        if (v[k].x() > v[rightmost].x()) rightmost = k;
    }
    struct Chain {
        const std::array<QPointF, 4>& v;
        int at, step, end;
        double x1 = 0, y0 = 0, x0 = 0, slope = 0;
        // The edge over x: the chain's next edges taken while x lies beyond this one.
        double y(double x) {
            while (x > x1 && at != end) {
                const QPointF p = v[std::size_t(at)];
                at = (at + step + 4) % 4;
                const QPointF q = v[std::size_t(at)];
                x0 = p.x();
                x1 = q.x();
                y0 = p.y();
                slope = q.x() > p.x() ? (q.y() - p.y()) / (q.x() - p.x()) : 0;
            }
            return y0 + (x - x0) * slope;
        }
    };
    Chain forward{v, leftmost, 1, rightmost}, backward{v, leftmost, -1, rightmost};
    forward.x1 = backward.x1 = v[std::size_t(leftmost)].x() - 1; // before the first edge
    const int first = std::max(0, -floorToInt(0.5 - v[std::size_t(leftmost)].x()));
    const int last = std::min(columns - 1, -floorToInt(0.5 - v[std::size_t(rightmost)].x()) - 1);
    for (int c = first; c <= last; ++c) {
        const double x = c + 0.5;
        const double a = forward.y(x), b = backward.y(x);
        const double top = std::min(a, b), bottom = std::max(a, b);
        if (!(top < bottom)) continue;
        const int from = -floorToInt(0.5 - top), to = -floorToInt(0.5 - bottom) - 1;
        if (from <= to) span(c, from, to);
    }
}

// The pixels of one step of a thin run between snapped device points, column by column, as
// columnsOf() hands them over, `capA` and `capB` beyond its ends.
template <class Span>
void stepColumns(QPointF a, QPointF b, int width, double capA, double capB, int columns,
                 Span&& span) {
    if (a.x() == b.x() || a.y() == b.y()) {
        // Most steps of a curve, and every axis and grid line: the stroke is the rectangle of
        // the pen's square swept along, on whole pixels.
        const double h = width / 2.0;
        const bool forward = a.x() < b.x() || a.y() < b.y();
        const double low = forward ? capA : capB, high = forward ? capB : capA;
        const bool horizontal = a.y() == b.y();
        const int left = floorToInt(std::min(a.x(), b.x()) - (horizontal ? low : h));
        const int right = -floorToInt(-(std::max(a.x(), b.x()) + (horizontal ? high : h)));
        const int top = floorToInt(std::min(a.y(), b.y()) - (horizontal ? h : low));
        const int bottom = -floorToInt(-(std::max(a.y(), b.y()) + (horizontal ? h : high)));
        for (int c = std::max(left, 0); c < std::min(right, columns); ++c)
            span(c, top, bottom - 1);
    } else
        columnsOf(strokeOf(a, b, width, capA, capB), columns, span);
}

// The smallest rectangle holding every point of a non-empty run.
Bounds runBounds(const std::vector<QPointF>& run) {
    double left = run.front().x(), right = left, top = run.front().y(), bottom = top;
#if defined(__SSE2__)
    __m128d low = _mm_set_pd(top, left), high = low;
    for (const QPointF& q : run) {
        const __m128d p = _mm_set_pd(q.y(), q.x());
        low = _mm_min_pd(low, p);
        high = _mm_max_pd(high, p);
    }
    double lowXY[2], highXY[2];
    _mm_storeu_pd(lowXY, low);
    _mm_storeu_pd(highXY, high);
    left = lowXY[0], top = lowXY[1], right = highXY[0], bottom = highXY[1];
#else
    for (const QPointF& q : run) {
        left = std::min(left, q.x());
        right = std::max(right, q.x());
        top = std::min(top, q.y());
        bottom = std::max(bottom, q.y());
    }
#endif
    return {left, top, right, bottom};
}

} // namespace

QColor toQColor(cg::Colour colour) {
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

QSize deviceSize(QSize logicalSize, qreal scale) {
    const qreal k = positiveScale(scale);
    return {int(std::ceil(logicalSize.width() * k)), int(std::ceil(logicalSize.height() * k))};
}

ImageTarget::ImageTarget(QSize logicalSize, qreal scale, QColor background)
    : image_(deviceSize(logicalSize, scale), QImage::Format_RGB32) {
    image_.setDevicePixelRatio(positiveScale(scale));
    image_.fill(background);
}

QImage* ImageTarget::pixels() {
    // A painter open on an image shared with a copy would go on painting the old pixels once
    // they are detached from the copy: close it first.
    if (painter_ && !image_.isDetached()) painter_.reset();
    return &image_;
}

QPainter& ImageTarget::painter() {
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&image_);
        // Paint in device pixels: the points are already snapped to them. Undone is the scale
        // the painter applies for the image's ratio, not the ratio itself: below 1 (a drawing
        // shown smaller than its size) the painter applies none.
        const qreal applied = painter_->deviceTransform().m11();
        painter_->scale(1 / applied, 1 / applied);
        painter_->setRenderHint(QPainter::Antialiasing, false);
    }
    return *painter_;
}

Rasteriser::Rasteriser(PaintTarget& target, QSize logicalSize, qreal scale, QColor background,
                       QColor foreground)
    : target_(target)
    , scale_(positiveScale(scale))
    , background_(background)
    , foreground_(foreground)
    , deviceSize_(deviceSize(logicalSize, scale)) {
    lastQColour_ = foreground_;
    deviceWidth_ = deviceWidth(width_);
    updateSnap();
}

void Rasteriser::updateSnap() {
    if (patternScale_ > 0 && width_ == 1 && style_ != LineStyle::Solid)
        snap_ = DeviceSnap(patternScale_, std::max(1, int(std::lround(patternScale_))),
                           scale_ / patternScale_);
    else
        snap_ = DeviceSnap(scale_, deviceWidth_);
}

void Rasteriser::setPatternScale(qreal scale) {
    patternScale_ = scale > 0 && scale < scale_ ? scale : 0;
    updateSnap();
}

void Rasteriser::setMagnification(int times) {
    paintPending();
    magnification_ = std::clamp(times, cg::ViewSettings::smallest, cg::ViewSettings::largest);
    deviceWidth_ = deviceWidth(width_);
    updateSnap();
    // What was painted or stroked at the old width is no guide to the new one.
    lastPainted_.clear();
    strip_ = QImage();
}

int Rasteriser::deviceWidth(int width) const {
    return std::max(1, int(std::lround(width * magnification_ * scale_)));
}

// Points are snapped so that a pen of the current width covers whole device pixels: a width-1
// line at a whole logical pixel fills exactly that pixel, at any device pixel ratio.
QPointF Rasteriser::toDevice(double x, double y) const {
    return {snap_(x), snap_(y)};
}

Rasteriser::Stroke Rasteriser::strokeFor(std::optional<cg::Colour> colour) {
    // Plotters draw thousands of lines in one colour: convert it once.
    if (colour != lastColour_) {
        lastColour_ = colour;
        lastQColour_ = colour ? toQColor(*colour) : foreground_;
    }
    return {lastQColour_, width_, width_ > 1 ? LineStyle::Solid : style_};
}

bool Rasteriser::addSegment(double x1, double y1, double x2, double y2, bool joined) {
    Segment s{x1, y1, x2, y2};
    if (!std::isfinite(s.x1) || !std::isfinite(s.y1) || !std::isfinite(s.x2) ||
        !std::isfinite(s.y2)) {
        paintPending();
        return false;
    }
    const Bounds b = safeBounds(deviceSize_);
    if (!(b.contain(s.x1, s.y1) && b.contain(s.x2, s.y2)) && !clipSegment(s, b)) {
        paintPending();
        return false;
    }
    if (!joined || s.startClipped) {
        paintPending();
        append(toDevice(s.x1, s.y1));
    }
    append(toDevice(s.x2, s.y2));
    return !s.endClipped;
}

void Rasteriser::line(float x1, float y1, float x2, float y2, std::optional<cg::Colour> colour) {
    const Stroke stroke = strokeFor(colour);
    const bool joined = stroke == pendingStroke_ && join_.continuedBy(x1, y1);
    if (!joined) {
        paintPending();
        pendingStroke_ = stroke;
    }
    const double k = scale_ / twipsPerPixel;
    join_.open = addSegment(x1 * k, y1 * k, x2 * k, y2 * k, joined);
    join_.endX = x2;
    join_.endY = y2;
}

void Rasteriser::polyline(std::span<const cg::TwipPoint> points, std::optional<cg::Colour> colour) {
    if (points.empty()) return;
    if (points.size() == 1) {
        line(points[0].x, points[0].y, points[0].x, points[0].y, colour);
        return;
    }
    const Stroke stroke = strokeFor(colour);
    paintPending();
    pendingStroke_ = stroke;
    pending_.reserve(points.size());
    const double k = scale_ / twipsPerPixel;
    const Bounds b = safeBounds(deviceSize_);
    bool joined = false;
    double x0 = points[0].x * k, y0 = points[0].y * k;
    bool inside0 = b.contain(x0, y0);
    for (std::size_t i = 1; i < points.size();) {
        const double x1 = points[i].x * k, y1 = points[i].y * k;
        const bool inside1 = b.contain(x1, y1);
        if (inside0 && inside1 && joined) {
            // The common case, all of a plot on the surface: the next points of the run, up
            // to the first one outside.
            i = appendInside(points, i, b, k, snap_, pending_);
            x0 = points[i - 1].x * k;
            y0 = points[i - 1].y * k;
            continue;
        }
        joined = addSegment(x0, y0, x1, y1, joined);
        x0 = x1;
        y0 = y1;
        inside0 = inside1;
        ++i;
    }
    paintPending();
}

void Rasteriser::append(QPointF p) {
    // Snapped points are exact: no fuzzy comparison needed.
    if (!pending_.empty() && pending_.back().x() == p.x() && pending_.back().y() == p.y()) return;
    extendRun(pending_, p);
}

void Rasteriser::paintPending() {
    join_.open = false;
    if (pending_.empty()) return;
    if (pendingStroke_ == lastPaintedStroke_ && pending_ == lastPainted_) {
        pending_.clear();
        return;
    }
    if (pendingStroke_.width == 1 && pendingStroke_.style == LineStyle::Solid &&
        pending_.size() > 1) {
        QImage* image = target_.pixels();
        if (image && (image->format() == QImage::Format_RGB32 ||
                      image->format() == QImage::Format_ARGB32_Premultiplied)) {
            const int w = deviceWidth(1);
            finishPainted(w, writeThinRun(*image, w));
            return;
        }
    }
    QPainter& p = target_.painter();
    const bool onPixels = target_.onPixels();
    QPen pen(pendingStroke_.colour);
    pen.setCosmetic(onPixels);
    pen.setWidth(deviceWidth(pendingStroke_.width));
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    if (pendingStroke_.style == LineStyle::Dash) pen.setDashPattern(dashPattern);
    if (pendingStroke_.style == LineStyle::Dot) pen.setDashPattern(dotPattern);
    p.setPen(pen);
    if (onPixels && pending_.size() == 2 && pendingStroke_.style != LineStyle::Solid &&
        pen.width() > 1)
        paintPatternedLine(p, pen);
    else if (pending_.size() == 1) {
        // A dot is a square of the pen's width; a cosmetic point of width 1 would land half a
        // pixel off the snapped position.
        const double w = pen.widthF();
        p.fillRect(QRectF(pending_.front() - QPointF(w / 2, w / 2), QSizeF(w, w)),
                   pendingStroke_.colour);
    } else if (pendingStroke_.width > 1 && pendingStroke_.style == LineStyle::Solid &&
               rightAngledRun(pending_)) {
        // The same pixels as the stroke, without the general stroker that wide pens take and
        // that costs the axes and the frame many times what the curve before them costs.
        const double h = pen.widthF() / 2;
        for (std::size_t k = 1; k < pending_.size(); ++k) {
            const QPointF a = pending_[k - 1], b = pending_[k];
            p.fillRect(QRectF(QPointF(std::min(a.x(), b.x()) - h, std::min(a.y(), b.y()) - h),
                              QPointF(std::max(a.x(), b.x()) + h, std::max(a.y(), b.y()) + h)),
                       pendingStroke_.colour);
        }
    } else if (!onPixels && tolerance_ > 0 && pendingStroke_.style == LineStyle::Solid &&
               pending_.size() > 2) {
        thin(tolerance_ * scale_);
        p.drawPolyline(thinned_.data(), int(thinned_.size()));
    } else
        p.drawPolyline(pending_.data(), int(pending_.size()));

    finishPainted(pen.widthF());
}

void Rasteriser::finishPainted(double penWidth) {
    const Bounds run = runBounds(pending_);
    finishPainted(penWidth, {run.left, run.top, run.right, run.bottom});
}

void Rasteriser::finishPainted(double penWidth, const std::array<double, 4>& run) {
    const auto [left, top, right, bottom] = run;
    const double grow = penWidth + 1;
    target_.painted(QRectF(QPointF(left - grow, top - grow), QPointF(right + grow, bottom + grow)));
    lastPainted_.swap(pending_);
    lastPaintedStroke_ = pendingStroke_;
    pending_.clear();
}

void Rasteriser::workOut(StepSpans& s, int dx, int dy, bool sharpA, bool sharpB) {
    // Far enough from the edges that no column or row of the step is cut off.
    constexpr int away = 32;
    const QPointF from = stepWithin_ + QPointF(away, away);
    const double h = stepWidth_ / 2.0;
    s.from = std::uint32_t(stepPool_.size());
    stepColumns(from, from + QPointF(dx, dy), stepWidth_, sharpA ? 2 * h : h, sharpB ? 2 * h : h,
                4 * away, [&](int c, int top, int bottom) {
                    stepPool_.push_back({c - away, top - away, bottom - away});
                });
    s.count = std::uint32_t(stepPool_.size()) - s.from;
    // The same spans in groups of four columns from the first, left to right as they come.
    s.groups = 0;
    s.group = std::uint32_t(stepGroups_.size());
    if (s.count > 0) {
        const auto spans = std::span(stepPool_).subspan(s.from, s.count);
        s.firstColumn = spans.front()[0];
        s.groups = std::uint32_t(spans.back()[0] - s.firstColumn) / 4 + 1;
        stepGroups_.resize(s.group + s.groups);
        for (const auto& [c, top, bottom] : spans) {
            const int lane = c - s.firstColumn;
            ColumnGroup& g = stepGroups_[s.group + std::size_t(lane / 4)];
            g.top[lane % 4] = top;
            g.bottom[lane % 4] = bottom;
        }
    }
    s.known = true;
}

std::array<double, 4> Rasteriser::writeThinRun(QImage& image, int deviceWidth) {
    const int columns = image.width(), rows = image.height();
    // Three columns to spare past the last, for a group of four starting there.
    if (spanTops_.size() != std::size_t(columns) + 3) {
        spanTops_.assign(std::size_t(columns) + 3, ColumnGroup::emptyTop);
        spanBottoms_.assign(std::size_t(columns) + 3, ColumnGroup::emptyBottom);
    }
    int* const tops = spanTops_.data();
    int* const bottoms = spanBottoms_.data();
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const QRgb ink = pendingStroke_.colour.rgba();
    const auto write = [&](int c, int top, int bottom) {
        top = std::max(top, 0);
        bottom = std::min(bottom, rows - 1);
        uchar* at = bits + top * stride + qsizetype(c) * 4;
        for (int r = top; r <= bottom; ++r, at += stride)
            *reinterpret_cast<QRgb*>(at) = ink;
    };
    // A step's pixels lie within three half widths of its ends, a cut-off mitre's reach: the
    // columns that may hold spans not yet written, and whether every step lies inside.
    const Bounds run = runBounds(pending_);
    const double reach = 1.5 * deviceWidth + 1;
    const int first = std::max(0, floorToInt(run.left - reach));
    const int last = std::min(columns - 1, -floorToInt(-(run.right + reach)));
    const bool allInside = run.left - reach >= 0 && run.right + reach < columns &&
                           run.top - reach >= 0 && run.bottom + reach < rows;
    // A span within the image's columns and overlapping its rows.
    const auto inside = [&](int c, int top, int bottom) {
        int &heldTop = tops[c], &heldBottom = bottoms[c];
        // Only a span apart from the one held, with a row between them, is written first. An
        // empty one held (top past bottom) becomes the new one by the same widening that joins
        // two: the first span in a column takes the way most spans take.
        if (heldTop <= heldBottom && (top > heldBottom + 1 || bottom + 1 < heldTop)) {
            write(c, heldTop, heldBottom);
            heldTop = top;
            heldBottom = bottom;
            return;
        }
        heldTop = std::min(heldTop, top);
        heldBottom = std::max(heldBottom, bottom);
    };
    const auto span = [&](int c, int top, int bottom) {
        if (bottom >= 0 && top < rows) inside(c, top, bottom);
    };
    const double h = deviceWidth / 2.0;
    // Every point of a solid run lies at the same place within a pixel: each was snapped
    // alike. A step between two of them is a whole number of pixels either way, and its
    // spans lie where they lie for any other step of that shape, moved by whole pixels.
    const QPointF within(pending_[0].x() - floorToInt(pending_[0].x()),
                         pending_[0].y() - floorToInt(pending_[0].y()));
    if (within != stepWithin_ || deviceWidth != stepWidth_) {
        steps_.fill({});
        stepPool_.clear();
        stepGroups_.clear();
        stepWithin_ = within;
        stepWidth_ = deviceWidth;
    }
    const bool wide = deviceWidth > 1;
    const std::size_t n = pending_.size();
    // The pixel a point lies in: the point less its place within the pixel, a whole number.
    const auto pixel = [&](std::size_t k) {
        const QPointF p = pending_[k] - within;
        Q_ASSERT(p.x() == std::floor(p.x()) && p.y() == std::floor(p.y()));
        return std::array<int, 2>{int(p.x()), int(p.y())};
    };
    // Qt joins wide segments with a mitre, cut off at twice the half width from the corner:
    // square caps stand in for it, and at a corner sharper than a right angle the caps reach
    // as far as the cut-off mitre does.
    bool sharpA = false;
    auto [c0, r0] = pixel(0);
    auto [c1, r1] = pixel(1);
    for (std::size_t k = 1; k < n; ++k) {
        const auto [c2, r2] = k + 1 < n ? pixel(k + 1) : std::array<int, 2>{c1, r1};
        const int dx = c1 - c0, dy = r1 - r0;
        const bool sharpB = wide & (dx * (c2 - c1) + dy * (r2 - r1) < 0);
        if (unsigned(dx + stepReach) <= 2 * stepReach &&
            unsigned(dy + stepReach) <= 2 * stepReach) {
            StepSpans& known = steps_[std::size_t(
                (((dx + stepReach) * (2 * stepReach + 1) + dy + stepReach) * 2 + sharpA) * 2 +
                sharpB)];
            if (!known.known) workOut(known, dx, dy, sharpA, sharpB);
            if (allInside) {
                mergeGroups(known, c0, r0, inside);
            } else
                for (const auto& [c, top, bottom] :
                     std::span(stepPool_).subspan(known.from, known.count))
                    if (c0 + c >= 0 && c0 + c < columns) span(c0 + c, r0 + top, r0 + bottom);
        } else
            stepColumns(pending_[k - 1], pending_[k], deviceWidth, sharpA ? 2 * h : h,
                        sharpB ? 2 * h : h, columns, span);
        sharpA = sharpB;
        c0 = c1, r0 = r1;
        c1 = c2, r1 = r2;
    }
    for (int c = first; c <= last; ++c) {
        if (tops[c] <= bottoms[c]) write(c, tops[c], bottoms[c]);
        tops[c] = ColumnGroup::emptyTop;
        bottoms[c] = ColumnGroup::emptyBottom;
    }
    return {run.left, run.top, run.right, run.bottom};
}

template <class Inside>
inline void Rasteriser::mergeGroups(const StepSpans& known, int c0, int r0, Inside& inside) {
    const ColumnGroup* group = stepGroups_.data() + known.group;
    int c = c0 + known.firstColumn;
#if defined(__SSE2__)
    // Four columns at a time: each column's span widened to take the step's, unless in one of
    // them the two lie apart, a thing rare enough to be left to the column by column way.
    const __m128i row = _mm_set1_epi32(r0), one = _mm_set1_epi32(1);
    for (std::uint32_t j = 0; j < known.groups; ++j, c += 4) {
        const ColumnGroup& g = group[j];
        const __m128i top =
            _mm_add_epi32(_mm_load_si128(reinterpret_cast<const __m128i*>(g.top)), row);
        const __m128i bottom =
            _mm_add_epi32(_mm_load_si128(reinterpret_cast<const __m128i*>(g.bottom)), row);
        auto* const heldTops = reinterpret_cast<__m128i*>(spanTops_.data() + c);
        auto* const heldBottoms = reinterpret_cast<__m128i*>(spanBottoms_.data() + c);
        const __m128i heldTop = _mm_loadu_si128(heldTops),
                      heldBottom = _mm_loadu_si128(heldBottoms);
        const __m128i empty =
            _mm_or_si128(_mm_cmpgt_epi32(heldTop, heldBottom), _mm_cmpgt_epi32(top, bottom));
        const __m128i gap = _mm_or_si128(_mm_cmpgt_epi32(top, _mm_add_epi32(heldBottom, one)),
                                         _mm_cmpgt_epi32(heldTop, _mm_add_epi32(bottom, one)));
        if (_mm_movemask_epi8(_mm_andnot_si128(empty, gap)) != 0) {
            for (int lane = 0; lane < 4; ++lane)
                if (g.top[lane] <= g.bottom[lane])
                    inside(c + lane, r0 + g.top[lane], r0 + g.bottom[lane]);
            continue;
        }
        const __m128i higher = _mm_cmpgt_epi32(heldTop, top);
        _mm_storeu_si128(
            heldTops, _mm_or_si128(_mm_and_si128(higher, top), _mm_andnot_si128(higher, heldTop)));
        const __m128i lower = _mm_cmpgt_epi32(bottom, heldBottom);
        _mm_storeu_si128(heldBottoms, _mm_or_si128(_mm_and_si128(lower, bottom),
                                                   _mm_andnot_si128(lower, heldBottom)));
    }
#else
    for (std::uint32_t j = 0; j < known.groups; ++j, c += 4)
        for (int lane = 0; lane < 4; ++lane)
            if (group[j].top[lane] <= group[j].bottom[lane])
                inside(c + lane, r0 + group[j].top[lane], r0 + group[j].bottom[lane]);
#endif
}

void Rasteriser::thin(double tolerance) {
    // Douglas and Peucker's way, stretch by stretch: the point farthest from the line joining
    // a stretch's ends is kept when it lies beyond the tolerance, and the two halves thinned
    // alike. Taken a window of points at a time, so that a run that keeps nearly every point
    // (a dense zig-zag) costs no more than a few hundred distances a point.
    constexpr std::size_t window = 512;
    const double tolerance2 = tolerance * tolerance;
    const std::size_t n = pending_.size();
    kept_.assign(n, 0);
    for (std::size_t from = 0; from + 1 < n; from += window) {
        const std::size_t to = std::min(from + window, n - 1);
        kept_[from] = kept_[to] = 1;
        stretches_.assign(1, {from, to});
        while (!stretches_.empty()) {
            const auto [i, j] = stretches_.back();
            stretches_.pop_back();
            const QPointF a = pending_[i], d = pending_[j] - a;
            const double length2 = QPointF::dotProduct(d, d);
            double farthest = 0;
            std::size_t at = i;
            for (std::size_t k = i + 1; k < j; ++k) {
                const QPointF v = pending_[k] - a;
                const double t =
                    length2 > 0 ? std::clamp(QPointF::dotProduct(v, d) / length2, 0.0, 1.0) : 0;
                const QPointF off = v - d * t;
                const double distance2 = QPointF::dotProduct(off, off);
                if (distance2 > farthest) {
                    farthest = distance2;
                    at = k;
                }
            }
            if (farthest > tolerance2) {
                kept_[at] = 1;
                stretches_.push_back({i, at});
                stretches_.push_back({at, j});
            }
        }
    }
    thinned_.clear();
    for (std::size_t k = 0; k < n; ++k)
        if (kept_[k]) thinned_.push_back(pending_[k]);
}

void Rasteriser::paintPatternedLine(QPainter& painter, const QPen& pen) {
    // The strip's origin lies on whole device pixels, so the line keeps its position within
    // a pixel and is rasterised exactly as it would be on the image.
    const QPointF a = pending_[0], b = pending_[1];
    const double pad = pen.widthF() + 2;
    const QPointF origin(std::floor(std::min(a.x(), b.x())) - pad,
                         std::floor(std::min(a.y(), b.y())) - pad);
    const QPointF from = a - origin, to = b - origin;
    if (strip_.isNull() || from != stripFrom_ || to != stripTo_ || pendingStroke_ != stripStroke_) {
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
        stripStroke_ = pendingStroke_;
    }
    painter.drawImage(origin, strip_);
}

void Rasteriser::setLineWidth(int pixels) {
    // Wider pens than this are no use on a window of this size and only cost time.
    width_ = std::clamp(pixels, 1, 100);
    deviceWidth_ = deviceWidth(width_);
    updateSnap();
}

void Rasteriser::setLineStyle(cg::LineStyle style) {
    style_ = style;
    updateSnap();
}

void Rasteriser::clear() {
    pending_.clear();
    lastPainted_.clear();
    join_.open = false;
    const QRect all(QPoint(0, 0), deviceSize_);
    target_.painter().fillRect(all, background_);
    target_.painted(all);
}

} // namespace cg::qt
