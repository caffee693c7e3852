#include "frame/conversions.h"

#include "frame/failure.h"

#include <cfloat>
#include <cmath>

namespace cg {

std::int16_t toInteger16(double v) {
    checked(v);
    // Rounded by hand, so the result does not depend on the floating-point rounding mode.
    double r = std::floor(v);
    const double rest = v - r;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(r, 2) != 0)) r += 1;
    if (r < INT16_MIN || r > INT16_MAX) throw Failure{};
    return static_cast<std::int16_t>(r);
}

float toSingle(double v) {
    // Casting a value past the largest float is undefined: refuse it first.
    if (!(std::fabs(checked(v)) <= FLT_MAX)) throw Failure{};
    return static_cast<float>(v);
}

} // namespace cg
