// Parameterised cases that carry a `name`: listed and printed by it.
#pragma once

#include <concepts>
#include <ostream>
#include <string>

namespace cg::test {

template <class Case>
concept Named = requires(const Case& c) {
    { c.name } -> std::convertible_to<std::string>;
};

// Found by GoogleTest for a case type whose namespace says `using test::PrintTo;`.
template <Named Case> void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// The test name suffix of a case: INSTANTIATE_TEST_SUITE_P(..., ValuesIn(cases), byName).
inline constexpr auto byName = [](const auto& info) { return std::string(info.param.name); };

} // namespace cg::test
