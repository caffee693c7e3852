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

namespace {

using Poly = std::vector<double>; // c[0] + c[1]·t + ...

Poly times(const Poly& p, const Poly& q) {
    Poly out(p.size() + q.size() - 1, 0.0);
    for (std::size_t i = 0; i < p.size(); ++i)
        for (std::size_t j = 0; j < q.size(); ++j)
            out[i + j] += p[i] * q[j];
    return out;
}

Poly minus(Poly p, const Poly& q) {
    if (p.size() < q.size()) p.resize(q.size(), 0.0);
    for (std::size_t i = 0; i < q.size(); ++i)
        p[i] -= q[i];
    return p;
}

Poly scaled(Poly p, double k) {
    for (double& c : p)
        c *= k;
    return p;
}

double valueAt(const Poly& p, double t) {
    double v = 0;
    for (std::size_t i = p.size(); i-- > 0;)
        v = v * t + p[i];
    return v;
}

// The size of the terms the value sums at t, for a value that is nought against them.
double sizeAt(const Poly& p, double t) {
    double v = 0;
    for (std::size_t i = p.size(); i-- > 0;)
        v = v * std::fabs(t) + std::fabs(p[i]);
    return v;
}

Poly derivative(const Poly& p) {
    Poly d;
    for (std::size_t i = 1; i < p.size(); ++i)
        d.push_back(p[i] * double(i));
    return d;
}

// The root of p between u and v, where its values have opposite signs.
double halved(const Poly& p, double u, double v) {
    double pu = valueAt(p, u);
    for (int step = 0; step < 200; ++step) {
        const double m = u + (v - u) / 2;
        if (m == u || m == v) break;
        const double pm = valueAt(p, m);
        if (pm == 0) return m;
        if ((pm < 0) == (pu < 0))
            u = m, pu = pm;
        else
            v = m;
    }
    return u + (v - u) / 2;
}

// The conic as a quadratic in y, a·y² + b(x)·y + c(x), with x and y swapped by `swap`.
struct InY {
    double a;
    Poly b, c;
};
InY inY(const Conic& k, bool swap) {
    if (swap) return {k.A, {k.D, k.B}, {k.F, k.E, k.C}};
    return {k.C, {k.E, k.B}, {k.F, k.D, k.A}};
}

// The resultant of the two quadratics in y: a polynomial in x nought where they share a root.
// Sylvester's for two of degree 2, or for one of degree 1 and the other, or for two lines.
Poly resultant(const InY& p, const InY& q) {
    if (p.a != 0 && q.a != 0) {
        const Poly ac = minus(scaled(q.c, p.a), scaled(p.c, q.a));
        const Poly ab = minus(scaled(q.b, p.a), scaled(p.b, q.a));
        const Poly bc = minus(times(p.b, q.c), times(q.b, p.c));
        return minus(times(ac, ac), times(ab, bc));
    }
    if (p.a == 0 && q.a == 0) return minus(times(p.b, q.c), times(q.b, p.c));
    const InY& linear = p.a == 0 ? p : q;
    const InY& square = p.a == 0 ? q : p;
    // The quadratic at y = -c/b, times b².
    const Poly bb = times(linear.b, linear.b);
    return minus(minus(scaled(times(linear.c, linear.c), square.a),
                       times(times(square.b, linear.b), linear.c)),
                 scaled(times(square.c, bb), -1));
}

bool allNought(const Poly& p) {
    return std::all_of(p.begin(), p.end(), [](double c) { return c == 0; });
}

// The roots y of a quadratic a·y² + b·y + c (or of b·y + c), b and c computed from terms of
// the sizes given: a Δ nought against them is a double root.
std::vector<double> quadraticRoots(double a, double b, double c, double bSize, double cSize) {
    if (a == 0) {
        if (b == 0) return {};
        return {-c / b};
    }
    double d = b * b - 4 * a * c;
    if (vanishes(d, std::max(bSize * bSize, std::fabs(4 * a) * cSize))) d = 0;
    if (d < 0) return {};
    if (d == 0) return {-b / (2 * a)};
    const double big = -(b + std::copysign(std::sqrt(d), b)) / 2;
    return {big / a, big == 0 ? -big / a : c / big};
}

struct Gradient {
    double x, y;
};
Gradient gradient(const Conic& k, Point p) {
    return {2 * k.A * p.x + k.B * p.y + k.D, k.B * p.x + 2 * k.C * p.y + k.E};
}

// How far from nought the equation is at p, against its terms there; coordinates below 1 are
// taken as 1, so that a point by the origin is not judged by terms that all vanish with it.
double residual(const Conic& k, Point p) {
    const double x = std::fmax(1, std::fabs(p.x)), y = std::fmax(1, std::fabs(p.y));
    const double size = std::fabs(k.A) * x * x + std::fabs(k.B) * x * y + std::fabs(k.C) * y * y +
                        std::fabs(k.D) * x + std::fabs(k.E) * y + std::fabs(k.F);
    return size == 0 ? 0 : std::fabs(k.at(p.x, p.y)) / size;
}

// Newton's steps on the two equations, from a point near a common one; a step is kept only
// while it brings both residuals down, and none is taken at a touch (the system singular).
Point polished(const Conic& k1, const Conic& k2, Point p) {
    for (int step = 0; step < 8; ++step) {
        const Gradient g1 = gradient(k1, p), g2 = gradient(k2, p);
        const double det = g1.x * g2.y - g1.y * g2.x;
        if (vanishes(det, std::hypot(g1.x, g1.y) * std::hypot(g2.x, g2.y))) break;
        const double f1 = k1.at(p.x, p.y), f2 = k2.at(p.x, p.y);
        const Point next{p.x - (f1 * g2.y - f2 * g1.y) / det, p.y - (g1.x * f2 - g2.x * f1) / det};
        if (!std::isfinite(next.x) || !std::isfinite(next.y)) break;
        if (residual(k1, next) + residual(k2, next) >= residual(k1, p) + residual(k2, p)) break;
        p = next;
    }
    return p;
}

// Where the curves touch, the system of their two equations is singular and the point is
// known only to about the square root of the rounding. With the touch itself (the gradients'
// cross product nought) as a third equation it is regular again: Gauss-Newton steps on the
// three, each measured against its size at the start, kept while they bring the misfit down.
Point polishedTouch(const Conic& k1, const Conic& k2, Point p) {
    const Gradient s1 = gradient(k1, p), s2 = gradient(k2, p);
    const double n1 = std::hypot(s1.x, s1.y), n2 = std::hypot(s2.x, s2.y);
    if (n1 == 0 || n2 == 0) return p;
    struct Misfit {
        double r[3], d[3][2];
        double squared() const { return r[0] * r[0] + r[1] * r[1] + r[2] * r[2]; }
    };
    const auto misfit = [&](Point q) {
        const Gradient g1 = gradient(k1, q), g2 = gradient(k2, q);
        Misfit m{};
        m.r[0] = k1.at(q.x, q.y) / n1;
        m.r[1] = k2.at(q.x, q.y) / n2;
        m.r[2] = (g1.x * g2.y - g1.y * g2.x) / (n1 * n2);
        m.d[0][0] = g1.x / n1, m.d[0][1] = g1.y / n1;
        m.d[1][0] = g2.x / n2, m.d[1][1] = g2.y / n2;
        m.d[2][0] = (2 * k1.A * g2.y + g1.x * k2.B - k1.B * g2.x - g1.y * 2 * k2.A) / (n1 * n2);
        m.d[2][1] = (k1.B * g2.y + g1.x * 2 * k2.C - 2 * k1.C * g2.x - g1.y * k2.B) / (n1 * n2);
        return m;
    };
    Misfit m = misfit(p);
    for (int step = 0; step < 10 && m.squared() > 0; ++step) {
        double a = 0, b = 0, c = 0, u = 0, v = 0; // the normal equations [a b; b c]·d = (u, v)
        for (int i = 0; i < 3; ++i) {
            a += m.d[i][0] * m.d[i][0];
            b += m.d[i][0] * m.d[i][1];
            c += m.d[i][1] * m.d[i][1];
            u -= m.d[i][0] * m.r[i];
            v -= m.d[i][1] * m.r[i];
        }
        const double det = a * c - b * b;
        if (!(std::fabs(det) > 0)) break;
        const Point next{p.x + (u * c - b * v) / det, p.y + (a * v - b * u) / det};
        if (!std::isfinite(next.x) || !std::isfinite(next.y)) break;
        const Misfit after = misfit(next);
        if (!(after.squared() < m.squared())) break;
        p = next;
        m = after;
    }
    return p;
}

bool samePoint(Point p, Point q) {
    const double scale =
        1 + std::max({std::fabs(p.x), std::fabs(p.y), std::fabs(q.x), std::fabs(q.y)});
    return std::fabs(p.x - q.x) <= 1e-7 * scale && std::fabs(p.y - q.y) <= 1e-7 * scale;
}

} // namespace

namespace {

// A root of the derivative where the polynomial is nought is a double root. Tighter than the
// other decisions: a root of the derivative lies between two close simple roots too, where
// the polynomial is small but not nought.
bool doubleRoot(double value, double size) {
    return std::fabs(value) <= noughtLead * size;
}

} // namespace

std::vector<double> realRoots(std::vector<double> c) {
    double largest = 0;
    for (const double v : c)
        largest = std::max(largest, std::fabs(v));
    while (!c.empty() && std::fabs(c.back()) <= noughtLead * largest)
        c.pop_back();
    // A root at 0 exactly (a curve through the origin) is taken out first: a root near 0
    // found by halving would be judged against terms that all vanish with it.
    if (c.size() > 1 && c[0] == 0) {
        std::size_t low = 0;
        while (low < c.size() && c[low] == 0)
            ++low;
        std::vector<double> roots = realRoots(std::vector<double>(c.begin() + low, c.end()));
        roots.push_back(0);
        std::sort(roots.begin(), roots.end());
        return roots;
    }
    if (c.size() <= 1) return {};
    if (c.size() == 2) return {-c[0] / c[1]};
    // Between the roots of the derivative the polynomial is monotone: one root where it
    // changes sign, and a double one at a root of the derivative where it is nought.
    const std::vector<double> critical = realRoots(derivative(c));
    double bound = 0;
    for (std::size_t i = 0; i + 1 < c.size(); ++i)
        bound = std::max(bound, std::fabs(c[i] / c.back()));
    bound = 1 + bound;
    std::vector<double> ends{-bound};
    ends.insert(ends.end(), critical.begin(), critical.end());
    ends.push_back(bound);
    std::vector<double> roots;
    for (std::size_t i = 0; i < ends.size(); ++i) {
        const double at = valueAt(c, ends[i]);
        if (i > 0 && i + 1 < ends.size() && doubleRoot(at, sizeAt(c, ends[i]))) {
            roots.push_back(ends[i]);
            continue;
        }
        if (i + 1 == ends.size()) break;
        const double next = valueAt(c, ends[i + 1]);
        const bool nextNought = i + 2 < ends.size() && doubleRoot(next, sizeAt(c, ends[i + 1]));
        if (!nextNought && (at < 0) != (next < 0) && at != 0 && next != 0)
            roots.push_back(halved(c, ends[i], ends[i + 1]));
    }
    std::sort(roots.begin(), roots.end());
    return roots;
}

bool touching(const Conic& k1, const Conic& k2, Point p) {
    const Gradient g1 = gradient(k1, p), g2 = gradient(k2, p);
    // At a double point of a pair of lines a curve has no tangent to share.
    for (const auto& [k, g] : {std::pair{&k1, g1}, std::pair{&k2, g2}}) {
        const double size = std::fabs(2 * k->A * p.x) + std::fabs(k->B * p.y) + std::fabs(k->D) +
                            std::fabs(k->B * p.x) + std::fabs(2 * k->C * p.y) + std::fabs(k->E);
        if (std::hypot(g.x, g.y) <= 1e-6 * size) return false;
    }
    return std::fabs(g1.x * g2.y - g1.y * g2.x) <=
           1e-6 * std::hypot(g1.x, g1.y) * std::hypot(g2.x, g2.y);
}

std::vector<std::string> commonNames(const std::vector<bool>& touching) {
    const auto touches = std::count(touching.begin(), touching.end(), true);
    std::vector<std::string> names;
    int crossings = 0, touch = 0;
    for (const bool t : touching)
        names.push_back(t ? (touches == 1 ? std::string("T") : "T" + std::to_string(++touch))
                          : "P" + std::to_string(++crossings));
    return names;
}

bool listedBefore(Point p, Point q) {
    if (std::fabs(p.x - q.x) > 1e-9 * std::max({1.0, std::fabs(p.x), std::fabs(q.x)}))
        return p.x < q.x;
    return p.y < q.y;
}

CommonPoints cross(const Conic& k1, const Conic& k2) {
    CommonPoints out;
    // y eliminated; when that leaves nothing (two curves with no y at all, as a pair of
    // vertical lines), x instead.
    bool swap = false;
    Poly r = resultant(inY(k1, false), inY(k2, false));
    if (allNought(r)) {
        swap = true;
        r = resultant(inY(k1, true), inY(k2, true));
    }
    if (allNought(r)) {
        out.infinite = true;
        return out;
    }
    for (const double v : r)
        (void)checked(v);
    // The other resultant vanishes at the other coordinate of every common point: a root that
    // is a point at infinity (a line of one curve parallel to an asymptote of the other) gives
    // a far point whose equations cancel in their last digits, and fails here.
    const Poly other = resultant(inY(k1, !swap), inY(k2, !swap));
    const auto onOther = [&](double u) {
        if (allNought(other)) return true;
        double size = 0;
        for (std::size_t i = other.size(); i-- > 0;)
            size = size * std::fmax(1, std::fabs(u)) + std::fabs(other[i]);
        return std::fabs(valueAt(other, u)) <= 1e-7 * size;
    };
    std::vector<Point> found;
    for (const double t : realRoots(r)) {
        // The other coordinate from either curve, kept where it lies on the other too.
        for (const Conic* k : {&k1, &k2}) {
            const InY q = inY(*k, swap);
            for (const double u : quadraticRoots(q.a, valueAt(q.b, t), valueAt(q.c, t),
                                                 sizeAt(q.b, t), sizeAt(q.c, t))) {
                Point p = swap ? Point{u, t} : Point{t, u};
                if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
                // Only a point already near both curves is polished: from any other, Newton's
                // steps could walk to a common point found already, or stop short of one.
                if (residual(k1, p) > 1e-6 || residual(k2, p) > 1e-6) continue;
                p = polished(k1, k2, p);
                if (touching(k1, k2, p)) p = polishedTouch(k1, k2, p);
                if (residual(k1, p) > 1e-7 || residual(k2, p) > 1e-7) continue;
                if (!onOther(swap ? p.x : p.y)) continue;
                if (std::none_of(found.begin(), found.end(),
                                 [&](Point q) { return samePoint(p, q); }))
                    found.push_back(p);
            }
        }
    }
    std::sort(found.begin(), found.end(), listedBefore);
    for (const Point& p : found) {
        out.points.push_back({checked(p.x), checked(p.y)});
        out.touching.push_back(touching(k1, k2, p));
    }
    return out;
}

std::vector<GraphCrossing> graphRoots(const std::function<double(double)>& g,
                                      const std::function<double(double)>& size,
                                      const std::vector<double>& xs) {
    std::vector<GraphCrossing> out;
    const auto nought = [&](double x, double v) { return vanishes(v, size(x)); };
    // The root between lo and hi, where g has opposite signs, by halving; nothing across a
    // pole, where the values grow instead of vanishing.
    const auto halved = [&](double lo, double hi) -> std::optional<double> {
        const double g1 = g(lo), g2 = g(hi);
        double glo = g1;
        for (int step = 0; step < 200; ++step) {
            const double m = lo + (hi - lo) / 2;
            if (m == lo || m == hi) break;
            const double gm = g(m);
            if (!std::isfinite(gm)) break;
            if ((gm < 0) == (glo < 0))
                lo = m, glo = gm;
            else
                hi = m;
        }
        const double root = lo + (hi - lo) / 2, gr = g(root);
        if (std::isfinite(gr) &&
            std::fabs(gr) <= 1e-6 * (size(root) + std::fabs(g1) + std::fabs(g2)))
            return root;
        return std::nullopt;
    };
    std::vector<double> gs(xs.size());
    for (std::size_t i = 0; i < xs.size(); ++i)
        gs[i] = g(xs[i]);
    for (std::size_t i = 0; i < xs.size(); ++i) {
        const double a = xs[i], ga = gs[i];
        if (!std::isfinite(ga)) continue;
        // A root on a sample itself; just beside it another root may lie in either column, so
        // those are searched from a little inside.
        const double nudge = 1e-6 * (i + 1 < xs.size() ? xs[i + 1] - a : a - xs[i - 1]);
        if (ga == 0) {
            const double left = i > 0 ? g(a - nudge) : NAN, right = g(a + nudge);
            out.push_back({a, std::isfinite(left) && std::isfinite(right) && left != 0 &&
                                  right != 0 && (left < 0) == (right < 0)});
        }
        if (i + 1 == xs.size()) break;
        const double b = xs[i + 1], gb = gs[i + 1];
        if (!std::isfinite(gb)) continue;
        const double from = ga == 0 ? a + nudge : a, to = gb == 0 ? b - nudge : b;
        const double gfrom = ga == 0 ? g(from) : ga, gto = gb == 0 ? g(to) : gb;
        if (std::isfinite(gfrom) && std::isfinite(gto) && gfrom != 0 && gto != 0 &&
            (gfrom < 0) != (gto < 0)) {
            if (const auto root = halved(from, to)) out.push_back({*root, false});
            continue;
        }
        if (ga == 0 || gb == 0) continue;
        // No change of sign at the samples: where |g| is lowest between the samples beside
        // it, g comes closest to nought. There it touches, or crosses twice within a column.
        if (i == 0 || !std::isfinite(gs[i - 1]) || gs[i - 1] == 0) continue;
        const double before = gs[i - 1];
        if ((before < 0) != (ga < 0) || std::fabs(ga) > std::fabs(before) ||
            std::fabs(ga) > std::fabs(gb))
            continue;
        // The extreme of g towards nought on the two columns about a, by golden sections.
        const double side = ga < 0 ? -1 : 1;
        const auto toward = [&](double x) { return side * g(x); };
        double lo = xs[i - 1], hi = b;
        constexpr double golden = 0.6180339887498949;
        double u = hi - golden * (hi - lo), v = lo + golden * (hi - lo);
        double gu = toward(u), gv = toward(v);
        for (int step = 0; step < 200 && hi - lo > 1e-15 * (1 + std::fabs(lo)); ++step) {
            if (!(gu <= gv) && !(gv < gu)) break; // a value missing
            if (gu <= gv) {
                hi = v, v = u, gv = gu;
                u = hi - golden * (hi - lo), gu = toward(u);
            } else {
                lo = u, u = v, gu = gv;
                v = lo + golden * (hi - lo), gv = toward(v);
            }
            if (gu < 0 || gv < 0) break; // past nought: two crossings
        }
        const double low = gu <= gv ? u : v;
        const double glow = g(low);
        if (!std::isfinite(glow)) continue;
        if (side * glow < 0 && !nought(low, glow)) {
            for (const auto root : {halved(xs[i - 1], low), halved(low, b)})
                if (root) out.push_back({*root, false});
        } else if (glow == 0 || nought(low, glow)) {
            out.push_back({low, true});
        }
    }
    std::sort(out.begin(), out.end(),
              [](const GraphCrossing& p, const GraphCrossing& q) { return p.x < q.x; });
    // A root met from two sides is one: roots closer than a hundred-thousandth of a column
    // (a root on a sample, and the one its nudged neighbour halves to) are not told apart.
    const double apart = xs.size() > 1 ? 1e-5 * std::fabs(xs[1] - xs[0]) : 0;
    std::vector<GraphCrossing> once;
    for (const GraphCrossing& c : out)
        if (once.empty() || std::fabs(once.back().x - c.x) > apart)
            once.push_back(c);
        else {
            // The one nearer nought stands for both.
            const bool touching = once.back().touching || c.touching;
            if (std::fabs(g(c.x)) < std::fabs(g(once.back().x))) once.back() = c;
            once.back().touching = touching;
        }
    return once;
}

namespace {

bool inside(const Frame& frame, Point p) {
    return p.x >= frame.xlo && p.x <= frame.xhi && p.y >= frame.ylo && p.y <= frame.yhi;
}

std::vector<double> columnsOf(const Frame& frame) {
    const int n = std::clamp(frame.columns, 1, 100000);
    std::vector<double> xs;
    for (int k = 0; k <= n; ++k)
        xs.push_back(frame.xlo + (frame.xhi - frame.xlo) * k / n);
    return xs;
}

// The central difference, its step scaled to x; an infinity or NaN where the function has no
// value on either side.
template <class F> double centralSlope(const F& f, double x) {
    const double h = 1e-6 * std::fmax(1, std::fabs(x));
    return (f(x + h) - f(x - h)) / (2 * h);
}

// The crossings of the graph with the curve g(x, f(x)) = 0, those inside the frame.
// `normal` is the other curve's gradient at a point of it: where it is perpendicular to the
// graph's own direction a crossing is a tangency too (the x axis on y = x³ at 0).
CommonPoints alongGraph(const Function& graph, const std::function<double(double)>& g,
                        const std::function<double(double)>& size,
                        const std::function<Gradient(Point)>& normal, const Frame& frame) {
    CommonPoints out;
    const std::vector<double> xs = columnsOf(frame);
    // One curve along the frame: nought wherever the graph has a value.
    bool any = false, everywhere = true;
    for (const double x : xs) {
        const double v = g(x);
        if (!std::isfinite(v)) continue;
        any = true;
        if (!vanishes(v, size(x))) {
            everywhere = false;
            break;
        }
    }
    if (any && everywhere) {
        out.infinite = true;
        return out;
    }
    for (const GraphCrossing& c : graphRoots(g, size, xs)) {
        const Point p{c.x, graph(c.x)};
        if (!std::isfinite(p.y) || !inside(frame, p)) continue;
        bool touch = c.touching;
        if (!touch) {
            // A slope or gradient with no value (the graph's domain ends there) tells nothing.
            const double m = centralSlope(graph, p.x);
            const Gradient n = normal(p);
            touch = std::isfinite(m) && std::isfinite(n.x) && std::isfinite(n.y) &&
                    std::fabs(n.x + n.y * m) <= 1e-6 * std::hypot(n.x, n.y) * std::hypot(1, m);
        }
        out.points.push_back({checked(p.x), checked(p.y)});
        out.touching.push_back(touch);
    }
    return out;
}

} // namespace

CommonPoints cross(const Function& graph, const Line& l, const Frame& frame) {
    if (l.vertical()) {
        CommonPoints out;
        const Point p{-l.c / l.a, 0};
        const Point on{p.x, graph(p.x)};
        if (std::isfinite(on.y) && inside(frame, on)) {
            out.points.push_back(on);
            out.touching.push_back(false);
        }
        return out;
    }
    return alongGraph(
        graph, [&](double x) { return l.a * x + l.b * graph(x) + l.c; },
        [&](double x) { return std::fabs(l.a * x) + std::fabs(l.b * graph(x)) + std::fabs(l.c); },
        [&](Point) {
            return Gradient{l.a, l.b};
        },
        frame);
}

CommonPoints cross(const Function& graph, const Conic& k, const Frame& frame) {
    return alongGraph(
        graph, [&](double x) { return k.at(x, graph(x)); },
        [&](double x) {
            const double y = graph(x);
            return std::fabs(k.A * x * x) + std::fabs(k.B * x * y) + std::fabs(k.C * y * y) +
                   std::fabs(k.D * x) + std::fabs(k.E * y) + std::fabs(k.F);
        },
        [&](Point p) { return gradient(k, p); }, frame);
}

CommonPoints cross(const Function& graph, const Function& other, const Frame& frame) {
    return alongGraph(
        graph, [&](double x) { return graph(x) - other(x); },
        [&](double x) { return std::fabs(graph(x)) + std::fabs(other(x)); },
        [&](Point p) {
            return Gradient{centralSlope(other, p.x), -1};
        },
        frame);
}

double slopeAt(const std::function<double(double)>& f, double x) {
    return checked(centralSlope(f, x));
}

double distance(Point p, const Line& l) {
    return checked(std::fabs(l.a * p.x + l.b * p.y + l.c) / std::hypot(l.a, l.b));
}

Point foot(Point p, const Line& l) {
    const double t = checked((l.a * p.x + l.b * p.y + l.c) / (l.a * l.a + l.b * l.b));
    return {checked(p.x - l.a * t), checked(p.y - l.b * t)};
}

} // namespace cg::problems
