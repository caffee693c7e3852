// The points the conic plotter draws, one per twip of arc, in twips before clamping: shared by
// the plotter and its benchmark's limit, so that both draw exactly the same points.
#pragma once

#include "conics/shape.h"
#include "frame/failure.h"
#include "frame/form1.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cg::conics {

namespace walk {

// A point of the curve and how fast it moves with the parameter, both in twips.
struct Moving {
    double X, Y, speed;
};

// A·cosh s and A·sinh s for A > 0 by way of logarithms, finite wherever the products are,
// however large s grows on a thin hyperbola.
inline double scaledCosh(double logA, double s) {
    return (std::exp(logA + s) + std::exp(logA - s)) / 2;
}
inline double scaledSinh(double logA, double s) {
    return (std::exp(logA + s) - std::exp(logA - s)) / 2;
}

// asinh(num / den) for positive num and den, without forming the quotient, which may
// overflow for a curve a hair thick.
inline double asinhOf(double num, double den) {
    const double r = num / den;
    if (std::isfinite(r) && r < 1e8) return std::asinh(r);
    return std::log(num) - std::log(den) + std::log(1 + std::sqrt(1 + (den / num) * (den / num)));
}

} // namespace walk

// Calls to(X, Y) for each point, in twips, and lift() after each run (each branch of a
// hyperbola is one). The parameter moves one twip of arc at a time while the curve is in
// the frame; outside, a quarter of the way it lies beyond the nearest edge, so that a tail
// running off toward infinity costs a few dozen points and the clamped line between two
// points outside never crosses the frame: both lie beyond the same edge. The tails end far
// enough out (16 frames) that the clamped point hardly moves any more.
template <class To, class Lift>
void walkConic(const Form1& f, const Shape& s, To&& to, Lift&& lift) {
    const double xo = f.xo, yo = f.yo, sx = f.scalax, sy = f.scalay;
    const double qxmin = f.qxmin, qxmax = f.qxmax, qymin = f.qymin, qymax = f.qymax;
    const double ux = s.ux, uy = s.uy, vx = -s.uy, vy = s.ux;
    // The world point x0 + p·u + q·v moving at (dp, dq) along the axes.
    const auto moving = [&](double p, double q, double dp, double dq) {
        const double x = s.x0 + p * ux + q * vx, y = s.y0 + p * uy + q * vy;
        const double dx = dp * ux + dq * vx, dy = dp * uy + dq * vy;
        return walk::Moving{checked(xo + sx * x), checked(yo - sy * y),
                            std::hypot(sx * dx, sy * dy)};
    };
    // One run from t0 to t1, the parameter's step never above `most`.
    const auto run = [&](double t0, double t1, double most, auto at) {
        // A hundred thousand points a run at most. Where that makes a step longer than a twip
        // the curve there bends too little to show it (an ellipse a hundred frames across),
        // or its points carry more rounding than a twip (a conic far larger than the frame).
        const double least = (t1 - t0) / 1e5;
        for (double t = t0;;) {
            const walk::Moving m = at(t);
            to(m.X, m.Y);
            if (t >= t1) break;
            const double beyond =
                std::max({qxmin - m.X, m.X - qxmax, qymin - m.Y, m.Y - qymax, 0.0});
            double dt = std::max(1.0, beyond / 4) / m.speed;
            if (!(dt <= most)) dt = most; // also where the curve stands still
            // Where the parameter is too large for the step to move it, the next double.
            const double next = t + std::max(dt, least);
            t = std::min(next > t ? next : std::nextafter(t, t1), t1);
        }
        lift();
    };
    using Kind = Shape::Kind;
    if (s.kind == Kind::Ellipse) {
        // At most a degree a step, as the ellipse plotter takes: a small ellipse stays round.
        run(0.0, 2 * std::numbers::pi, std::numbers::pi / 180, [&](double t) {
            const double c = std::cos(t), sn = std::sin(t);
            return moving(s.A * c, s.B * sn, -s.A * sn, s.B * c);
        });
        return;
    }
    // Far enough: 16 frames beyond the frame, in world units, from the centre or vertex.
    const double scale = std::min(std::fabs(sx), std::fabs(sy));
    const double wx = ((qxmin + qxmax) / 2 - xo) / sx, wy = (yo - (qymin + qymax) / 2) / sy;
    const double half = std::hypot((qxmax - qxmin) / sx, (qymax - qymin) / sy) / 2;
    const double far = std::hypot(s.x0 - wx, s.y0 - wy) + half +
                       16 * std::max(qxmax - qxmin, qymax - qymin) / scale;
    if (s.kind == Kind::Parabola) {
        // X = w²/(2p), Y = w: where |w| or w²/(2p) passes `far` the point lies beyond it.
        const double p2 = 2 * s.A;
        const double w = std::min(far, std::sqrt(p2 * far));
        run(-w, w, w / 64, [&](double t) { return moving(t * t / p2, t, 2 * t / p2, 1.0); });
        return;
    }
    // Each branch from the far end below to the far end above; the point at s lies at least
    // sqrt(A² + B²)·|sinh s| from the centre.
    const double S = walk::asinhOf(far, std::hypot(s.A, s.B));
    const double logA = std::log(s.A), logB = std::log(s.B);
    for (const double side : {1.0, -1.0}) {
        run(-S, S, 1.0 / 16, [&](double t) {
            const double ch = walk::scaledCosh(logA, t), sh = walk::scaledSinh(logB, t);
            return moving(side * ch, sh, side * walk::scaledSinh(logA, t),
                          walk::scaledCosh(logB, t));
        });
    }
}

} // namespace cg::conics
