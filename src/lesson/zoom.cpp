/*
 * Turns a wheel step or a drag, both measured in twips, into new world bounds for the drawing.
 * Each route reads the current bounds from the state, works out a candidate and hands it to one
 * shared test; a candidate that fails is dropped and the current bounds come back. The state is
 * only read here.
 */
#include "lesson/zoom.h"

#include <algorithm>
#include <cmath>

namespace cg::lesson {

namespace {

// A span a double still resolves at that distance from the origin.
bool resolvable(double low, double high) {
    const double span = std::fabs(high - low);
    const double far = std::max(std::fabs(low), std::fabs(high));
    // Besides the fixed limits, the span must be at least a billionth of the farther bound: near
    // 1,000,000 that is 0.001.
    return std::isfinite(span) && span >= narrowestSpan && span >= far * 1e-9 &&
           span <= widestSpan && far <= farthestBound;
}

bool acceptable(const Form1State& f, const WorldBounds& b) {
    return resolvable(b.xmin, b.xmax) && resolvable(b.ymin, b.ymax) && usableBounds(f, b);
}

// The span scaled by 1/k about the point, its share on each side kept.
void scaleAbout(double& low, double& high, double at, double k) {
    // From 0 to 10 about 2 with k = 1.25 the share is 0.2 and the span 8, so the bounds become 0.4
    // and 8.4.
    const double share = (at - low) / (high - low);
    const double span = std::clamp(std::fabs(high - low) / k, narrowestSpan, widestSpan);
    const double signedSpan = high >= low ? span : -span;
    low = at - share * signedSpan;
    high = low + signedSpan;
}

} // namespace

double worldX(const Form1State& f, double X) {
    return (X - f.xo) / f.scalax;
}

double worldY(const Form1State& f, double Y) {
    return (f.yo - Y) / f.scalay;
}

WorldBounds zoomedAbout(const Form1State& f, double X, double Y, double steps) {
    const WorldBounds now = boundsOf(f);
    const double k = std::pow(wheelFactor, steps);
    const double x = worldX(f, X), y = worldY(f, Y);
    if (!std::isfinite(k) || k <= 0 || !std::isfinite(x) || !std::isfinite(y)) return now;
    WorldBounds b = now;
    scaleAbout(b.xmin, b.xmax, x, k);
    scaleAbout(b.ymin, b.ymax, y, k);
    return acceptable(f, b) ? b : now;
}

WorldBounds panned(const Form1State& f, double dx, double dy) {
    const WorldBounds now = boundsOf(f);
    const double wx = dx / f.scalax, wy = dy / f.scalay;
    if (!std::isfinite(wx) || !std::isfinite(wy)) return now;
    // worldY subtracts Y where worldX adds X, hence the opposite signs of wy and wx.
    const WorldBounds b{now.xmin - wx, now.xmax - wx, now.ymin + wy, now.ymax + wy};
    return acceptable(f, b) ? b : now;
}

} // namespace cg::lesson
