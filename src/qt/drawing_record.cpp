#include "qt/drawing_record.h"

#include "qt/rasteriser.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace cg::qt {

namespace {

// The first byte of a point: a step of one byte each way, or one of these two tags.
constexpr std::uint8_t wideStep = 0x80; // two 16-bit steps follow
constexpr std::uint8_t whole = 0x81;    // the point follows as two floats
constexpr double narrowest = -126, widest = 127;
constexpr double gridPerTwip = 16;

// The most bytes one point takes.
constexpr std::size_t pointBytes = 1 + 2 * sizeof(float);

// Down onto the grid. Every finite float from 2^20 up lies on it already; below that the
// value in sixteenths lies within 2^24, so flooring by conversion is exact and spares the
// library call that every point of a plot would cost. A value already on the grid, -0
// included, stays as it is.
float onGrid(float v) {
    if (!(std::fabs(v) < 0x1p20f)) return v; // large, infinite or NaN
    const double d = double(v) * gridPerTwip;
    const double t = double(std::int32_t(d));
    if (t == d) return v;
    return float((t > d ? t - 1 : t) / gridPerTwip);
}

template <class Step> bool fits(Step step, double low, double high) {
    return low <= step && step <= high; // false for NaN
}

// Below 2^20 twips either way, where a point's grid coordinates, in sixteenths of a twip, lie
// within 2^24: there they are whole numbers held exactly, and a plot's common step is worked
// out in integers. False for any other point.
bool gridOf(cg::TwipPoint p, std::int32_t& x, std::int32_t& y) {
    if (!(std::fabs(p.x) < 0x1p20f && std::fabs(p.y) < 0x1p20f)) return false;
    auto down = [](double d) {
        const auto t = std::int32_t(d);
        return double(t) > d ? t - 1 : t;
    };
    x = down(double(p.x) * gridPerTwip);
    y = down(double(p.y) * gridPerTwip);
    return true;
}

template <class T> std::uint8_t* putRaw(std::uint8_t* at, T v) {
    std::memcpy(at, &v, sizeof v);
    return at + sizeof v;
}

template <class T> T getRaw(const std::uint8_t*& at) {
    T v;
    std::memcpy(&v, at, sizeof v);
    at += sizeof v;
    return v;
}

bool same(cg::TwipPoint a, float x, float y) {
    return a.x == x && a.y == y;
}

} // namespace

std::uint16_t DrawingRecord::penIndex(const PiecePen& pen) {
    // Plotters keep to a handful of colours, widths and styles: the newest pen is the likely
    // one, and the list stays short.
    for (std::size_t i = pens_.size(); i-- > 0;)
        if (pens_[i] == pen) return std::uint16_t(i);
    // Past that many pens an old one is reused rather than the record growing without end; it
    // cannot happen with eight colours, a hundred widths and three styles.
    if (pens_.size() > std::numeric_limits<std::uint16_t>::max()) return 0;
    pens_.push_back(pen);
    return std::uint16_t(pens_.size() - 1);
}

void DrawingRecord::begin(Kind kind, const PiecePen& pen) {
    pieces_.push_back({std::uint32_t(bytes_.size()), 0, penIndex(pen), kind, runEnded_});
    runEnded_ = false;
}

// The point at those grid coordinates; -0 comes back as 0, the same in any step from it.
cg::TwipPoint onTheGrid(std::int32_t x, std::int32_t y) {
    return {float(x / gridPerTwip), float(y / gridPerTwip)};
}

template <class Step>
std::uint8_t* putPoint(cg::TwipPoint p, Step dx, Step dy, bool step, std::uint8_t* at) {
    if (step && fits(dx, narrowest, widest) && fits(dy, narrowest, widest)) {
        *at++ = std::uint8_t(std::int8_t(dx));
        *at++ = std::uint8_t(std::int8_t(dy));
    } else if (step && fits(dx, INT16_MIN, INT16_MAX) && fits(dy, INT16_MIN, INT16_MAX)) {
        *at++ = wideStep;
        at = putRaw(at, std::int16_t(dx));
        at = putRaw(at, std::int16_t(dy));
    } else {
        *at++ = whole;
        at = putRaw(at, onGrid(p.x));
        at = putRaw(at, onGrid(p.y));
    }
    return at;
}

std::uint8_t* DrawingRecord::encode(cg::TwipPoint p, bool step, std::uint8_t* at) {
    const cg::TwipPoint q{onGrid(p.x), onGrid(p.y)};
    at = putPoint(p, (double(q.x) - last_.x) * gridPerTwip, (double(q.y) - last_.y) * gridPerTwip,
                  step, at);
    last_ = q;
    return at;
}

void DrawingRecord::makeRoom(std::size_t more) {
    // Grown by a quarter at a time, so that the memory held stays within a quarter of what
    // is drawn, however many curves there are. A byte array grows in place where it can
    // (its allocation is reallocated; a large one is moved by the system without a copy):
    // growing often costs little, where a vector would copy the whole drawing every time.
    const qsizetype n = qsizetype(more);
    if (bytes_.capacity() - bytes_.size() < n)
        bytes_.reserve(std::max(bytes_.size() + n, bytes_.capacity() + bytes_.capacity() / 4));
}

void DrawingRecord::store(const std::uint8_t* from, const std::uint8_t* to) {
    makeRoom(std::size_t(to - from));
    bytes_.append(reinterpret_cast<const char*>(from), to - from);
}

void DrawingRecord::put(cg::TwipPoint p) {
    Piece& piece = pieces_.back();
    std::uint8_t encoded[pointBytes];
    store(encoded, encode(p, piece.count > 0, encoded));
    ++piece.count;
    ++points_;
}

std::vector<cg::TwipPoint> DrawingRecord::decode(const Piece& piece) const {
    std::vector<cg::TwipPoint> points;
    points.reserve(piece.count);
    const auto* at = reinterpret_cast<const std::uint8_t*>(bytes_.constData()) + piece.offset;
    cg::TwipPoint p{};
    auto step = [&](double dx, double dy) {
        // Exact: both ends lie on the grid.
        p = {float(p.x + dx / gridPerTwip), float(p.y + dy / gridPerTwip)};
    };
    for (std::uint32_t i = 0; i < piece.count; ++i) {
        const std::uint8_t tag = *at++;
        if (tag == whole) {
            p.x = getRaw<float>(at);
            p.y = getRaw<float>(at);
        } else if (tag == wideStep) {
            const auto dx = getRaw<std::int16_t>(at);
            step(dx, getRaw<std::int16_t>(at));
        } else {
            step(std::int8_t(tag), std::int8_t(*at++));
        }
        points.push_back(p);
    }
    return points;
}

bool DrawingRecord::full() const {
    // The offsets are 32 bits: four billion bytes, some two million curves.
    return std::size_t(bytes_.size()) > std::numeric_limits<std::uint32_t>::max() - 1024;
}

namespace {

// Equal but for the rounding of a point's twips to single precision.
bool near(double a, double b) {
    return std::fabs(a - b) <= 1.0 / 64 + 1e-6 * std::fabs(a);
}

} // namespace

bool DrawingRecord::crossesLast(const PiecePen& pen, float x1, float y1, float x2, float y2) const {
    if (!linesOpen_ || pen.width != 1 || pieces_.back().count != 2 ||
        !(pens_[pieces_.back().pen] == pen))
        return false;
    const cg::TwipPoint a = lastCalledFrom_, b = lastCalled_;
    const double reach = 2.0 * cg::markReach;
    return a.y == b.y && near(double(b.x) - a.x, reach) && x1 == x2 &&
           near(double(y2) - y1, reach) && near(x1, (double(a.x) + b.x) / 2) &&
           near((double(y1) + y2) / 2, a.y);
}

void DrawingRecord::line(float x1, float y1, float x2, float y2, std::optional<cg::Colour> colour,
                         int width, cg::LineStyle style) {
    if (full()) return;
    const PiecePen pen{colour, width, style};
    if (linesOpen_ && pens_[pieces_.back().pen] == pen && same(lastCalled_, x1, y1)) {
        // A cross's line that goes on is no cross's: neither it nor the one it crossed.
        if (pieces_.back().mark) pieces_.back().mark = pieces_[pieces_.size() - 2].mark = false;
        put({x2, y2});
        lastCalledFrom_ = lastCalled_;
        lastCalled_ = {x2, y2};
        return;
    }
    const bool cross = crossesLast(pen, x1, y1, x2, y2);
    begin(Kind::Lines, pen);
    put({x1, y1});
    put({x2, y2});
    if (cross) pieces_.back().mark = pieces_[pieces_.size() - 2].mark = true;
    linesOpen_ = true;
    lastCalledFrom_ = {x1, y1};
    lastCalled_ = {x2, y2};
}

void DrawingRecord::polyline(std::span<const cg::TwipPoint> points,
                             std::optional<cg::Colour> colour, int width, cg::LineStyle style) {
    linesOpen_ = false;
    if (points.empty() || full() || points.size() > std::numeric_limits<std::uint32_t>::max() / 16)
        return;
    begin(Kind::Polyline, {colour, width, style});
    // Room for the common case at once, two bytes a point after the first.
    makeRoom(pointBytes + 2 * points.size());
    // Encoded a block at a time on the stack and stored with one copy per block: a curve has
    // thousands of points.
    constexpr std::size_t block = 512;
    std::uint8_t encoded[block * pointBytes];
    // The last point's grid coordinates while it lies where they are whole numbers: then the
    // step to a next one there is their difference, the same number encode works out.
    bool near = false;
    std::int32_t lastX = 0, lastY = 0;
    for (std::size_t from = 0; from < points.size(); from += block) {
        const std::size_t to = std::min(points.size(), from + block);
        std::uint8_t* at = encoded;
        for (std::size_t i = from; i < to; ++i) {
            std::int32_t x, y;
            if (near && gridOf(points[i], x, y)) {
                at = putPoint(points[i], x - lastX, y - lastY, true, at);
                lastX = x;
                lastY = y;
            } else {
                if (near) last_ = onTheGrid(lastX, lastY);
                at = encode(points[i], i > 0, at);
                near = gridOf(last_, lastX, lastY);
            }
        }
        store(encoded, at);
    }
    if (near) last_ = onTheGrid(lastX, lastY);
    pieces_.back().count = std::uint32_t(points.size());
    points_ += points.size();
}

void DrawingRecord::revised() {
    static std::uint64_t revisions = 0;
    revision_ = ++revisions;
}

void DrawingRecord::label(const cg::Label& label) {
    if (label.kind == cg::Label::Kind::Entry)
        for (auto k = labels_.rbegin(); k != labels_.rend(); ++k) {
            if (k->second.kind != cg::Label::Kind::Entry) continue;
            if (k->second.text == label.text) labels_.erase(std::next(k).base());
            break;
        }
    labels_.emplace_back(pieces_.size(), label);
    revised();
}

void DrawingRecord::axisTicks(const cg::AxisTicks& ticks) {
    // Every figure draws the ticks again, in the same places.
    if (!ticks_.empty() && ticks_.back().second == ticks) return;
    ticks_.emplace_back(pieces_.size(), ticks);
    revised();
}

std::vector<cg::Label> DrawingRecord::labels() const {
    std::vector<cg::Label> all;
    all.reserve(labels_.size());
    for (const auto& l : labels_)
        all.push_back(l.second);
    return all;
}

std::optional<cg::AxisTicks> DrawingRecord::axisTicks() const {
    if (ticks_.empty()) return std::nullopt;
    return ticks_.back().second;
}

void DrawingRecord::clear() {
    burstFrom_ = lastFrom_ = lastTo_ = 0;
    labels_ = {};
    ticks_ = {};
    revised();
    // The memory goes too: a cleared drawing holds nothing.
    bytes_ = QByteArray();
    pieces_ = std::vector<Piece>();
    pens_ = std::vector<PiecePen>();
    points_ = 0;
    linesOpen_ = false;
    runEnded_ = false;
}

void DrawingRecord::endRun() {
    linesOpen_ = false;
    runEnded_ = true;
    endBurst();
}

bool DrawingRecord::repeats(std::size_t a, std::size_t b) const {
    const std::size_t n = b - a;
    if (pieces_.size() - b != n) return false;
    for (std::size_t i = 0; i < n; ++i) {
        const Piece& p = pieces_[a + i];
        const Piece& q = pieces_[b + i];
        // A burst's first piece starts a run of its own either way: after the end of one, or
        // as the first of the record.
        if (p.count != q.count || p.pen != q.pen || p.kind != q.kind || p.mark != q.mark ||
            (i > 0 && p.afterRun != q.afterRun))
            return false;
    }
    // Each piece's first point is kept whole, never as a step from the piece before: equal
    // pieces take equal bytes wherever they lie.
    const std::size_t from = pieces_[a].offset, to = pieces_[b].offset;
    return std::size_t(bytes_.size()) - to == to - from &&
           std::memcmp(bytes_.constData() + from, bytes_.constData() + to, to - from) == 0;
}

void DrawingRecord::endBurst() {
    const std::size_t from = burstFrom_;
    if (pieces_.size() == from) return; // nothing drawn: the burst before is still the last
    if (lastTo_ == from && lastFrom_ < from && repeats(lastFrom_, from)) {
        cut(from);
        // What it said beside its lines stays, after the burst it repeated.
        for (auto& l : labels_)
            l.first = std::min(l.first, from);
        for (auto& t : ticks_)
            t.first = std::min(t.first, from);
    } else {
        lastFrom_ = from;
        lastTo_ = pieces_.size();
    }
    burstFrom_ = pieces_.size();
}

void DrawingRecord::cut(std::size_t pieces) {
    for (std::size_t i = pieces; i < pieces_.size(); ++i)
        points_ -= pieces_[i].count;
    bytes_.truncate(qsizetype(pieces_[pieces].offset));
    pieces_.resize(pieces);
}

void DrawingRecord::truncate(std::size_t pieces) {
    const auto after = [pieces](const auto& a) { return a.first > pieces; };
    if (std::erase_if(labels_, after) + std::erase_if(ticks_, after) > 0) revised();
    if (pieces >= pieces_.size()) return;
    cut(pieces);
    // Where a mark is taken the surface has painted its run: the next line starts another.
    // What was drawn before is no burst to repeat, unless it ended just here.
    linesOpen_ = false;
    runEnded_ = true;
    burstFrom_ = pieces;
    if (lastTo_ != pieces) lastFrom_ = lastTo_ = pieces;
}

std::size_t DrawingRecord::encodedBytes(std::size_t pieces) const {
    return pieces < pieces_.size() ? pieces_[pieces].offset : std::size_t(bytes_.size());
}

std::size_t DrawingRecord::bytes() const {
    return sizeof *this + std::size_t(bytes_.capacity()) + pieces_.capacity() * sizeof(Piece) +
           pens_.capacity() * sizeof(PiecePen);
}

void DrawingRecord::replay(Rasteriser& target, std::size_t from, std::size_t to) const {
    to = std::min(to, pieces_.size());
    for (std::size_t k = from; k < to; ++k) {
        const Piece& piece = pieces_[k];
        if (piece.afterRun) target.flush();
        const PiecePen& pen = pens_[piece.pen];
        target.setLineWidth(pen.width);
        target.setLineStyle(pen.style);
        std::vector<cg::TwipPoint> p = decode(piece);
        if (piece.mark && target.magnification() > 1) {
            const float m = float(target.magnification());
            const cg::TwipPoint c{(p[0].x + p[1].x) / 2, (p[0].y + p[1].y) / 2};
            for (cg::TwipPoint& q : p)
                q = {c.x + (q.x - c.x) * m, c.y + (q.y - c.y) * m};
        }
        if (piece.kind == Kind::Polyline) {
            target.polyline(p, pen.colour);
            continue;
        }
        for (std::size_t i = 1; i < p.size(); ++i)
            target.line(p[i - 1].x, p[i - 1].y, p[i].x, p[i].y, pen.colour);
    }
}

} // namespace cg::qt
