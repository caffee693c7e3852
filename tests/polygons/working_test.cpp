// The worked solutions of the polygon and its copies: perimeter and area by Gauss's formula,
// each copy's vertices from its transformation, the refusals in words, and their agreement
// with what each command lists and builds.
#include "polygons_fixture.h"
#include "support/agreement.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

namespace cg::test {
namespace {

using test::PrintTo;

// The answers give the command's own data first (copy count, shift, angle, as it takes them), then
// the vertices as x, y pairs. Results are exact, with fractions and roots; the table's texts have
// two decimals at most. The turn is about the origin and comes before the shift: (1; 0) turned by
// 30° is (√3/2; 1/2), and moved by (1; 0) it is ((2 + √3)/2; 1/2). Copy k takes k times both: at
// 90°, copy 2 turns (1; 0) into (−1; 0) and moves it by (2; 0) to (1; 0).
const BuildingCase cases[] = {
    {"RightTriangle",
     "polygons.draw",
     {"0", "0", "4", "0", "0", "3"},
     {"V₁(0; 0)", "V₂(4; 0)", "V₃(0; 3)", "perimetro: 2p = 12", "area: A = 6"},
     {"V1(0;0)", "V2(4;0)", "V3(0;3)"},
     {"Polygon: 0 0 4 0 0 3"}},
    {"TiltedSquareWithRootSides",
     "polygons.draw",
     {"0", "0", "1", "1", "0", "2", "-1", "1"},
     {"V₁(0; 0)", "V₂(1; 1)", "V₃(0; 2)", "V₄(−1; 1)", "perimetro: 2p = 4√2 ≈ 5,66", "area: A = 2"},
     {"V1(0;0)", "V2(1;1)", "V3(0;2)", "V4(-1;1)"},
     {"Polygon: 0 0 1 1 0 2 −1 1"}},
    {"TwoVerticesAreASegmentTwice",
     "polygons.draw",
     {"0", "0", "3", "4"},
     {"V₁(0; 0)", "V₂(3; 4)", "perimetro: 2p = 10", "area: A = 0"},
     {"V1(0;0)", "V2(3;4)"},
     {"Polygon: 0 0 3 4"}},
    {"StoredDecimalsAreTheirShortestText",
     "polygons.draw",
     {"0,1", "0", "0,2", "0", "0,1", "0,4"},
     {"V₁(1/10; 0) = (0,1; 0)", "V₂(1/5; 0) = (0,2; 0)", "V₃(1/10; 2/5) = (0,1; 0,4)",
      "perimetro: 2p = (5 + √17)/10 ≈ 0,91", "area: A = 1/50 = 0,02"},
     {"V1(0,1;0)", "V2(0,2;0)", "V3(0,1;0,4)"},
     {"Polygon: 1/10 0 1/5 0 1/10 2/5"}},
    {"MirroredAboutTheXAxis",
     "polygons.mirrorX",
     {"1", "1", "4", "1", "1", "3"},
     {"V₁′(1; −1)", "V₂′(4; −1)", "V₃′(1; −3)", "perimetro: 2p = 5 + √13 ≈ 8,61", "area: A = 3",
      "la simmetria conserva lunghezze e aree: perimetro e area sono quelli del poligono dato"},
     {"V1(1;-1)", "V2(4;-1)", "V3(1;-3)"},
     {"Copy: 1 −1 4 −1 1 −3"}},
    {"MirroredAboutTheYAxis",
     "polygons.mirrorY",
     {"1", "1", "4", "1", "1", "3"},
     {"V₁′(−1; 1)", "V₂′(−4; 1)", "V₃′(−1; 3)", "perimetro: 2p = 5 + √13 ≈ 8,61", "area: A = 3",
      "la simmetria conserva lunghezze e aree: perimetro e area sono quelli del poligono dato"},
     {"V1(-1;1)", "V2(-4;1)", "V3(-1;3)"},
     {"Copy: −1 1 −4 1 −1 3"}},
    {"MirroredAboutTheOrigin",
     "polygons.mirrorOrigin",
     {"1", "1", "4", "1", "1", "3"},
     {"V₁′(−1; −1)", "V₂′(−4; −1)", "V₃′(−1; −3)", "perimetro: 2p = 5 + √13 ≈ 8,61", "area: A = 3",
      "la simmetria conserva lunghezze e aree: perimetro e area sono quelli del poligono dato"},
     {"V1(-1;-1)", "V2(-4;-1)", "V3(-1;-3)"},
     {"Copy: −1 −1 −4 −1 −1 −3"}},
    {"Translated",
     "polygons.translated",
     {"2", "1", "1", "1", "4", "1", "1", "3"},
     {"T(2; 1)", "V₁′(3; 2)", "V₂′(6; 2)", "V₃′(3; 4)", "perimetro: 2p = 5 + √13 ≈ 8,61",
      "area: A = 3"},
     {"T(2;1)", "V1(3;2)", "V2(6;2)", "V3(3;4)"},
     {"Copy: 3 2 6 2 3 4"}},
    {"TranslatedByATenth",
     "polygons.translated",
     {"0,1", "-0,1", "1", "1", "4", "1", "1", "3"},
     {"T(1/10; −1/10) = (0,1; −0,1)", "V₁′(11/10; 9/10) = (1,1; 0,9)",
      "V₂′(41/10; 9/10) = (4,1; 0,9)", "V₃′(11/10; 29/10) = (1,1; 2,9)",
      "perimetro: 2p = 5 + √13 ≈ 8,61", "area: A = 3"},
     {"T(0,1;-0,1)", "V1(1,1;0,9)", "V2(4,1;0,9)", "V3(1,1;2,9)"},
     {"Copy: 11/10 9/10 41/10 9/10 11/10 29/10"}},
    {"QuarterTurnIsExact",
     "polygons.rototranslated",
     {"0", "0", "90", "1", "0", "2", "0", "1", "1"},
     {"T(0; 0)", "angolo di rotazione in gradi α = 90", "V₁′(0; 1)", "V₂′(0; 2)", "V₃′(−1; 1)",
      "perimetro: 2p = 2 + √2 ≈ 3,41", "area: A = 1/2 = 0,5"},
     {"T(0;0)", "angolo 90", "V1(0;1)", "V2(0;2)", "V3(-1;1)"},
     {"Copy: 0 1 0 2 −1 1"}},
    {"ThirtyDegreesInRoots",
     "polygons.rototranslated",
     {"1", "0", "30", "1", "0", "2", "0", "1", "1"},
     {"T(1; 0)", "angolo di rotazione in gradi α = 30", "V₁′((2 + √3)/2; 1/2) ≈ (1,87; 0,5)",
      "V₂′(1 + √3; 1) ≈ (2,73; 1)", "V₃′((1 + √3)/2; (1 + √3)/2) ≈ (1,37; 1,37)",
      "perimetro: 2p = 2 + √2 ≈ 3,41", "area: A = 1/2 = 0,5"},
     {"T(1;0)", "angolo 30", "V1(1,87;0,5)", "V2(2,73;1)", "V3(1,37;1,37)"},
     {"Copy: (2 + √3)/2 1/2 1 + √3 1 (1 + √3)/2 (1 + √3)/2"}},
    {"ZeroTurnIsTheTranslation",
     "polygons.rototranslated",
     {"2", "1", "0", "1", "0", "2", "0", "1", "1"},
     {"T(2; 1)", "angolo di rotazione in gradi α = 0", "V₁′(3; 1)", "V₂′(4; 1)", "V₃′(3; 2)",
      "perimetro: 2p = 2 + √2 ≈ 3,41", "area: A = 1/2 = 0,5"},
     {"T(2;1)", "angolo 0", "V1(3;1)", "V2(4;1)", "V3(3;2)"},
     {"Copy: 3 1 4 1 3 2"}},
    {"MultipleTranslation",
     "polygons.multipleTranslation",
     {"3", "1", "0", "1", "0", "2", "0", "1", "1"},
     {"copia 1, V₁′(2; 0)", "copia 1, V₂′(3; 0)", "copia 1, V₃′(2; 1)", "copia 2, V₁′(3; 0)",
      "copia 2, V₂′(4; 0)", "copia 2, V₃′(3; 1)", "copia 3, V₁′(4; 0)", "copia 3, V₂′(5; 0)",
      "copia 3, V₃′(4; 1)", "perimetro: 2p = 2 + √2 ≈ 3,41", "area: A = 1/2 = 0,5"},
     {},
     {"Copy: 2 0 3 0 2 1", "Copy: 3 0 4 0 3 1", "Copy: 4 0 5 0 4 1"}},
    {"MultipleRototranslationTurnsTheTranslationToo",
     "polygons.multipleRototranslation",
     {"2", "1", "0", "90", "1", "0", "2", "0", "1", "1"},
     {"copia 1, V₁′(1; 1)", "copia 1, V₂′(1; 2)", "copia 1, V₃′(0; 1)", "copia 2, V₁′(1; 0)",
      "copia 2, V₂′(0; 0)", "copia 2, V₃′(1; −1)", "perimetro: 2p = 2 + √2 ≈ 3,41",
      "area: A = 1/2 = 0,5"},
     {},
     {"Copy: 1 1 1 2 0 1", "Copy: 1 0 0 0 1 −1"}},
    {"CopyCountHalfGoesToTheEven",
     "polygons.multipleTranslation",
     {"2,5", "1", "0", "0", "0", "1", "0"},
     {"copia 1, V₁′(1; 0)", "copia 1, V₂′(2; 0)", "copia 2, V₁′(2; 0)", "copia 2, V₂′(3; 0)",
      "perimetro: 2p = 2", "area: A = 0"},
     {},
     {"Copy: 1 0 2 0", "Copy: 2 0 3 0"}},
    {"NoCopies",
     "polygons.multipleTranslation",
     {"0", "1", "0", "0", "0", "1", "0"},
     {"N è zero o negativo: nessuna copia è disegnata"},
     {},
     {}},
};

// The plain tests below share this name but not the fixture: TEST derives from ::testing::Test,
// and the parameterised ones run under the prefix Polygons.
class PolygonWorking : public ::testing::TestWithParam<BuildingCase> {};

TEST_P(PolygonWorking, GivesTheExactResultsTheTablesTextsAndTheFigures) {
    expectBuilding(GetParam());
}

// Runs the table above a second time, so a case added there must also hold when it is worked in
// decimals.
TEST_P(PolygonWorking, PastItsBudgetEndsAlikeInDecimals) {
    expectSameInDecimals(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Polygons, PolygonWorking, ::testing::ValuesIn(cases), byName);

// Mirrored, the triangle is (1; −1), (4; −1), (1; −3). Its cross products are −1 + 4 = 3, then −12
// + 1 = −11, then −1 + 3 = 2, with sum −6. The minus sign only says that the mirror has reversed
// the way round, so the area takes |S|/2 = 3.
TEST(PolygonWorking, GaussSumAndAreaStepByStep) {
    const exact::Solution s = workingOf({"polygons.mirrorX", {"1", "1", "4", "1", "1", "3"}});
    // The working is searched as one plain text, so other steps may stand between these and their
    // order is not checked.
    const std::string text = exact::plainText(s);
    for (const char* step :
         {"V₂′V₃′ = √((1 − 4)² + (−3 − (−1))²) = √(9 + 4) = √13",
          "x₂′y₃′ − x₃′y₂′ = 4·(−3) − 1·(−1) = −11", "S = 3 − 11 + 2 = −6", "A = |S|/2 = 6/2 = 3"})
        EXPECT_NE(text.find(step), std::string::npos) << step << "\n" << text;
}

// Of the whole degrees only the multiples of 3 have a cosine and a sine in square roots, so 7 has
// to be worked in decimals. The vertex (1; 0) goes to (cos 7°; sin 7°), listed as (0,99; 0,12).
TEST(PolygonWorking, AnAngleWithNoRootsIsWorkedInDecimalsAndSaysSo) {
    const exact::Solution s =
        workingOf({"polygons.rototranslated", {"0", "0", "7", "1", "0", "2", "0", "1", "1"}});
    ASSERT_FALSE(s.refused) << s.reason;
    const std::string text = exact::plainText(s);
    EXPECT_NE(text.find("cos α = cos 7° ≈ 0,9925462"), std::string::npos) << text;
    EXPECT_NE(text.find("coseno e seno di questo angolo non si scrivono con radicali quadrati"),
              std::string::npos);
    // Shift, angle, three vertices, perimeter and area make seven, so the first vertex is at index
    // 2.
    ASSERT_EQ(s.results.size(), 7u);
    EXPECT_EQ(s.results[2].tableText, "V1(0,99;0,12)");
}

// Only the text is shortened. Twelve figures are built, and the last is moved by 12·(1; 0), from
// (0; 0) and (1; 0) to (12; 0) and (13; 0).
TEST(PolygonWorking, ManyCopiesListTheFirstTenAndTheLastAndBuildEvery) {
    const exact::Solution s =
        workingOf({"polygons.multipleTranslation", {"12", "1", "0", "0", "0", "1", "0"}});
    ASSERT_FALSE(s.refused) << s.reason;
    ASSERT_EQ(s.figures.size(), 12u);
    EXPECT_EQ(figureTexts(s).back(), "Copy: 12 0 13 0");
    const std::vector<std::string> r = resultLines(s);
    // Ten copies of two vertices, one line for the copy left out, the two vertices of the last
    // copy, then perimeter and area: 25 lines. Hence r[20] stands for the gap and r[21] begins
    // copy 12.
    ASSERT_EQ(r.size(), 10 * 2 + 1 + 2 + 2);
    EXPECT_EQ(r[20], "… la copia 11 segue la stessa regola");
    EXPECT_EQ(r[21], "copia 12, V₁′(12; 0)");
}

TEST(PolygonWorking, CopiesPastTheBudgetAreWorkedInDoublesAndEveryOneBuilt) {
    // No time at all: every value is a decimal from the first one on.
    const exact::Budget none{.digits = 400, .time = std::chrono::milliseconds(0)};
    const exact::Solution s = workingOf(
        {"polygons.multipleRototranslation", {"2000", "0,5", "-1", "90", "1", "0", "0", "2"}},
        none);
    ASSERT_FALSE(s.refused) << s.reason;
    EXPECT_TRUE(s.decimalFrom.has_value());
    ASSERT_EQ(s.figures.size(), 2000u);
    // Copy 1999: turned by 1999 quarter turns (three), moved by (999,5; −1999).
    const exact::ExactFigure& f = s.figures[1998];
    // Three quarter turns send (x; y) to (y; −x): (1; 0) becomes (0; −1) and is moved to (999,5;
    // −2000), while (0; 2) becomes (2; 0) and is moved to (1001,5; −1999). Copy 2000 would not
    // show the turning, since 2000 quarter turns bring a vertex back to its place.
    const std::vector<double> expected{999.5, -2000, 1001.5, -1999};
    ASSERT_EQ(f.values.size(), expected.size());
    // A value without a double is replaced by 1e300, which fails the comparison instead of
    // slipping through.
    for (std::size_t k = 0; k < expected.size(); ++k)
        EXPECT_NEAR(exact::doubleOf(f.values[k]).value_or(1e300), expected[k], 1e-9) << k;
}

// Coordinates go in pairs after the command's own data: once the shift (1; 1) is taken, 0, 0, 2
// leaves an abscissa alone. The five answers a rototranslation needs are two for the shift, one
// for the angle and two for a first vertex. 40000 copies are refused because the count must fit
// the command's integers, up to 32767.
const RefusalCase refusals[] = {
    {"AVertexWithoutItsOrdinate",
     "polygons.draw",
     {"0", "0", "1"},
     "mancano i vertici del poligono"},
    {"NoVertexAfterTheShift",
     "polygons.translated",
     {"1", "1", "0", "0", "2"},
     "mancano i vertici del poligono"},
    {"AShiftThatIsNoNumber",
     "polygons.translated",
     {"uno", "1", "0", "0", "1", "1"},
     "\"uno\" non è un numero"},
    {"TooFewAnswers", "polygons.rototranslated", {"1", "1"}, "mancano dei dati: ne servono 5"},
    {"CopyCountBeyondTheCommandsIntegers",
     "polygons.multipleTranslation",
     {"40000", "1", "0", "0", "0", "1", "0"},
     "il numero delle figure va oltre i numeri interi che il comando accetta (da −32768 a "
     "32767)"},
};

class PolygonRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(PolygonRefusal, SaysWhyInWordsAndBuildsNothing) {
    expectRefusal(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Polygons, PolygonRefusal, ::testing::ValuesIn(refusals), byName);

// Each drawing command on a random typed polygon and random ordinary answers: its working's
// results are the vertices the table lists, its exact figures those it recorded.
struct AgreementCase {
    const char* name;
    const char* menu;
    // A plain function pointer: the lambdas in the table convert to it only because they capture
    // nothing. The generator comes by reference, so each call goes on along the same random
    // sequence.
    std::vector<std::string> (*answers)(std::mt19937&);
    Slack slack;
};

std::string any(std::mt19937& r) {
    return ordinaryNumber(r);
}
// At most five copies, because the slacks below reckon their largest errors on a fifth copy.
std::string copies(std::mt19937& r) {
    return std::to_string(std::uniform_int_distribution<int>(1, 5)(r));
}
// Up to one full turn, that is twice the 180° on which the error of π is reckoned.
std::string angle(std::mt19937& r) {
    return ordinaryNumber(r, 0, 360);
}

// The stored vertices are the typed ones: the listing and the figures agree exactly.
constexpr Slack none{.relative = 1e-15, .absolute = 1e-15};
// A translation held in single precision moves the vertices by up to half a unit of its
// 24th binary digit, five times that for the fifth copy.
constexpr Slack single{.relative = 1e-15, .absolute = 5 * 9 * 6e-8};
// The program turns by π = 3,14159, off by 2,65·10⁻⁶ of a radian every 180°: one turn moves a
// vertex up to 9√2 from the origin by up to 7·10⁻⁵, the five turns of a fifth copy by up to
// 3,4·10⁻⁴ (its angle in single precision adds less than a tenth of that).
constexpr Slack roughPi{.relative = 1e-15, .absolute = 1e-4};
// A little above the 3,4·10⁻⁴ of five turns. The slack for a single turn would already be too
// tight at the second copy, with up to 1,4·10⁻⁴.
constexpr Slack roughPiFiveTurns{.relative = 1e-15, .absolute = 4e-4};

// The last answer of each command is the colour; those before it are the command's own data, in
// the order it asks for them.
const AgreementCase agreements[] = {
    {"Draw", "mnudisegnapoligono", [](std::mt19937&) -> std::vector<std::string> { return {"2"}; },
     none},
    {"MirrorX", "mnusimmassex", [](std::mt19937&) -> std::vector<std::string> { return {"2"}; },
     none},
    {"MirrorY", "mnusimmassey", [](std::mt19937&) -> std::vector<std::string> { return {"2"}; },
     none},
    {"MirrorOrigin", "mnusimmorigine",
     [](std::mt19937&) -> std::vector<std::string> { return {"2"}; }, none},
    {"Translated", "mnutraslato",
     [](std::mt19937& r) -> std::vector<std::string> {
         // Braces evaluate their items from left to right, so the random draws fall to the answers
         // in a fixed order; function arguments would not promise that.
         return {any(r), any(r), "2"};
     },
     single},
    {"Rototranslated", "mnurototraslato",
     [](std::mt19937& r) -> std::vector<std::string> {
         return {any(r), any(r), angle(r), "2"};
     },
     roughPi},
    {"MultipleTranslation", "mnumultiplatra",
     [](std::mt19937& r) -> std::vector<std::string> {
         return {copies(r), any(r), any(r), "2"};
     },
     single},
    {"MultipleRototranslation", "mnumultiplaroto",
     [](std::mt19937& r) -> std::vector<std::string> {
         return {copies(r), any(r), any(r), angle(r), "2"};
     },
     roughPiFiveTurns},
};

class PolygonAgreement : public ::testing::TestWithParam<AgreementCase> {};

TEST_P(PolygonAgreement, TheWorkingsResultsAreTheTablesTexts) {
    const AgreementCase& c = GetParam();
    // A fixed seed, so a failing polygon comes back when the test is repeated.
    std::mt19937 random(20261224);
    for (int run = 0; run < 60; ++run) {
        // A new form each time, so that entries and polygons of earlier runs cannot mix with this
        // one's.
        StartedForm s;
        // 2 to 10 are the counts the input accepts.
        const int n = std::uniform_int_distribution<int>(2, 10)(random);
        std::vector<std::string> typed{std::to_string(n)};
        for (int k = 0; k < 2 * n; ++k)
            typed.push_back(any(random));
        // The input has to run first on this form: without a stored polygon the drawing commands
        // list and draw nothing.
        runAndWork(s, "mnuinputvertici", typed);
        const std::vector<std::string> answers = c.answers(random);
        // Printed with a failure: the two lists are all that is needed to type the case by hand.
        SCOPED_TRACE(::testing::PrintToString(typed) + " " + ::testing::PrintToString(answers));
        expectAgreement(runAndWork(s, c.menu, answers), c.slack);
        // One failing polygon is enough to look into; going on could repeat the same failure up to
        // sixty times.
        if (::testing::Test::HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Polygons, PolygonAgreement, ::testing::ValuesIn(agreements), byName);

} // namespace
} // namespace cg::test
