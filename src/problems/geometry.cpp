#include "problems/geometry.h"

#include "frame/checked.h"

#include <algorithm>
#include <cmath>

namespace cg::problems {

namespace {

// Relative sizes below which a computed value is taken for an exact zero: the figures' doubles
// come from typed decimals, so a tangency or a pair of parallel lines computes to a few
// units in the last place of the terms that cancel, never to a clean 0.
constexpr double nought = 1e-9;
constexpr double noughtLead = 1e-12;

bool vanishes(double v, double size) {
    return std::fabs(v) <= nought * size;
}

} // namespace

double Conic::at(double x, double y) const {
    return A * x * x + B * x * y + C * y * y + D * x + E * y + F;
}

bool Conic::through(double x, double y) const {
    const double size = std::fabs(A * x * x) + std::fabs(B * x * y) + std::fabs(C * y * y) +
                        std::fabs(D * x) + std::fabs(E * y) + std::fabs(F);
    return vanishes(at(x, y), size);
}

std::optional<Line> lineOf(const Figure& figure) {
    const std::vector<double>& v = figure.values;
    switch (figure.kind) {
    case Figure::Kind::Line:
        if (v.size() != 3 || (v[0] == 0 && v[1] == 0)) return {};
        return Line{v[0], v[1], v[2]};
    case Figure::Kind::Segment:
        if (v.size() != 4) return {};
        return through({v[0], v[1]}, {v[2], v[3]});
    default:
        return {};
    }
}

std::optional<Conic> conicOf(const Figure& figure) {
    const std::vector<double>& v = figure.values;
    using K = Figure::Kind;
    switch (figure.kind) {
    case K::Circle: {
        if (v.size() != 3) return {};
        const double xc = v[0], yc = v[1], r = v[2];
        if (r == 0) return {}; // a point, not a curve
        return Conic{1, 0, 1, -2 * xc, -2 * yc, checked(xc * xc + yc * yc - r * r)};
    }
    case K::Ellipse:
    case K::Hyperbola:
    case K::HyperbolaY: {
        if (v.size() != 4) return {};
        const double xc = v[0], yc = v[1], a2 = checked(v[2] * v[2]), b2 = checked(v[3] * v[3]);
        if (a2 == 0 || b2 == 0) return {};
        // Cleared of the denominators: b²(x - xc)² ± a²(y - yc)² = a²b², or with x and y
        // swapped for the hyperbola whose foci lie on a vertical line.
        double px = b2, py = a2;
        if (figure.kind == K::Hyperbola) py = -a2;
        if (figure.kind == K::HyperbolaY) px = -a2, py = b2;
        const double rhs = checked(a2 * b2);
        return Conic{
            px, 0, py, -2 * px * xc, -2 * py * yc, checked(px * xc * xc + py * yc * yc - rhs)};
    }
    case K::EquilateralHyperbola:
        if (v.size() != 1 || v[0] == 0) return {};
        return Conic{0, 1, 0, 0, 0, -v[0]};
    case K::Parabola:
        if (v.size() != 3 || v[0] == 0) return {};
        return Conic{v[0], 0, 0, v[1], -1, v[2]};
    case K::ParabolaX: // x = ay² + by + c
        if (v.size() != 3 || v[0] == 0) return {};
        return Conic{0, 0, v[0], -1, v[1], v[2]};
    case K::Homographic: // (cx + d)y = ax + b
        if (v.size() != 4 || v[2] == 0) return {};
        return Conic{0, v[2], 0, -v[0], v[3], -v[1]};
    case K::Conic:
        if (v.size() != 6) return {};
        return Conic{v[0], v[1], v[2], v[3], v[4], v[5]};
    default:
        return {};
    }
}

double Resolvent::delta() const {
    const double d = checked(r * r - 4 * p * s);
    return vanishes(d, std::max(r * r, std::fabs(4 * p * s))) ? 0 : d;
}

bool Resolvent::halfEven() const {
    return std::fabs(r) < 1e15 && r == std::round(r) && std::fmod(r, 2) == 0;
}

bool Resolvent::linear() const {
    return p == 0;
}

Resolvent resolventOf(const Line& l, const Conic& k) {
    Resolvent res;
    double lead = 0, size = 0;
    if (l.vertical()) {
        // x = h: C·y² + (B·h + E)·y + A·h² + D·h + F = 0.
        const double h = checked(-l.c / l.a);
        res.inY = true;
        lead = k.C;
        size = std::fabs(k.C);
        res.r = checked(k.B * h + k.E);
        res.s = checked(k.A * h * h + k.D * h + k.F);
    } else {
        // y = m·x + q substituted.
        const double m = checked(l.m()), q = checked(l.q());
        lead = checked(k.A + k.B * m + k.C * m * m);
        size = std::fabs(k.A) + std::fabs(k.B * m) + std::fabs(k.C * m * m);
        res.r = checked(k.B * q + 2 * k.C * m * q + k.D + k.E * m);
        res.s = checked(k.C * q * q + k.E * q + k.F);
    }
    res.p = std::fabs(lead) <= noughtLead * size ? 0 : lead;
    return res;
}

Crossing cross(const Line& l, const Conic& k) {
    const Resolvent res = resolventOf(l, k);
    Crossing out;
    std::vector<double> roots;
    if (res.linear()) {
        if (res.r == 0) {
            out.lineInCurve = res.s == 0;
            return out;
        }
        roots.push_back(checked(-res.s / res.r));
    } else {
        const double d = res.delta();
        if (d < 0) return out;
        if (d == 0) {
            out.tangent = true;
            roots.push_back(checked(-res.r / (2 * res.p)));
        } else {
            // The root that loses no digits to cancellation, then the other from their product.
            const double sq = std::sqrt(d);
            const double big = -(res.r + std::copysign(sq, res.r)) / 2;
            double t1 = checked(big / res.p), t2 = big == 0 ? -t1 : checked(res.s / big);
            if (t1 > t2) std::swap(t1, t2);
            roots = {t1, t2};
        }
    }
    for (const double t : roots) {
        if (res.inY)
            out.points.push_back({checked(-l.c / l.a), t});
        else
            out.points.push_back({t, checked(l.m() * t + l.q())});
    }
    return out;
}

std::optional<Point> cross(const Line& l1, const Line& l2, bool* same) {
    const double det = checked(l1.a * l2.b - l2.a * l1.b);
    if (same) *same = false;
    if (vanishes(det, std::fabs(l1.a * l2.b) + std::fabs(l2.a * l1.b))) {
        // Parallel: coincident when one's c is the other's in the same proportion.
        const double n1 = std::hypot(l1.a, l1.b), n2 = std::hypot(l2.a, l2.b);
        const double s = (l1.a * l2.a + l1.b * l2.b) < 0 ? -1 : 1;
        if (same)
            *same = vanishes(l1.c / n1 - s * l2.c / n2,
                             std::fabs(l1.c / n1) + std::fabs(l2.c / n2) + 1e-300) ||
                    (l1.c == 0 && l2.c == 0);
        return {};
    }
    return Point{checked((l1.b * l2.c - l2.b * l1.c) / det),
                 checked((l2.a * l1.c - l1.a * l2.c) / det)};
}

std::optional<Line> polarOf(const Conic& k, Point p) {
    const double a = checked(k.A * p.x + k.B / 2 * p.y + k.D / 2);
    const double b = checked(k.B / 2 * p.x + k.C * p.y + k.E / 2);
    const double c = checked(k.D / 2 * p.x + k.E / 2 * p.y + k.F);
    const double size = std::fabs(k.A * p.x) + std::fabs(k.B * p.y) + std::fabs(k.B * p.x) +
                        std::fabs(k.C * p.y) + std::fabs(k.D) + std::fabs(k.E);
    if (vanishes(a, size) && vanishes(b, size)) return {};
    return Line{a, vanishes(b, size) ? 0 : b, c};
}

std::optional<Line> tangentAt(const Conic& k, Point p) {
    // The gradient's line through p is the polar of a point of the curve.
    const std::optional<Line> polar = polarOf(k, p);
    if (!polar) return {};
    return Line{polar->a, polar->b, checked(-(polar->a * p.x + polar->b * p.y))};
}

std::optional<Line> through(Point p, Point q) {
    if (p.x == q.x && p.y == q.y) return {};
    const double a = checked(q.y - p.y), b = checked(p.x - q.x);
    return Line{a, b, checked(-(a * p.x + b * p.y))};
}

double distance(Point p, const Line& l) {
    return checked(std::fabs(l.a * p.x + l.b * p.y + l.c) / std::hypot(l.a, l.b));
}

Point foot(Point p, const Line& l) {
    const double t = checked((l.a * p.x + l.b * p.y + l.c) / (l.a * l.a + l.b * l.b));
    return {checked(p.x - l.a * t), checked(p.y - l.b * t)};
}

} // namespace cg::problems
