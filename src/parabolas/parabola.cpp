#include "parabolas/parabolas.h"

#include "frame/columns.h"
#include "frame/reference.h"

namespace cg {

void parabola(Form1& f, const Value& a, const Value& b, const Value& c, Colour colore) {
    // Converted once: the sweep runs about ten thousand times on the large frame. Plain
    // doubles: an overflow anywhere in the formula fails at the twip ordinate all the same.
    const double av = num(a).v(), bv = num(b).v(), cv = num(c).v();
    plotColumns(f, colore, NoValue::Fails, [&](double x) { return (av * x) * x + bv * x + cv; });
    f.built(Figure::Kind::Parabola, {av, bv, cv}, colore);
    soloassi(f);
}

void parabolaX(Form1& f, const Value& a, const Value& b, const Value& c, Colour colore) {
    const double av = num(a).v(), bv = num(b).v(), cv = num(c).v();
    plotRows(f, colore, [&](double y) { return (av * y) * y + bv * y + cv; });
    f.built(Figure::Kind::ParabolaX, {av, bv, cv}, colore);
    soloassi(f);
}

} // namespace cg
