// Prompts shared by the commands that ask for a point, the two ends of a segment or the
// coefficients of a line or a parabola.
#pragma once

#include "frame/prompt_list.h"

#include <array>
#include <string>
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

// Two points and the slope of the tangent at the first, each answer taken as typed: the
// curves through two points with a given tangent ask them alike.
inline std::array<std::string, 5> askTwoPointsAndTangent(Form1& f, std::string_view title) {
    return askAll(f, {{firstX, title, Empty::Take},
                      {firstY, title, Empty::Take},
                      {secondX, title, Empty::Take},
                      {secondY, title, Empty::Take},
                      {"retta tg nel 1° punto: m=", title, Empty::Take}});
}

} // namespace cg::lines
