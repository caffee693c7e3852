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

// A circle or an ellipse as the plotters draw it: centre and the two semiaxes, world units.
struct Oval {
    double xc, yc, a, b;
};

// A command of the circles' or the ellipses' that ends with its notice.
struct FailureCase {
    const char* name;
    const char* command; // the menu name
    std::vector<std::string> answers;
    std::size_t prompts; // how many were shown, the colour prompt included
    bool colourAsked;
    std::string entry = "";     // what the table holds after the header
    std::vector<bool> yes = {}; // the answers to the questions, if it asks any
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
};

} // namespace cg::test
