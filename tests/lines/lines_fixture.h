// A started main window for the lines tests, with the helpers they share.
#pragma once

#include "frame/command.h"
#include "lines/lines.h"
#include "support/started_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace cg::test {

// The colour prompt's answer for red, and its value.
inline constexpr const char* redAnswer = "2";
inline constexpr Colour redColour = 0x0000FF;

class LinesTest : public ::testing::Test {
protected:
    StartedForm s;
    ScriptedWindow& win = s.win;
    Form1& form = s.form;

    // As the menu runs it: a failure ends the command with the warning.
    void run(Procedure procedure) { runCommand(form, procedure, OnFailure::Warn); }

    std::string tableAfterHeader() const {
        const std::string h = header;
        EXPECT_EQ(win.table.compare(0, h.size(), h), 0) << win.table;
        return win.table.substr(std::min(h.size(), win.table.size()));
    }

    double X(double x) const { return form.xo + form.scalax * x; }
    double Y(double y) const { return form.yo - form.scalay * y; }
};

inline bool finite(const RecordedLine& l) {
    return std::isfinite(l.x1) && std::isfinite(l.y1) && std::isfinite(l.x2) && std::isfinite(l.y2);
}

} // namespace cg::test
