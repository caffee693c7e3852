#include "parabolas/parabolas.h"

#include "frame/pen.h"
#include "frame/reference.h"
#include "frame/sweep.h"

namespace cg {

void parabola(Form1& f, const Value& a, const Value& b, const Value& c, Colour colore) {
    f.win.setLineWidth(1);
    // Converted once: the sweep below runs about ten thousand times on the large frame.
    const Num av = num(a), bv = num(b), cv = num(c);
    {
        Pen pen(f, colore);
        // i is the distance in twips from the origin.
        sweep(f.qxmin - f.xo, f.qxmax - f.xo, [&](double i) {
            const Num x = Num(i) / f.scalax;
            const Num y = (av * x) * x + bv * x + cv;
            pen.to(f.xo + i, f.clampY((f.yo - f.scalay * y).v()));
        });
    }
    soloassi(f);
}

} // namespace cg
