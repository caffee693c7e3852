// The worked solutions of the hyperbola commands.
#pragma once

#include "exact/working.h"

#include <span>

namespace cg {

// Keys "hyperbolas.semiaxes", "hyperbolas.semiaxisAPoint", "hyperbolas.semiaxisBPoint",
// "hyperbolas.twoPoints" (each given the answers in its prompts' order, then the answer to the
// transverse-axis question, "Sì" or "No"), "hyperbolas.fociOnX", "hyperbolas.fociOnY" and
// "hyperbolas.equilateral" (the answers in the prompts' order).
std::span<const exact::Solver> hyperbolasWorkings();

} // namespace cg
