// Arithmetic that reads like the formula and fails like a command must: every operation,
// root and function of a Num whose result is not a finite number (a division by zero, the
// root or logarithm of a negative number, an overflow) throws the one Failure, so no inf or
// NaN is ever drawn or written.
#pragma once

#include "frame/failure.h"

#include <cmath>
#include <compare>

namespace cg {

class Num {
public:
    Num(double v)
        : v_(checked(v)) {}

    double v() const { return v_; }

    friend Num operator+(Num a, Num b) { return a.v_ + b.v_; }
    friend Num operator-(Num a, Num b) { return a.v_ - b.v_; }
    friend Num operator*(Num a, Num b) { return a.v_ * b.v_; }
    friend Num operator/(Num a, Num b) { return a.v_ / b.v_; }
    friend Num operator-(Num a) { return -a.v_; }
    Num& operator+=(Num b) { return *this = *this + b; }
    Num& operator-=(Num b) { return *this = *this - b; }
    Num& operator*=(Num b) { return *this = *this * b; }
    Num& operator/=(Num b) { return *this = *this / b; }

    friend auto operator<=>(const Num&, const Num&) = default;
    friend bool operator==(const Num&, const Num&) = default;

    friend Num sqrt(Num a) { return std::sqrt(a.v_); }
    friend Num sq(Num a) { return a.v_ * a.v_; }
    friend Num abs(Num a) { return std::fabs(a.v_); }
    friend Num sin(Num a) { return std::sin(a.v_); }
    friend Num cos(Num a) { return std::cos(a.v_); }
    friend Num tan(Num a) { return std::tan(a.v_); }
    friend Num atan(Num a) { return std::atan(a.v_); }
    friend Num exp(Num a) { return std::exp(a.v_); }
    // The logarithm of 0 is -inf and fails like that of a negative number.
    friend Num log(Num a) { return std::log(a.v_); }
    friend Num pow(Num a, Num b) { return std::pow(a.v_, b.v_); }

private:
    double v_;
};

} // namespace cg
