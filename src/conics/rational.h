// Exact rationals for the conics' classification, on GMP: a few determinants need no computer
// algebra, and the program loads GMP at no cost where GiNaC's set-up costs every start.
#pragma once

#include <gmpxx.h>

#include <optional>
#include <string_view>

namespace cg::conics {

using Rational = mpq_class;

// The exact decimal a typed answer shows, read by the rules of every exact reading: "2,5" is
// 5/2, "1E-300" is 10^-300; nothing for a text that is no number or does not fit in a double.
std::optional<Rational> typedRational(std::string_view text);

// The double nearest the value, ties to even, as GiNaC's conversion gives it (GMP's own
// truncates, which would put the entry's last digits off the working's); ±infinity beyond
// the double's range.
double toDouble(const Rational& v);

inline bool isZero(const Rational& v) {
    return sgn(v) == 0;
}
inline bool isPositive(const Rational& v) {
    return sgn(v) > 0;
}
inline bool isNegative(const Rational& v) {
    return sgn(v) < 0;
}

} // namespace cg::conics
