/*
 * Draws the curve by sending each walked point, clamped to the frame, to one pen, lifted between
 * runs.
 */
#include "conics/conics.h"
#include "conics/walk.h"

#include "frame/pen.h"

namespace cg {

void conica(Form1& f, const conics::Shape& shape, Colour colore) {
    f.win.setLineWidth(1);
    Pen pen(f, colore, Pen::First::Dot);
    conics::walkConic(
        f, shape, [&](double X, double Y) { pen.to(f.clampX(X), f.clampY(Y)); },
        [&] { pen.lift(); });
}

} // namespace cg
