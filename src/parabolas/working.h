// The worked solutions of the parabola commands and of the function graph.
#pragma once

#include "exact/working.h"

#include <optional>
#include <span>
#include <string_view>

namespace cg {

// Keys "parabolas.coefficients", "parabolas.focusDirectrix", "parabolas.vertexPoint",
// "parabolas.twoPointsTangent", "parabolas.threePoints", each given the answers in its prompts'
// order, and "parabolas.function", given the expression as typed and the frame's xmin and xmax;
// "parabolas.horizontalAxis", given a, b and c of x = ay² + by + c.
std::span<const exact::Solver> parabolasWorkings();

// The typed expression of a function in GiNaC's reading, exactly: numbers as fractions, the
// names GiNaC knows; nothing for one it does not (mod, floor, a comparison ...), whose
// workings go on in decimals from the graph's own function.
std::optional<exact::ex> exactExpression(std::string_view typed);

} // namespace cg
