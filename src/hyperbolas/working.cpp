#include "hyperbolas/working.h"

#include "exact/text.h"

#include <array>

namespace cg {

using exact::ex;
using exact::Text;
using exact::Working;
using GiNaC::pow;

namespace {

// y = (ax + b)/(cx + d): a line when c = 0, a line less one point when ad = bc, else the
// equilateral hyperbola (x − x0)(y − y0) = k with its asymptotes through the centre.
void homographic(Working& w, std::span<const std::string> t) {
    w.heading("Funzione omografica y = (ax + b)/(cx + d)");
    const ex a = w.given(Text("a"), t[0]);
    const ex b = w.given(Text("b"), t[1]);
    const ex c = w.given(Text("c"), t[2]);
    const ex d = w.given(Text("d"), t[3]);
    if (c.is_zero()) {
        if (d.is_zero()) w.refuse("c = d = 0: il denominatore è sempre 0");
        w.method(Text("c = 0: y = (a/d)x + b/d è una retta"));
        w.result(Text("m"), w.value(a / d), "retta y=");
        w.result(Text("q"), w.value(b / d), "x+");
        return;
    }
    w.formula(Text("x0 = −d/c;  y0 = a/c;  k = (bc − ad)/c²"));
    const ex det = w.value(a * d - b * c);
    w.step(Text("ad − bc = ") + exact::factor(a) + Text("·") + exact::factor(d) + Text(" − ") +
           exact::factor(b) + Text("·") + exact::factor(c) + Text(" = ") + exact::layout(det));
    const ex x0 = w.value(-d / c), y0 = w.value(a / c);
    if (det.is_zero()) {
        w.method(Text("ad − bc = 0: numeratore e denominatore sono proporzionali, y = a/c per "
                      "ogni x ≠ −d/c"));
        w.result(Text("y"), y0, "retta y=");
        w.resultPoint(Text("punto escluso"), x0, y0, "punto (");
        return;
    }
    const ex k = w.value(-det / pow(c, 2));
    w.step(Text("(x − x0)(y − y0) = k con x0 = ") + exact::layout(exact::simplest(x0)) +
           Text(", y0 = ") + exact::layout(exact::simplest(y0)));
    w.result(Text("k"), k, "con k=");
    // Written in the table only when asked for, so compared with nothing there.
    w.resultPoint(Text("C"), x0, y0);
    w.result(Text("asintoti: x = ") + exact::layout(exact::simplest(x0)) + Text(" e y = ") +
             exact::layout(exact::simplest(y0)));
    w.built(Figure::Kind::Homographic, {a, b, c, d});
}

constexpr std::array solvers{exact::Solver{"hyperbolas.homographic", homographic, 4}};

} // namespace

std::span<const exact::Solver> hyperbolasWorkings() {
    return solvers;
}

} // namespace cg
