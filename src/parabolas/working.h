// The worked solutions of the parabola commands.
#pragma once

#include "exact/working.h"

#include <span>

namespace cg {

// Key "parabolas.horizontalAxis", given a, b and c of x = ay² + by + c.
std::span<const exact::Solver> parabolasWorkings();

} // namespace cg
