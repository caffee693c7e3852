// The program wired as it runs: the Qt windows and the state the commands work on, attached
// to each other and started the way the main window's load starts them. main() runs one; the
// window tests and the benchmarks build theirs the same way.
#pragma once

#include "frame/form1.h"
#include "qt/qt_window.h"

#include <memory>

namespace cg::qt {

class Program {
public:
    // The windows at the device pixel ratio of the primary screen unless one is given.
    explicit Program(qreal devicePixelRatio = 0);
    // On a window of the Qt window's kind that answers some boxes itself.
    explicit Program(std::unique_ptr<QtWindow> window);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

private:
    std::unique_ptr<QtWindow> owned_;

public:
    // After start-up: the start screen shown, the reference drawn on the hidden main window
    // and ready for the screen.
    QtWindow& window;
    Form1 form;
};

} // namespace cg::qt
