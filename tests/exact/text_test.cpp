// The Italian layout of exact values and equations, its LaTeX twin, the simplest form and the
// table's decimal.
#include "exact/text.h"
#include "support/named_cases.h"
#include "support/time_bound.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

namespace cg::test {
namespace {

using exact::ex;
using GiNaC::numeric;
using GiNaC::pow;
using GiNaC::sqrt;

// Pins how exact values become text: the plain Italian layout, its LaTeX twin and the short
// decimal, along with the simplification that usually comes before the layout. Each table row
// holds a function that builds its value, and the test body calls it, so GiNaC expressions are
// made while the test runs and not while the tables are initialised. A separate test checks that
// simplifying a root keeps its value and stays quick on huge radicands. The small helpers below
// only shorten the rows.
ex x() {
    return exact::xs();
}
ex y() {
    return exact::ys();
}
// The conversion to ex selects GiNaC's symbolic square root, so √2 stays exact instead of becoming
// a double. It builds a value, unlike exact::root, which sets a radical over pieces of Text.
ex root(long n) {
    return sqrt(ex(n));
}

// Both texts are expected from one made(). The plain one uses the typographic minus "−", the LaTeX
// one the ASCII hyphen, so the two are not interchangeable when a row is added.
struct LayoutCase {
    const char* name;
    std::function<exact::Text()> made;
    std::string plain, latex;
};

// Some rows guard against misreading: (5/2)x is not 5/(2x), and the dot in √3·x keeps x out from
// under the root. The conic row is built out of order because the layout must impose the textbook
// order itself. Values to trace: 172 = 4·43 gives 2√43, and 1/(1 + √2) times (√2 − 1)/(√2 − 1)
// gives √2 − 1. A "√(" whose bracket closes in another piece becomes \surd, since \sqrt needs its
// whole radicand within one piece.
const LayoutCase layoutCases[] = {
    {"Fraction", [] { return exact::layout(numeric(5, 2)); }, "5/2", "\\frac{5}{2}"},
    {"NegativeFraction", [] { return exact::layout(numeric(-5, 2)); }, "−5/2", "-\\frac{5}{2}"},
    {"SquareFactorsOut", [] { return exact::layout(exact::simplest(root(172))); }, "2√43",
     "2\\sqrt{43}"},
    {"PerfectSquare", [] { return exact::layout(exact::simplest(root(144))); }, "12", "12"},
    {"RootOfAFraction", [] { return exact::layout(exact::simplest(sqrt(ex(numeric(8, 9))))); },
     "2√2/3", "\\frac{2\\sqrt{2}}{3}"},
    {"RootUnderTheBar", [] { return exact::layout(exact::simplest(1 / root(2))); }, "√2/2",
     "\\frac{\\sqrt{2}}{2}"},
    {"SumUnderTheBar", [] { return exact::layout(exact::simplest(1 / (1 + root(2)))); }, "√2 − 1",
     "\\sqrt{2} - 1"},
    {"RootsOfAProductAreOne", [] { return exact::layout(exact::simplest(root(2) * root(6))); },
     "2√3", "2\\sqrt{3}"},
    {"CommonDenominator", [] { return exact::layout(exact::simplest((1 + root(3)) / 2)); },
     "(1 + √3)/2", "\\frac{1 + \\sqrt{3}}{2}"},
    {"MinusOutOfTheFraction", [] { return exact::layout(exact::simplest(-(1 + root(3)) / 2)); },
     "−(1 + √3)/2", "-\\frac{1 + \\sqrt{3}}{2}"},
    {"PowerOfTen", [] { return exact::layout(pow(ex(10), 300)); }, "10³⁰⁰", "10^{300}"},
    {"OverAPowerOfTen", [] { return exact::layout(3 / pow(ex(10), 300)); }, "3/10³⁰⁰",
     "\\frac{3}{10^{300}}"},
    {"ShortWholeNumbersInFull", [] { return exact::layout(ex(1000000)); }, "1000000", "1000000"},
    {"Decimal", [] { return exact::layout(GiNaC::evalf(root(2))); }, "1,414214", "1{,}414214"},
    {"DecimalBeyondADouble",
     [] { return exact::layout(GiNaC::evalf(pow(ex(10), 600) * numeric(3, 2))); }, "1,5·10⁶⁰⁰",
     "1{,}5\\cdot 10^{600}"},
    {"CircleEquation",
     [] { return exact::equation(pow(x(), 2) + pow(y(), 2) - 2 * x() + 4 * y() - 4, 0); },
     "x² + y² − 2x + 4y − 4 = 0", "x^{2} + y^{2} - 2x + 4y - 4 = 0"},
    {"ConicInTheTextbooksOrder",
     [] { return exact::layout(pow(y(), 2) - 5 + x() - 2 * x() * y() + 3 * pow(x(), 2) - y()); },
     "3x² − 2xy + y² + x − y − 5", "3x^{2} - 2xy + y^{2} + x - y - 5"},
    {"SignsFolded", [] { return exact::equation(x() + -3 * y(), -3); }, "x − 3y = −3",
     "x - 3y = -3"},
    {"FractionalCoefficient", [] { return exact::layout(numeric(5, 2) * x() - numeric(1, 3)); },
     "(5/2)x − 1/3", "\\frac{5}{2}x - \\frac{1}{3}"},
    {"RootCoefficient", [] { return exact::layout(root(3) * x()); }, "√3·x", "\\sqrt{3}\\cdot x"},
    {"CoefficientLettersBeforeXAndY",
     [] { return exact::layout(exact::sym("a") * x() + exact::sym("m") * y()); }, "ax + my",
     "ax + my"},
    {"SubscriptedNames",
     [] { return exact::layout(pow(x() - exact::sym("xC"), 2) + pow(y() - exact::sym("y1"), 2)); },
     "(x − xC)² + (y − y₁)²", "(x - x_{C})^{2} + (y - y_{1})^{2}"},
    {"PlusMinus", [] { return exact::plusMinus(numeric(-8, 7), root(43) / 7); }, "(−8 ± √43)/7",
     "\\frac{-8 \\pm \\sqrt{43}}{7}"},
    {"PlusMinusWhole", [] { return exact::plusMinus(1, root(2)); }, "1 ± √2", "1 \\pm \\sqrt{2}"},
    {"Point", [] { return exact::point(numeric(1, 2), -2); }, "(1/2; −2)", "(\\frac{1}{2}; -2)"},
    {"NegativeFactorBracketed", [] { return exact::factor(-3); }, "(−3)", "(-3)"},
    {"FractionFactorBracketed", [] { return exact::factor(numeric(1, 2)); }, "(1/2)",
     "(\\frac{1}{2})"},
    {"PlainFactor", [] { return exact::factor(2); }, "2", "2"},
    {"Words", [] { return exact::words("50% di a_1"); }, "50% di a_1", "\\text{50\\% di a\\_1}"},
    {"SignsOfAPieceBecomeLatex", [] { return exact::Text("r² = −2·3 ± 1 ≈ √5"); },
     "r² = −2·3 ± 1 ≈ √5", "r^{2} = -2\\cdot 3 \\pm 1 \\approx \\sqrt{5}"},
    {"RootOfPieces", [] { return exact::root(exact::name("x1") + exact::Text("² − c")); },
     "√(x₁² − c)", "\\sqrt{x_{1}^{2} - c}"},
    {"RootWhoseBracketClosesInAnotherPiece", [] { return exact::Text("√(") + exact::Text("2)"); },
     "√(2)", "\\surd (2)"},
    {"RootsOfAPieceTakeTheirRadicand", [] { return exact::Text("√((x₁ − 3)² + 4) + √43"); },
     "√((x₁ − 3)² + 4) + √43", "\\sqrt{(x_{1} - 3)^{2} + 4} + \\sqrt{43}"},
};

class Layout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(Layout, WritesTheTextbooksFormInBothTexts) {
    // Made once, so both expectations look at the same Text and a failure in one does not hide the
    // other.
    const exact::Text t = GetParam().made();
    EXPECT_EQ(t.plain, GetParam().plain);
    EXPECT_EQ(t.latex, GetParam().latex);
}

INSTANTIATE_TEST_SUITE_P(Values, Layout, ::testing::ValuesIn(layoutCases), byName);

// simplest never changes the value: its square is the radicand again, whatever the size.
TEST(Simplest, KeepsTheValueAndStaysBoundedOnHugeRadicands) {
    // Read from a string because the number is too long for any built-in integer type.
    const numeric big = numeric("1000000000000000000000000000000000000000000000000000000000007");
    const numeric prime = 1000003; // beyond the trial divisions
    // The radicands mix small square factors with huge ones: 2·2·3·3·5·7·7 = 8820 = 42²·5, and
    // 2·10⁶⁰¹ = (2·10³⁰⁰)²·5. Each product starts from a numeric, so it is computed in GiNaC's
    // unlimited integers and cannot overflow an int.
    for (const numeric& n : {numeric(172), numeric(2) * 2 * 3 * 3 * 5 * 7 * 7, big, big * big * 12,
                             prime * prime, numeric(10).power(601) * 2}) {
        // Declared outside the timed lambda so that the result can still be checked after the
        // measurement.
        ex s;
        // The bound is on processor time, and it fails a simplification whose search for factors
        // grows with the radicand.
        EXPECT_LT(cpuTimeOf([&] { s = exact::simplest(sqrt(ex(n))); }),
                  within(std::chrono::milliseconds(20)))
            << n;
        // GiNaC compares by structure, so the square is expanded to a plain number first: (42√5)²
        // must come out as 8820.
        EXPECT_EQ(GiNaC::expand(pow(s, 2)), ex(n)) << n << " gave " << s;
    }
    // The squares compared in the loop would also match for a root left unreduced or with the
    // wrong sign; this asks for the bare positive number.
    EXPECT_EQ(exact::simplest(sqrt(ex(prime * prime))), ex(prime));
}

// An empty decimal means that the value has no such text, as for 10⁴⁰⁰ or an expression that still
// contains x.
struct DecimalCase {
    const char* name;
    std::function<ex()> value;
    std::string decimal;
};

// Two decimals at most, with a comma, an ASCII minus and no trailing zeros. 1/8 = 0,125 tells the
// rounding rule apart: away from zero gives 0,13, to the even digit would give 0,12. −1/1000
// rounds to zero but keeps its sign, "-0".
const DecimalCase decimalCases[] = {
    {"Root", [] { return root(2); }, "1,41"},
    {"WholeNumber", [] { return ex(-3); }, "-3"},
    {"HalfRoundsAwayFromZero", [] { return ex(numeric(1, 8)); }, "0,13"},
    {"NegativeHalf", [] { return ex(numeric(-1, 8)); }, "-0,13"},
    {"TinyNegativeKeepsItsSign", [] { return ex(numeric(-1, 1000)); }, "-0"},
    {"Sum", [] { return (1 + root(3)) / 2; }, "1,37"},
    {"BeyondADouble", [] { return pow(ex(10), 400); }, ""},
    {"NoNumber", [] { return x() + 1; }, ""},
};

class Decimal : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(Decimal, IsTheTablesText) {
    EXPECT_EQ(exact::decimal(GetParam().value()), GetParam().decimal);
}

INSTANTIATE_TEST_SUITE_P(Values, Decimal, ::testing::ValuesIn(decimalCases), byName);

} // namespace
} // namespace cg::test
