// The reference: world bounds and mapping, axes, frame, ticks and grid, and the commands that
// change or redraw them.
#pragma once

#include "frame/form1.h"

namespace cg {

// Writes the table header, computes the mapping and draws axes, frame and ticks; asks the
// four world bounds first when rifdato is false.
void riferiment(Form1& f);
// The axes that lie within the frame, then the frame; leaves the line width at 2.
void soloassi(Form1& f);
// A tick at every whole world unit along the axes; leaves the line width at 1.
void taratura(Form1& f);

// Commands.
void newReference(Form1& f);
void useLargeFrame(Form1& f);
void useSmallFrame(Form1& f);
void drawAxes(Form1& f);
void drawTicked(Form1& f);
void drawGrid(Form1& f);
void eraseDrawing(Form1& f);
void clearGraphs(Form1& f);

} // namespace cg
