// The column plotter: a curve y = f(x) drawn one position per twip across the frame, each
// position's point at X = xo + i and its ordinate clamped to the frame, joined by the pen. A
// plotter only gives the formula and what a position without a value does.
#pragma once

#include "frame/failure.h"
#include "frame/form1.h"
#include "frame/pen.h"
#include "frame/sweep.h"

#include <cmath>

namespace cg {

// What a position does where the formula has no value (it throws the Failure or gives an
// infinity or NaN) or the value maps to no twip ordinate.
enum class NoValue {
    // The plot fails there, and with it the command; what was drawn before stays.
    Fails,
    // The position keeps the last value there was (0 before any) and starts a new run: the
    // point at that stale height is joined only to the next one.
    KeepsLast,
    // The position is left out: the pen lifts and the next valued position starts afresh.
    Lifts,
};

// Sweeps the frame with i the distance in twips from the origin, the formula taking the world
// abscissa x = i / scalax and giving the world ordinate. Leaves the line width at 1; the caller
// redraws the axes over the curve.
template <class Formula>
void plotColumns(Form1& f, Colour colour, NoValue noValue, Formula&& formula) {
    f.win.setLineWidth(1);
    // Read once: the sweep runs about ten thousand times on the large frame.
    const double xo = f.xo, yo = f.yo, scalax = f.scalax, scalay = f.scalay;
    Pen pen(f, colour);
    if (noValue == NoValue::Fails) {
        sweep(f.qxmin - xo, f.qxmax - xo, [&](double i) {
            // A failure anywhere in the formula leaves an infinity or NaN in the twip ordinate,
            // so checking that one value fails at the same position as checking every step.
            pen.to(xo + i, f.clampY(checked(yo - scalay * formula(i / scalax))));
        });
        return;
    }
    double y = 0, Y = 0; // the last values there were
    sweep(f.qxmin - xo, f.qxmax - xo, [&](double i) {
        bool valued = true;
        try {
            const double value = formula(i / scalax);
            valued = std::isfinite(value);
            if (valued) y = value;
        } catch (const Failure&) {
            valued = false;
        }
        const double mapped = yo - scalay * y;
        const bool mappable = std::isfinite(mapped);
        if (mappable) Y = mapped;
        if (valued && mappable) {
            pen.to(xo + i, f.clampY(Y));
            return;
        }
        pen.lift();
        if (noValue == NoValue::KeepsLast) pen.to(xo + i, f.clampY(Y));
    });
}

} // namespace cg
