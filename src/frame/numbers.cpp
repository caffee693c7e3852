#include "frame/numbers.h"

#include "frame/failure.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

namespace cg {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
std::size_t blankAtBack(std::string_view t) {
    for (const std::size_t n : {std::size_t(1), std::size_t(2), std::size_t(3)})
        if (t.size() >= n && blankAtFront(t.substr(t.size() - n)) == n) return n;
    return 0;
}

} // namespace

// The blanks a typed or pasted answer may carry around its number: spaces, tabs, line
// breaks (a pasted line ends in one, CR LF on some systems) and the no-break spaces of a word
// processor (U+00A0, U+2007, U+202F in UTF-8).
std::size_t blankAtFront(std::string_view t) {
    if (t.empty()) return 0;
    const char c = t.front();
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f') return 1;
    if (t.starts_with("\xC2\xA0")) return 2;
    if (t.starts_with("\xE2\x80\x87") || t.starts_with("\xE2\x80\xAF")) return 3;
    return 0;
}

std::string_view trimBlanks(std::string_view text) {
    while (const std::size_t n = blankAtFront(text))
        text.remove_prefix(n);
    while (const std::size_t n = blankAtBack(text))
        text.remove_suffix(n);
    return text;
}

std::optional<NumberText> scanNumber(std::string_view text) {
    text = trimBlanks(text);
    NumberText n;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) n.negative = text[i++] == '-';
    bool separator = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            n.digits += c;
            if (separator) ++n.decimals;
        } else if ((c == ',' || c == '.') && !separator) {
            separator = true;
        } else {
            break;
        }
    }
    if (n.digits.empty()) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) n.exponent += text[i++];
        std::size_t expDigits = 0;
        for (; i < text.size() && isDigit(text[i]); ++i, ++expDigits)
            n.exponent += text[i];
        if (expDigits == 0) return std::nullopt;
    }
    if (i != text.size()) return std::nullopt;
    return n;
}

std::optional<TypedDecimal> typedDecimal(std::string_view text) {
    // What the double reading refuses (no number, beyond a double's range) is refused here
    // too; what it takes, its digits say exactly.
    if (!parseNumber(text)) return std::nullopt;
    const std::optional<NumberText> n = scanNumber(text);
    if (!n) return std::nullopt;
    TypedDecimal out;
    const std::size_t first = n->digits.find_first_not_of('0');
    if (first == std::string::npos) return out;
    out.negative = n->negative;
    out.digits = n->digits.substr(first);
    // The exponent is bounded by the double's range: a nonzero value that fits has one within
    // a few hundred of the digits' count, so saturating far beyond that changes nothing.
    std::string_view e = n->exponent;
    const bool down = e.starts_with('-');
    if (e.starts_with('-') || e.starts_with('+')) e.remove_prefix(1);
    for (const char c : e)
        out.power = std::min(out.power * 10 + (c - '0'), 1'000'000'000L);
    if (down) out.power = -out.power;
    out.power -= static_cast<long>(n->decimals);
    return out;
}

std::optional<double> parseNumber(std::string_view text) {
    const std::optional<NumberText> n = scanNumber(text);
    if (!n) return std::nullopt;
    // Written again with a decimal point, so that from_chars (which ignores the locale) reads it.
    std::string plain;
    plain.reserve(n->digits.size() + n->exponent.size() + 3);
    if (n->negative) plain += '-';
    plain.append(n->digits, 0, n->digits.size() - n->decimals);
    if (n->decimals > 0) (plain += '.').append(n->digits, n->digits.size() - n->decimals);
    if (!n->exponent.empty()) (plain += 'e') += n->exponent;

    double v = 0;
    const char* first = plain.data();
    const char* last = first + plain.size();
    auto [end, ec] = std::from_chars(first, last, v);
    if (ec != std::errc{} || end != last || !std::isfinite(v)) return std::nullopt;
    return v;
}

namespace {

std::string strDigits(double v, int significant) {
    checked(v);
    if (v == 0) v = 0; // no "-0"
    std::array<char, 64> buf{};
    auto res = std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::general,
                             significant);
    std::string s(buf.data(), res.ptr);
    for (char& c : s)
        if (c == 'e') c = 'E';
    const bool negative = !s.empty() && s.front() == '-';
    const std::size_t lead = negative ? 1 : 0;
    if (s.compare(lead, 2, "0.") == 0) s.erase(lead, 1);
    return negative ? s : " " + s;
}

} // namespace

std::string exactText(double v) {
    std::array<char, 32> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v);
    std::string text(buffer.data(), ec == std::errc() ? end : buffer.data());
    for (char& c : text)
        if (c == '.') c = ',';
    return text;
}

std::string strText(double v) {
    return strDigits(v, 15);
}

std::string strTextSingle(float v) {
    return strDigits(v, 7);
}

std::string pattern(double v) {
    checked(v);
    // The exact decimal expansion of the double (at most 1074 decimals), so that rounding
    // looks at the true third decimal and never at an already rounded one.
    static thread_local std::array<char, 1500> buf{};
    auto res = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(v),
                             std::chars_format::fixed, 1080);
    std::string_view exact(buf.data(), static_cast<std::size_t>(res.ptr - buf.data()));
    const std::size_t point = exact.find('.');
    std::string digits(exact.substr(0, point)); // integer part
    digits += exact.substr(point + 1, 2);       // two decimals
    const bool up = exact[point + 3] >= '5';
    if (up) {
        std::size_t k = digits.size();
        while (k > 0 && digits[k - 1] == '9')
            digits[--k] = '0';
        if (k == 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[k - 1];
    }
    std::string decimals = digits.substr(digits.size() - 2);
    std::string integer = digits.substr(0, digits.size() - 2);
    while (!decimals.empty() && decimals.back() == '0')
        decimals.pop_back();
    const std::size_t nonzero = integer.find_first_not_of('0');
    integer = nonzero == std::string::npos ? std::string() : integer.substr(nonzero);
    // A negative number keeps its sign even when it rounds to nothing: -0,004 gives "-,".
    return (v < 0 ? "-" : "") + integer + "," + decimals;
}

std::string cambia(double v) {
    // Built piece by piece into a new string (the sign, the zero a leading comma needs, the
    // rest without a trailing comma) rather than by inserting into the pattern's own text,
    // whose in-place moves GCC 12 wrongly reports as overlapping copies (-Wrestrict).
    const std::string s = pattern(v);
    std::string_view rest = s;
    std::string out;
    out.reserve(s.size() + 1);
    if (rest.starts_with('-')) {
        out += '-';
        rest.remove_prefix(1);
    }
    if (rest.starts_with(',')) out += '0';
    if (rest.ends_with(',')) rest.remove_suffix(1);
    out += rest;
    return out;
}

} // namespace cg
