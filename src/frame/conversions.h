// The narrowing conversions the commands need, failing on a value out of range instead of
// the undefined cast.
#pragma once

#include <cstdint>

namespace cg {

// To the nearest 16-bit integer, a half going to the even neighbour (2,5 -> 2, 3,5 -> 4).
std::int16_t toInteger16(double v);

// To single precision; a finite value beyond its range fails.
float toSingle(double v);

} // namespace cg
