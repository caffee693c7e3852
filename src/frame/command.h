// Runs one command to its end: a failure inside it ends it with the warning or in silence.
#pragma once

#include "frame/form1.h"

namespace cg {

using Procedure = void (*)(Form1&);

enum class OnFailure { Warn, Silent };

void runCommand(Form1& f, Procedure procedure, OnFailure onFailure);

} // namespace cg
