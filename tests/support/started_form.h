// A main window after start-up, on a scripted window, ready for a command.
#pragma once

#include "frame/form1.h"
#include "frame/startup.h"
#include "support/scripted_window.h"

namespace cg::test {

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
