// Typed answers read exactly: the same texts as the double reading takes, and the decimal
// each shows, digit for digit.
#include "exact/number.h"
#include "frame/numbers.h"
#include "support/named_cases.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace cg::test {
namespace {

struct NumberCase {
    const char* name;
    std::string text;
    std::optional<std::string> exact; // GiNaC's reading of the value; nothing: refused
};

const NumberCase numberCases[] = {
    {"Comma", "2,5", "5/2"},
    {"Point", "2.5", "5/2"},
    {"MinusZero", "-0", "0"},
    {"PlusSign", "+3", "3"},
    {"BlanksAround", " 7 ", "7"},
    {"TabAndLineBreak", "\t1e3\r\n", "1000"},
    {"NoBreakSpaces",
     "\xC2\xA0"
     "4,25\xE2\x80\xAF",
     "17/4"},
    {"SmallExponent", "1E-3", "1/1000"},
    {"SignedExponent", "2,5e+2", "250"},
    {"LeadingComma", ",5", "1/2"},
    {"MinusLeadingComma", "-,5", "-1/2"},
    {"TrailingComma", "5,", "5"},
    {"TrailingCommaExponent", "5,e2", "500"},
    {"OneTenthIsOneTenth", "0,1", "1/10"},
    {"LeadingZeros", "007,50", "15/2"},
    {"DoubleOfOneTenthWrittenOut", "0,1000000000000000055511151231257827",
     "1000000000000000055511151231257827/10000000000000000000000000000000000"},
    {"Denormal", "4,9E-324",
     "49/"
     "1" +
         std::string(325, '0')},
    {"LargestDouble", "1,7976931348623157E308", "17976931348623157" + std::string(292, '0')},
    {"ManyDigitsBackToOne", "1" + std::string(400, '0') + "E-400", "1"},
    {"ZeroWithAHugeExponent", "0E999999999999", "0"},
    {"Empty", "", std::nullopt},
    {"BlanksOnly", "   ", std::nullopt},
    {"ExponentAlone", "e5", std::nullopt},
    {"ExponentWithoutDigits", "1e", std::nullopt},
    {"ExponentSignWithoutDigits", "1e+", std::nullopt},
    {"TwoCommas", "1,2,3", std::nullopt},
    {"CommaAndPoint", "1,5.2", std::nullopt},
    {"TwoSigns", "--1", std::nullopt},
    {"SignsMixed", "+-1", std::nullopt},
    {"BlankInside", "1 2", std::nullopt},
    {"Word", "abc", std::nullopt},
    {"Hexadecimal", "0x10", std::nullopt},
    {"Infinity", "inf", std::nullopt},
    {"NotANumber", "nan", std::nullopt},
    {"Underscore", "1_000", std::nullopt},
    {"SignAlone", "-", std::nullopt},
    {"CommaAlone", ",", std::nullopt},
    {"TrailingLetter", "2,5x", std::nullopt},
    {"BeyondADouble", "1e400", std::nullopt},
    {"BelowTheSmallestDouble", "1e-400", std::nullopt},
};

class TypedNumber : public ::testing::TestWithParam<NumberCase> {};

TEST_P(TypedNumber, TakesWhatParseNumberTakesAsTheDecimalItShows) {
    const NumberCase& c = GetParam();
    const std::optional<double> reading = parseNumber(c.text);
    const std::optional<GiNaC::numeric> exact = exact::typedNumber(c.text);
    ASSERT_EQ(exact.has_value(), reading.has_value());
    ASSERT_EQ(exact.has_value(), c.exact.has_value());
    if (!exact) return;
    EXPECT_EQ(*exact, GiNaC::numeric(c.exact->c_str())) << *exact;
    // Both read the same decimal: its nearest double is the double reading (below the
    // normal doubles CLN's conversion gives 0, so there the check is left out).
    if (std::fabs(*reading) >= std::numeric_limits<double>::min()) {
        EXPECT_EQ(exact->to_double(), *reading);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, TypedNumber, ::testing::ValuesIn(numberCases), byName);

} // namespace
} // namespace cg::test
