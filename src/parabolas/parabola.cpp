#include "parabolas/parabolas.h"

#include "frame/pen.h"
#include "frame/reference.h"
#include "frame/sweep.h"

namespace cg {

void parabola(Form1& f, const Value& a, const Value& b, const Value& c, Colour colore) {
    f.win.setLineWidth(1);
    // Converted once: the sweep below runs about ten thousand times on the large frame.
    const double av = num(a).v(), bv = num(b).v(), cv = num(c).v();
    const double xo = f.xo, yo = f.yo, scalax = f.scalax, scalay = f.scalay;
    {
        Pen pen(f, colore);
        // i is the distance in twips from the origin. An overflow anywhere in the formula
        // leaves an infinity or NaN in the twip ordinate, so checking that one value fails at
        // the same position as checking every step, without holding up the sweep.
        sweep(f.qxmin - xo, f.qxmax - xo, [&](double i) {
            const double x = i / scalax;
            const double y = (av * x) * x + bv * x + cv;
            pen.to(xo + i, f.clampY(checked(yo - scalay * y)));
        });
    }
    f.built(Figure::Kind::Parabola, {av, bv, cv}, colore);
    soloassi(f);
}

} // namespace cg
