// A main window after start-up, on a scripted window, ready for a command.
#pragma once

#include "commands/startup.h"
#include "frame/form1.h"
#include "support/scripted_window.h"

#include <gtest/gtest.h>

namespace cg::test {

// The table after start-up with the default reference.
inline constexpr const char* header = "Sistema di riferimento:\r\n"
                                      "Intervallo assex[-9;9]\r\n"
                                      "Intervallo assey[-6,5;6,5]\r\n";

inline void expectLine(const RecordedLine& l, double x1, double y1, double x2, double y2,
                       double tolerance = 1e-2) {
    EXPECT_NEAR(l.x1, x1, tolerance);
    EXPECT_NEAR(l.y1, y1, tolerance);
    EXPECT_NEAR(l.x2, x2, tolerance);
    EXPECT_NEAR(l.y2, y2, tolerance);
}

struct StartedForm {
    ScriptedWindow win;
    Form1 form{win};

    StartedForm() {
        form1Load(form);
        win.lines.clear();
        win.events.clear();
        win.prompts.clear();
    }
};

} // namespace cg::test
