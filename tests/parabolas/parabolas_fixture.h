// A started main window for the parabola and function tests, with the helpers they share.
#pragma once

#include "parabolas/parabolas.h"
#include "support/command_fixture.h"
#include "support/named_cases.h"

#include <string>
#include <vector>

namespace cg::test {

class ParabolasTest : public CommandTest {
protected:
    // The world abscissa of a twip abscissa.
    double worldX(double X) const { return (X - form.xo) / form.scalax; }
    // Where the plotters put a world ordinate: mapped, then clamped to the frame.
    double clampedY(double y) const { return form.clampY(Y(y)); }

    // The kinds of what happened, each run of one kind once: "input", "table", "yesno", "line".
    std::vector<std::string> steps() const {
        std::vector<std::string> out;
        for (const std::string& e : win.events)
            if (out.empty() || out.back() != e) out.push_back(e);
        return out;
    }
};

} // namespace cg::test
