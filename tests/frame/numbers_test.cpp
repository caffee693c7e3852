/*
 * Checks the conversions between numbers and their text in both directions: parseNumber turns
 * typed or pasted text into an optional double, while strText, strTextSingle, cambia and pattern
 * write a number in four different forms. The larger tables are parameterised suites: a case
 * struct holds the input and the expected result, a PrintTo overload words it for failure
 * messages, and the test is named after its input.
 */
#include "frame/numbers.h"

#include "support/named_cases.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace cg {
namespace {

// An expected value of std::nullopt means that the text must be refused, which is a different
// result from reading as 0.
struct ParseCase {
    const char* text;
    std::optional<double> expected;
};
void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << '"' << c.text << "\" reads as ";
    if (c.expected)
        *os << test::shortest(*c.expected);
    else
        *os << "no number";
}

class ParseNumber : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumber, ReadsTheItalianWay) {
    const ParseCase& c = GetParam();
    const std::optional<double> got = parseNumber(c.text);
    // An assertion, not an expectation: once it holds, a value in got means there is one in
    // c.expected too, so both can be dereferenced below.
    ASSERT_EQ(got.has_value(), c.expected.has_value()) << '"' << c.text << '"';
    if (got) {
        EXPECT_DOUBLE_EQ(*got, *c.expected) << '"' << c.text << '"';
    }
}

// Some literals are split in two because a hex escape takes in every hex digit after it: "\xA03"
// would be read as one oversized escape. C2 A0 is the UTF-8 no-break space and is trimmed at the
// ends, but a lone A0 byte is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseNumber,
    testing::Values(
        ParseCase{"2", 2}, ParseCase{"2,5", 2.5}, ParseCase{"-6,5", -6.5}, ParseCase{"+3", 3},
        ParseCase{"  7  ", 7}, ParseCase{",5", 0.5}, ParseCase{"-,25", -0.25}, ParseCase{"5,", 5},
        // the table's own Str-style numbers copied back into a prompt
        ParseCase{"-.5", -0.5}, ParseCase{" .5", 0.5},
        // a point is a decimal point, never grouping
        ParseCase{"2.5", 2.5}, ParseCase{"1.000", 1}, ParseCase{"1E3", 1000},
        ParseCase{"2,5e-2", 0.025}, ParseCase{"1E+15", 1e15}, ParseCase{"", std::nullopt},
        ParseCase{"   ", std::nullopt}, ParseCase{"-", std::nullopt}, ParseCase{",", std::nullopt},
        ParseCase{"abc", std::nullopt}, ParseCase{"2a", std::nullopt},
        ParseCase{"1,2,3", std::nullopt}, ParseCase{"1.2,3", std::nullopt},
        ParseCase{"1E", std::nullopt}, ParseCase{"E3", std::nullopt},
        ParseCase{"1E400", std::nullopt}, ParseCase{"-1E400", std::nullopt},
        ParseCase{"inf", std::nullopt}, ParseCase{"nan", std::nullopt},
        ParseCase{"0x10", std::nullopt}, ParseCase{"1 000", std::nullopt},
        ParseCase{"- 1", std::nullopt},
        // pasted: a line break after it, CR LF, no-break spaces around it
        ParseCase{"2,5\n", 2.5}, ParseCase{"2,5\r\n", 2.5}, ParseCase{"\r\n\t-6,5 \r\n", -6.5},
        ParseCase{"\xC2\xA0"
                  "3\xC2\xA0",
                  3},
        ParseCase{"\xE2\x80\xAF"
                  "4,5\xE2\x80\x87",
                  4.5},
        ParseCase{"2\n5", std::nullopt}, ParseCase{"\xC2\xA0", std::nullopt},
        ParseCase{"1\xC2\xA0"
                  "000",
                  std::nullopt},
        ParseCase{"\xA0"
                  "2",
                  std::nullopt}),
    [](const auto& info) { return test::spelled(info.param.text); });

TEST(ParseNumberTest, LongTextsAreReadOrRefusedWithoutHarm) {
    EXPECT_DOUBLE_EQ(*parseNumber(std::string(5000, '0') + "12,5"), 12.5);
    EXPECT_FALSE(parseNumber(std::string(400, '9')).has_value()); // beyond a double
    EXPECT_FALSE(parseNumber(std::string(100000, 'x')).has_value());
}

struct TextCase {
    double value;
    const char* expected;
};
void PrintTo(const TextCase& c, std::ostream* os) {
    *os << test::shortest(c.value) << " is written \"" << c.expected << '"';
}
std::string valueName(const testing::TestParamInfo<TextCase>& info) {
    return test::spelled(info.param.value);
}

class StrText : public testing::TestWithParam<TextCase> {};

TEST_P(StrText, WritesBlankSignPointAndNoLeadingZero) {
    // Fifteen significant digits are kept: 0.1 + 0.2 comes out as .3 though the stored sum is
    // 0.30000000000000004. 123456789012345 has fifteen digits and is written out, whereas 1e15
    // needs sixteen and takes an exponent.
    EXPECT_EQ(strText(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StrText,
    testing::Values(TextCase{1, " 1"}, TextCase{10, " 10"}, TextCase{0, " 0"}, TextCase{-0.0, " 0"},
                    TextCase{0.5, " .5"}, TextCase{-0.25, "-.25"}, TextCase{-1.5, "-1.5"},
                    TextCase{0.1 + 0.2, " .3"}, TextCase{1.0 / 3, " .333333333333333"},
                    TextCase{123456789012345, " 123456789012345"}, TextCase{1e15, " 1E+15"},
                    TextCase{-2.5e20, "-2.5E+20"}, TextCase{0.0001, " .0001"},
                    TextCase{0.00001, " 1E-05"}, TextCase{-1.25e-7, "-1.25E-07"}),
    valueName);

TEST(StrTextTest, SinglePrecisionKeepsSevenDigits) {
    EXPECT_EQ(strTextSingle(9.0f), " 9");
    // 0.1f widened to double is about 0.10000000149, so a fifteen-digit form would show the extra
    // digits; seven digits give .1.
    EXPECT_EQ(strTextSingle(0.1f), " .1");
    EXPECT_EQ(strTextSingle(-1.0f / 3), "-.3333333");
}

class Cambia : public testing::TestWithParam<TextCase> {};

TEST_P(Cambia, KeepsAtMostTwoDecimalsWithAComma) {
    // Rounding to two decimals can carry, as from 9.999 to "10", and trailing zeros go together
    // with a bare comma. A negative value that rounds to zero keeps its sign, so -0.004 gives
    // "-0", while -0.0 itself gives "0".
    EXPECT_EQ(cambia(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Cambia,
    testing::Values(TextCase{0, "0"}, TextCase{5, "5"}, TextCase{0.5, "0,5"},
                    TextCase{-0.5, "-0,5"}, TextCase{2.25, "2,25"}, TextCase{-3, "-3"},
                    TextCase{10, "10"}, TextCase{0.004, "0"}, TextCase{-0.004, "-0"},
                    TextCase{-5.6E-17, "-0"}, TextCase{-0.0, "0"}, TextCase{-6.5, "-6,5"},
                    TextCase{1.0 / 3, "0,33"}, TextCase{2.0 / 3, "0,67"}, TextCase{9.999, "10"},
                    TextCase{-9.996, "-10"}, TextCase{123456789.5, "123456789,5"},
                    TextCase{1e20, "100000000000000000000"},
                    // exact halves round away from zero
                    TextCase{0.125, "0,13"}, TextCase{-0.375, "-0,38"}, TextCase{2.5, "2,5"},
                    // 2,675 is stored a hair below the half and stays below it
                    TextCase{2.675, "2,67"}),
    valueName);

// The comma stays even with no decimals after it, and a zero whole part is left out. Where cambia
// writes "0" and "0,5", pattern therefore gives a lone "," and ",5".
TEST(PatternTest, IsTheRawFormWithoutCorrections) {
    EXPECT_EQ(pattern(0.5), ",5");
    EXPECT_EQ(pattern(-0.5), "-,5");
    EXPECT_EQ(pattern(0), ",");
    EXPECT_EQ(pattern(3), "3,");
    EXPECT_EQ(pattern(1.5), "1,5");
    EXPECT_EQ(pattern(-0.004), "-,");
}

} // namespace
} // namespace cg
