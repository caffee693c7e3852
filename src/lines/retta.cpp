#include "lines/lines.h"

#include "frame/reference.h"

#include <cmath>

namespace cg {

namespace {
// Below this magnitude adding one always moves a double forward; beyond it the walk by
// repeated addition could stand still.
constexpr double exactWalk = 4503599627370496.0; // 2^52
} // namespace

void retta(Form1& f, const Value& m, const Value& q, Colour colore) {
    f.win.setLineWidth(1);
    // Converted once: the walk below runs about ten thousand times on the large frame.
    const double mv = m.num();
    const double qv = q.num();

    bool first = true;
    double Xp = 0, Yp = 0;
    const auto position = [&](double i) {
        const double y = checked(i / f.scalax * mv + qv);
        const double X = f.xo + i;
        const double Y = f.clampY(checked(f.yo - f.scalay * y));
        if (first)
            first = false;
        else
            f.line(X, Y, Xp, Yp, colore);
        Xp = X;
        Yp = Y;
    };

    // i is the distance in twips from the origin. The limits are taken once and i grows by
    // repeated addition, so its drift decides whether a position on the right edge is reached.
    const double start = f.qxmin - f.xo;
    const double limit = f.qxmax - f.xo;
    if (std::fabs(start) < exactWalk && std::fabs(limit) < exactWalk) {
        for (double i = start; i <= limit; i += 1)
            position(i);
    } else {
        // An origin this far off the frame only comes from absurd bounds: walk by count so
        // that the loop still ends.
        const double positions = std::floor(limit - start);
        for (double k = 0; k <= positions; k += 1)
            position(start + k);
    }
    soloassi(f);
}

} // namespace cg
