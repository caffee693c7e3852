// Typed answers read exactly, by GiNaC and by the conics' GMP rationals alike: the same texts
// as the double reading takes, and the decimal each shows, digit for digit.
#include "conics/rational.h"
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

class TypedRational : public ::testing::TestWithParam<NumberCase> {};

// The classification reads the same value the working writes, and its nearest double is the
// double reading, denormals included.
TEST_P(TypedRational, ReadsWhatTheWorkingReadsAndRoundsToTheDoubleReading) {
    const NumberCase& c = GetParam();
    const std::optional<double> reading = parseNumber(c.text);
    const std::optional<conics::Rational> rational = conics::typedRational(c.text);
    ASSERT_EQ(rational.has_value(), c.exact.has_value());
    if (!rational) return;
    EXPECT_EQ(rational->get_str(), *c.exact);
    EXPECT_EQ(conics::toDouble(*rational), *reading);
}

INSTANTIATE_TEST_SUITE_P(Texts, TypedRational, ::testing::ValuesIn(numberCases), byName);

struct RoundingCase {
    const char* name;
    conics::Rational value;
    double nearest;
};

// Where truncating would give the double below: the nearest one, ties to the even.
const RoundingCase roundingCases[] = {
    {"OneThird", conics::Rational(1, 3), 1.0 / 3},
    {"TwoThirdsNegative", conics::Rational(-2, 3), -2.0 / 3},
    {"HalfwayUpToEven", conics::Rational(mpz_class((mpz_class(1) << 53) + 3)), 9007199254740996.0},
    {"HalfwayDownToEven", conics::Rational(mpz_class((mpz_class(1) << 53) + 1)),
     9007199254740992.0},
    {"JustAboveHalfway", conics::Rational(mpz_class((mpz_class(1) << 54) + 3), 2),
     9007199254740994.0},
    {"BeyondTheDoubles", conics::Rational(mpz_class(mpz_class(1) << 1100)),
     std::numeric_limits<double>::infinity()},
    {"BelowTheDoubles", conics::Rational(1, mpz_class(mpz_class(1) << 1100)), 0.0},
};

class RationalToDouble : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(RationalToDouble, GivesTheNearestDouble) {
    EXPECT_EQ(conics::toDouble(GetParam().value), GetParam().nearest);
}

INSTANTIATE_TEST_SUITE_P(Rationals, RationalToDouble, ::testing::ValuesIn(roundingCases), byName);

} // namespace
} // namespace cg::test
