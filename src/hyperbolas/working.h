// The worked solutions of the hyperbola commands.
#pragma once

#include "exact/working.h"

#include <span>

namespace cg {

// Keys "hyperbolas.semiaxes", "hyperbolas.semiaxisAPoint", "hyperbolas.semiaxisBPoint",
// "hyperbolas.twoPoints" (each given the answers in its prompts' order, then the answers to the
// transverse-axis question and to the asymptotes' question, Form1::yesGiven or noGiven),
// "hyperbolas.fociOnX", "hyperbolas.fociOnY" (the answers, then the asymptotes' one) and
// "hyperbolas.equilateral" (the answer), "hyperbolas.homographic" (a, b, c and d of
// y = (ax + b)/(cx + d)).
std::span<const exact::Solver> hyperbolasWorkings();

} // namespace cg
