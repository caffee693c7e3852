// A proper conic as the plotter draws it: its centre or vertex, its first axis and its size,
// in world units. Plain doubles: the exact classification (conics/classify.h) works it out.
#pragma once

namespace cg::conics {

struct Shape {
    enum class Kind { Ellipse, Hyperbola, Parabola };
    Kind kind = Kind::Ellipse;
    double x0 = 0, y0 = 0; // the centre, or the parabola's vertex
    // The unit vector of the first axis: the major axis of an ellipse, the transverse axis of
    // a hyperbola, the axis of a parabola pointing where it opens. The second axis is this one
    // turned a quarter counterclockwise.
    double ux = 1, uy = 0;
    // The semiaxes along the first axis and the second; a parabola has p of Y² = 2pX in A.
    double A = 1, B = 1;
};

} // namespace cg::conics
