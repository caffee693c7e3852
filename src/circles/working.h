// The worked solutions of the circle commands.
#pragma once

#include "exact/working.h"

#include <span>

namespace cg {

// Keys "circles.centreRadius", "circles.coefficients", "circles.threePoints",
// "circles.twoPointsTangent", each given the answers in its prompts' order.
std::span<const exact::Solver> circlesWorkings();

} // namespace cg
