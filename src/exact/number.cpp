#include "exact/number.h"

#include "frame/numbers.h"

#include <algorithm>
#include <string>

namespace cg::exact {

std::optional<GiNaC::numeric> typedNumber(std::string_view text) {
    // What the double reading refuses (no number, beyond a double's range) is refused here
    // too; what it takes, its digits say exactly.
    if (!parseNumber(text)) return std::nullopt;
    const std::optional<NumberText> n = scanNumber(text);
    if (!n) return std::nullopt;
    const std::string_view digits = n->digits;
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string_view::npos) return GiNaC::numeric(0);
    GiNaC::numeric value(std::string(digits.substr(first)).c_str());
    // The exponent is bounded by the double's range: a nonzero value that fits has one within
    // a few hundred of the digits' count, so saturating far beyond that changes nothing.
    long exponent = 0;
    std::string_view e = n->exponent;
    const bool down = e.starts_with('-');
    if (e.starts_with('-') || e.starts_with('+')) e.remove_prefix(1);
    for (const char c : e)
        exponent = std::min(exponent * 10 + (c - '0'), 1'000'000'000L);
    if (down) exponent = -exponent;
    exponent -= static_cast<long>(n->decimals);
    const GiNaC::numeric power = GiNaC::numeric(10).power(exponent >= 0 ? exponent : -exponent);
    value = exponent >= 0 ? value * power : value / power;
    return n->negative ? -value : value;
}

} // namespace cg::exact
