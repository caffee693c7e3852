// Prompts shared by the commands that ask for a point, the two ends of a segment, three
// points, the centre of a conic or the coefficients of a line or a parabola.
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
inline constexpr std::string_view thirdX = "ascissa del 3°punto=";
inline constexpr std::string_view thirdY = "ordinata del 3° punto=";
inline constexpr std::string_view fourthX = "ascissa del 4°punto=";
inline constexpr std::string_view fourthY = "ordinata del 4° punto=";
inline constexpr std::string_view fifthX = "ascissa del 5°punto=";
inline constexpr std::string_view fifthY = "ordinata del 5° punto=";

inline constexpr std::string_view centreX = "Scrivi ascissa centro";
inline constexpr std::string_view centreY = "Scrivi ordinata centro";

// "l°" with the letter l, not the digit one.
inline constexpr std::string_view firstCoefficient = "Scrivi il l°coefficiente";
inline constexpr std::string_view secondCoefficient = "Scrivi il 2°coefficiente";

inline constexpr std::string_view markBothPoints = "Vuoi disegnare anche i punti ?";
// The questions of the plotters and commands that offer to mark a conic's centre or foci.
inline constexpr std::string_view markCentre = "Vuoi disegnare anche il centro ?";
inline constexpr std::string_view markFoci = "Vuoi disegnare anche i fuochi ?";

// Two points and the slope of the tangent at the first, each answer taken as typed: the
// curves through two points with a given tangent ask them alike.
inline std::array<std::string, 5> askTwoPointsAndTangent(Form1& f, std::string_view title) {
    return askAll(f, {{firstX, title, Empty::Take},
                      {firstY, title, Empty::Take},
                      {secondX, title, Empty::Take},
                      {secondY, title, Empty::Take},
                      {"retta tg nel 1° punto: m=", title, Empty::Take}});
}

// Three points, each answer taken as typed: the circle and the parabola through three points
// ask them alike.
inline std::array<std::string, 6> askThreePoints(Form1& f, std::string_view title) {
    return askAll(f, {{firstX, title, Empty::Take},
                      {firstY, title, Empty::Take},
                      {secondX, title, Empty::Take},
                      {secondY, title, Empty::Take},
                      {thirdX, title, Empty::Take},
                      {thirdY, title, Empty::Take}});
}

// The centre of a conic, then two points on it taken as typed.
inline std::array<std::string, 6> askCentreAndTwoPoints(Form1& f, std::string_view title) {
    return askAll(f, {{centreX, title},
                      {centreY, title},
                      {firstX, title, Empty::Take},
                      {firstY, title, Empty::Take},
                      {secondX, title, Empty::Take},
                      {secondY, title, Empty::Take}});
}

// The centre of a conic, one of its semiaxes, then a point on it taken as typed.
struct CentreSemiaxisAndPoint {
    std::string_view title;         // of the centre's prompts and the point's ordinate
    std::string_view semiaxisTitle; // of the given semiaxis
    std::string_view abscissaTitle; // of the point's abscissa
    std::string_view semiaxisPrompt;
};

inline std::array<std::string, 5> askCentreSemiaxisAndPoint(Form1& f,
                                                            const CentreSemiaxisAndPoint& p) {
    return askAll(f, {{centreX, p.title},
                      {centreY, p.title},
                      {p.semiaxisPrompt, p.semiaxisTitle},
                      {pointX, p.abscissaTitle, Empty::Take},
                      {pointY, p.title, Empty::Take}});
}

} // namespace cg::lines
