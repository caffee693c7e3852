// The question of the circle commands and the ellipse plotter that offer to mark the centre.
#pragma once

#include "lines/point_prompts.h"

namespace cg::circles {

using lines::markCentre;

} // namespace cg::circles
