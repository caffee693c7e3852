// Prompts shared by the commands that ask for a point, the two ends of a segment or the
// coefficients of a line or a parabola.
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

// "l°" with the letter l, not the digit one.
inline constexpr std::string_view firstCoefficient = "Scrivi il l°coefficiente";
inline constexpr std::string_view secondCoefficient = "Scrivi il 2°coefficiente";

inline constexpr std::string_view markBothPoints = "Vuoi disegnare anche i punti ?";

} // namespace cg::lines
