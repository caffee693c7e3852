// The worked solutions of the problems on the figures.
#pragma once

#include "exact/working.h"

#include <span>

namespace cg {

// Keys "problems.intersection", "problems.position", "problems.chord", "problems.distance",
// each given the problem's own answers and then, for each figure it takes, the Given of the
// command that drew it: its solver's key, how many texts, the texts; or, for a figure whose
// command records none, "figure.<kind>", how many values and the values written back exactly.
std::span<const exact::Solver> problemsWorkings();

} // namespace cg
