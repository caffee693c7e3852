/*
 * Measures a classified conic along its own two axes and turns the resulting points and lines back
 * into world coordinates, in decimals. The parabola and then the circle leave early, so the later
 * steps deal only with ellipses and hyperbolas. Two small formatters write the numbers for
 * display.
 */
#include "conics/elements.h"

#include "frame/failure.h"
#include "frame/numbers.h"

#include <cmath>
#include <numbers>

namespace cg::conics {

std::string fullDigits(double v) {
    std::string digits(trimBlanks(strText(v)));
    for (char& c : digits)
        if (c == '.') c = ',';
    return digits;
}

std::string shown(double v) {
    return writtenInFull(v) ? fullDigits(v) : cambia(v);
}

StraightLine through(double x, double y, double dx, double dy) {
    // The normal to the direction is (dy, -dx), and the last term makes px + qy + r vanish at (x,
    // y).
    return {dy, -dx, dx * y - dy * x};
}

Elements elementsOf(Kind kind, const Shape& s) {
    Elements out;
    double degrees = std::atan2(s.uy, s.ux) * 180 / std::numbers::pi;
    if (s.kind != Shape::Kind::Parabola) {
        // An axis has no sense of direction, so half turns are removed: 135 becomes -45, and -90
        // becomes 90.
        if (degrees > 90) degrees -= 180;
        if (degrees <= -90) degrees += 180;
    }
    out.rotation = degrees;
    const double vx = -s.uy, vy = s.ux;
    // The point p along the first axis and q along the second from the centre or vertex.
    const auto at = [&](double p, double q) {
        return std::pair{checked(s.x0 + p * s.ux + q * vx), checked(s.y0 + p * s.uy + q * vy)};
    };
    if (s.kind == Shape::Kind::Parabola) {
        // A holds p of Y² = 2pX, so the focus and the directrix lie p/2 on either side of the
        // vertex.
        const double half = s.A / 2;
        out.focal = half;
        out.eccentricity = 1;
        out.foci.push_back(at(half, 0));
        const auto [dx, dy] = at(-half, 0);
        out.directrices.push_back(through(dx, dy, vx, vy));
        out.axis = through(s.x0, s.y0, s.ux, s.uy);
        return out;
    }
    if (kind == Kind::Circle) return out;
    const bool ellipse = s.kind == Shape::Kind::Ellipse;
    const double A = s.A, B = s.B;
    const double c = checked(std::sqrt(ellipse ? A * A - B * B : A * A + B * B));
    out.focal = c;
    out.eccentricity = checked(c / A);
    for (const double side : {-1.0, 1.0}) {
        out.foci.push_back(at(side * c, 0));
        out.vertices.push_back(at(side * A, 0));
    }
    if (ellipse)
        for (const double side : {-1.0, 1.0})
            out.vertices.push_back(at(0, side * B));
    // An ellipse squeezed to a hair short of a circle still has two foci: c > 0.
    if (c > 0) {
        // With A = 5 and B = 3, c is 4 and the directrices cross the first axis at 6.25 either
        // side of the centre.
        const double d = checked(A * A / c);
        for (const double side : {-1.0, 1.0}) {
            const auto [px, py] = at(side * d, 0);
            out.directrices.push_back(through(px, py, vx, vy));
        }
    }
    if (!ellipse)
        for (const double side : {-1.0, 1.0})
            out.asymptotes.push_back(
                through(s.x0, s.y0, A * s.ux + side * B * vx, A * s.uy + side * B * vy));
    return out;
}

} // namespace cg::conics
