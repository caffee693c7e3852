#include "frame/annotations.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>

namespace cg {

namespace {

constexpr float halfTick = 40; // as taratura draws them
constexpr float crossArm = 50; // as punti draws it

// The smallest of 1, 2, 5 times a power of ten that is at least `least`, and never below one
// unit: numbers stand only on ticks. None (0) past what a double holds.
double stepOfAtLeast(double least) {
    if (!(least > 1)) return 1;
    const double power = std::pow(10.0, std::floor(std::log10(least)));
    for (double m : {1.0, 2.0, 5.0, 10.0, 20.0})
        if (m * power >= least) return std::isfinite(m * power) ? m * power : 0;
    return 0;
}

bool inside(const TwipBox& b, const TwipBox& frame, float gap) {
    return b.left >= frame.left + gap && b.right <= frame.right - gap && b.top >= frame.top + gap &&
           b.bottom <= frame.bottom - gap;
}

TwipBox boxAt(float left, float top, TextSize s) {
    return {left, top, left + s.width, top + s.height};
}

// One axis: the tick of value m lies `origin + m * scale` twips along it, and a number's box
// for its place there.
struct Axis {
    double origin, scale;
    double low, high; // where ticks may be numbered, along the axis
    bool across;      // whether numbers stand side by side (the x axis) or one above the other
};

template <class Place>
void numberAxis(const Axis& a, const MeasureText& measure, float gap, Place place) {
    if (!(a.scale != 0) || !std::isfinite(a.scale) || !(a.high > a.low)) return;
    double m1 = (a.low - a.origin) / a.scale, m2 = (a.high - a.origin) / a.scale;
    if (m1 > m2) std::swap(m1, m2);
    if (!std::isfinite(m1) || !std::isfinite(m2)) return;
    const double unit = std::fabs(a.scale);
    const auto room = [&](double step) {
        // The widest of the numbers is that of the largest in size, give or take a digit's
        // sign: both ends are measured.
        double widest = 0;
        for (double m : {m1, m2}) {
            const double v = std::trunc(m / step) * step;
            const TextSize s = measure(axisNumberText(v));
            widest = std::max<double>(widest, a.across ? s.width : s.height);
        }
        return widest + gap;
    };
    // Up from the step a single digit would need, each step the next of the series, until
    // the widest number at that step fits: a step larger than need be would leave out
    // numbers there is room for.
    const TextSize digit = measure("0");
    double step = stepOfAtLeast((a.across ? digit.width : digit.height) / unit);
    for (int tries = 0; step > 0 && step * unit < room(step); ++tries) {
        if (tries == 2000) return; // past what a double holds
        step = stepOfAtLeast(step * 1.5);
    }
    if (!(step > 0)) return;
    const double k1 = std::ceil(m1 / step), k2 = std::floor(m2 / step);
    constexpr double most = 2000; // far more than fit; a guard against a measure of nothing
    if (!(k2 - k1 < most)) return;
    for (double k = k1; k <= k2; ++k) {
        const double value = k * step;
        if (value == 0) continue;
        place(value, float(a.origin + value * a.scale));
    }
}

} // namespace

bool overlap(const TwipBox& a, const TwipBox& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::string axisNumberText(double value) {
    if (value == 0) return "0";
    char buf[64];
    if (std::fabs(value) < 1e15 && value == std::trunc(value))
        std::snprintf(buf, sizeof buf, "%.0f", std::fabs(value));
    else
        std::snprintf(buf, sizeof buf, "%.15g", std::fabs(value));
    std::string text = buf;
    std::replace(text.begin(), text.end(), '.', ',');
    return value < 0 ? "\u2212" + text : text;
}

std::vector<PlacedText> axisNumbers(const AxisTicks& t, const MeasureText& measure, float gap) {
    std::vector<PlacedText> xs, ys;
    const TwipBox& f = t.frame;
    const float xo = float(t.xo), yo = float(t.yo);
    if (t.xAxis)
        numberAxis({t.xo, t.scalax, f.left + gap, f.right - gap, true}, measure, gap,
                   [&](double value, float x) {
                       std::string text = axisNumberText(value);
                       const TextSize s = measure(text);
                       TwipBox b = boxAt(x - s.width / 2, yo + halfTick + gap / 2, s);
                       if (b.bottom > f.bottom - gap)
                           b = boxAt(x - s.width / 2, yo - halfTick - gap / 2 - s.height, s);
                       if (inside(b, f, gap)) xs.push_back({std::move(text), b});
                   });
    if (t.yAxis)
        numberAxis({t.yo, -t.scalay, f.top + gap, f.bottom - gap, false}, measure, gap,
                   [&](double value, float y) {
                       std::string text = axisNumberText(value);
                       const TextSize s = measure(text);
                       TwipBox b = boxAt(xo - halfTick - gap / 2 - s.width, y - s.height / 2, s);
                       if (b.left < f.left + gap) b = boxAt(xo + halfTick + gap / 2, b.top, s);
                       if (!inside(b, f, gap)) return;
                       for (const PlacedText& x : xs)
                           if (overlap(b, x.box)) return;
                       ys.push_back({std::move(text), b});
                   });
    if (t.xAxis || t.yAxis) {
        // The origin's 0 below and left of it, where both axes meet or under or beside the
        // one axis there is.
        const TextSize s = measure("0");
        TwipBox b = t.xAxis && t.yAxis ? boxAt(xo - gap / 2 - s.width, yo + gap / 2, s)
                    : t.xAxis          ? boxAt(xo - s.width / 2, yo + halfTick + gap / 2, s)
                              : boxAt(xo - halfTick - gap / 2 - s.width, yo - s.height / 2, s);
        bool free = inside(b, f, gap);
        for (const auto* list : {&xs, &ys})
            for (const PlacedText& p : *list)
                free = free && !overlap(b, p.box);
        if (free) xs.push_back({"0", b});
    }
    xs.insert(xs.end(), ys.begin(), ys.end());
    return xs;
}

std::vector<PlacedText> placeLabels(std::span<const Label> labels, const MeasureText& measure,
                                    std::span<const TwipBox> taken, float gap) {
    std::vector<PlacedText> placed;
    std::vector<TwipBox> boxes(taken.begin(), taken.end());
    for (const Label& l : labels) {
        const TextSize s = measure(l.text);
        const float w = s.width, h = s.height;
        // Corners first, clear of a mark's cross; then the sides, past its arms.
        const auto sides = [&](TwipPoint p) {
            const float d = gap, arm = crossArm + gap / 2;
            return std::array<TwipBox, 8>{
                boxAt(p.x + d, p.y - d - h, s),       boxAt(p.x - d - w, p.y - d - h, s),
                boxAt(p.x + d, p.y + d, s),           boxAt(p.x - d - w, p.y + d, s),
                boxAt(p.x + arm, p.y - h / 2, s),     boxAt(p.x - arm - w, p.y - h / 2, s),
                boxAt(p.x - w / 2, p.y - arm - h, s), boxAt(p.x - w / 2, p.y + arm, s)};
        };
        const auto inFrame = [&](TwipPoint p) {
            return p.x >= l.frame.left && p.x <= l.frame.right && p.y >= l.frame.top &&
                   p.y <= l.frame.bottom;
        };
        std::optional<TwipBox> chosen, fallback;
        for (const TwipPoint& p : l.at) {
            if (!inFrame(p)) continue;
            for (const TwipBox& b : sides(p)) {
                if (!inside(b, l.frame, gap)) continue;
                if (!fallback) fallback = b;
                if (std::none_of(boxes.begin(), boxes.end(),
                                 [&](const TwipBox& o) { return overlap(b, o); })) {
                    chosen = b;
                    break;
                }
            }
            if (chosen) break;
            if (!fallback) {
                // No side of it fits in the frame: the first pushed inside.
                TwipBox b = sides(p)[0];
                const float dx = std::max(l.frame.left + gap - b.left,
                                          std::min(0.0f, l.frame.right - gap - b.right));
                const float dy = std::max(l.frame.top + gap - b.top,
                                          std::min(0.0f, l.frame.bottom - gap - b.bottom));
                fallback = TwipBox{b.left + dx, b.top + dy, b.right + dx, b.bottom + dy};
            }
        }
        if (!chosen) chosen = fallback;
        if (!chosen) continue;
        boxes.push_back(*chosen);
        placed.push_back({l.text, *chosen, l.colour});
    }
    return placed;
}

} // namespace cg
