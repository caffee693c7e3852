// The exact classification of ax² + bxy + cy² + dx + ey + f = 0 and the shape it gives.
#include "conics/classify.h"
#include "support/named_cases.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace cg::test {
namespace {

using conics::Rational;

// The decimal a double stands for: the shortest one that reads back as it, "1E-300" for 1E-300.
Rational exactly(double v) {
    // The shortest decimal that reads back as v, in scientific form: "-6.25e-01".
    std::array<char, 40> buffer{};
    // Without a precision, to_chars gives the fewest digits that still read back as v. The longest
    // such text of a finite double has 24 characters, so the buffer has room to spare. v must be
    // finite, as the parsing below relies on an exponent being there.
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v,
                                   std::chars_format::scientific)
                         .ptr;
    const std::string_view text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    const std::size_t e = text.find('e');
    mpz_class digits = 0;
    int decimals = 0;
    bool afterPoint = false;
    // Gathers the digits as one whole number and counts those after the point; the sign is skipped
    // here and put back at the end. From "-6.25e-01" come digits 625 and decimals 2, hence power
    // -1 - 2 = -3 and the value -625/1000, reduced to -5/8.
    for (const char c : text.substr(0, e)) {
        if (c == '.') afterPoint = true;
        if (c < '0' || c > '9') continue;
        digits = digits * 10 + (c - '0');
        if (afterPoint) ++decimals;
    }
    int exponent = 0;
    // from_chars accepts a leading minus but not a plus, so a plus is stepped over.
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(),
                    exponent);
    const int power = exponent - decimals;
    mpz_class ten;
    // The exponent is unsigned, so the power of ten is taken of its magnitude and the sign decides
    // between dividing and multiplying.
    mpz_ui_pow_ui(ten.get_mpz_t(), 10, static_cast<unsigned long>(power < 0 ? -power : power));
    Rational value = power < 0 ? Rational(digits, ten) : Rational(digits * ten);
    // GMP does not reduce a fraction built from two integers, yet its arithmetic and comparisons
    // expect the reduced form.
    value.canonicalize();
    return text.front() == '-' ? Rational(-value) : value;
}

using conics::Kind;
using conics::Shape;
using test::PrintTo;

// One equation by its six coefficients, with the kind expected of it. A case without a shape also
// demands that classify() gives none, as for lines, a single point or no real points.
struct ClassCase {
    const char* name;
    double a, b, c, d, e, f;
    Kind kind;
    std::optional<Shape> shape = std::nullopt; // of a proper conic
};

class Classification : public ::testing::TestWithParam<ClassCase> {};

TEST_P(Classification, KindAndShapeFromTheExactCoefficients) {
    const ClassCase& p = GetParam();
    const conics::Classified c = conics::classify(
        {exactly(p.a), exactly(p.b), exactly(p.c), exactly(p.d), exactly(p.e), exactly(p.f)});
    EXPECT_EQ(c.kind, p.kind);
    ASSERT_EQ(c.shape.has_value(), p.shape.has_value());
    if (!p.shape) return;
    const Shape& s = *c.shape;
    const Shape& w = *p.shape;
    EXPECT_EQ(s.kind, w.kind);
    // Relative to the size: the near-degenerate ones are a hair wide.
    const double size = std::fabs(w.A) + std::fabs(w.B);
    // The centre may be 0 while the axes are tiny, so its tolerance has a fixed part. A and B
    // below get a purely relative one: with axes of 1E-150 a fixed 1E-12 would accept anything
    // near 0.
    EXPECT_NEAR(s.x0, w.x0, 1e-12 * (1 + size));
    EXPECT_NEAR(s.y0, w.y0, 1e-12 * (1 + size));
    EXPECT_NEAR(s.A, w.A, 1e-12 * size);
    EXPECT_NEAR(s.B, w.B, 1e-12 * size);
    // An axis is a line: either way along it will do, but for a parabola it points where the
    // curve opens.
    const double along = s.ux * w.ux + s.uy * w.uy;
    // The dot product of two unit vectors is 1 when they agree and -1 when they are opposite.
    EXPECT_NEAR(w.kind == Shape::Kind::Parabola ? along : std::fabs(along), 1, 1e-12);
}

constexpr double r2 = 1.4142135623730951; // √2
constexpr double h = r2 / 2;

using SK = Shape::Kind;

// A Shape lists its kind, the centre or vertex, the unit direction of the axis, then A and B: the
// two semi-axes, or for a parabola the p of Y² = 2pX and 0. For example x² + 4y² - 2x - 3 = 0 is
// (x - 1)² + 4y² = 4, so centre (1, 0), axis (1, 0), A = 2 and B = 1. For a hyperbola A belongs to
// the transverse axis, even where it is the shorter.
INSTANTIATE_TEST_SUITE_P(
    Conics, Classification,
    ::testing::Values(
        ClassCase{"Circle", 1, 0, 1, 0, 0, -4, Kind::Circle, Shape{SK::Ellipse, 0, 0, 1, 0, 2, 2}},
        ClassCase{"EllipseTranslated", 1, 0, 4, -2, 0, -3, Kind::Ellipse,
                  Shape{SK::Ellipse, 1, 0, 1, 0, 2, 1}},
        // 5x² - 6xy + 5y² = 8 is X²/4 + Y² = 1 turned 45°.
        ClassCase{"EllipseRotated", 5, -6, 5, 0, 0, -8, Kind::Ellipse,
                  Shape{SK::Ellipse, 0, 0, h, h, 2, 1}},
        ClassCase{"EllipseMajorAxisAlongY", 4, 0, 1, 0, 0, -4, Kind::Ellipse,
                  Shape{SK::Ellipse, 0, 0, 0, 1, 2, 1}},
        ClassCase{"ImaginaryEllipse", 1, 0, 1, 0, 0, 1, Kind::NoRealPoints},
        ClassCase{"Equilateral", 1, 0, -1, 0, 0, -1, Kind::EquilateralHyperbola,
                  Shape{SK::Hyperbola, 0, 0, 1, 0, 1, 1}},
        // x² - 4y² = -4: the transverse axis along y.
        ClassCase{"HyperbolaAlongY", 1, 0, -4, 0, 0, 4, Kind::Hyperbola,
                  Shape{SK::Hyperbola, 0, 0, 0, 1, 1, 2}},
        ClassCase{"XyEqualsOne", 0, 1, 0, 0, 0, -1, Kind::EquilateralHyperbola,
                  Shape{SK::Hyperbola, 0, 0, h, h, r2, r2}},
        ClassCase{"HyperbolaMoved", 1, 0, -1, -2, 2, -1, Kind::EquilateralHyperbola,
                  Shape{SK::Hyperbola, 1, 1, 1, 0, 1, 1}},
        // y = x²: Y² = 2pX with 2p = 1, opening upward.
        ClassCase{"ParabolaUp", 1, 0, 0, 0, -1, 0, Kind::Parabola,
                  Shape{SK::Parabola, 0, 0, 0, 1, 0.5, 0}},
        ClassCase{"ParabolaLeft", 0, 0, 1, 4, 0, -8, Kind::Parabola,
                  Shape{SK::Parabola, 2, 0, -1, 0, 2, 0}},
        // (x + y)² = 8(x - y), opening toward (1, -1).
        ClassCase{"ParabolaRotated", 1, 2, 1, -8, 8, 0, Kind::Parabola,
                  Shape{SK::Parabola, 0, 0, h, -h, 2 * r2, 0}},
        ClassCase{"IncidentLines", 1, 0, -1, 0, 0, 0, Kind::IncidentLines},
        ClassCase{"IncidentLinesNoYSquared", 0, 1, 0, 1, 0, 0, Kind::IncidentLines},
        ClassCase{"ParallelLines", 1, 0, 0, 0, 0, -1, Kind::ParallelLines},
        ClassCase{"CoincidentLines", 1, -2, 1, 0, 0, 0, Kind::CoincidentLines},
        ClassCase{"ImaginaryParallelLines", 1, 0, 0, 0, 0, 1, Kind::NoRealPoints},
        ClassCase{"OnePoint", 1, 0, 1, -2, 0, 1, Kind::OnePoint},
        ClassCase{"FirstDegree", 0, 0, 0, 1, 1, -1, Kind::Line},
        ClassCase{"EveryPoint", 0, 0, 0, 0, 0, 0, Kind::EveryPoint},
        ClassCase{"NoPoint", 0, 0, 0, 0, 0, 2, Kind::NoPointLine},
        // A determinant of about 1E-300 is not 0.
        ClassCase{"NearlyTwoLines", 1, 0, -1, 0, 0, 1e-300, Kind::EquilateralHyperbola,
                  Shape{SK::Hyperbola, 0, 0, 0, 1, 1e-150, 1e-150}},
        ClassCase{"NearlyAPoint", 1, 0, 1, 0, 0, -1e-300, Kind::Circle,
                  Shape{SK::Ellipse, 0, 0, 1, 0, 1e-150, 1e-150}},
        // Its determinant, -(1E-300)²/4, is no double at all.
        ClassCase{"NearlyParallelLines", 1, 0, 0, 0, 1e-300, 0, Kind::Parabola,
                  Shape{SK::Parabola, 0, 0, 0, -1, 5e-301, 0}}),
    byName);

TEST(FivePoints, ThroughFiveOfACircleIsTheCircleInWholeNumbers) {
    // Five points as x, y in turn. The last one is fractional but exactly on the circle, since
    // 9/25 + 16/25 = 1; rounded coordinates would give a slightly different conic.
    const std::array<Rational, 10> xy = {1, 0, 0, 1, -1, 0, 0, -1, Rational(3, 5), Rational(-4, 5)};
    const auto eq = conics::throughFivePoints(xy);
    ASSERT_TRUE(eq);
    // An equation is fixed only up to a factor, so these values also pin down the scale and the
    // sign in which it is returned.
    EXPECT_EQ(eq->a, 1);
    EXPECT_EQ(eq->b, 0);
    EXPECT_EQ(eq->c, 1);
    EXPECT_EQ(eq->d, 0);
    EXPECT_EQ(eq->e, 0);
    EXPECT_EQ(eq->f, -1);
}

struct Undetermined {
    const char* name;
    std::array<int, 10> xy;
    bool twoEqual, fourOnALine;
};

class FivePointsUndetermined : public ::testing::TestWithParam<Undetermined> {};

TEST_P(FivePointsUndetermined, LeaveNoSingleConicAndSayWhy) {
    std::array<Rational, 10> xy;
    for (std::size_t k = 0; k < xy.size(); ++k)
        xy[k] = GetParam().xy[k];
    EXPECT_FALSE(conics::throughFivePoints(xy));
    EXPECT_EQ(conics::twoEqual(xy), GetParam().twoEqual);
    EXPECT_EQ(conics::fourOnALine(xy), GetParam().fourOnALine);
}

// The pairs read as points: in the first case the first and fourth are both (0, 0); in the second
// the third, (5, 0), is off the line y = x that holds the other four. With four on a line, that
// line is part of the conic and the other line need only pass through the fifth point, so there
// are endless solutions. Five on a line count as four as well.
INSTANTIATE_TEST_SUITE_P(
    Conics, FivePointsUndetermined,
    ::testing::Values(Undetermined{"TwoEqual", {0, 0, 1, 2, 3, 1, 0, 0, 5, 7}, true, false},
                      Undetermined{"FourOnALine", {0, 0, 1, 1, 5, 0, 2, 2, 3, 3}, false, true},
                      Undetermined{"FiveOnALine", {0, 1, 1, 2, 2, 3, 3, 4, 4, 5}, false, true}),
    byName);

} // namespace
} // namespace cg::test
