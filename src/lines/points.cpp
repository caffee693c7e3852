#include "lines/lines.h"

namespace cg {

void punti(Form1&, const Value&, const Value&, Colour) {}
void pointCmd(Form1&) {}
void segmentCmd(Form1&) {}

} // namespace cg
