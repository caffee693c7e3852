// A started main window for the lines tests, with the helpers they share.
#pragma once

#include "lines/lines.h"
#include "support/command_fixture.h"

namespace cg::test {

using LinesTest = CommandTest;

} // namespace cg::test
