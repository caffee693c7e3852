// The worked solutions of the problems on the figures.
#pragma once

#include "exact/working.h"

#include <span>
#include <string_view>

namespace cg {

// Keys "problems.intersection", "problems.position", "problems.chord", "problems.distance",
// "problems.tangentAt", "problems.tangentsFrom", each given the problem's own answers and
// then, for each figure it takes, the Given of the command that drew it (its solver's key,
// how many texts, the texts) where that command records one, and always "figure.<kind>", how
// many values and the figure's doubles written back exactly.
std::span<const exact::Solver> problemsWorkings();

// Where the problems find the solvers of the figures' commands: every family's, which the
// problems' library cannot name itself. Until set, a figure is worked from its doubles.
using FindSolver = const exact::Solver* (*)(std::string_view key);
void useFigureSolvers(FindSolver find);

} // namespace cg
