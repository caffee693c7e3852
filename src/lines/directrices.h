// The ellipses and hyperbolas given by their centre, focal distance and directrix distance:
// what their commands ask, and the two directrices they offer to draw.
#pragma once

#include "frame/form1.h"

#include <array>
#include <string>
#include <string_view>

namespace cg::lines {

inline constexpr std::string_view directricesQuestion = "Vuoi disegnare le direttrici ?";

// A pair of mirror images across the diagonal: foci and directrices along x, or along y.
struct FociAndDirectrices {
    std::string_view title, focalPrompt, directrixPrompt;
    std::string_view question = directricesQuestion;
    bool fociAlongX; // foci on the horizontal through the centre, directrices vertical
};

// The centre, the focal and the directrix distance, each taken as typed: none is tested for
// emptiness, an answer that is no number fails where it is first used.
std::array<std::string, 4> askFociAndDirectrices(Form1& f, const FociAndDirectrices& kind);

// The two directrices at distance d before and after the centre, one then the other, as
// single lines across the whole frame wherever they fall: directrices are not clamped.
void drawDirectrices(Form1& f, const FociAndDirectrices& kind, const Value& xc, const Value& yc,
                     Num d, Colour colour);

} // namespace cg::lines
