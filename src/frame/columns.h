// The column plotter: a curve y = f(x) drawn one position per twip across the frame, each
// position's point at X = xo + i and its ordinate clamped to the frame, joined by the pen. A
// plotter only gives the formula and what a position without a value does. Its row twin
// draws x = g(y).
#pragma once

#include "frame/failure.h"
#include "frame/form1.h"
#include "frame/pen.h"
#include "frame/sweep.h"

#include <algorithm>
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

// What a run does between two consecutive positions with values.
enum class Poles {
    // They are always joined.
    Joined,
    // The pen lifts where the curve passes through an infinity between them (1/x at 0, tan x
    // at its poles): no line joins the two sides of a pole. A steep curve that crosses the
    // frame between them keeps its line.
    Lifted,
};

namespace columns {

// Whether the curve passes through an infinity between the positions at x1 and x2, whose
// values y1 and y2 have the twip ordinates Y1 and Y2 (before clamping). Only two kinds of
// step can: one from beyond one edge of the frame to beyond the other, and one that changes
// sign by more than a twip. Such a step is bisected about the level it crosses (the frame's
// middle, or 0): near a pole the values on both sides grow without end, on a continuous curve
// the two sides close in on each other. A position without a value in between counts as a
// break.
template <class Formula>
bool passesAnInfinity(const Form1& f, Formula& formula, double x1, double y1, double Y1, double x2,
                      double y2, double Y2) {
    double level = 0;
    if ((Y1 <= f.qymin && Y2 >= f.qymax) || (Y1 >= f.qymax && Y2 <= f.qymin))
        level = (f.yo - (f.qymin + f.qymax) / 2) / f.scalay;
    else if (!((y1 < 0 && y2 > 0) || (y1 > 0 && y2 < 0)))
        return false;
    double a = x1, b = x2, fa = y1 - level, fb = y2 - level;
    const double before = std::max(std::fabs(fa), std::fabs(fb));
    // A twip of ordinate in world units: a step shorter than that draws no visible line.
    const double twip = 1 / std::fabs(f.scalay);
    if (std::fabs(fa - fb) < twip) return false;
    for (int step = 0; step < 64; ++step) {
        const double m = a + (b - a) / 2;
        if (m == a || m == b) return false; // no abscissa left between them
        double fm = 0;
        try {
            fm = formula(m) - level;
        } catch (const Failure&) {
            return true;
        }
        if (!std::isfinite(fm)) return true;
        if (fm == 0) return false;
        if ((fm < 0) == (fa < 0)) {
            a = m;
            fa = fm;
        } else {
            b = m;
            fb = fm;
        }
        if (std::min(std::fabs(fa), std::fabs(fb)) > 2 * before) return true;
        if (std::fabs(fa - fb) < twip) return false;
    }
    return false;
}

} // namespace columns

// Sweeps the frame with i the distance in twips from the origin, the formula taking the world
// abscissa x = i / scalax and giving the world ordinate. Leaves the line width at 1; the caller
// redraws the axes over the curve.
template <class Formula>
void plotColumns(Form1& f, Colour colour, NoValue noValue, Poles poles, Formula&& formula) {
    f.win.setLineWidth(1);
    // Read once: the sweep runs about ten thousand times on the large frame.
    const double xo = f.xo, yo = f.yo, scalax = f.scalax, scalay = f.scalay;
    Pen pen(f, colour);
    if (noValue == NoValue::Fails) {
        sweepAcross(f.qxmin, f.qxmax, xo, [&](double i, double X) {
            // A failure anywhere in the formula leaves an infinity or NaN in the twip ordinate,
            // so checking that one value fails at the same position as checking every step.
            pen.to(X, f.clampY(checked(yo - scalay * formula(i / scalax))));
        });
        return;
    }
    double y = 0, Y = 0; // the last values there were
    // The position before, when it had a value: its abscissa, value and twip ordinate.
    bool before = false;
    double xBefore = 0, yBefore = 0, YBefore = 0;
    sweepAcross(f.qxmin, f.qxmax, xo, [&](double i, double X) {
        const double x = i / scalax;
        bool valued = true;
        try {
            const double value = formula(x);
            valued = std::isfinite(value);
            if (valued) y = value;
        } catch (const Failure&) {
            valued = false;
        }
        const double mapped = yo - scalay * y;
        const bool mappable = std::isfinite(mapped);
        if (mappable) Y = mapped;
        if (valued && mappable) {
            if (poles == Poles::Lifted) {
                if (before &&
                    columns::passesAnInfinity(f, formula, xBefore, yBefore, YBefore, x, y, Y))
                    pen.lift();
                before = true;
                xBefore = x;
                yBefore = y;
                YBefore = Y;
            }
            pen.to(X, f.clampY(Y));
            return;
        }
        before = false;
        pen.lift();
        if (noValue == NoValue::KeepsLast) pen.to(X, f.clampY(Y));
    });
}

template <class Formula>
void plotColumns(Form1& f, Colour colour, NoValue noValue, Formula&& formula) {
    plotColumns(f, colour, noValue, Poles::Joined, formula);
}

// The same sweep turned a quarter: a curve x = g(y) drawn one twip row at a time from the top
// edge down, each row's point at Y = yo + i and its abscissa clamped to the frame, the first
// point a dot. A failure anywhere in the formula fails the plot there. Leaves the line width
// at 1.
template <class Formula> void plotRows(Form1& f, Colour colour, Formula&& formula) {
    f.win.setLineWidth(1);
    const double xo = f.xo, yo = f.yo, scalax = f.scalax, scalay = f.scalay;
    Pen pen(f, colour, Pen::First::Dot);
    // Downward on the screen is toward smaller world ordinates.
    sweepAcross(f.qymin, f.qymax, yo, [&](double i, double Y) {
        pen.to(f.clampX(checked(xo + scalax * formula(-i / scalay))), Y);
    });
}

} // namespace cg
