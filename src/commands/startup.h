// Start-up, the start screen and the help window: the commands of the windows other than the
// main one and the table of their buttons, beside the menu table of the main window's commands.
#pragma once

#include "commands/runner.h"
#include "frame/form1.h"
#include "frame/window.h"

#include <span>
#include <string>
#include <string_view>

namespace cg {

// The main window's load: the start screen comes first, the reference is drawn on the still
// hidden main window.
void form1Load(Form1& f);

// The help text: six lines, each but the last followed by an empty line.
std::string helpText();

// The start screen's buttons, the help window's button, and the main window's help command.
void startButton(Form1& f);
void startHelpButton(Form1& f);
void startExitButton(Form1& f);
void helpBackButton(Form1& f);
void showHelp(Form1& f);
// The main window's handbook command: the handbook in a window of its own.
void showManual(Form1& f);

// A place within a window, in twips.
struct TwipRect {
    double left = 0, top = 0, width = 0, height = 0;
};

// A button of the start screen or of the help window. The window layer builds each window's
// buttons from its rows and runs a row's procedure, silent on failure, when it is clicked.
struct WindowButton {
    WindowId window = WindowId::Start;
    std::string_view name = {};    // the control's name, unique within its window
    std::string_view caption = {}; // "&" before the access letter
    TwipRect place = {};
    Procedure procedure = nullptr;
};

// In the order the buttons are built, which is their tab order.
std::span<const WindowButton> windowButtons();

} // namespace cg
