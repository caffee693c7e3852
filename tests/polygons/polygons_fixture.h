// A started main window for the polygon tests: typing a polygon, and reading back the
// outlines drawn.
#pragma once

#include "polygons/polygons.h"
#include "support/command_fixture.h"
#include "support/named_cases.h"

#include <string>
#include <utility>
#include <vector>

namespace cg::test {

// A vertex as typed.
struct Typed {
    const char* x;
    const char* y;
};

// A world point.
struct Point {
    double x, y;
};

// The eight items a complete input enables, in the order it enables them.
inline const std::vector<std::string> drawingItems = {
    "mnudisegnapoligono", "mnusimmassex",    "mnusimmassey",   "mnusimmorigine",
    "mnutraslato",        "mnurototraslato", "mnumultiplatra", "mnumultiplaroto"};

class PolygonsTest : public CommandTest {
protected:
    // Types the polygon whole through "&Input vertici", then forgets what that asked.
    void type(const std::vector<Typed>& vertices) {
        win.answer({std::to_string(vertices.size())});
        for (const Typed& v : vertices)
            win.answer({v.x, v.y});
        run("mnuinputvertici");
        ASSERT_EQ(form.polygon.nvertici, static_cast<int>(vertices.size()));
        ASSERT_TRUE(win.answers.empty());
        win.prompts.clear();
        win.events.clear();
    }

    // Expects the lines of one outline through the world points, from `first` on: the sides
    // from vertex k to k+1, then the closing line from the first vertex to the last.
    void expectOutline(const std::vector<Point>& v, std::size_t first = 0,
                       double tolerance = 1e-2) {
        ASSERT_GE(win.lines.size(), first + v.size());
        for (std::size_t k = 0; k < v.size(); ++k) {
            const Point a = v[k == v.size() - 1 ? 0 : k];
            const Point b = v[k == v.size() - 1 ? v.size() - 1 : k + 1];
            SCOPED_TRACE("line " + std::to_string(k + 1));
            const RecordedLine& l = win.lines[first + k];
            expectLine(l, X(a.x), Y(a.y), X(b.x), Y(b.y), tolerance);
            EXPECT_EQ(l.width, 1);
            EXPECT_EQ(l.colour, redColour);
        }
    }
};

} // namespace cg::test
