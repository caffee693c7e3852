// Circles and ellipses: their plotters and the commands of the two menus.
#pragma once

#include "frame/form1.h"
#include "frame/prompts.h"

#include <string_view>

namespace cg {

// Plots the circle of centre (xc, yc) and radius r as 361 points a degree apart, the first
// a dot, clamped to the frame, then redraws axes and frame.
void circonf(Form1& f, const Value& xc, const Value& yc, const Value& r, Colour colore);

// Plots the ellipse of centre (xc, yc) and semiaxes a (along x) and b (along y) as circonf
// does, closes the table entry with the focal distance fff, offers to mark the centre and the
// foci, redraws axes and frame and leaves the line width at 1.
void elliss(Form1& f, const Value& xc, const Value& yc, const Value& a, const Value& b,
            const Value& fff, Colour colore);

// The warning of the circle through three points, for any of its failures.
inline constexpr std::string_view alignedPointsWarning =
    "Sono stati immessi dati errati\r\no i punti sono allineati";
static_assert(alignedPointsWarning.starts_with(datiErrati));

// Circle commands.
void centreRadiusCircleCmd(Form1& f);
void coefficientsCircleCmd(Form1& f);
void threePointsCircleCmd(Form1& f);
void twoPointsTangentCircleCmd(Form1& f);

// Ellipse commands.
void semiaxesEllipseCmd(Form1& f);
void semiaxisAPointEllipseCmd(Form1& f);
void semiaxisBPointEllipseCmd(Form1& f);
void twoPointsEllipseCmd(Form1& f);
void horizontalFociEllipseCmd(Form1& f); // foci F(-+c,0)
void verticalFociEllipseCmd(Form1& f);   // foci F(0,-+c)

} // namespace cg
