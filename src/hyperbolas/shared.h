// What the hyperbola commands share: the choice of plotter and the questions after it.
#pragma once

#include "frame/form1.h"

#include <string_view>

namespace cg::hyperbolas {

inline constexpr std::string_view asymptotesQuestion = "Vuoi disegnare gli asintoti ?";

// a lies along x and b along y in every command, whichever is transverse; the plotter is
// chosen by the transverse one and draws in colorefig.
void plotWith(Form1& f, bool aTransverse, const Value& xc, const Value& yc, const Value& a,
              const Value& b, const Value& c);

} // namespace cg::hyperbolas
