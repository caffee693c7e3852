// The worked solutions of the ellipse commands.
#pragma once

#include "exact/working.h"

#include <span>

namespace cg {

// Keys "ellipses.semiaxes", "ellipses.semiaxisAPoint", "ellipses.semiaxisBPoint",
// "ellipses.twoPoints", "ellipses.fociOnX", "ellipses.fociOnY", each given the answers in its
// prompts' order.
std::span<const exact::Solver> ellipsesWorkings();

} // namespace cg
