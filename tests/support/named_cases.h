// Readable names for the cases of parameterised tests, so that test listings and failures say
// which case it is ("Minus6Comma5", "DivisionByZero") instead of a number and a byte dump.
#pragma once

#include <array>
#include <cctype>
#include <charconv>
#include <concepts>
#include <ostream>
#include <string>
#include <string_view>

namespace cg::test {

template <class Case>
concept Named = requires(const Case& c) {
    { c.name } -> std::convertible_to<std::string_view>;
};

// Found by GoogleTest for a case type whose namespace says `using test::PrintTo;`.
template <Named Case> void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// The same for cases that are rows of a table, given by their address.
template <Named Case> void PrintTo(const Case* c, std::ostream* os) {
    *os << c->name;
}

// The test name suffix of a case: INSTANTIATE_TEST_SUITE_P(..., ValuesIn(cases), byName).
inline constexpr auto byName = [](const auto& info) { return std::string(info.param.name); };

// A text spelled in the letters and digits a test name may hold: "-6,5" becomes
// "Minus6Comma5", "  7" "BlankBlank7", the empty text "Empty".
inline std::string spelled(std::string_view text) {
    if (text.empty()) return "Empty";
    std::string out;
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            out += c;
        else if (c == ',')
            out += "Comma";
        else if (c == '.')
            out += "Point";
        else if (c == '-')
            out += "Minus";
        else if (c == '+')
            out += "Plus";
        else if (c == ' ')
            out += "Blank";
        else
            out += "Char" + std::to_string(static_cast<unsigned char>(c));
    }
    return out;
}

// The shortest text that reads back as exactly this number: 0.004, not 0.0040000000000000001.
inline std::string shortest(double v) {
    std::array<char, 32> buf{};
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), v);
    return std::string(buf.data(), res.ptr);
}

// A number spelled like a text, in its shortest form: -0.25 becomes "Minus0Point25", 1e20
// "1E20", -0.0 "Minus0".
inline std::string spelled(double v) {
    std::string text = shortest(v);
    if (const std::size_t e = text.find('e'); e != std::string::npos) {
        text[e] = 'E';
        if (text.compare(e + 1, 1, "+") == 0) text.erase(e + 1, 1);
    }
    return spelled(text);
}

} // namespace cg::test
