// What a figure command built, in world coordinates, so that later work can refer to a figure
// by what it is rather than by its pixels or its table text.
#pragma once

#include "frame/window.h"

#include <cstddef>
#include <string>
#include <vector>

namespace cg {

struct Figure {
    // The values of each kind, in this order:
    enum class Kind {
        Point,                // x, y
        Segment,              // x1, y1, x2, y2
        Line,                 // a, b, c of ax + by + c = 0
        Circle,               // xc, yc, r
        Ellipse,              // xc, yc, a, b: the semiaxes along x and along y
        Hyperbola,            // xc, yc, a, b of (x - xc)²/a² - (y - yc)²/b² = 1
        HyperbolaY,           // xc, yc, a, b of (y - yc)²/a² - (x - xc)²/b² = 1
        EquilateralHyperbola, // k of y = k/x
        Parabola,             // a, b, c of y = ax² + bx + c
        FunctionGraph,        // none: the expression as typed
        Polygon,              // x1, y1, x2, y2, ... of the typed vertices
        Copy,                 // the same, of a symmetric, translated or rototranslated copy
        ParabolaX,            // a, b, c of x = ay² + by + c
        Homographic,          // a, b, c, d of y = (ax + b)/(cx + d), with c ≠ 0 and ad ≠ bc
        Conic,                // a, b, c, d, e, f of ax² + bxy + cy² + dx + ey + f = 0, proper
    };
    Kind kind;
    std::vector<double> values;
    std::string expression; // of a function graph
    Colour colour = 0;
    double entry = 0; // the number of the table entry it belongs to

    bool operator==(const Figure&) const = default;
};

// What a command worked from, so that its worked solution can be made again when asked,
// exactly, from the answers as the user typed them (the doubles the command used have lost
// what "0,1" was).
struct Given {
    std::string solver;             // the working's key, "<family>.<command>"
    std::vector<std::string> texts; // the answers as typed, in the prompts' order
    // Where the command stood: how many figures were built before it (those it may refer
    // to) and the number of the last table entry before its own.
    std::size_t figuresBefore = 0;
    double contatore = 0;

    bool operator==(const Given&) const = default;
};

} // namespace cg
