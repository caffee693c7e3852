// Prompts shared by the commands that ask for a point or for the two ends of a segment.
#pragma once

#include <string_view>

namespace cg::lines {

inline constexpr std::string_view pointX = "ascissa del punto=";
inline constexpr std::string_view pointY = "ordinata del punto=";

// The abscissa prompts have no blank after "°", the ordinate prompts have one.
inline constexpr std::string_view firstX = "ascissa del 1°punto=";
inline constexpr std::string_view firstY = "ordinata del 1° punto=";
inline constexpr std::string_view secondX = "ascissa del 2°punto=";
inline constexpr std::string_view secondY = "ordinata del 2° punto=";

inline constexpr std::string_view markBothPoints = "Vuoi disegnare anche i punti ?";

} // namespace cg::lines
