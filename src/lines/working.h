// The worked solutions of the point, segment and line commands.
#pragma once

#include "exact/working.h"

#include <span>

namespace cg {

// Keys "lines.point", "lines.segment", "lines.vertical" (c, then the frame's left and right
// abscissas as exactText), "lines.slopeIntercept", "lines.generalEquation", "lines.parallel",
// "lines.perpendicular" and "lines.twoPoints" (three answers when the command refused equal
// abscissas before asking the fourth), each given the answers in its prompts' order.
std::span<const exact::Solver> linesWorkings();

} // namespace cg
