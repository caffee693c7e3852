// The worked solutions of the parabola commands and of the function graph.
#pragma once

#include "exact/working.h"

#include <span>

namespace cg {

// Keys "parabolas.coefficients", "parabolas.focusDirectrix", "parabolas.vertexPoint",
// "parabolas.twoPointsTangent", "parabolas.threePoints", each given the answers in its prompts'
// order, and "parabolas.function", given the expression as typed and the frame's xmin and xmax;
// "parabolas.horizontalAxis", given a, b and c of x = ay² + by + c.
std::span<const exact::Solver> parabolasWorkings();

} // namespace cg
