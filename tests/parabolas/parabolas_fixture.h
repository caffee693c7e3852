// A started main window for the parabola and function tests.
#pragma once

#include "parabolas/parabolas.h"
#include "support/command_fixture.h"

namespace cg::test {

using ParabolasTest = CommandTest;

} // namespace cg::test
