/*
 * Feeds geometry problems such as intersection, chord, distance and tangents to workingOf as a key
 * plus a flat list of strings, and checks what comes back. One suite compares the exact results
 * and their rounded table texts, a second the reason given when a problem can't be solved. Both
 * build their input with the helper that strings figure blocks after the problem's own answers.
 * The last test draws pairs of random conics and holds the numerical solver problems::cross
 * against the exact working, using the same data in two forms: a Figure for one and a string block
 * for the other.
 */
#include "problems/geometry.h"
#include "support/named_cases.h"
#include "support/working_cases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace cg::test {
namespace {

using test::PrintTo;

// A problem's working: its results and their table texts; what it builds is the problem's
// marks, checked by the command's own tests.
struct ProblemCase {
    const char* name;
    const char* key;
    // The problem's own answers come first, then the figures as blocks of a key, a count and that
    // many values. For problems.tangentAt, "1", "3", "4" ends in the point (3; 4), while an empty
    // last text leaves the ordinate to be found: with y = x² and "1", "1", "" the result is P(1;
    // 1).
    std::vector<std::string> texts;
    // The two differ in form: results carry the exact value, the typographic minus and, where
    // needed, a rounding after ≈, while the table has the rounding alone with a plain hyphen and
    // no spaces. So "AB = 7√2 ≈ 9,9" goes with "AB=9,9". The table is empty when the answer is
    // only a sentence, as in "nessun punto in comune".
    std::vector<std::string> result, table;
};

// The figures as the problem commands embed them: the Given of the command that drew each,
// where it records one, then its doubles.
const std::vector<std::string> circle25 = {"circles.centreRadius", "3", "0", "0", "5",
                                           "figure.circle",        "3", "0", "0", "5"};
// The three values are the coefficients of ax + by + c = 0: 1, −1, 1 give x − y + 1 = 0, hence y =
// x + 1. There is no Given block before the doubles here, so cases using it also cover a figure
// recorded without one.
const std::vector<std::string> yxPlus1 = {"figure.line", "3", "1", "-1", "1"};

// Takes its own list by value, so it can append to it without touching the caller's. The figures
// follow in the order given and with no separator: {"1", "2"} with circle25 and yxPlus1 makes 2 +
// 10 + 5 = 17 strings. Only the counts inside the blocks tell where one ends and the next begins,
// so a wrong count shifts the reading of what follows it.
std::vector<std::string> texts(std::vector<std::string> own,
                               const std::vector<std::vector<std::string>>& figures) {
    // With no figures the loop does nothing and the own texts come back unchanged.
    for (const auto& f : figures)
        own.insert(own.end(), f.begin(), f.end());
    return own;
}

// The fixture holds no state; it exists to give these cases a suite of their own, apart from the
// refusals, which have another parameter type.
class ProblemWorkingTest : public ::testing::TestWithParam<ProblemCase> {};

// The body is the same for each case, so a new problem or figure is covered by adding a
// ProblemCase to the list below, without new test code.
TEST_P(ProblemWorkingTest, SolvesExactly) {
    const ProblemCase& c = GetParam();
    // The texts are compared as written, so a change in number formatting, in the order of the
    // points or in the wording shows up here just as a wrong solution does.
    expectResults(workingOf({c.key, c.texts}), c.result, c.table);
}

// Points are numbered by growing x, then y, with tangency points after the crossings.
// CircleAndLine: y = x + 1 in x² + y² = 25 gives x² + x − 12 = 0, so x = −4 and x = 3.
// ParabolaCrossingAndTouchingACircle: y = x² in x² + (y − 1)² = 1 gives y² − y = 0; y = 1 yields
// two crossings and y = 0 the tangency, listed last though its x lies between theirs. Distance:
// 2,5 / √(0,75² + 1) = 2,5 / 1,25 = 2.
INSTANTIATE_TEST_SUITE_P(
    Problems, ProblemWorkingTest,
    ::testing::Values(
        ProblemCase{"CircleAndLine",
                    "problems.intersection",
                    texts({"1", "2"}, {circle25, yxPlus1}),
                    {"P1(−4; −3)", "P2(3; 4)"},
                    {"P1(-4;-3)", "P2(3;4)"}},
        ProblemCase{"HorizontalAxisParabolaAndLine",
                    "problems.intersection",
                    texts({"1", "2"}, {{"parabolas.horizontalAxis", "3", "1", "0", "0",
                                        "figure.parabolaX", "3", "1", "0", "0"},
                                       {"figure.line", "3", "1", "-1", "-2"}}),
                    {"P1(1; −1)", "P2(4; 2)"},
                    {"P1(1;-1)", "P2(4;2)"}},
        ProblemCase{
            "GeneralConicAndLine",
            "problems.intersection",
            texts({"1", "2"}, {{"figure.conic", "6", "1", "0", "1", "0", "0", "-25"}, yxPlus1}),
            {"P1(−4; −3)", "P2(3; 4)"},
            {"P1(-4;-3)", "P2(3;4)"}},
        ProblemCase{"IrrationalPoints",
                    "problems.intersection",
                    texts({"1", "2"}, {circle25, {"figure.line", "3", "1", "-1", "0"}}),
                    {"P1(−5√2/2; −5√2/2) ≈ (−3,54; −3,54)", "P2(5√2/2; 5√2/2) ≈ (3,54; 3,54)"},
                    {"P1(-3,54;-3,54)", "P2(3,54;3,54)"}},
        ProblemCase{"TangentToAParabola",
                    "problems.intersection",
                    texts({"1", "2"}, {{"parabolas.coefficients", "3", "1", "0", "0",
                                        "figure.parabola", "3", "1", "0", "0"},
                                       {"figure.line", "3", "2", "-1", "-1"}}),
                    {"punto di tangenza T(1; 1)"},
                    {"T(1;1)"}},
        ProblemCase{"NoCommonPoint",
                    "problems.intersection",
                    texts({"1", "2"}, {circle25, {"figure.line", "3", "0", "-1", "6"}}),
                    {"nessun punto in comune"},
                    {}},
        ProblemCase{"CommandWithoutAWorkingIsTakenByItsDoubles",
                    "problems.intersection",
                    texts({"1", "2"}, {circle25,
                                       {"lines.slopeIntercept", "2", "1", "1", "figure.line", "3",
                                        "1", "-1", "1"}}),
                    {"P1(−4; −3)", "P2(3; 4)"},
                    {"P1(-4;-3)", "P2(3;4)"}},
        ProblemCase{"TwoCirclesExactly",
                    "problems.intersection",
                    texts({"1", "2"}, {circle25, {"figure.circle", "3", "6", "0", "5"}}),
                    {"P1(3; −4)", "P2(3; 4)"},
                    {"P1(3;-4)", "P2(3;4)"}},
        ProblemCase{"CirclesTouching",
                    "problems.intersection",
                    texts({"1", "2"}, {circle25, {"figure.circle", "3", "10", "0", "5"}}),
                    {"punto di tangenza T(5; 0)"},
                    {"T(5;0)"}},
        ProblemCase{"ParabolaCrossingAndTouchingACircle",
                    "problems.intersection",
                    texts({"1", "2"}, {{"figure.parabola", "3", "1", "0", "0"},
                                       {"figure.circle", "3", "0", "1", "1"}}),
                    {"P1(−1; 1)", "P2(1; 1)", "punto di tangenza T(0; 0)"},
                    {"P1(-1;1)", "P2(1;1)", "T(0;0)"}},
        ProblemCase{
            "IrrationalPointsOfTwoConics",
            "problems.intersection",
            texts({"1", "2"}, {{"figure.parabola", "3", "1", "0", "-2"},
                               {"figure.circle", "3", "0", "0", "2"}}),
            {"P1(−√3; 1) ≈ (−1,73; 1)", "P2(√3; 1) ≈ (1,73; 1)", "punto di tangenza T(0; −2)"},
            {"P1(-1,73;1)", "P2(1,73;1)", "T(0;-2)"}},
        // x⁴ − 4x² + 1 has no factor over the rationals.
        ProblemCase{"BiquadraticThatDoesNotFactorIsSolvedNumerically",
                    "problems.intersection",
                    texts({"1", "2"}, {{"figure.equilateralHyperbola", "1", "1"},
                                       {"figure.circle", "3", "0", "0", "2"}}),
                    {"P1(−1,931852; −0,5176381) ≈ (−1,93; −0,52)",
                     "P2(−0,5176381; −1,931852) ≈ (−0,52; −1,93)",
                     "P3(0,5176381; 1,931852) ≈ (0,52; 1,93)",
                     "P4(1,931852; 0,5176381) ≈ (1,93; 0,52)"},
                    {"P1(-1,93;-0,52)", "P2(-0,52;-1,93)", "P3(0,52;1,93)", "P4(1,93;0,52)"}},
        ProblemCase{
            "ResultantThatDoesNotFactorIsSolvedNumerically",
            "problems.intersection",
            texts({"1", "2"}, {{"figure.parabola", "3", "1", "0", "-2"},
                               {"figure.parabolaX", "3", "1", "0", "-1"}}),
            {"P1(0,8092655; −1,345089) ≈ (0,81; −1,35)", "P2(1,926303; 1,710644) ≈ (1,93; 1,71)"},
            {"P1(0,81;-1,35)", "P2(1,93;1,71)"}},
        ProblemCase{"GraphAndLineNumerically",
                    "problems.intersection",
                    texts({"1", "2"}, {{"figure.function", "1", "x^3"},
                                       {"figure.line", "3", "1", "-1", "0"},
                                       {"frame", "5", "-10", "10", "-10", "10", "2000"}}),
                    {"P1(−1; −1) ≈ (−1; −1)", "P2(0; 0)", "P3(1; 1) ≈ (1; 1)"},
                    {"P1(-1;-1)", "P2(0;0)", "P3(1;1)"}},
        ProblemCase{"TwoLines",
                    "problems.intersection",
                    texts({"1", "2"}, {yxPlus1, {"figure.line", "3", "-1", "-1", "3"}}),
                    {"P(1; 2)"},
                    {"P(1;2)"}},
        ProblemCase{"Position",
                    "problems.position",
                    texts({"2", "1"}, {yxPlus1, circle25}),
                    {"la retta è secante"},
                    {}},
        ProblemCase{"Chord",
                    "problems.chord",
                    texts({"1", "2"}, {circle25, yxPlus1}),
                    {"A(−4; −3)", "B(3; 4)", "AB = 7√2 ≈ 9,9"},
                    {"A(-4;-3)", "B(3;4)", "AB=9,9"}},
        ProblemCase{"Distance",
                    "problems.distance",
                    texts({"1", "0", "0"}, {{"figure.line", "3", "-0,75", "-1", "2,5"}}),
                    {"d = 2", "piede H(6/5; 8/5) = (1,2; 1,6)"},
                    {"d=2", "H(1,2;1,6)"}},
        ProblemCase{"TangentAtAPointOfACircle",
                    "problems.tangentAt",
                    texts({"1", "3", "4"}, {circle25}),
                    {"P(3; 4)", "t: y = −(3/4)x + 25/4"},
                    {"P(3;4)"}},
        ProblemCase{"TangentToAParabolaByTheAbscissa",
                    "problems.tangentAt",
                    texts({"1", "1", ""}, {{"figure.parabola", "3", "1", "0", "0"}}),
                    {"P(1; 1)", "t: y = 2x − 1"},
                    {"P(1;1)"}},
        ProblemCase{"TangentToAFunctionGraphByItsDerivative",
                    "problems.tangentAt",
                    texts({"1", "1", ""}, {{"parabolas.function", "3", "x^3", "-9", "9",
                                            "figure.function", "1", "x^3"}}),
                    {"P(1; 1)", "t: y = 3x − 2"},
                    {"P(1;1)"}},
        ProblemCase{"TangentToASineAtAnIrrationalValue",
                    "problems.tangentAt",
                    texts({"1", "0", ""}, {{"figure.function", "1", "2sen(x)+1"}}),
                    {"P(0; 1)", "t: y = 2x + 1"},
                    {"P(0;1)"}},
        ProblemCase{"TangentToAGraphGiNaCCannotReadIsInDecimals",
                    "problems.tangentAt",
                    texts({"1", "2,5", ""}, {{"figure.function", "1", "x^2+floor(x)"}}),
                    {"P(5/2; 8,25) ≈ (2,5; 8,25)", "t: y = 5x − 4,25"},
                    {"P(2,5;8,25)"}},
        ProblemCase{"TwoTangentsFromOutside",
                    "problems.tangentsFrom",
                    texts({"1", "5", "0"}, {{"figure.circle", "3", "0", "0", "3"}}),
                    {"T1(9/5; −12/5) = (1,8; −2,4)", "t1: y = (3/4)x − 15/4",
                     "T2(9/5; 12/5) = (1,8; 2,4)", "t2: y = −(3/4)x + 15/4"},
                    {"T1(1,8;-2,4)", "T2(1,8;2,4)"}},
        ProblemCase{"AVerticalTangentTheSlopesMiss",
                    "problems.tangentsFrom",
                    texts({"1", "1", "1"}, {{"figure.circle", "3", "0", "0", "1"}}),
                    {"T1(0; 1)", "t1: y = 1", "T2(1; 0)", "t2: x = 1"},
                    {"T1(0;1)", "T2(1;0)"}},
        ProblemCase{"OneTangentFromAPointOnTheCurve",
                    "problems.tangentsFrom",
                    texts({"1", "3", "4"}, {circle25}),
                    {"T1(3; 4)", "t1: y = −(3/4)x + 25/4"},
                    {"T1(3;4)"}},
        ProblemCase{"NoTangentFromInside",
                    "problems.tangentsFrom",
                    texts({"1", "1", "1"}, {circle25}),
                    {"nessuna tangente da P"},
                    {}}),
    byName);

// Refusals need a different parameter, a reason in place of results and table, and so a second
// fixture.
class ProblemRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(ProblemRefusalTest, RefusesCleanly) {
    // The case carries the problem's key and texts as well as the expected reason, so the helper
    // needs nothing else from the test.
    expectRefusal(GetParam());
}

// Each reason is the whole sentence expected, so rewording a message means changing it here too.
// Some cases are malformed input: FigureCutShort announces 9 values and gives none,
// CountThatIsNoNumber has "tre" for a count. Others are well formed but unsolvable: (3; 4,1) is
// off the circle because 9 + 16,81 = 25,81 and not 25, and log(x) has no real value at −1.
INSTANTIATE_TEST_SUITE_P(
    Problems, ProblemRefusalTest,
    ::testing::Values(
        RefusalCase{"PositionOfTwoConics", "problems.position",
                    texts({"1", "2"}, {circle25, circle25}),
                    "il problema vuole una retta e una conica"},
        RefusalCase{"OneCircleTwice", "problems.intersection",
                    texts({"1", "2"}, {circle25, circle25}),
                    "le due curve hanno infiniti punti in comune"},
        RefusalCase{"ChordOfAnExternalLine", "problems.chord",
                    texts({"1", "2"}, {circle25, {"figure.line", "3", "0", "-1", "6"}}),
                    "la retta non taglia una corda sulla conica"},
        RefusalCase{"FigureCutShort",
                    "problems.intersection",
                    {"1", "2", "circles.centreRadius", "3", "0", "0", "5", "figure.line", "9"},
                    "mancano i dati di una figura"},
        RefusalCase{"CountThatIsNoNumber", "problems.intersection",
                    texts({"1", "2"}, {circle25, {"figure.line", "tre", "1", "1", "1"}}),
                    "i dati di una figura non si leggono"},
        RefusalCase{"FigureOfAnotherKind", "problems.intersection",
                    texts({"1", "2"}, {circle25, {"figure.polygon", "2", "1", "1"}}),
                    "questa figura non è presa dal problema"},
        RefusalCase{"TangentAtAPointOffTheCurve", "problems.tangentAt",
                    texts({"1", "3", "4,1"}, {circle25}), "il punto non è sulla curva"},
        RefusalCase{"TangentsFromAPointToAFunctionGraph", "problems.tangentsFrom",
                    texts({"1", "1", "1"}, {{"parabolas.function", "3", "x^3", "-9", "9",
                                             "figure.function", "1", "x^3"}}),
                    "la tangente al grafico di una funzione si calcola con la sua derivata, in "
                    "decimali: questo svolgimento non la scrive"},
        RefusalCase{"CircleOfRadiusNought", "problems.tangentsFrom",
                    texts({"1", "5", "0"}, {{"figure.circle", "3", "0", "0", "0"}}),
                    "questa figura non è una curva del suo tipo"},
        RefusalCase{"TangentWhereTheGraphHasNoValue", "problems.tangentAt",
                    texts({"1", "-1", ""}, {{"figure.function", "1", "log(x)"}}),
                    "la funzione non ha valore in x0"},
        RefusalCase{"DistanceFromACircle", "problems.distance", texts({"1", "0", "0"}, {circle25}),
                    "il problema vuole una retta"}),
    byName);

// A random conic with whole data, as the problems record it, with its figure.
struct RandomConic {
    // Goes to problems::conicOf and on to the numerical solver, while the block goes to the exact
    // working. Both must describe the same curve, or the comparison between the two solvers means
    // nothing.
    Figure figure;
    // Key, count and values as in the cases above, for instance "figure.circle", "3", "-4", "0",
    // "5".
    std::vector<std::string> block;
};

// The generator is taken by reference, so each call moves the one sequence on; a copy would draw
// the same conic again and again. The values are drawn inside braces, which C++ evaluates from
// left to right, so the order of the draws is fixed; function arguments would not promise that.
RandomConic randomConic(std::mt19937& random) {
    const auto whole = [&](int from, int to) {
        // Both ends of the range are included. The result is a double because the figure's data
        // are doubles, yet it holds a whole number exactly.
        return double(std::uniform_int_distribution<int>(from, to)(random));
    };
    // Draws again until the value is not 0, which leaves the other values of the range equally
    // likely. The range must contain something besides 0, or the loop never ends.
    const auto nonzero = [&](int from, int to) {
        double v = 0;
        while (v == 0)
            v = whole(from, to);
        return v;
    };
    using K = Figure::Kind;
    std::pair<K, std::vector<double>> drawn;
    // Nine kinds, equally likely. The upper bound goes with the number of cases: 8 lands in the
    // default, so a new case needs a larger bound to be reached.
    switch (std::uniform_int_distribution<int>(0, 8)(random)) {
    case 0:
        // The radius starts from 1, since a circle of radius 0 is refused as no curve of its kind.
        drawn = {K::Circle, {whole(-4, 4), whole(-4, 4), whole(1, 6)}};
        break;
    case 1:
        // Semiaxes start from 1 for the same reason as the radius. They may come out equal, which
        // makes the ellipse a circle and lets equal curves turn up under different keys.
        drawn = {K::Ellipse, {whole(-3, 3), whole(-3, 3), whole(1, 5), whole(1, 5)}};
        break;
    case 2:
        drawn = {K::Hyperbola, {whole(-3, 3), whole(-3, 3), whole(1, 4), whole(1, 4)}};
        break;
    case 3:
        drawn = {K::HyperbolaY, {whole(-3, 3), whole(-3, 3), whole(1, 4), whole(1, 4)}};
        break;
    case 4:
        // A leading coefficient of 0 would turn the parabola into a line, so it alone is kept from
        // 0.
        drawn = {K::Parabola, {nonzero(-2, 2), whole(-4, 4), whole(-5, 5)}};
        break;
    case 5:
        drawn = {K::ParabolaX, {nonzero(-2, 2), whole(-4, 4), whole(-5, 5)}};
        break;
    case 6:
        // The curve is xy = k, which for k = 0 would fall apart into the two axes.
        drawn = {K::EquilateralHyperbola, {nonzero(-9, 9)}};
        break;
    case 7:
        // Only the third number is kept from 0; the others may all vanish.
        drawn = {K::Homographic, {whole(-4, 4), whole(-4, 4), nonzero(-3, 3), whole(-4, 4)}};
        break;
    default:
        // Nothing is excluded here: the first three numbers can all be 0, which leaves no term of
        // the second degree. The property test passes over the pairs for which conicOf yields
        // nothing.
        drawn = {
            K::Conic,
            {whole(-3, 3), whole(-3, 3), whole(-3, 3), whole(-5, 5), whole(-5, 5), whole(-9, 9)}};
    }
    // Built once, at the first call. A kind added to the switch needs its key here too, since at()
    // throws for one that is missing.
    static const std::map<K, std::string> keys = {
        {K::Circle, "figure.circle"},
        {K::Ellipse, "figure.ellipse"},
        {K::Hyperbola, "figure.hyperbola"},
        {K::HyperbolaY, "figure.hyperbolaY"},
        {K::Parabola, "figure.parabola"},
        {K::ParabolaX, "figure.parabolaX"},
        {K::EquilateralHyperbola, "figure.equilateralHyperbola"},
        {K::Homographic, "figure.homographic"},
        {K::Conic, "figure.conic"}};
    RandomConic c{{drawn.first, drawn.second, {}, 0, 1}, {keys.at(drawn.first)}};
    // The count must precede the values, because the reader of the block has no other way to know
    // its length.
    c.block.push_back(std::to_string(drawn.second.size()));
    // Converting through int loses nothing, as the values were drawn whole, and it gives "-4"
    // where std::to_string of the double would give "-4.000000".
    for (const double v : drawn.second)
        c.block.push_back(std::to_string(int(v)));
    return c;
}

// Tells whether a numerical step left its mark on an expression. The walk visits every node,
// because a decimal may sit deep inside a sum or a product. Roots don't count as decimals: 5√2/2
// is built from the rationals 5/2, 2 and 1/2, so it yields false, whereas 1,931852 as a floating
// number yields true.
bool hasDecimals(const exact::ex& e) {
    for (auto it = e.preorder_begin(); it != e.preorder_end(); ++it)
        if (GiNaC::is_a<GiNaC::numeric>(*it) && !GiNaC::ex_to<GiNaC::numeric>(*it).is_rational())
            return true;
    return false;
}

// Two conics of whole data: where the working finds their common points exactly, the doubles
// of the command find as many, touching where they touch, each within 1E-9 of the exact one.
TEST(Property, NumericalCommonPointsOfTwoConicsAgreeWithTheExactOnes) {
    // The fixed seed makes each run draw the same pairs with a given standard library; the
    // distributions may draw differently in another, so the trial number alone doesn't identify a
    // pair everywhere.
    std::mt19937 random(21);
    // Counts the trials that reach the comparison. Without the final check on it, the test could
    // pass while skipping nearly all of them.
    int exactly = 0;
    for (int trial = 0; trial < 2000; ++trial) {
        const RandomConic a = randomConic(random), b = randomConic(random);
        const auto first = problems::conicOf(a.figure), second = problems::conicOf(b.figure);
        if (!first || !second) continue;
        // The same two conics as strings, so this side also goes through the reading of the
        // blocks.
        const exact::Solution s =
            workingOf({"problems.intersection", texts({"1", "2"}, {a.block, b.block})});
        const problems::CommonPoints found = problems::cross(*first, *second);
        // Any failure below is then reported with the trial and the full working, enough to see
        // which pair caused it.
        SCOPED_TRACE(testing::Message() << trial << "\n" << exact::plainText(s));
        // The only refusal accepted is the one for infinitely many common points, such as a conic
        // drawn twice, and both solvers must agree on it.
        ASSERT_EQ(s.refused, found.infinite) << s.reason;
        if (s.refused) continue;
        struct Worked {
            problems::Point p;
            bool touching;
        };
        std::vector<Worked> worked;
        bool decimals = false;
        for (const exact::Result& r : s.results) {
            // One decimal coordinate is enough to drop the whole trial: the working then solved
            // numerically, and there is no exact value to measure against.
            decimals = decimals || hasDecimals(r.values[0]) || hasDecimals(r.values[1]);
            // Tangency is recognised by the words the result's name starts with, so a change of
            // that wording would make touching points count as crossings here.
            worked.push_back({{*exact::doubleOf(r.values[0]), *exact::doubleOf(r.values[1])},
                              r.name.plain.starts_with("punto di tangenza")});
        }
        if (decimals) continue;
        ++exactly;
        // The working lists tangency points last, as in P1(−1; 1), P2(1; 1), T(0; 0). Sorting with
        // problems::listedBefore mixes them in with the crossings, so that index k stands for the
        // same point on both sides; this relies on cross listing its points in that order.
        std::sort(worked.begin(), worked.end(), [](const Worked& p, const Worked& q) {
            return problems::listedBefore(p.p, q.p);
        });
        // Must be fatal, since the loop below uses one index for both lists.
        ASSERT_EQ(found.points.size(), worked.size());
        for (std::size_t k = 0; k < worked.size(); ++k) {
            // The tolerance is absolute up to magnitude 1 and relative beyond it: 1E-9 for an
            // exact 0,5, but 2E-8 for an exact 20. A purely relative one would demand equality at
            // 0.
            const auto near = [](double numerical, double exactValue) {
                return std::fabs(numerical - exactValue) <=
                       1e-9 * std::max(1.0, std::fabs(exactValue));
            };
            EXPECT_TRUE(near(found.points[k].x, worked[k].p.x) &&
                        near(found.points[k].y, worked[k].p.y))
                << k << ": (" << found.points[k].x << "; " << found.points[k].y << ")";
            EXPECT_EQ(found.touching[k], worked[k].touching) << k;
        }
    }
    // Whole data factor often enough for the comparison to mean something.
    EXPECT_GT(exactly, 300);
}

} // namespace
} // namespace cg::test
