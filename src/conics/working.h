// The worked solutions of the conic commands.
#pragma once

#include "exact/working.h"

#include <span>

namespace cg {

// Keys "conics.general", given a, b, c, d, e and f, and "conics.fivePoints", given the five
// points' coordinates x1, y1, ..., x5, y5.
std::span<const exact::Solver> conicsWorkings();

} // namespace cg
