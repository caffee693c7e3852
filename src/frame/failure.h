// The one failure of a command: bad data or arithmetic that has no finite result.
#pragma once

#include <exception>

namespace cg {

struct Failure : std::exception {
    const char* what() const noexcept override { return "dati errati"; }
};

// Every computed value passes through here: a division by zero, the root or logarithm of a
// negative number and an overflow all end as a Failure instead of an inf or NaN drawn later.
inline double checked(double v) {
    if (!(v - v == 0)) throw Failure{}; // false for inf and NaN
    return v;
}

} // namespace cg
