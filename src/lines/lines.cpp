#include "lines/lines.h"

namespace cg {

void retta(Form1&, const Value&, const Value&, Colour) {}
void verticalLineCmd(Form1&) {}
void slopeInterceptCmd(Form1&) {}
void generalEquationCmd(Form1&) {}
void parallelThroughPointCmd(Form1&) {}
void perpendicularThroughPointCmd(Form1&) {}
void twoPointsLineCmd(Form1&) {}

} // namespace cg
