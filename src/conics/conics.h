// Conics in any orientation: the plotter of ax² + bxy + cy² + dx + ey + f = 0 and the two
// commands of the "Pro&blemi" menu that classify and draw one.
#pragma once

#include "conics/shape.h"
#include "frame/form1.h"

#include <array>

namespace cg {

// Plots the proper conic one point per twip of arc, the first point a dot, each point clamped
// to the frame; the two branches of a hyperbola apart. Leaves the line width at 1; the caller
// redraws the axes.
void conica(Form1& f, const conics::Shape& shape, Colour colore);

// Commands.
void generalConicCmd(Form1& f);    // Conica di equazione generale
void fivePointsConicCmd(Form1& f); // Conica per 5 punti

} // namespace cg
