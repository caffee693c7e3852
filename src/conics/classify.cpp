#include "conics/classify.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>
#include <utility>

namespace cg::conics {

using GiNaC::numeric;

namespace {

double dbl(const numeric& v) {
    return v.to_double();
}

// The symmetric matrix's determinant, expanded.
numeric determinantOf(const Equation& q) {
    const numeric h = q.b / 2, g = q.d / 2, k = q.e / 2;
    return q.a * (q.c * q.f - k * k) - h * (h * q.f - k * g) + g * (h * k - q.c * g);
}

// The centre, where both partial derivatives vanish; only for ac - b²/4 not 0.
std::pair<numeric, numeric> centreOf(const Equation& q, const numeric& delta) {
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
Shape centred(const Equation& q, const numeric& delta, const numeric& det, bool ellipse) {
    Shape s;
    s.kind = ellipse ? Shape::Kind::Ellipse : Shape::Kind::Hyperbola;
    const auto [x0, y0] = centreOf(q, delta);
    s.x0 = dbl(x0);
    s.y0 = dbl(y0);
    // The constant term once the origin is moved to the centre.
    const double f0 = dbl(det / delta);
    double l1, l2; // eigenvalues: l1 belongs to the first axis
    if (q.b.is_zero()) {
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
    const numeric alpha = q.a.is_zero() ? q.b / 2 : q.a;
    const numeric beta = q.a.is_zero() ? q.c : q.b / 2;
    const numeric trace = q.a + q.c;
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
    if (q.a.is_zero() && q.b.is_zero() && q.c.is_zero()) {
        if (!q.d.is_zero() || !q.e.is_zero()) {
            out.kind = Kind::Line;
            out.lines.push_back({dbl(q.d), dbl(q.e), dbl(q.f)});
        } else {
            out.kind = q.f.is_zero() ? Kind::EveryPoint : Kind::NoPointLine;
        }
        return out;
    }
    const numeric delta = -out.discriminant / 4; // ac - b²/4
    const numeric& det = out.determinant;
    if (!delta.is_zero()) out.centre = centreOf(q, delta);
    if (!det.is_zero()) {
        if (delta.is_positive()) {
            // Real only when the constant at the centre, det/delta, has the opposite sign of
            // the form's eigenvalues, whose sign is that of a + c.
            if ((det * (q.a + q.c)).is_positive()) return out; // no real points
            out.kind = q.a == q.c && q.b.is_zero() ? Kind::Circle : Kind::Ellipse;
            out.shape = centred(q, delta, det, true);
        } else if (delta.is_negative()) {
            out.kind = (q.a + q.c).is_zero() ? Kind::EquilateralHyperbola : Kind::Hyperbola;
            out.shape = centred(q, delta, det, false);
        } else {
            out.kind = Kind::Parabola;
            out.shape = parabolaShape(q);
        }
        return out;
    }
    if (delta.is_positive()) {
        out.kind = Kind::OnePoint;
        const auto [x0, y0] = centreOf(q, delta);
        out.px = dbl(x0);
        out.py = dbl(y0);
        return out;
    }
    if (delta.is_negative()) {
        out.kind = Kind::IncidentLines;
        const auto [ex0, ey0] = centreOf(q, delta);
        const double x0 = dbl(ex0), y0 = dbl(ey0);
        if (q.c.is_zero()) {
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
    const numeric alpha = q.a.is_zero() ? q.b / 2 : q.a;
    const numeric beta = q.a.is_zero() ? q.c : q.b / 2;
    const numeric k = q.a.is_zero() ? q.c : q.a;
    const numeric lambda = alpha.is_zero() ? q.e / beta : q.d / alpha;
    const numeric B = k * lambda, C = k * q.f;
    const numeric disc = B * B - 4 * C;
    if (disc.is_negative()) return out; // two lines with no real points
    const double p = dbl(alpha), qq = dbl(beta);
    if (disc.is_zero()) {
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
bool collinear(const std::array<numeric, 10>& xy, int i, int j, int k) {
    const numeric ux = xy[2 * j] - xy[2 * i], uy = xy[2 * j + 1] - xy[2 * i + 1];
    const numeric vx = xy[2 * k] - xy[2 * i], vy = xy[2 * k + 1] - xy[2 * i + 1];
    return (ux * vy - uy * vx).is_zero();
}

} // namespace

bool twoEqual(const std::array<numeric, 10>& xy) {
    for (int i = 0; i < 5; ++i)
        for (int j = i + 1; j < 5; ++j)
            if (xy[2 * i] == xy[2 * j] && xy[2 * i + 1] == xy[2 * j + 1]) return true;
    return false;
}

bool fourOnALine(const std::array<numeric, 10>& xy) {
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

std::optional<Equation> throughFivePoints(const std::array<numeric, 10>& xy) {
    // Each point gives a row (x², xy, y², x, y, 1); the conic is the kernel of the 5×6
    // system, whose coordinates are the signed 5×5 minors.
    GiNaC::matrix rows(5, 6);
    for (unsigned r = 0; r < 5; ++r) {
        const numeric x = xy[2 * r], y = xy[2 * r + 1];
        const numeric row[6] = {x * x, x * y, y * y, x, y, 1};
        for (unsigned col = 0; col < 6; ++col)
            rows(r, col) = row[col];
    }
    std::array<numeric, 6> kernel;
    bool any = false;
    for (unsigned skip = 0; skip < 6; ++skip) {
        GiNaC::matrix minor(5, 5);
        for (unsigned r = 0; r < 5; ++r)
            for (unsigned col = 0, m = 0; col < 6; ++col)
                if (col != skip) minor(r, m++) = rows(r, col);
        const numeric value = GiNaC::ex_to<numeric>(minor.determinant());
        kernel[skip] = skip % 2 == 0 ? value : -value;
        any = any || !value.is_zero();
    }
    if (!any) return std::nullopt;
    // Whole numbers with no common divisor, the first that is not 0 positive.
    numeric common = 0, denominators = 1;
    for (const numeric& v : kernel)
        denominators = GiNaC::lcm(denominators, v.denom());
    for (numeric& v : kernel) {
        v *= denominators;
        common = GiNaC::gcd(common, v);
    }
    for (const numeric& v : kernel)
        if (!v.is_zero()) {
            if (v.is_negative()) common = -common;
            break;
        }
    for (numeric& v : kernel)
        v /= common;
    return Equation{kernel[0], kernel[1], kernel[2], kernel[3], kernel[4], kernel[5]};
}

} // namespace cg::conics
