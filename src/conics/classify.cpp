#include "conics/classify.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>
#include <utility>

namespace cg::conics {

namespace {

double dbl(const Rational& v) {
    return toDouble(v);
}

// The symmetric matrix's determinant, expanded.
Rational determinantOf(const Equation& q) {
    const Rational h = q.b / 2, g = q.d / 2, k = q.e / 2;
    return q.a * (q.c * q.f - k * k) - h * (h * q.f - k * g) + g * (h * k - q.c * g);
}

// The centre, where both partial derivatives vanish; only for ac - b²/4 not 0.
std::pair<Rational, Rational> centreOf(const Equation& q, const Rational& delta) {
    return {(q.b * q.e - 2 * q.c * q.d) / (4 * delta), (q.b * q.d - 2 * q.a * q.e) / (4 * delta)};
}

// A unit eigenvector of the quadratic form's matrix [[a, b/2], [b/2, c]] for lambda, b not 0:
// of the two candidate columns the longer, for accuracy.
std::pair<double, double> eigenvector(double a, double h, double c, double lambda) {
    double x = h, y = lambda - a;
    const double x2 = lambda - c, y2 = h;
    if (std::hypot(x2, y2) > std::hypot(x, y)) {
        x = x2;
        y = y2;
    }
    const double n = std::hypot(x, y);
    return {x / n, y / n};
}

// Ellipse or hyperbola: the centre, and the axes from the eigenvalues of the quadratic form.
Shape centred(const Equation& q, const Rational& delta, const Rational& det, bool ellipse) {
    Shape s;
    s.kind = ellipse ? Shape::Kind::Ellipse : Shape::Kind::Hyperbola;
    const auto [x0, y0] = centreOf(q, delta);
    s.x0 = dbl(x0);
    s.y0 = dbl(y0);
    // The constant term once the origin is moved to the centre.
    const double f0 = dbl(det / delta);
    double l1, l2; // eigenvalues: l1 belongs to the first axis
    if (isZero(q.b)) {
        l1 = dbl(q.a);
        l2 = dbl(q.c);
        s.ux = 1;
        s.uy = 0;
        // The first axis is the major one of an ellipse, the transverse one of a hyperbola.
        const bool swap = ellipse ? std::fabs(l1) > std::fabs(l2) : (l1 * f0 > 0);
        if (swap) {
            std::swap(l1, l2);
            s.ux = 0;
            s.uy = 1;
        }
    } else {
        const double trace = dbl(q.a + q.c);
        const double root = std::hypot(dbl(q.a - q.c), dbl(q.b));
        // The larger in size from the sum, the other from the product: no cancellation.
        const double big = (trace + (trace < 0 ? -root : root)) / 2;
        const double small = dbl(delta) / big;
        if (ellipse) {
            l1 = small;
            l2 = big;
        } else {
            l1 = big * f0 < 0 ? big : small;
            l2 = big * f0 < 0 ? small : big;
        }
        const auto [ux, uy] = eigenvector(dbl(q.a), dbl(q.b) / 2, dbl(q.c), l1);
        s.ux = ux;
        s.uy = uy;
    }
    s.A = std::sqrt(-f0 / l1);
    s.B = std::sqrt(ellipse ? -f0 / l2 : f0 / l2);
    return s;
}

// A parabola: the quadratic form is the trace times the square of the distance along n, the
// unit normal to the axis; along the axis t the equation is of the first degree.
Shape parabolaShape(const Equation& q) {
    const Rational alpha = isZero(q.a) ? Rational(q.b / 2) : q.a;
    const Rational beta = isZero(q.a) ? q.c : Rational(q.b / 2);
    const Rational trace = q.a + q.c;
    const double norm = std::hypot(dbl(alpha), dbl(beta));
    const double nx = dbl(alpha) / norm, ny = dbl(beta) / norm;
    const double tx = -ny, ty = nx;
    // d·n and d·t, times the norm, exactly.
    const double dn = dbl(q.d * alpha + q.e * beta) / norm;
    const double dt = dbl(q.e * alpha - q.d * beta) / norm;
    const double I = dbl(trace);
    // I s² + dn s + dt w + f = 0: w = -(I s² + dn s + f)/dt.
    const double sv = -dn / (2 * I);
    const double wv = (dn * dn / (4 * I) - dbl(q.f)) / dt;
    Shape s;
    s.kind = Shape::Kind::Parabola;
    s.x0 = sv * nx + wv * tx;
    s.y0 = sv * ny + wv * ty;
    const double opens = -I / dt > 0 ? 1 : -1;
    s.ux = opens * tx;
    s.uy = opens * ty;
    s.A = std::fabs(dt / I) / 2; // Y² = 2pX with 2p = |dt / I|
    s.B = 0;
    return s;
}

} // namespace

std::string_view kindName(Kind kind) {
    switch (kind) {
    case Kind::Ellipse:
        return "ellisse";
    case Kind::Circle:
        return "circonferenza";
    case Kind::Hyperbola:
        return "iperbole";
    case Kind::EquilateralHyperbola:
        return "iperbole equilatera";
    case Kind::Parabola:
        return "parabola";
    case Kind::IncidentLines:
        return "conica degenere: due rette incidenti";
    case Kind::ParallelLines:
        return "conica degenere: due rette parallele";
    case Kind::CoincidentLines:
        return "conica degenere: due rette coincidenti";
    case Kind::OnePoint:
        return "conica degenere: un solo punto";
    case Kind::NoRealPoints:
        return "nessun punto reale";
    case Kind::Line:
        return "equazione di primo grado: una retta";
    case Kind::EveryPoint:
    case Kind::NoPointLine:
        break;
    }
    return {};
}

bool writtenInFull(double v) {
    return v != 0 && std::fabs(v) < 1e-6;
}

bool proper(Kind kind) {
    return kind == Kind::Ellipse || kind == Kind::Circle || kind == Kind::Hyperbola ||
           kind == Kind::EquilateralHyperbola || kind == Kind::Parabola;
}

Classified classify(const Equation& q) {
    Classified out{
        Kind::NoRealPoints, q.b * q.b - 4 * q.a * q.c, determinantOf(q), {}, 0, 0, {}, {}};
    if (isZero(q.a) && isZero(q.b) && isZero(q.c)) {
        if (!isZero(q.d) || !isZero(q.e)) {
            out.kind = Kind::Line;
            out.lines.push_back({dbl(q.d), dbl(q.e), dbl(q.f)});
        } else {
            out.kind = isZero(q.f) ? Kind::EveryPoint : Kind::NoPointLine;
        }
        return out;
    }
    const Rational delta = -out.discriminant / 4; // ac - b²/4
    const Rational& det = out.determinant;
    if (!isZero(delta)) out.centre = centreOf(q, delta);
    if (!isZero(det)) {
        if (isPositive(delta)) {
            // Real only when the constant at the centre, det/delta, has the opposite sign of
            // the form's eigenvalues, whose sign is that of a + c.
            if (isPositive(det * (q.a + q.c))) return out; // no real points
            out.kind = q.a == q.c && isZero(q.b) ? Kind::Circle : Kind::Ellipse;
            out.shape = centred(q, delta, det, true);
        } else if (isNegative(delta)) {
            out.kind = isZero(q.a + q.c) ? Kind::EquilateralHyperbola : Kind::Hyperbola;
            out.shape = centred(q, delta, det, false);
        } else {
            out.kind = Kind::Parabola;
            out.shape = parabolaShape(q);
        }
        return out;
    }
    if (isPositive(delta)) {
        out.kind = Kind::OnePoint;
        const auto [x0, y0] = centreOf(q, delta);
        out.px = dbl(x0);
        out.py = dbl(y0);
        return out;
    }
    if (isNegative(delta)) {
        out.kind = Kind::IncidentLines;
        const auto [ex0, ey0] = centreOf(q, delta);
        const double x0 = dbl(ex0), y0 = dbl(ey0);
        if (isZero(q.c)) {
            // x (a x + b y) = 0 about the centre.
            out.lines.push_back({1, 0, -x0});
            out.lines.push_back({dbl(q.a), dbl(q.b), -(dbl(q.a) * x0 + dbl(q.b) * y0)});
        } else {
            const double root = std::sqrt(dbl(out.discriminant));
            for (const double sign : {-1.0, 1.0}) {
                const double m = (-dbl(q.b) + sign * root) / (2 * dbl(q.c));
                out.lines.push_back({m, -1, y0 - m * x0});
            }
        }
        return out;
    }
    // A square times k plus a multiple of the same first-degree form: s² + kλ s + kf = 0 in
    // s = αx + βy.
    const Rational alpha = isZero(q.a) ? Rational(q.b / 2) : q.a;
    const Rational beta = isZero(q.a) ? q.c : Rational(q.b / 2);
    const Rational k = isZero(q.a) ? q.c : q.a;
    const Rational lambda = isZero(alpha) ? Rational(q.e / beta) : Rational(q.d / alpha);
    const Rational B = k * lambda, C = k * q.f;
    const Rational disc = B * B - 4 * C;
    if (isNegative(disc)) return out; // two lines with no real points
    const double p = dbl(alpha), qq = dbl(beta);
    if (isZero(disc)) {
        out.kind = Kind::CoincidentLines;
        out.lines.push_back({p, qq, dbl(B / 2)});
        return out;
    }
    out.kind = Kind::ParallelLines;
    const double root = std::sqrt(dbl(disc));
    for (const double sign : {-1.0, 1.0})
        out.lines.push_back({p, qq, -(-dbl(B) + sign * root) / 2});
    return out;
}

namespace {

// Whether three points are on one line: the doubled area of their triangle is 0.
bool collinear(const std::array<Rational, 10>& xy, int i, int j, int k) {
    const Rational ux = xy[2 * j] - xy[2 * i], uy = xy[2 * j + 1] - xy[2 * i + 1];
    const Rational vx = xy[2 * k] - xy[2 * i], vy = xy[2 * k + 1] - xy[2 * i + 1];
    return isZero(ux * vy - uy * vx);
}

} // namespace

bool twoEqual(const std::array<Rational, 10>& xy) {
    for (int i = 0; i < 5; ++i)
        for (int j = i + 1; j < 5; ++j)
            if (xy[2 * i] == xy[2 * j] && xy[2 * i + 1] == xy[2 * j + 1]) return true;
    return false;
}

bool fourOnALine(const std::array<Rational, 10>& xy) {
    // The four left when one is left out, by the first two of them, which differ.
    for (int out = 0; out < 5; ++out) {
        int four[4], n = 0;
        for (int k = 0; k < 5; ++k)
            if (k != out) four[n++] = k;
        if (collinear(xy, four[0], four[1], four[2]) && collinear(xy, four[0], four[1], four[3]))
            return true;
    }
    return false;
}

std::optional<Equation> throughFivePoints(const std::array<Rational, 10>& xy) {
    // Each point gives a row (x², xy, y², x, y, 1); the conic is the kernel of the 5×6 system,
    // brought to reduced row echelon form in fractions: one column without a pivot when the
    // rank is 5, the kernel then that column's unknown set to 1.
    std::array<std::array<Rational, 6>, 5> m;
    for (std::size_t r = 0; r < 5; ++r) {
        const Rational& x = xy[2 * r];
        const Rational& y = xy[2 * r + 1];
        m[r] = {x * x, x * y, y * y, x, y, 1};
    }
    std::array<std::size_t, 5> pivotColumn{};
    std::size_t rank = 0, free = 6;
    for (std::size_t col = 0; col < 6 && rank < 5; ++col) {
        std::size_t p = rank;
        while (p < 5 && isZero(m[p][col]))
            ++p;
        if (p == 5) {
            if (free == 6) free = col;
            continue;
        }
        std::swap(m[rank], m[p]);
        const Rational pivot = m[rank][col];
        for (Rational& v : m[rank])
            v /= pivot;
        for (std::size_t r = 0; r < 5; ++r) {
            if (r == rank || isZero(m[r][col])) continue;
            const Rational k = m[r][col];
            for (std::size_t j = col; j < 6; ++j)
                m[r][j] -= k * m[rank][j];
        }
        pivotColumn[rank++] = col;
    }
    if (rank < 5) return std::nullopt;
    if (free == 6) free = 5; // the pivots took the first five columns
    std::array<Rational, 6> kernel;
    kernel[free] = 1;
    for (std::size_t r = 0; r < 5; ++r)
        kernel[pivotColumn[r]] = -m[r][free];
    // Whole numbers with no common divisor, the first that is not 0 positive.
    mpz_class denominators = 1, common = 0;
    for (const Rational& v : kernel)
        denominators = lcm(denominators, v.get_den());
    std::array<mpz_class, 6> whole;
    for (std::size_t k = 0; k < 6; ++k) {
        whole[k] = kernel[k].get_num() * (denominators / kernel[k].get_den());
        common = gcd(common, whole[k]);
    }
    for (const mpz_class& v : whole)
        if (sgn(v) != 0) {
            if (sgn(v) < 0) common = -common;
            break;
        }
    std::array<Rational, 6> q;
    for (std::size_t k = 0; k < 6; ++k)
        q[k] = Rational(mpz_class(whole[k] / common));
    return Equation{q[0], q[1], q[2], q[3], q[4], q[5]};
}

} // namespace cg::conics
