// Number texts: reading what the user typed, and the two ways the table writes numbers.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace cg {

// The length of the blank the text starts with, 0 if none: a space, a tab, a line break or a
// no-break space.
std::size_t blankAtFront(std::string_view text);
// The text without the blanks around it: spaces, tabs, line breaks and no-break spaces.
std::string_view trimBlanks(std::string_view text);

// A number text taken apart by the rules parseNumber reads it by, its size left unchecked:
// the sign, every digit in order, how many of them come after the decimal separator, and the
// exponent's sign and digits as typed ("" for none). Nothing when the text is no number.
struct NumberText {
    bool negative = false;
    std::string digits;
    std::size_t decimals = 0;
    std::string exponent;
};
std::optional<NumberText> scanNumber(std::string_view text);

// The exact decimal a typed answer shows, as ±digits × 10^power: the digits without leading
// zeros ("" for 0), the decimals and the exponent folded into the power. It takes exactly the
// texts parseNumber takes and nothing else: nothing for a text that is no number or whose value
// does not fit in a double. What the exact readers of every library build their values from.
struct TypedDecimal {
    bool negative = false;
    std::string digits;
    long power = 0;
};
std::optional<TypedDecimal> typedDecimal(std::string_view text);

// Reads a number the Italian way on every machine: optional blanks, a sign, digits with a
// decimal comma (a decimal point is taken too, never as grouping), an optional exponent.
// Nothing when the text is no number or does not fit in a double.
std::optional<double> parseNumber(std::string_view text);

// A blank before a number that is not negative, a decimal point, no zero before the point,
// up to 15 significant digits, exponent form ("1E+15", "1E-05") outside [1E-4, 1E15).
std::string strText(double v);
// The same for a single-precision value: up to 7 significant digits.
std::string strTextSingle(float v);

// The pattern "#######.##": integer digits without leading zeros, the decimal comma always
// written, at most two decimals without trailing zeros. An exact half rounds away from zero.
// A negative number keeps its "-", also when no digit is left ("-,").
std::string pattern(double v);

// The shortest text that parseNumber reads back as exactly this finite value, with a decimal
// comma: what a lesson writes for a number it computed rather than one the user typed.
std::string exactText(double v);

// The pattern with its corrections: a zero before a leading comma, no trailing comma.
std::string cambia(double v);

} // namespace cg
