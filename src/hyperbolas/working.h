// The worked solutions of the hyperbola commands.
#pragma once

#include "exact/working.h"

#include <span>

namespace cg {

// Key "hyperbolas.homographic", given a, b, c and d of y = (ax + b)/(cx + d).
std::span<const exact::Solver> hyperbolasWorkings();

} // namespace cg
