// Texts shared by the circle and ellipse commands that ask for a centre and offer to mark it.
#pragma once

#include <string_view>

namespace cg::circles {

inline constexpr std::string_view centreX = "Scrivi ascissa centro";
inline constexpr std::string_view centreY = "Scrivi ordinata centro";
inline constexpr std::string_view markCentre = "Vuoi disegnare anche il centro ?";

} // namespace cg::circles
