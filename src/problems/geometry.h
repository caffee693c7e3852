// The figures of the table as equations in x and y, and what the problems ask of them: common
// points, tangents, distances. In doubles, like the commands that drew the figures.
#pragma once

#include "frame/figure.h"
#include "parabolas/parabolas.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace cg::problems {

// a·x + b·y + c = 0, (a, b) not both zero.
struct Line {
    double a, b, c;
    bool vertical() const { return b == 0; }
    // y = m·x + q, for a line that is not vertical.
    double m() const { return -a / b; }
    double q() const { return -c / b; }
};

// A·x² + B·xy + C·y² + D·x + E·y + F = 0.
struct Conic {
    double A, B, C, D, E, F;
    double at(double x, double y) const;
    // Nought on the curve, against the size of the terms summed there: whether (x, y) lies on
    // it up to the rounding of the figure's own doubles.
    bool through(double x, double y) const;
};

struct Point {
    double x, y;
};

// The line of a line or a segment; nothing for any other figure (or a segment with its two
// ends in one place).
std::optional<Line> lineOf(const Figure& figure);
// The equation of a circle, an ellipse, a hyperbola (y = k/x included) or a parabola; nothing
// for any other figure.
std::optional<Conic> conicOf(const Figure& figure);

// p·t² + r·t + s = 0, the resolvent of a line and a conic: in x, or in y on a vertical line.
struct Resolvent {
    bool inY = false;
    double p = 0, r = 0, s = 0;
    // Its discriminant; exactly 0 where it vanishes against the size of r² and 4ps, the data's
    // rounding making no tangent from a secant or an external line.
    double delta() const;
    // The textbooks' Δ/4 is written when the middle coefficient is an even whole number.
    bool halfEven() const;
    bool linear() const; // p vanished against the terms it sums
};

Resolvent resolventOf(const Line& line, const Conic& conic);

// The common points of a line and a conic, from their resolvent: none, one (a tangency, or the
// one crossing of a line parallel to an axis of a parabola or an asymptote of a hyperbola) or
// two. `tangent` is true for a double root.
struct Crossing {
    std::vector<Point> points;
    bool tangent = false;
    bool lineInCurve = false; // the resolvent vanishes whole: every point of the line is common
};
Crossing cross(const Line& line, const Conic& conic);

// The common point of two lines; nothing for parallel ones, `same` telling coincident ones.
std::optional<Point> cross(const Line& l1, const Line& l2, bool* same = nullptr);

// The polar of P: where it meets the curve are the points of tangency of the tangents from P.
// Nothing when it is the line at infinity (P the centre).
std::optional<Line> polarOf(const Conic& conic, Point p);

// The tangent at a point of the curve; nothing where the gradient vanishes.
std::optional<Line> tangentAt(const Conic& conic, Point p);

// The line through two distinct points.
std::optional<Line> through(Point p, Point q);

// The common points of two conics: every real one, each with whether the curves touch there
// (their tangents the same line). `infinite` when they share a whole curve (the same conic
// twice, or a line of two degenerate ones): then no point is listed.
struct CommonPoints {
    std::vector<Point> points; // in the order of listedBefore
    std::vector<bool> touching;
    bool infinite = false;
};
CommonPoints cross(const Conic& k1, const Conic& k2);

// The names the problems give common points, in the order they are listed: the crossings P1,
// P2, ..., a point of tangency T, or T1, T2, ... when there are more.
std::vector<std::string> commonNames(const std::vector<bool>& touching);

// Whether the two curves touch at their common point p: their gradients there are parallel,
// against the gradients' own size.
bool touching(const Conic& k1, const Conic& k2, Point p);

// The order in which the problems list common points: by x, then by y, abscissae that differ
// only in the rounding of their last digits taken for one.
bool listedBefore(Point p, Point q);

// The real roots of c[0] + c[1]·t + ... (degree at most 4 after its vanishing leading
// coefficients are dropped), in increasing order, a double root once.
std::vector<double> realRoots(std::vector<double> c);

// A graph y = f(x) sampled at the abscissae given (in increasing order), and the curve it is
// met by as g(x) = 0 along it, `size` the magnitude of the terms g sums at x (against which g
// is nought): the roots of g between the first and last abscissa, found where g changes sign
// between two samples and where |g| comes down to nought between them without a change
// (a touch, `touching` true). A change of sign across a pole is no root.
struct GraphCrossing {
    double x;
    bool touching;
};
std::vector<GraphCrossing> graphRoots(const std::function<double(double)>& g,
                                      const std::function<double(double)>& size,
                                      const std::vector<double>& abscissae);

// The frame a graph is met in: its world bounds and how many device columns cross it, the
// graph sampled at each.
struct Frame {
    double xlo, xhi, ylo, yhi;
    int columns;
};
// The common points of a function's graph with a line, a conic or another graph, inside the
// frame, each with whether they touch there. `infinite` when they are one curve along the
// frame.
CommonPoints cross(const Function& graph, const Line& line, const Frame& frame);
CommonPoints cross(const Function& graph, const Conic& conic, const Frame& frame);
CommonPoints cross(const Function& graph, const Function& other, const Frame& frame);

// The slope of a function's graph at x, by the central difference (its step scaled to x).
double slopeAt(const std::function<double(double)>& f, double x);

double distance(Point p, const Line& line);
Point foot(Point p, const Line& line);

} // namespace cg::problems
