// A world value as the plotters and markers take it: an answer as typed, or a number.
#pragma once

#include "frame/checked.h"

#include <string>
#include <utility>
#include <variant>

namespace cg {

class Value {
public:
    Value(double v)
        : v_(v) {}
    Value(Num v)
        : v_(v.v()) {}
    Value(std::string text)
        : v_(std::move(text)) {}
    Value(const char* text)
        : v_(std::string(text)) {}

    // The number; a text that is no number fails here, at the step that uses it.
    double num() const;

private:
    std::variant<double, std::string> v_;
};

// An answer or a value as a checked number, for the arithmetic of the formulas.
inline Num num(const Value& v) {
    return v.num();
}

} // namespace cg
