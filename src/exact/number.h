// Typed answers as the exact numbers they show.
#pragma once

#include <ginac/ginac.h>

#include <optional>
#include <string_view>

namespace cg::exact {

// The exact decimal a typed answer shows: "2,5" is 5/2, "1E-3" is 1/1000, "-0" is 0. It takes
// exactly the texts cg::parseNumber takes (blanks around, a comma or a point, an exponent) and
// nothing else: nothing for a text that is no number or whose value does not fit in a double.
std::optional<GiNaC::numeric> typedNumber(std::string_view text);

} // namespace cg::exact
