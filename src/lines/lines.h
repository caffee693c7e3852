// Points, segments and straight lines.
#pragma once

#include "frame/form1.h"

#include <string_view>

namespace cg {

// The marker of the world point (xa, ya): a cross 100 twips wide and high, not clamped, and
// its name as the table gives it, for the drawing to show beside it.
void punti(Form1& f, const Value& xa, const Value& ya, Colour colore, std::string_view name);

// Plots y = m·x + q across the frame, one position per twip, then redraws axes and frame.
void retta(Form1& f, const Value& m, const Value& q, Colour colore);

// The vertical line x = c from the top of the frame to its bottom, wherever it falls (a line
// outside the frame is not moved into it), then axes and frame redrawn.
void verticalLine(Form1& f, const Value& c, Colour colore);

// Commands.
void pointCmd(Form1& f);
void segmentCmd(Form1& f);
void verticalLineCmd(Form1& f);    // x=c
void slopeInterceptCmd(Form1& f);  // y=ax+b
void generalEquationCmd(Form1& f); // ax+by+c=0
void parallelThroughPointCmd(Form1& f);
void perpendicularThroughPointCmd(Form1& f);
void twoPointsLineCmd(Form1& f);

} // namespace cg
