// The plotter of a conic in any orientation.
#include "conics/conics.h"
#include "support/command_fixture.h"

#include <cmath>
#include <vector>

namespace cg::test {
namespace {

using conics::Shape;
using test::PrintTo;
using SK = Shape::Kind;

struct PlotCase {
    const char* name;
    Shape shape;
    std::size_t runs;         // one, or one a branch
    std::size_t fewest, most; // points
    // A hair thin: its points are no farther off than the curve's own rounding, which the
    // check to the first order here cannot tell, and steps as short as doubles allow.
    bool hair = false;
    const char* xmin = nullptr; // a reference of its own, when given
    const char* xmax = nullptr;
    const char* ymin = nullptr;
    const char* ymax = nullptr;
};

class Conica : public CommandTest, public ::testing::WithParamInterface<PlotCase> {
protected:
    // How far the twip point lies off the curve, in twips, to the first order.
    double offTheCurve(const Shape& s, double X, double Y) const {
        const double dx = worldX(X) - s.x0, dy = worldY(Y) - s.y0;
        const double p = dx * s.ux + dy * s.uy, q = -dx * s.uy + dy * s.ux;
        double F = 0, Fp = 0, Fq = 0; // the equation's value and gradient
        switch (s.kind) {
        case SK::Ellipse:
        case SK::Hyperbola: {
            const double sign = s.kind == SK::Ellipse ? 1 : -1;
            const double pa = p / s.A, qb = q / s.B;
            F = pa * pa + sign * qb * qb - 1;
            Fp = 2 * pa / s.A;
            Fq = sign * 2 * qb / s.B;
            break;
        }
        case SK::Parabola:
            F = q * q - 2 * s.A * p;
            Fp = -2 * s.A;
            Fq = 2 * q;
            break;
        }
        return std::fabs(F) / std::hypot(Fp, Fq) * form.scalax;
    }
};

// Each run starts with a dot; every point lies in the frame, on the curve where it is inside
// the frame and on an edge where the curve is out of it; a line with a point inside is a
// twip or so long, and one between two points on the edges runs along one edge, never
// across the frame.
TEST_P(Conica, OnePointPerTwipOfArcClampedToTheFrameEachRunFromADot) {
    const PlotCase& c = GetParam();
    if (c.xmin) useReference(c.xmin, c.xmax, c.ymin, c.ymax);
    win.lines.clear();
    conica(form, c.shape, blueColour);
    EXPECT_EQ(win.lineWidth, 1);
    const auto& lines = win.lines;
    std::size_t dots = 0;
    const auto onEdge = [&](double X, double Y) {
        return X == form.qxmin || X == form.qxmax || Y == form.qymin || Y == form.qymax;
    };
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const RecordedLine& l = lines[k];
        ASSERT_TRUE(finite(l)) << k;
        ASSERT_EQ(l.colour, blueColour);
        for (const auto& [X, Y] : {std::pair{l.x1, l.y1}, std::pair{l.x2, l.y2}}) {
            ASSERT_GE(X, form.qxmin) << k;
            ASSERT_LE(X, form.qxmax) << k;
            ASSERT_GE(Y, form.qymin) << k;
            ASSERT_LE(Y, form.qymax) << k;
            if (!c.hair && !onEdge(X, Y)) {
                ASSERT_LT(offTheCurve(c.shape, X, Y), 0.05) << k;
            }
        }
        if (l.x1 == l.x2 && l.y1 == l.y2 && (k == 0 || dots < c.runs)) {
            ++dots;
            continue;
        }
        const double length = std::hypot(l.x1 - l.x2, l.y1 - l.y2);
        if (!onEdge(l.x1, l.y1) || !onEdge(l.x2, l.y2)) {
            // One twip of arc; a hair-wide parabola as finely as doubles tell its points apart.
            ASSERT_LT(length, c.hair ? 40 : 2.5) << k;
        } else {
            const bool alongOne = (l.x1 == l.x2 && (l.x1 == form.qxmin || l.x1 == form.qxmax)) ||
                                  (l.y1 == l.y2 && (l.y1 == form.qymin || l.y1 == form.qymax));
            ASSERT_TRUE(alongOne || length < 4) << k; // round a corner
        }
    }
    EXPECT_EQ(dots, c.runs);
    EXPECT_GE(lines.size(), c.fewest);
    EXPECT_LE(lines.size(), c.most);
}

constexpr double h = 0.7071067811865476;

INSTANTIATE_TEST_SUITE_P(
    Conics, Conica,
    ::testing::Values(
        // 4·π·555 twips or so around.
        PlotCase{"Circle", {SK::Ellipse, 0, 0, 1, 0, 2, 2}, 1, 6000, 9000},
        PlotCase{"EllipseTurned", {SK::Ellipse, 1, -1, h, h, 3, 1}, 1, 6000, 14000},
        PlotCase{"EllipseBeyondTheFrame", {SK::Ellipse, 0, 0, 1, 0, 20, 3}, 1, 1000, 30000},
        PlotCase{"HyperbolaTurned", {SK::Hyperbola, 0, 0, h, h, 1, 2}, 2, 8000, 40000},
        PlotCase{"HyperbolaAlongY", {SK::Hyperbola, 1, 1, 0, 1, 1, 1}, 2, 8000, 40000},
        PlotCase{"ParabolaTurned", {SK::Parabola, 0, 0, h, -h, 2, 0}, 1, 4000, 30000},
        PlotCase{"ParabolaLeft", {SK::Parabola, 2, 0, -1, 0, 2, 0}, 1, 4000, 30000},
        // A hair thick, far off, far out: every one ends, with nothing but finite lines.
        PlotCase{
            "HyperbolaAHairThick", {SK::Hyperbola, 0, 0, 1, 0, 1e-150, 1e-150}, 2, 2, 300000, true},
        PlotCase{
            "ParabolaAHairWide", {SK::Parabola, 0, 0, 0, -1, 5e-301, 0}, 1, 1000, 300000, true},
        PlotCase{"HyperbolaFarOff", {SK::Hyperbola, 1e12, -1e12, h, h, 3, 1}, 2, 2, 2000},
        PlotCase{"EllipseHuge", {SK::Ellipse, 0, 0, 1, 0, 1e200, 1e100}, 1, 2, 5000},
        PlotCase{"HyperbolaInAHugeReference",
                 {SK::Hyperbola, 0, 0, 1, 0, 1e29, 1e29},
                 2,
                 1000,
                 60000,
                 false,
                 "-1E30",
                 "1E30",
                 "-1E30",
                 "1E30"}),
    byName);

} // namespace
} // namespace cg::test
