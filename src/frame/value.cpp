/*
 * Yields a number from either form a value holds.
 */
#include "frame/value.h"

#include "frame/failure.h"
#include "frame/numbers.h"

namespace cg {

double Value::num() const {
    if (const double* d = std::get_if<double>(&v_)) return checked(*d);
    // The text is parsed afresh on each call.
    if (auto n = parseNumber(std::get<std::string>(v_))) return *n;
    throw Failure{};
}

} // namespace cg
