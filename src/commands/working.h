// The worked solution of any command that recorded what it worked from: every family's
// solvers in one table, looked up by their keys.
#pragma once

#include "exact/working.h"
#include "frame/figure.h"

#include <span>
#include <string_view>
#include <vector>

namespace cg {

// Every solver of every family, in the menus' order of the families.
std::span<const exact::Solver> allWorkings();

// The solver of that key; null when there is none.
const exact::Solver* findWorking(std::string_view key);

// The worked solution of what a command was given, made now from its answers as typed. A key
// no solver has gives a refused solution that says so; nothing throws.
exact::Solution workingOf(const Given& given, exact::Budget budget = {});

} // namespace cg
