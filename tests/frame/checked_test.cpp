/*
 * Checks that arithmetic, walks and conversions on doubles either give a usable number or throw
 * Failure, so that no infinity or NaN travels on unnoticed. Each group is a table of named cases
 * run by one parameterized test: a case holds its input and what should come out, with an empty
 * optional or a false flag standing for Failure. The formulas on Num come first, then sweep, which
 * hands positions to a callback, then the narrowing to 16-bit integers and to floats. A new case
 * needs just a row with a name unique in its table.
 */
#include "frame/checked.h"
#include "frame/conversions.h"
#include "frame/sweep.h"
#include "frame/value.h"
#include "support/named_cases.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace cg {
namespace {

using test::PrintTo;

constexpr double inf = std::numeric_limits<double>::infinity();
// Inside this namespace the name means this value and hides the function nan of the C library.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// --- Num ---------------------------------------------------------------------------------

struct FormulaCase {
    const char* name;
    // A function, not a finished Num: the formula must run inside the test, where its Failure can
    // be caught, and not while the table is being built. The lambdas below capture nothing, so
    // they convert to this pointer.
    Num (*formula)();
    std::optional<double> expected; // none: the formula fails
};

class Formula : public ::testing::TestWithParam<FormulaCase> {};

TEST_P(Formula, GivesAFiniteResultOrFails) {
    const FormulaCase& c = GetParam();
    if (c.expected) {
        // Allows a few units in the last place, since roots and quotients may be rounded.
        EXPECT_DOUBLE_EQ(c.formula().v(), *c.expected);
    } else {
        EXPECT_THROW(c.formula(), Failure);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Num, Formula,
    ::testing::Values(
        // Cramer's rule for x + y = 3, x - y = 1
        FormulaCase{"CramersRule",
                    [] {
                        // x = (3·(-1) - 1·1) / (1·(-1) - 1·1) = -4 / -2 = 2.
                        const Num a = 1, b = 1, c = 3, d = 1, e = -1, g = 1;
                        return (c * e - b * g) / (a * e - b * d);
                    },
                    2.0},
        FormulaCase{"SemiaxisFromFocus", [] { return sqrt(sq(Num(5)) - sq(Num(3))); }, 4.0},
        FormulaCase{"RootOfZero", [] { return sqrt(Num(0)); }, 0.0},
        FormulaCase{"NegativeThenAbs", [] { return abs(Num(2) - Num(7)); }, 5.0},
        FormulaCase{"DivisionByZero", [] { return Num(1) / Num(0); }, std::nullopt},
        FormulaCase{"ZeroByZero", [] { return Num(0) / Num(0); }, std::nullopt},
        FormulaCase{"DivisionByAParallelDeterminant",
                    [] {
                        // Equal slopes make the divisor 0 through a subtraction, so the zero is a
                        // computed one and not a literal.
                        const Num m1 = 2, m2 = 2;
                        return Num(1) / (m1 - m2);
                    },
                    std::nullopt},
        FormulaCase{"DividedInPlaceByZero",
                    [] {
                        // The compound operator needs its own case, as it changes r in place
                        // instead of building a new Num.
                        Num r = 4;
                        r /= Num(0);
                        return r;
                    },
                    std::nullopt},
        FormulaCase{"RootOfANegativeNumber", [] { return sqrt(Num(3) - Num(4)); }, std::nullopt},
        FormulaCase{"ProductOverflows", [] { return Num(1e300) * Num(1e10); }, std::nullopt},
        FormulaCase{"SumOverflows", [] { return Num(DBL_MAX) + Num(DBL_MAX); }, std::nullopt},
        FormulaCase{"SquareOverflows", [] { return sq(Num(1e200)); }, std::nullopt},
        FormulaCase{"PowerOverflows", [] { return pow(Num(10), Num(400)); }, std::nullopt},
        FormulaCase{"ExpOverflows", [] { return exp(Num(1000)); }, std::nullopt},
        FormulaCase{"LogOfZero", [] { return log(Num(0)); }, std::nullopt},
        FormulaCase{"LogOfANegativeNumber", [] { return log(Num(-1)); }, std::nullopt},
        FormulaCase{"NegativeToAFractionalPower", [] { return pow(Num(-8), Num(1.0 / 3)); },
                    std::nullopt},
        FormulaCase{"FromInfinity", [] { return Num(inf); }, std::nullopt},
        FormulaCase{"FromNaN", [] { return Num(nan); }, std::nullopt},
        FormulaCase{"AnswerThatIsNoNumber", [] { return num(Value("due")) + 1; }, std::nullopt},
        FormulaCase{"EmptyAnswer", [] { return num(Value("")); }, std::nullopt},
        FormulaCase{"AnswerAsTyped", [] { return num(Value("2,5")) * 2; }, 5.0}),
    test::byName);

// --- sweep -------------------------------------------------------------------------------

struct SweepCase {
    const char* name;
    double start, limit;
    // With the limit at or past the start this is the whole part of limit - start, plus one: 4701
    // + 5299 + 1 = 10001 for the large frame, and 0.5, 1.5, 2.5 for the bounds 0.5 and 3.25. A
    // limit before the start gives none.
    std::size_t positions;
};

class Sweep : public ::testing::TestWithParam<SweepCase> {};

TEST_P(Sweep, OnePositionPerTwipFromTheStartUpToTheLimit) {
    const SweepCase& c = GetParam();
    std::vector<double> at;
    sweep(c.start, c.limit, [&](double i) {
        at.push_back(i);
        // Stops a walk that would not end: the first position too many throws and fails the test,
        // instead of filling memory for ever.
        if (at.size() > c.positions) throw std::runtime_error("the walk goes past its end");
    });
    ASSERT_EQ(at.size(), c.positions);
    // The case without positions ends here, as front and back need at least one element.
    if (at.empty()) return;
    EXPECT_EQ(at.front(), c.start);
    EXPECT_LE(at.back(), c.limit);
    // Neighbours may be equal: past 2^53 two successive positions can round to the same double, so
    // a strict comparison would fail there.
    for (std::size_t k = 1; k < at.size(); ++k)
        ASSERT_GE(at[k], at[k - 1]);
}

// From 2^52 doubles are whole numbers one apart, and from 2^53 they are two apart, so the odd
// positions can no longer be held.
constexpr double two52 = 4503599627370496.0, two53 = 2 * two52;

// Near 1e20 doubles lie 16384 apart, so 1e20 + 3 is 1e20 again: limit and start are equal and one
// position is left.
INSTANTIATE_TEST_SUITE_P(
    Bounds, Sweep,
    ::testing::Values(SweepCase{"LargeFrame", -5299, 4701, 10001},
                      SweepCase{"OnePosition", 7, 7, 1},
                      SweepCase{"FractionalBounds", 0.5, 3.25, 3},
                      SweepCase{"LimitBeforeTheStart", 5, 4, 0},
                      SweepCase{"AcrossTwoTo52", two52 - 2, two52 + 2, 5},
                      // adding one to 2^53 leaves it where it is: the walk goes by count
                      SweepCase{"PastTwoTo53", two53, two53 + 10, 11},
                      SweepCase{"LimitLostInTheStartsRounding", 1e20, 1e20 + 3, 1},
                      SweepCase{"NegativePastTwoTo53", -two53 - 4, -two53, 5}),
    test::byName);

struct BadBoundCase {
    const char* name;
    double start, limit;
};

class SweepBound : public ::testing::TestWithParam<BadBoundCase> {};

// Comparisons with NaN are false, so a loop that relied on its condition alone could take a NaN
// bound for an empty range and end quietly. The count shows that the bounds are checked before the
// callback is first called.
TEST_P(SweepBound, NotFiniteFailsBeforeAnyPosition) {
    int positions = 0;
    EXPECT_THROW(sweep(GetParam().start, GetParam().limit, [&](double) { ++positions; }), Failure);
    EXPECT_EQ(positions, 0);
}

INSTANTIATE_TEST_SUITE_P(Bounds, SweepBound,
                         ::testing::Values(BadBoundCase{"InfiniteStart", -inf, 10},
                                           BadBoundCase{"InfiniteLimit", 0, inf},
                                           BadBoundCase{"NaNStart", nan, 10},
                                           BadBoundCase{"NaNLimit", 0, nan}),
                         test::byName);

// --- conversions -------------------------------------------------------------------------

struct Integer16Case {
    const char* name;
    double value;
    std::optional<int> expected; // none: out of range
};

class ToInteger16 : public ::testing::TestWithParam<Integer16Case> {};

// Halves go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4.
TEST_P(ToInteger16, RoundsHalvesToEvenAndFailsOutOfRange) {
    const Integer16Case& c = GetParam();
    if (c.expected) {
        EXPECT_EQ(toInteger16(c.value), *c.expected);
    } else {
        EXPECT_THROW(toInteger16(c.value), Failure);
    }
}

// The range applies to the rounded value: 32767.4 becomes 32767 and fits, 32767.5 becomes 32768
// and fails, while -32768.5 goes to the even -32768 and still fits.
INSTANTIATE_TEST_SUITE_P(
    Limits, ToInteger16,
    ::testing::Values(
        Integer16Case{"TwoAndAHalfToTwo", 2.5, 2}, Integer16Case{"ThreeAndAHalfToFour", 3.5, 4},
        Integer16Case{"MinusTwoAndAHalfToMinusTwo", -2.5, -2}, Integer16Case{"HalfToZero", 0.5, 0},
        Integer16Case{"JustOverAHalf", 0.51, 1}, Integer16Case{"JustUnderAHalf", -0.49, 0},
        Integer16Case{"Largest", 32767, 32767},
        Integer16Case{"LargestPlusLessThanAHalf", 32767.4, 32767},
        Integer16Case{"LargestPlusAHalfRoundsPast", 32767.5, std::nullopt},
        Integer16Case{"SmallestMinusAHalfRoundsToEven", -32768.5, -32768},
        Integer16Case{"BelowTheSmallest", -32768.6, std::nullopt},
        Integer16Case{"Huge", 1e300, std::nullopt}, Integer16Case{"Infinite", inf, std::nullopt},
        Integer16Case{"NaN", nan, std::nullopt}),
    test::byName);

struct SingleCase {
    const char* name;
    double value;
    bool fits;
};

class ToSingle : public ::testing::TestWithParam<SingleCase> {};

TEST_P(ToSingle, FailsBeyondTheRangeOfAFloat) {
    const SingleCase& c = GetParam();
    if (c.fits) {
        // The cast stands only in this branch, because converting a double beyond the range of a
        // float is undefined behaviour.
        EXPECT_FLOAT_EQ(toSingle(c.value), static_cast<float>(c.value));
    } else {
        EXPECT_THROW(toSingle(c.value), Failure);
    }
}

// The largest float is about 3.403e38, so 3.4e38 fits and 1e39 does not. Too small is no failure:
// 1e-50 lies under the smallest float above zero, about 1.4e-45, and becomes 0.
INSTANTIATE_TEST_SUITE_P(Limits, ToSingle,
                         ::testing::Values(SingleCase{"ThreePointFourE38", 3.4e38, true},
                                           SingleCase{"MinusThreePointFourE38", -3.4e38, true},
                                           SingleCase{"Largest", FLT_MAX, true},
                                           SingleCase{"OneE39", 1e39, false},
                                           SingleCase{"MinusOneE39", -1e39, false},
                                           SingleCase{"TinyGoesToZero", 1e-50, true},
                                           SingleCase{"Infinite", inf, false},
                                           SingleCase{"NaN", nan, false}),
                         test::byName);

} // namespace
} // namespace cg
