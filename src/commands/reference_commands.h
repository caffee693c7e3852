// The commands of the "Riferimenti" menu and the frame size: each redraws, resets or clears
// the reference that frame/reference.h draws.
#pragma once

#include "frame/form1.h"

namespace cg {

void newReference(Form1& f);
void useLargeFrame(Form1& f);
void useSmallFrame(Form1& f);
void drawAxes(Form1& f);
void drawTicked(Form1& f);
void drawGrid(Form1& f);
void eraseDrawing(Form1& f);
void clearGraphs(Form1& f);

} // namespace cg
