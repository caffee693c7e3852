// How the worked solutions write exact values and equations: as an Italian textbook does,
// in plain Unicode (x², √, ±, −, a/b, decimal comma, ";" between coordinates) and in LaTeX.
#pragma once

#include "exact/document.h"

#include <ginac/ginac.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace cg::exact {

using GiNaC::ex;

// The symbols the workings write: x and y of the plane, the coefficients a system solves for
// (a, b, c, m, q) and the data's names in formulas ("x1" is written x₁, "xC" x with C below).
// One symbol a name for the whole program, so that expressions built apart compare and
// collect.
const GiNaC::symbol& sym(std::string_view name);
inline const GiNaC::symbol& xs() {
    return sym("x");
}
inline const GiNaC::symbol& ys() {
    return sym("y");
}
// The same as values of expressions, the workings' shorthand: X() and Y() of the plane, S("a")
// for any other name.
inline ex X() {
    return xs();
}
inline ex Y() {
    return ys();
}
inline ex S(std::string_view name) {
    return sym(name);
}

// The value in simplest form: square factors out of roots (√172 = 2√43), denominators
// rationalised (1/√2 = √2/2), sums over a common denominator. The work is bounded: a radicand
// is searched for square factors by trial division up to a bound only, a huge one is left.
ex simplest(const ex& value);

// The value laid out: fractions as a/b, roots as √, "−" for minus, decimal comma, each
// "+ −3" folded to "− 3"; a polynomial in x and y in the textbook's order (x², y², xy, x,
// y, the constant). The value is laid out as it is; call simplest first for the simplest form.
Text layout(const ex& value);
// "lhs = rhs", each side laid out; an equation in x and y expanded, its terms in that order.
Text equation(const ex& lhs, const ex& rhs);
// The value as a factor of a product written out: bracketed when negative or a sum, so that
// "−2·(−3)" reads as it should.
Text factor(const ex& value);
// A point "(x; y)".
Text point(const ex& x, const ex& y);
// "name = value", the value in simplest form.
Text equals(std::string_view name, const ex& value);
// The two values p ± q over one denominator when they share it, as a quadratic's roots are
// written: "(−8 ± √43)/7".
Text plusMinus(const ex& p, const ex& q);

// The double nearest the value; nothing when it has no finite real double.
std::optional<double> doubleOf(const ex& value);

// The value as the results table writes it: its double formatted by cg::cambia, "1,41" for
// √2. Empty when it has no finite real double.
std::string decimal(const ex& value);

// Whether the value is a real number GiNaC can write as a double (no symbols left).
bool isNumber(const ex& value);

} // namespace cg::exact
