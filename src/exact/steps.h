// Pieces of working that more than one family writes: a fraction written out, a sum of
// terms, the distance of two points.
#pragma once

#include "exact/working.h"

#include <vector>

namespace cg::exact {

// "num/den" as a textbook writes it inline, each part bracketed when it is a sum or starts
// with a sign; LaTeX's \frac.
Text fraction(const Text& numerator, const Text& denominator);

// The values as the terms of a sum, each sign folded into the operator: "3 − 11 + 2".
Text terms(const std::vector<ex>& values);

// The distance of (xa; ya) and (xb; yb), worked out as one step under "Calcolo":
// "AB = √((3 − 1)² + (5 − 2)²) = √(4 + 9) = √13". The distance, in simplest form.
ex distance(Working& w, const Text& name, const ex& xa, const ex& ya, const ex& xb, const ex& yb);

} // namespace cg::exact
