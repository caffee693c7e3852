#include "lines/lines.h"

#include "frame/pen.h"
#include "frame/reference.h"
#include "frame/sweep.h"

namespace cg {

void retta(Form1& f, const Value& m, const Value& q, Colour colore) {
    f.win.setLineWidth(1);
    // Converted once: the sweep below runs about ten thousand times on the large frame.
    const Num mv = num(m), qv = num(q);
    {
        Pen pen(f, colore);
        // i is the distance in twips from the origin.
        sweep(f.qxmin - f.xo, f.qxmax - f.xo, [&](double i) {
            const Num y = Num(i) / f.scalax * mv + qv;
            pen.to(f.xo + i, f.clampY((f.yo - f.scalay * y).v()));
        });
    }
    f.built(Figure::Kind::Line, {mv, -1.0, qv}, colore);
    soloassi(f);
}

} // namespace cg
