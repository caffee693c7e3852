// What a second-degree equation ax² + bxy + cy² + dx + ey + f = 0 stands for, decided on the
// exact values of its coefficients, GMP rationals: by the sign of b² - 4ac and whether the
// determinant of its 3×3 matrix is 0, never by a tolerance, so that a determinant of 1E-300 is not
// 0.
#pragma once

#include "conics/rational.h"
#include "conics/shape.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace cg::conics {

struct Equation {
    Rational a, b, c, d, e, f;
};

enum class Kind {
    Ellipse,
    Circle,
    Hyperbola,
    EquilateralHyperbola, // a + c = 0
    Parabola,
    IncidentLines,   // two lines through one point
    ParallelLines,   // two distinct parallel lines
    CoincidentLines, // one line counted twice
    OnePoint,
    NoRealPoints,
    Line,        // every coefficient of degree two is 0: dx + ey + f = 0
    EveryPoint,  // every coefficient is 0
    NoPointLine, // only f is not 0: f = 0 has no solution
};

// px + qy + r = 0, in decimals for drawing and writing.
struct StraightLine {
    double p, q, r;
};

struct Classified {
    Kind kind;
    Rational discriminant;           // b² - 4ac
    Rational determinant;            // of the matrix [[a, b/2, d/2], [b/2, c, e/2], [d/2, e/2, f]]
    std::vector<StraightLine> lines; // of a degenerate conic, or the one line
    double px = 0, py = 0;           // the one point
    // The centre, exactly, where ac - b²/4 is not 0: of an ellipse, a hyperbola, two incident
    // lines or the one point.
    std::optional<std::pair<Rational, Rational>> centre;
    std::optional<Shape> shape; // of a proper real conic
};

bool proper(Kind kind);

// The name the entry gives the kind: "ellisse", "conica degenere: due rette incidenti".
std::string_view kindName(Kind kind);

// Whether the entry writes the value with all its digits rather than with cambia's two
// decimals: a nonzero value far below any exercise's (the semiaxes 1E-150 of a conic a hair
// wide), which two decimals would write as 0.
bool writtenInFull(double v);

Classified classify(const Equation& eq);

// The conic through five points: the coefficients up to a common factor, scaled to integers
// with no common divisor and the first that is not 0 positive; nothing when the five points
// leave more than one conic (two of them equal, four on a line).
std::optional<Equation> throughFivePoints(const std::array<Rational, 10>& xy);

// Whether two of the five points (x1, y1, x2, y2, ...) are equal.
bool twoEqual(const std::array<Rational, 10>& xy);
// Whether four of them lie on one line.
bool fourOnALine(const std::array<Rational, 10>& xy);

} // namespace cg::conics
