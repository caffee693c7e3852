// The worked solutions of the polygon commands.
#pragma once

#include "exact/working.h"

#include <span>

namespace cg {

// Keys "polygons.draw", "polygons.mirrorX", "polygons.mirrorY", "polygons.mirrorOrigin",
// "polygons.translated", "polygons.rototranslated", "polygons.multipleTranslation" and
// "polygons.multipleRototranslation", each given its answers in its prompts' order (none for
// the first four) and then the stored vertices x₁, y₁, x₂, y₂, ... as exactText.
std::span<const exact::Solver> polygonsWorkings();

} // namespace cg
