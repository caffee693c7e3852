// The reference: world bounds and mapping, axes, frame and ticks, drawn by the reference
// commands and after every figure.
#pragma once

#include "frame/form1.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace cg {

// World bounds of a reference.
struct WorldBounds {
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    bool operator==(const WorldBounds&) const = default;
};

inline WorldBounds boundsOf(const Form1State& f) {
    return {f.xmin, f.xmax, f.ymin, f.ymax};
}

// The title of the boxes that ask the bounds; a window that answers them for a replay tells
// them by it and by their prompt's place in `boundPrompts`.
inline constexpr std::string_view boundTitle = "Sistema di riferimento";
inline constexpr std::string_view boundPrompts[] = {
    "ascissa  minima=", "ascissa  massima=", "ordinata  minima=", "ordinata massima="};

// Asks the four bounds in order into `b`, as "Nuovo Riferimento" does, each written as soon as
// it is read; false at the first answer that is no number (the bounds after it not asked).
bool askBounds(Form1& f, WorldBounds& b);
// Bounds that give a finite, non-zero scale and a finite origin on a frame of that span.
bool usableBounds(double low, double high, double span);
bool usableBounds(const Form1State& f, const WorldBounds& b);
// Sets the world bounds and the mapping they give on the frame; nothing drawn or written.
void setBounds(Form1State& f, const WorldBounds& b);
// The same, the bounds widened first to equal units when the form's view asks for them.
void setBounds(Form1& f, const WorldBounds& b);
// The bounds widened on one axis about its middle, so that one unit is as long across the
// frame as up it; as they are where it already is, or where the widened ones would give no
// mapping.
WorldBounds equalUnitBounds(const Form1State& f, const WorldBounds& b);
// The table with its heading showing the bounds of `f`: the heading riferiment writes
// replaced where the table starts with one; the table as it is otherwise.
std::string withReferenceHeading(std::string_view table, const Form1State& f);

// Writes the table header, computes the mapping and draws axes, frame and ticks; asks the
// four world bounds first when rifdato is false.
void riferiment(Form1& f);
// The axes that lie within the frame, then the frame; leaves the line width at 2.
void soloassi(Form1& f);
// A tick at every whole world unit along the axes; leaves the line width at 1.
void taratura(Form1& f);
// Where the whole units lie along the axes, as taratura ticks them.
AxisTicks unitTicks(const Form1& f);

// Walks i from start towards limit by step, with the limit and step taken once and i grown by
// repeated addition, as a counted loop does: the drift decides whether a position lying on
// a frame edge is reached.
//
// Two guards keep extreme references from running for hours. Positions closer than half a
// twip merge into one band on screen, so then only every k-th one is drawn (each still at a
// whole unit). Positions far outside the window cannot be seen, so the walk jumps over them to
// the first one near it.
//
// With `densest`, positions closer than that many twips are thinned the same way, to the most
// that stay within it of each other: lines drawn that densely fill every device pixel of the
// densest screen or picture on their way anyway, and each drawing kept of them costs its share.
template <class Pass>
void stepLoop(double start, double limit, double step, Pass pass, double densest = 0) {
    constexpr double minStep = 0.5;
    constexpr double nearLow = -12000, nearHigh = 24000; // a window's width around the window
    if (!(step != 0) || !std::isfinite(start) || !std::isfinite(step)) return;
    if (std::fabs(step) < densest) step *= std::floor(densest / std::fabs(step));
    if (std::fabs(step) < minStep) step *= std::ceil(minStep / std::fabs(step));
    double i = start;
    if (step > 0 && i < nearLow) i += std::floor((nearLow - i) / step) * step;
    if (step < 0 && i > nearHigh) i += std::floor((nearHigh - i) / step) * step;
    for (; step > 0 ? i <= limit : i >= limit; i += step)
        pass(i);
}

} // namespace cg
