// Hyperbolas with axes parallel to the coordinate axes, and the hyperbola commands.
#pragma once

#include "frame/form1.h"

namespace cg {

// Both plotters draw the two branches across the frame, one point per twip, write the focal
// distance, offer the centre, the asymptotes and the foci, and redraw axes and frame.
//
// Transverse axis along x: (x - xc)²/a² - (y - yc)²/b² = 1, one point per twip row.
void iperbole(Form1& f, const Value& xc, const Value& yc, const Value& a, const Value& b,
              const Value& fff, Colour colore);
// Transverse axis along y: (y - yc)²/a² - (x - xc)²/b² = 1, one point per twip column. The
// semi-axis along x comes first, as in iperbole, so callers pass theirs in the same places.
void iperbolefy(Form1& f, const Value& xc, const Value& yc, const Value& b, const Value& a,
                const Value& fff, Colour colore);

// y = k/x, one point per twip column, each clamped to the frame; the column at x = 0, where
// k/x has no value, starts a new run at the ordinate of the column before.
void equilateralBranches(Form1& f, Num k, Colour colore);

// y = (a·x + b)/(c·x + d), c not 0 and ad - bc not 0: one point per twip column, each clamped
// to the frame, the pen lifted at the pole x = -d/c so that no line joins the two branches.
void homographicBranches(Form1& f, Num a, Num b, Num c, Num d, Colour colore);

// Commands.
void hyperbolaFromSemiAxesCmd(Form1& f);          // semi-axes and centre
void hyperbolaFromSemiAxisAAndPointCmd(Form1& f); // semi-axis a, centre and a point
void hyperbolaFromSemiAxisBAndPointCmd(Form1& f); // semi-axis b, centre and a point
void hyperbolaThroughTwoPointsCmd(Form1& f);      // centre and two points
void hyperbolaFromFociOnXCmd(Form1& f);           // centre, foci (-+c, 0) and directrices
void hyperbolaFromFociOnYCmd(Form1& f);           // centre, foci (0, -+c) and directrices
void equilateralHyperbolaCmd(Form1& f);           // y = k/x
void homographicCmd(Form1& f);                    // y = (ax + b)/(cx + d)

} // namespace cg
