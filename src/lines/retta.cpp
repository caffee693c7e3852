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

void verticalLine(Form1& f, const Value& c, Colour colore) {
    const double X = f.xschermo(c);
    f.win.setLineWidth(1);
    f.line(X, f.qymin, X, f.qymax, colore);
    f.built(Figure::Kind::Line, {1.0, 0.0, -num(c).v()}, colore);
    soloassi(f);
}

} // namespace cg
