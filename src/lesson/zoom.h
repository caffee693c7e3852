// The bounds a wheel step or a drag over the drawing leads to: the world point under the
// pointer stays under it, and the bounds stay finite, ordered as they were and far enough
// apart for the mapping and the ticks to mean something.
#pragma once

#include "frame/form1.h"
#include "frame/reference.h"

namespace cg::lesson {

// How much one step of the wheel enlarges.
inline constexpr double wheelFactor = 1.25;
// The narrowest and widest span along an axis, and how far from the origin a bound may lie.
inline constexpr double narrowestSpan = 1e-6, widestSpan = 1e9, farthestBound = 1e12;

// The world point at a twip point, in the mapping of `f`.
double worldX(const Form1State& f, double X);
double worldY(const Form1State& f, double Y);

// After `steps` wheel steps (positive enlarges, fractions for fine wheels) about the twip
// point (X, Y); the bounds of `f` when they would leave the limits.
WorldBounds zoomedAbout(const Form1State& f, double X, double Y, double steps);
// After a drag by (dx, dy) twips: what was under the pointer follows it.
WorldBounds panned(const Form1State& f, double dx, double dy);

} // namespace cg::lesson
