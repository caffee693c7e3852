// The reference: world bounds and mapping, axes, frame and ticks, drawn by the reference
// commands and after every figure.
#pragma once

#include "frame/form1.h"

#include <cmath>

namespace cg {

// Writes the table header, computes the mapping and draws axes, frame and ticks; asks the
// four world bounds first when rifdato is false.
void riferiment(Form1& f);
// The axes that lie within the frame, then the frame; leaves the line width at 2.
void soloassi(Form1& f);
// A tick at every whole world unit along the axes; leaves the line width at 1.
void taratura(Form1& f);

// Walks i from start towards limit by step, with the limit and step taken once and i grown by
// repeated addition, as a counted loop does: the drift decides whether a position lying on
// a frame edge is reached.
//
// Two guards keep extreme references from running for hours. Positions closer than half a
// twip merge into one band on screen, so then only every k-th one is drawn (each still at a
// whole unit). Positions far outside the window cannot be seen, so the walk jumps over them to
// the first one near it.
template <class Pass> void stepLoop(double start, double limit, double step, Pass pass) {
    constexpr double minStep = 0.5;
    constexpr double nearLow = -12000, nearHigh = 24000; // a window's width around the window
    if (!(step != 0) || !std::isfinite(start) || !std::isfinite(step)) return;
    if (std::fabs(step) < minStep) step *= std::ceil(minStep / std::fabs(step));
    double i = start;
    if (step > 0 && i < nearLow) i += std::floor((nearLow - i) / step) * step;
    if (step < 0 && i > nearHigh) i += std::floor((nearHigh - i) / step) * step;
    for (; step > 0 ? i <= limit : i >= limit; i += step)
        pass(i);
}

} // namespace cg
