// What a proper conic's entry and working give beside its centre or vertex: the rotation of
// its axes, its foci, vertices, directrices, asymptotes and eccentricity, in decimals, from
// the shape the classification found.
#pragma once

#include "conics/classify.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace cg::conics {

struct Elements {
    // The angle of the first axis, in degrees: of an axis from -90 to 90, of the direction a
    // parabola opens to from -180 to 180.
    double rotation = 0;
    double focal = 0; // from the centre to a focus; of a parabola, from the vertex
    double eccentricity = 0;
    std::vector<std::pair<double, double>> foci, vertices; // none for a circle
    std::vector<StraightLine> directrices, asymptotes;
    std::optional<StraightLine> axis; // of a parabola
};

// Fails (the one Failure) where a value is no finite number.
Elements elementsOf(Kind kind, const Shape& s);

// Every digit of the value, in exponent form where it is small: "1,4142135623731E-150".
std::string fullDigits(double v);
// A number as the table writes it (cambia), but every digit of one far below any exercise's
// (writtenInFull): a conic a hair wide has semiaxes of 1E-150, not of 0.
std::string shown(double v);

// The line through (x, y) along (dx, dy).
StraightLine through(double x, double y, double dx, double dy);

} // namespace cg::conics
