// The question of the circle commands and the ellipse plotter that offer to mark the centre.
#pragma once

#include <string_view>

namespace cg::circles {

inline constexpr std::string_view markCentre = "Vuoi disegnare anche il centro ?";

} // namespace cg::circles
