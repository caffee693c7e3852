/*
 * Rebuilds a typed decimal as an exact rational from its digits, power of ten and sign.
 */
#include "exact/number.h"

#include "frame/numbers.h"

#include <string>

namespace cg::exact {

std::optional<GiNaC::numeric> typedNumber(std::string_view text) {
    const std::optional<TypedDecimal> n = typedDecimal(text);
    if (!n) return std::nullopt;
    if (n->digits.empty()) return GiNaC::numeric(0);
    const GiNaC::numeric value(n->digits.c_str());
    const GiNaC::numeric power = GiNaC::numeric(10).power(n->power >= 0 ? n->power : -n->power);
    // Dividing keeps negative powers exact: digits 25 with power -1 give 25/10, reduced to 5/2.
    const GiNaC::numeric magnitude = n->power >= 0 ? value * power : value / power;
    return n->negative ? -magnitude : magnitude;
}

} // namespace cg::exact
