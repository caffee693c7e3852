// The walk of the curve plotters: one position per twip across the frame.
#pragma once

#include "frame/failure.h"

#include <cmath>

namespace cg {

// Calls at(i) for i = start, start + 1, ... while i <= limit, the bounds taken once and i
// grown by repeated addition as a counted loop does, so its drift decides whether a position
// on the far edge is reached. A bound that is no finite number fails before any position.
template <class At> void sweep(double start, double limit, At&& at) {
    // Below this magnitude adding one always moves a double forward; beyond it the walk by
    // repeated addition could stand still, so there it walks by count and still ends.
    constexpr double exactWalk = 4503599627370496.0; // 2^52
    checked(start);
    checked(limit);
    if (std::fabs(start) < exactWalk && std::fabs(limit) < exactWalk) {
        for (double i = start; i <= limit; i += 1)
            at(i);
    } else {
        const double positions = std::floor(limit - start);
        for (double k = 0; k <= positions; k += 1)
            at(start + k);
    }
}

// The sweep of the frame from the edge `first` to the edge `last` (twips) for a curve whose
// origin lies at the twip `origin`: at(i, P) with i = P - origin the offset the formula reads
// and P = first, first + 1, ... the position's own twip. P is counted from the edge, not
// worked out as origin + i: where the origin lies far off (1E19 twips) that sum is rounded
// to thousands of twips and would leave the frame, while P never passes `last`.
template <class At> void sweepAcross(double first, double last, double origin, At&& at) {
    double P = checked(first);
    sweep(first - origin, last - origin, [&](double i) {
        if (P <= last) at(i, P);
        P += 1;
    });
}

} // namespace cg
