#include "lines/lines.h"

#include "frame/columns.h"
#include "frame/reference.h"

namespace cg {

void retta(Form1& f, const Value& m, const Value& q, Colour colore) {
    // Converted once: the sweep runs about ten thousand times on the large frame.
    const Num mv = num(m), qv = num(q);
    plotColumns(f, colore, NoValue::Fails, [&](double x) { return (Num(x) * mv + qv).v(); });
    f.built(Figure::Kind::Line, {mv, -1.0, qv}, colore);
    soloassi(f);
}

} // namespace cg
