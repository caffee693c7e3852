/*
 * Checks the plane geometry that turns recorded figures into lines and conics and finds their
 * common points, tangents, polars and distances, as well as the real roots of polynomials. Tables
 * of cases with known answers come first, each run through one parameterised test. Single tests
 * then cover parallels, tangency in rounded numbers and refused figures. Two random properties
 * close it: points put on a circle must be found again, and a parabola must give the same
 * crossings as a conic and as a graph. Points are compared by position, so a case has to list them
 * in the order the functions return them.
 */
#include "problems/geometry.h"

#include "support/named_cases.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace cg::test {
namespace {

using problems::Conic;
using problems::Line;
using problems::Point;

// The values follow the kind: centre and radius for a circle, centre and half axes for an ellipse,
// the coordinates of the two ends for a segment, a, b, c of ax + by + c = 0 for a line and of y =
// ax² + bx + c for a parabola. The remaining members get the same constants in every case.
Figure figure(Figure::Kind kind, std::vector<double> values) {
    return {kind, std::move(values), {}, 0, 1};
}

struct CrossCase {
    const char* name;
    // The line may also be given as a segment, which counts as its whole line: the one from (−1;
    // 0) to (1; 0) meets the circle of radius 5 at (±5; 0), beyond its ends.
    Figure line, curve;
    // For a vertical line the unknown is y: x = 3 on x² + y² = 25 gives (3; −4) before (3; 4).
    std::vector<Point> points; // in increasing order of the resolvent's unknown
    // One point alone does not make a tangency. The line y = 4x/3 + 1 is parallel to an asymptote
    // of x²/9 − y²/16 = 1: the squares cancel and leave −x/6 − 1/16 = 1, so x = −6,375 is a plain
    // crossing and tangent stays false.
    bool tangent;
};

using test::PrintTo;

using K = Figure::Kind;

class CrossTest : public ::testing::TestWithParam<CrossCase> {};

TEST_P(CrossTest, FindsEveryCommonPointOfALineAndAConic) {
    const CrossCase& c = GetParam();
    // Both optionals are dereferenced at once, so a case has to hold a figure that lineOf takes
    // and one that conicOf takes.
    const auto crossing = problems::cross(*problems::lineOf(c.line), *problems::conicOf(c.curve));
    ASSERT_EQ(crossing.points.size(), c.points.size());
    EXPECT_EQ(crossing.tangent, c.tangent);
    for (std::size_t k = 0; k < c.points.size(); ++k) {
        EXPECT_NEAR(crossing.points[k].x, c.points[k].x, 1e-12) << k;
        EXPECT_NEAR(crossing.points[k].y, c.points[k].y, 1e-12) << k;
    }
}

// y = x + 1 is x - y + 1 = 0 as the line commands record it: m, -1, q.
INSTANTIATE_TEST_SUITE_P(Figures, CrossTest,
                         ::testing::Values(CrossCase{"CircleSecant",
                                                     figure(K::Line, {1, -1, 1}),
                                                     figure(K::Circle, {0, 0, 5}),
                                                     {{-4, -3}, {3, 4}},
                                                     false},
                                           CrossCase{"HorizontalAxisParabola",
                                                     figure(K::Line, {1, -1, -2}),
                                                     figure(K::ParabolaX, {1, 0, 0}),
                                                     {{1, -1}, {4, 2}},
                                                     false},
                                           CrossCase{"Homographic",
                                                     figure(K::Line, {1, -1, 0}),
                                                     figure(K::Homographic, {1, 1, 1, -1}),
                                                     {{1 - std::sqrt(2.0), 1 - std::sqrt(2.0)},
                                                      {1 + std::sqrt(2.0), 1 + std::sqrt(2.0)}},
                                                     false},
                                           CrossCase{"GeneralConic",
                                                     figure(K::Line, {1, -1, 1}),
                                                     figure(K::Conic, {1, 0, 1, 0, 0, -25}),
                                                     {{-4, -3}, {3, 4}},
                                                     false},
                                           CrossCase{"CircleTangent",
                                                     figure(K::Line, {0, -1, 5}),
                                                     figure(K::Circle, {0, 0, 5}),
                                                     {{0, 5}},
                                                     true},
                                           CrossCase{"CircleExternal",
                                                     figure(K::Line, {0, -1, 6}),
                                                     figure(K::Circle, {0, 0, 5}),
                                                     {},
                                                     false},
                                           CrossCase{"VerticalOnCircle",
                                                     figure(K::Line, {1, 0, -3}),
                                                     figure(K::Circle, {0, 0, 5}),
                                                     {{3, -4}, {3, 4}},
                                                     false},
                                           CrossCase{"VerticalTangentToOffCentreCircle",
                                                     figure(K::Line, {1, 0, -3}),
                                                     figure(K::Circle, {1, 1, 2}),
                                                     {{3, 1}},
                                                     true},
                                           CrossCase{"SegmentOnCircle",
                                                     figure(K::Segment, {-1, 0, 1, 0}),
                                                     figure(K::Circle, {0, 0, 5}),
                                                     {{-5, 0}, {5, 0}},
                                                     false},
                                           CrossCase{"Ellipse",
                                                     figure(K::Line, {0, -1, 0}),
                                                     figure(K::Ellipse, {1, 0, 3, 2}),
                                                     {{-2, 0}, {4, 0}},
                                                     false},
                                           CrossCase{"EllipseTangentAtTheTop",
                                                     figure(K::Line, {0, -1, 2}),
                                                     figure(K::Ellipse, {0, 0, 3, 2}),
                                                     {{0, 2}},
                                                     true},
                                           CrossCase{"Hyperbola",
                                                     figure(K::Line, {1, 0, -5}),
                                                     figure(K::Hyperbola, {0, 0, 3, 4}),
                                                     {{5, -16.0 / 3}, {5, 16.0 / 3}},
                                                     false},
                                           CrossCase{"HyperbolaYOnTheYAxis",
                                                     figure(K::Line, {1, 0, 0}),
                                                     figure(K::HyperbolaY, {0, 1, 2, 3}),
                                                     {{0, -1}, {0, 3}},
                                                     false},
                                           CrossCase{"ParallelToAnAsymptoteCrossesOnce",
                                                     figure(K::Line, {4.0 / 3, -1, 1}),
                                                     figure(K::Hyperbola, {0, 0, 3, 4}),
                                                     {{-6.375, -7.5}},
                                                     false},
                                           CrossCase{"EquilateralHyperbola",
                                                     figure(K::Line, {1, -1, 0}),
                                                     figure(K::EquilateralHyperbola, {4}),
                                                     {{-2, -2}, {2, 2}},
                                                     false},
                                           CrossCase{"EquilateralHyperbolaTangent",
                                                     figure(K::Line, {-1, -1, 4}),
                                                     figure(K::EquilateralHyperbola, {4}),
                                                     {{2, 2}},
                                                     true},
                                           CrossCase{"AsymptoteOfEquilateralHyperbola",
                                                     figure(K::Line, {0, -1, 0}),
                                                     figure(K::EquilateralHyperbola, {4}),
                                                     {},
                                                     false},
                                           CrossCase{"Parabola",
                                                     figure(K::Line, {0, -1, 4}),
                                                     figure(K::Parabola, {1, 0, 0}),
                                                     {{-2, 4}, {2, 4}},
                                                     false},
                                           CrossCase{"ParabolaTangent",
                                                     figure(K::Line, {2, -1, -1}),
                                                     figure(K::Parabola, {1, 0, 0}),
                                                     {{1, 1}},
                                                     true},
                                           CrossCase{"AxisOfParabolaCrossesOnce",
                                                     figure(K::Line, {1, 0, -3}),
                                                     figure(K::Parabola, {1, -2, 1}),
                                                     {{3, 4}},
                                                     false}),
                         byName);

// The common points found are these, each within `near`, touching where told.
void expectCommonPoints(const problems::CommonPoints& found, const std::vector<Point>& points,
                        const std::vector<bool>& touching, bool infinite, double near) {
    // Curves that coincide and curves that do not meet both leave the list empty; infinite alone
    // tells them apart.
    EXPECT_EQ(found.infinite, infinite);
    // Keeps the loop from reading past the shorter list. A fatal assertion leaves this helper
    // only, not the test that called it.
    ASSERT_EQ(found.points.size(), points.size());
    EXPECT_EQ(found.touching, touching);
    for (std::size_t k = 0; k < points.size(); ++k) {
        EXPECT_NEAR(found.points[k].x, points[k].x, near) << k;
        EXPECT_NEAR(found.points[k].y, points[k].y, near) << k;
    }
}

// Two conics meet at every real common point of theirs, listed by x then y, each touching or
// crossing.
struct TwoConicsCase {
    const char* name;
    Figure first, second;
    std::vector<Point> points;
    std::vector<bool> touching;
    // The default lets a case stop at touching; it is set only for curves that coincide.
    bool infinite = false;
};

class TwoConicsTest : public ::testing::TestWithParam<TwoConicsCase> {};

TEST_P(TwoConicsTest, FindsEveryCommonPoint) {
    const TwoConicsCase& c = GetParam();
    const Conic a = *problems::conicOf(c.first), b = *problems::conicOf(c.second);
    // Either way round the same points.
    for (const auto& crossing : {problems::cross(a, b), problems::cross(b, a)}) {
        // One expected list serves both calls because the order goes by x then y, not by which
        // conic comes first.
        expectCommonPoints(crossing, c.points, c.touching, c.infinite, 1e-12);
    }
}

// For the circles that cross, subtracting the equations leaves x = 3, and then y = ±4. The
// parabola y = x² put into x² + (y − 1)² = 1 leaves y² − y = 0: y = 1 gives crossings at x = ±1,
// and y = 0 the single x = 0, where the curves touch. The lines x = ±3 and x = ±2 are parallel and
// distinct, so that case has no points and is not infinite either.
INSTANTIATE_TEST_SUITE_P(
    Figures, TwoConicsTest,
    ::testing::Values(
        // The two points share their abscissa: the resultant's double root is no tangency.
        TwoConicsCase{"CirclesCrossingAboveAndBelow",
                      figure(K::Circle, {0, 0, 5}),
                      figure(K::Circle, {6, 0, 5}),
                      {{3, -4}, {3, 4}},
                      {false, false}},
        TwoConicsCase{"CirclesTouchingOutside",
                      figure(K::Circle, {0, 0, 5}),
                      figure(K::Circle, {10, 0, 5}),
                      {{5, 0}},
                      {true}},
        TwoConicsCase{
            "CirclesApart", figure(K::Circle, {0, 0, 1}), figure(K::Circle, {5, 0, 1}), {}, {}},
        TwoConicsCase{"EllipseTouchingACircleTwice",
                      figure(K::Ellipse, {0, 0, 3, 2}),
                      figure(K::Circle, {0, 0, 2}),
                      {{0, -2}, {0, 2}},
                      {true, true}},
        TwoConicsCase{"HyperbolaTouchingACircleAtItsVertices",
                      figure(K::Hyperbola, {0, 0, 2, 1}),
                      figure(K::Circle, {0, 0, 2}),
                      {{-2, 0}, {2, 0}},
                      {true, true}},
        TwoConicsCase{"ParabolaThroughACircleAndTouchingIt",
                      figure(K::Parabola, {1, 0, 0}),
                      figure(K::Circle, {0, 1, 1}),
                      {{-1, 1}, {0, 0}, {1, 1}},
                      {false, true, false}},
        TwoConicsCase{"FourPointsOfYEqualsKOverXOnACircle",
                      figure(K::EquilateralHyperbola, {4}),
                      figure(K::Circle, {0, 0, std::sqrt(17.0)}),
                      {{-4, -1}, {-1, -4}, {1, 4}, {4, 1}},
                      {false, false, false, false}},
        TwoConicsCase{"ParabolasOfEitherAxis",
                      figure(K::Parabola, {1, 0, 0}),
                      figure(K::ParabolaX, {1, 0, 0}),
                      {{0, 0}, {1, 1}},
                      {false, false}},
        TwoConicsCase{"HomographicAndParabola",
                      figure(K::Homographic, {2, 0, 1, 1}),
                      figure(K::Parabola, {1, 0, 0}),
                      {{-2, 4}, {0, 0}, {1, 1}},
                      {false, false, false}},
        // x² = 9: a pair of vertical lines, which elimination of y alone would miss.
        TwoConicsCase{"PairOfVerticalLinesOnACircle",
                      figure(K::Conic, {1, 0, 0, 0, 0, -9}),
                      figure(K::Circle, {0, 0, 5}),
                      {{-3, -4}, {-3, 4}, {3, -4}, {3, 4}},
                      {false, false, false, false}},
        TwoConicsCase{"TwoPairsOfVerticalLines",
                      figure(K::Conic, {1, 0, 0, 0, 0, -9}),
                      figure(K::Conic, {1, 0, 0, 0, 0, -4}),
                      {},
                      {}},
        TwoConicsCase{"OneCircleTwice",
                      figure(K::Circle, {1, 2, 3}),
                      figure(K::Circle, {1, 2, 3}),
                      {},
                      {},
                      true}),
    byName);

struct RootsCase {
    const char* name;
    std::vector<double> coefficients; // c[0] + c[1]·t + ...
    std::vector<double> roots;
};

class RootsTest : public ::testing::TestWithParam<RootsCase> {};

TEST_P(RootsTest, FindsEachRealRootOnce) {
    const RootsCase& c = GetParam();
    const std::vector<double> roots = problems::realRoots(c.coefficients);
    ASSERT_EQ(roots.size(), c.roots.size());
    for (std::size_t k = 0; k < roots.size(); ++k)
        EXPECT_NEAR(roots[k], c.roots[k], 1e-9) << k;
}

// 2 − 3t + t³ is (t + 2)(t − 1)², so the double root 1 is listed once, and 4 − 4t² + t⁴ is (t² −
// 2)². A leading coefficient of 1e-300 counts as nought: −2 + t is left with its root 2, and the
// far root near −10¹⁰⁰ is not listed.
INSTANTIATE_TEST_SUITE_P(
    Polynomials, RootsTest,
    ::testing::Values(RootsCase{"FourSimple", {24, -50, 35, -10, 1}, {1, 2, 3, 4}},
                      RootsCase{"DoubleAndSimple", {2, -3, 0, 1}, {-2, 1}},
                      RootsCase{"NoneReal", {1, 0, 1}, {}},
                      RootsCase{"Quadruple", {0, 0, 0, 0, 3}, {0}},
                      RootsCase{"TwoDoubles", {4, 0, -4, 0, 1}, {-std::sqrt(2.0), std::sqrt(2.0)}},
                      RootsCase{"LeadingNought", {-2, 1, 0, 0, 1e-300}, {2}},
                      RootsCase{"Constant", {5}, {}}),
    byName);

// A function's graph met by a line, a conic or another graph inside the frame.
struct GraphCase {
    const char* name;
    std::string expression;
    // A line, a conic and a second graph call different overloads of cross; wrapped in one
    // function type, they fit one table.
    std::function<problems::CommonPoints(const Function&, const problems::Frame&)> other;
    std::vector<Point> points;
    std::vector<bool> touching;
    bool infinite = false;
};

class GraphTest : public ::testing::TestWithParam<GraphCase> {};

// From −10 to 10 both ways in 2000 columns, so a column is 20/2000 = 0,01 wide.
const problems::Frame frame20{-10, 10, -10, 10, 2000};

TEST_P(GraphTest, FindsEveryCrossingInTheFrame) {
    const GraphCase& c = GetParam();
    const std::optional<Function> f = Function::read(c.expression);
    ASSERT_TRUE(f);
    const problems::CommonPoints found = c.other(*f, frame20);
    // Looser than the 1e-12 for conics, since these crossings are searched along the frame's
    // columns instead of solved from one equation.
    expectCommonPoints(found, c.points, c.touching, c.infinite, 1e-7);
}

// The lambda holds its own copy of the line, because it is called after this function has returned
// and its argument is gone.
auto withLine(Line l) {
    return [l](const Function& f, const problems::Frame& fr) { return problems::cross(f, l, fr); };
}
auto withConic(Figure k) {
    return [k](const Function& f, const problems::Frame& fr) {
        return problems::cross(f, *problems::conicOf(k), fr);
    };
}
// The second expression is read at the time of the call and has to be readable, as the result is
// dereferenced at once.
auto withGraph(std::string e) {
    return [e](const Function& f, const problems::Frame& fr) {
        return problems::cross(f, *Function::read(e), fr);
    };
}

// Within the frame sin x has seven noughts, from −3π to 3π, about ±9,42; the next, 4π, is about
// 12,57 and falls outside.
const double pi = 3.141592653589793;

// Touching means a shared tangent, not staying on one side: x³ touches the x axis at 0 although it
// crosses it. (x − 0,503)(x − 0,507) is positive at both 0,50 and 0,51, so a change of sign from
// column to column would miss both crossings. The graph of 1/x changes sign at 0 without meeting
// the axis. x² reaches 20 at x ≈ ±4,47, inside the frame in x but above it in y, so those points
// are left out.
INSTANTIATE_TEST_SUITE_P(
    Graphs, GraphTest,
    ::testing::Values(
        GraphCase{"CubicThroughALine",
                  "x^3",
                  withLine({1, -1, 0}),
                  {{-1, -1}, {0, 0}, {1, 1}},
                  {false, false, false}},
        GraphCase{"TangentLineTouches", "x^2", withLine({2, -1, -1}), {{1, 1}}, {true}},
        // A tangent that crosses: the x axis at the inflection of a cubic.
        GraphCase{"TangentAtAnInflection", "x^3", withLine({0, 1, 0}), {{0, 0}}, {true}},
        GraphCase{"CrossingWhereTheGraphBegins", "sqrt(x)", withLine({0, 1, 0}), {{0, 0}}, {false}},
        GraphCase{"TangentGraphs", "x^2", withGraph("2x-1"), {{1, 1}}, {true}},
        // Both crossings within one column of the frame's 0,01.
        GraphCase{"TwoCrossingsWithinAColumn",
                  "(x-0.503)*(x-0.507)",
                  withLine({0, 1, 0}),
                  {{0.503, 0}, {0.507, 0}},
                  {false, false}},
        GraphCase{"SineOnTheXAxis",
                  "sin(x)",
                  withLine({0, 1, 0}),
                  {{-3 * pi, 0}, {-2 * pi, 0}, {-pi, 0}, {0, 0}, {pi, 0}, {2 * pi, 0}, {3 * pi, 0}},
                  {false, false, false, false, false, false, false}},
        GraphCase{"APoleIsNoCrossing", "1/x", withLine({0, 1, 0}), {}, {}},
        GraphCase{"VerticalLine", "x^2", withLine({1, 0, -2}), {{2, 4}}, {false}},
        GraphCase{"CrossingsOutsideTheFrameLeftOut", "x^2", withLine({0, 1, -20}), {}, {}},
        GraphCase{"CircleCrossedAndTouched",
                  "x^2",
                  withConic(figure(K::Circle, {0, 1, 1})),
                  {{-1, 1}, {0, 0}, {1, 1}},
                  {false, true, false}},
        GraphCase{"TwoGraphs", "x^2", withGraph("2-x^2"), {{-1, 1}, {1, 1}}, {false, false}},
        GraphCase{"OneGraphTwice", "x^2", withGraph("x*x"), {}, {}, true}),
    byName);

// No point comes back either for parallel lines or for one line given twice; same tells the two
// cases apart.
TEST(Lines, CrossAtOnePointOrNoneWhenParallel) {
    // Starts as true, so that the false seen below must have been written by the call.
    bool same = true;
    // x − y + 1 = 0 and x + y − 3 = 0: adding them gives x = 1, and then y = 2.
    const auto p = problems::cross(Line{1, -1, 1}, Line{1, 1, -3}, &same);
    ASSERT_TRUE(p);
    EXPECT_DOUBLE_EQ(p->x, 1);
    EXPECT_DOUBLE_EQ(p->y, 2);
    EXPECT_FALSE(same);
    EXPECT_FALSE(problems::cross(Line{2, -1, 1}, Line{2, -1, 5}, &same));
    EXPECT_FALSE(same);
    // The same line recorded by two commands in two ways: y = 2x + 1 and 4x - 2y + 2 = 0.
    EXPECT_FALSE(problems::cross(Line{2, -1, 1}, Line{-4, 2, -2}, &same));
    // The second line is the first times −2, so proportional coefficients must count as one line.
    EXPECT_TRUE(same);
    // Slopes of 0,1 typed as decimals: parallel even though 0,1·3 is not 0,3 in doubles.
    EXPECT_FALSE(problems::cross(Line{0.1 * 3, -3, 1}, Line{0.3, -3, 2}, &same));
}

// The half formula is for a middle coefficient that is an even whole number: 2 passes, while 3 and
// 2,5 do not.
TEST(Resolvent, HalfDiscriminantOnlyForAnEvenMiddleCoefficient) {
    // x² + y² = 25 and y = x + 1: 2x² + 2x - 24 = 0, Δ/4 = 1 + 48.
    const auto r =
        problems::resolventOf(Line{1, -1, 1}, *problems::conicOf(figure(K::Circle, {0, 0, 5})));
    EXPECT_DOUBLE_EQ(r.p, 2);
    EXPECT_DOUBLE_EQ(r.r, 2);
    EXPECT_DOUBLE_EQ(r.s, -24);
    EXPECT_TRUE(r.halfEven());
    // 2² − 4·2·(−24) = 196 = 14², four times the 49 of the half formula, so x = (−2 ± 14)/4 gives
    // 3 and −4.
    EXPECT_DOUBLE_EQ(r.delta(), 196);
    // The outer parentheses keep the commas between the braces from splitting the macro's
    // argument.
    EXPECT_FALSE((problems::Resolvent{false, 1, 3, 1}.halfEven()));
    EXPECT_FALSE((problems::Resolvent{false, 1, 2.5, 1}.halfEven()));
}

TEST(Resolvent, ATangencyOfDecimalDataIsATangency) {
    // y = 0,1x + q tangent to x² + y² = r²: q² = r²(1 + m²); with r = 1 the doubles leave Δ a
    // few units in the last place from 0.
    const double m = 0.1, q = std::sqrt(1 + m * m);
    const auto c =
        problems::cross(Line{m, -1, q}, *problems::conicOf(figure(K::Circle, {0, 0, 1})));
    // Taken as it stands, a Δ just above 0 would give two points very close together, and one just
    // below 0 none; either has to count as nought.
    ASSERT_EQ(c.points.size(), 1u);
    EXPECT_TRUE(c.tangent);
}

TEST(Tangents, PolarOfAnOutsidePointMeetsTheCurveAtThePointsOfTangency) {
    // From P(5;0) to x² + y² = 9: the polar x = 9/5, the points (9/5; ±12/5).
    const Conic circle = *problems::conicOf(figure(K::Circle, {0, 0, 3}));
    const auto polar = problems::polarOf(circle, {5, 0});
    ASSERT_TRUE(polar);
    // Putting P into the circle's equation gives 5x + 0·y = 9, with no y left, hence a vertical
    // line; on it y² = 9 − 81/25 = 144/25.
    EXPECT_TRUE(polar->vertical());
    const auto c = problems::cross(*polar, circle);
    ASSERT_EQ(c.points.size(), 2u);
    // On a vertical line the points go by increasing y, so the lower one is first.
    EXPECT_NEAR(c.points[0].x, 1.8, 1e-12);
    EXPECT_NEAR(c.points[0].y, -2.4, 1e-12);
    // The centre of a circle has no polar in the plane.
    EXPECT_FALSE(problems::polarOf(circle, {0, 0}));
}

TEST(Tangents, TangentAtAPointOfTheCurveIsPerpendicularToTheRadius) {
    const Conic circle = *problems::conicOf(figure(K::Circle, {1, 2, 5}));
    // (4 − 1)² + (6 − 2)² = 25, so the point is on the circle. With 6,001 the sum is about 25,008,
    // and through must say no.
    ASSERT_TRUE(circle.through(4, 6));
    // A line's coefficients are fixed only up to a factor, so the checks below use their
    // proportion and the equation at the point, not the numbers themselves.
    const auto t = problems::tangentAt(circle, {4, 6});
    ASSERT_TRUE(t);
    // The radius (3; 4) is the normal.
    EXPECT_NEAR(t->a * 4 - t->b * 3, 0, 1e-12);
    EXPECT_NEAR(t->a * 4 + t->b * 6 + t->c, 0, 1e-12);
    EXPECT_FALSE(circle.through(4, 6.001));
}

TEST(Distance, OfAPointFromALineAndItsFoot) {
    // 3² + 4² = 5² makes the distance |−10|/5 = 2, and the foot lies 2 along the unit normal:
    // 2·(3/5; 4/5) = (1,2; 1,6).
    const Line l{3, 4, -10};
    EXPECT_DOUBLE_EQ(problems::distance({0, 0}, l), 2);
    const Point h = problems::foot({0, 0}, l);
    EXPECT_DOUBLE_EQ(h.x, 1.2);
    EXPECT_DOUBLE_EQ(h.y, 1.6);
}

TEST(Figures, OnlyLinesAndConicsAreTaken) {
    EXPECT_FALSE(problems::lineOf(figure(K::Circle, {0, 0, 1})));
    // A segment whose ends coincide has no direction, so no line goes with it, though one with
    // distinct ends is taken.
    EXPECT_FALSE(problems::lineOf(figure(K::Segment, {1, 1, 1, 1})));
    EXPECT_FALSE(problems::conicOf(figure(K::Line, {1, 1, 1})));
    EXPECT_FALSE(problems::conicOf(figure(K::Point, {1, 1})));
    EXPECT_FALSE(problems::conicOf(figure(K::Polygon, {0, 0, 1, 0, 0, 1})));
    EXPECT_FALSE(problems::conicOf(figure(K::FunctionGraph, {})));
    // The kind is right but the radius is missing: the number of values counts as well as the
    // kind.
    EXPECT_FALSE(problems::conicOf(figure(K::Circle, {0, 0})));
}

// Every crossing the resolvent finds lies on both figures, and a line through two points of
// a circle cuts it at those two points, over random figures.
TEST(Property, CrossingsLieOnBothFiguresAndAreAllThere) {
    std::mt19937 random(20);
    // The radius stays at 0,5 or more, so no circle shrinks to a point.
    std::uniform_real_distribution<double> value(-10, 10), size(0.5, 8);
    for (int k = 0; k < 2000; ++k) {
        const double xc = value(random), yc = value(random), r = size(random);
        const Conic circle = *problems::conicOf(figure(K::Circle, {xc, yc, r}));
        // Angles in radians: a range of 20 is more than three full turns, so the points fall all
        // round the circle.
        const double t1 = value(random), t2 = value(random);
        const Point a{xc + r * std::cos(t1), yc + r * std::sin(t1)};
        const Point b{xc + r * std::cos(t2), yc + r * std::sin(t2)};
        // The two points are put on the circle first and the line is drawn through them, so the
        // crossings are known beforehand without solving an equation.
        const auto line = problems::through(a, b);
        ASSERT_TRUE(line);
        const auto c = problems::cross(*line, circle);
        SCOPED_TRACE(k);
        // Two points this close make the line nearly a tangent, where the two roots may merge into
        // one; the count of two is asked only of the others.
        if (std::hypot(a.x - b.x, a.y - b.y) < 1e-3 * r) continue; // all but a tangent
        ASSERT_EQ(c.points.size(), 2u);
        for (const Point& p : c.points) {
            EXPECT_NEAR(std::hypot(p.x - xc, p.y - yc), r, 1e-9 * (1 + r));
            // The line's coefficients can have any common factor, so the allowance scales with
            // them. The 20 covers the coordinates: a centre within 10 and a radius up to 8 keep
            // them within 18.
            EXPECT_NEAR(line->a * p.x + line->b * p.y + line->c, 0,
                        1e-9 * (std::fabs(line->a) + std::fabs(line->b)) * 20);
        }
        // The crossings come in the order of the unknown, not in that of t1 and t2, so a may be
        // either of them.
        const bool aFound = std::hypot(c.points[0].x - a.x, c.points[0].y - a.y) < 1e-7 ||
                            std::hypot(c.points[1].x - a.x, c.points[1].y - a.y) < 1e-7;
        EXPECT_TRUE(aFound);
    }
}

// A parabola met by a circle or an ellipse, once as a conic and once as the graph of its
// function: the graph's crossings along the frame's columns are the conics' common points
// inside the frame, touching where they touch.
TEST(Property, CrossingsOfAGraphAreTheCommonPointsOfItsConic) {
    std::mt19937 random(22);
    // Whole coefficients can be written into the expression exactly, so the graph and the conic
    // are the same parabola. Both ends of the range are included.
    const auto whole = [&](int from, int to) {
        return double(std::uniform_int_distribution<int>(from, to)(random));
    };
    int points = 0;
    for (int trial = 0; trial < 400; ++trial) {
        // With a = 0 there would be a straight line and no parabola, so the draw is repeated.
        double a = 0;
        while (a == 0)
            a = whole(-3, 3);
        const double b = whole(-4, 4), c = whole(-6, 6);
        // Odd trials take a circle and even ones an ellipse. Radii and half axes start at 1, so
        // neither curve degenerates.
        const Figure other =
            trial % 2 ? figure(K::Circle, {whole(-4, 4), whole(-4, 4), whole(1, 6)})
                      : figure(K::Ellipse, {whole(-4, 4), whole(-4, 4), whole(1, 5), whole(1, 5)});
        const Conic k = *problems::conicOf(other);
        const problems::CommonPoints conics =
            problems::cross(*problems::conicOf(figure(K::Parabola, {a, b, c})), k);
        // The parentheses hold the signs: a = −2, b = 3, c = −5 gives -2x^2+(3)x+(-5). The casts
        // to int matter, as to_string of a double would write 3.000000.
        const std::string expression = std::to_string(int(a)) + "x^2+(" + std::to_string(int(b)) +
                                       ")x+(" + std::to_string(int(c)) + ")";
        const problems::CommonPoints graph =
            problems::cross(*Function::read(expression), k, frame20);
        SCOPED_TRACE(testing::Message() << trial << ": y=" << expression);
        // The conics meet anywhere in the plane, while the graph is searched only inside the
        // frame, so the outer points are dropped before comparing. Each flag is kept or dropped
        // with its point.
        std::vector<Point> inside;
        std::vector<bool> touching;
        for (std::size_t n = 0; n < conics.points.size(); ++n) {
            const Point p = conics.points[n];
            if (p.x < frame20.xlo || p.x > frame20.xhi || p.y < frame20.ylo || p.y > frame20.yhi)
                continue;
            inside.push_back(p);
            touching.push_back(conics.touching[n]);
        }
        points += int(inside.size());
        // infinite has to be false: a parabola cannot coincide with a circle or an ellipse.
        expectCommonPoints(graph, inside, touching, false, 1e-7);
    }
    // Without this the test could pass on empty lists alone: over the 400 trials more than 100
    // common points must fall in the frame.
    EXPECT_GT(points, 100);
}

} // namespace
} // namespace cg::test
