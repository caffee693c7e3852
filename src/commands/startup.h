// Start-up, the start screen and the help window: the commands of the windows other than the
// main one, beside the menu table of the main window's commands.
#pragma once

#include "frame/form1.h"

#include <string>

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

} // namespace cg
