// A started main window for the circle and ellipse tests, and the check of a plotted oval.
#pragma once

#include "circles/circles.h"
#include "support/command_fixture.h"
#include "support/named_cases.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace cg::test {

inline constexpr Colour blue = 0xFF0000;
inline constexpr Colour green = 0x00FF00;
inline constexpr const char* greenAnswer = "3";

// A circle or an ellipse as the plotters draw it: centre and the two semiaxes, world units.
struct Oval {
    double xc, yc, a, b;
};

class CirclesTest : public CommandTest {
protected:
    // The screen point of the oval at t degrees, clamped to the frame, pi taken as 3.1415.
    std::pair<double, double> at(const Oval& o, int t) const {
        const double theta = t * 3.1415 / 180;
        const double x = X(o.xc) + std::cos(theta) * form.scalax * o.a;
        const double y = Y(o.yc) + std::sin(theta) * form.scalay * o.b;
        return {std::clamp(x, form.qxmin, form.qxmax), std::clamp(y, form.qymin, form.qymax)};
    }

    // The 361 lines from `start`: a dot at t = 0, then each point joined back to the one
    // before, all in `colour` at width 1.
    void expectOval(std::size_t start, const Oval& o, Colour colour) const {
        ASSERT_GE(win.lines.size(), start + 361);
        for (int t = 0; t <= 360; ++t) {
            const RecordedLine& l = win.lines[start + std::size_t(t)];
            const auto [x, y] = at(o, t);
            const auto [px, py] = at(o, t == 0 ? 0 : t - 1);
            SCOPED_TRACE("t=" + std::to_string(t));
            expectLine(l, x, y, px, py);
            ASSERT_EQ(l.colour, colour);
            ASSERT_EQ(l.width, 1);
        }
    }

    // The mark punti draws: two lines crossing at the point.
    void expectMark(std::size_t start, double x, double y, Colour colour) const {
        ASSERT_GE(win.lines.size(), start + 2);
        expectLine(win.lines[start], X(x) - 50, Y(y), X(x) + 50, Y(y));
        expectLine(win.lines[start + 1], X(x), Y(y) - 50, X(x), Y(y) + 50);
        EXPECT_EQ(win.lines[start].colour, colour);
    }
};

// The answers of a command, queued in order.
inline void queue(ScriptedWindow& win, const std::vector<std::string>& answers) {
    for (const auto& a : answers)
        win.answers.push_back(a);
}

} // namespace cg::test
