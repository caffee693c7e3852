#include "hyperbolas/hyperbolas.h"
#include "hyperbolas/shared.h"

#include "frame/columns.h"
#include "frame/numbers.h"
#include "frame/prompt_list.h"
#include "frame/prompts.h"
#include "frame/reference.h"
#include "lines/lines.h"
#include "lines/point_prompts.h"

#include <cmath>
#include <string_view>

namespace cg {

void homographicBranches(Form1& f, Num a, Num b, Num c, Num d, Colour colore) {
    const double av = a.v(), bv = b.v(), cv = c.v(), dv = d.v();
    plotColumns(f, colore, NoValue::Lifts, Poles::Lifted,
                [&](double x) { return (av * x + bv) / (cv * x + dv); });
    f.built(Figure::Kind::Homographic, {av, bv, cv, dv}, colore);
}

// c = 0 leaves a line, and ad = bc a horizontal line less the one point where the
// denominator vanishes: each is written and drawn as what it is, not as a hyperbola.
void homographicCmd(Form1& f) {
    static constexpr std::string_view title = "Funzione omografica y=(ax+b)/(cx+d)";
    const auto [a, b, c, d] = askAll(f, {{"a=", title},
                                         {"b=", title, Empty::Back},
                                         {"c=", title, Empty::Back},
                                         {"d=", title, Empty::Back}});
    f.gave("hyperbolas.homographic", {a, b, c, d});
    const Num A = num(a), B = num(b), C = num(c), D = num(d);
    const auto first = [&] { entry(f, {") y=(", a, "x+", b, ")/(", c, "x+", d, ")"}); };
    if (C == 0) {
        // d = 0 as well leaves no function at all: it fails here, before anything is written.
        const Num m = A / D, q = B / D;
        first();
        entryLine(f, {"     retta y=", cambia(m.v()), "x+", cambia(q.v())});
        f.colorefig = color(f);
        retta(f, m, q, f.colorefig);
        return;
    }
    const Num x0 = -D / C, y0 = A / C;
    const Num det = A * D - B * C;
    if (det == 0) {
        first();
        entryLine(f, {"     retta y=", cambia(y0.v()), " privata del punto (", cambia(x0.v()), ";",
                      cambia(y0.v()), ")"});
        f.colorefig = color(f);
        // Two pixels either side of the missing point are left blank, so that the gap shows.
        const double gap = std::fabs(30 / f.scalax);
        const double height = y0.v(), at = x0.v();
        plotColumns(f, f.colorefig, NoValue::Lifts,
                    [&](double x) { return std::fabs(x - at) <= gap ? std::nan("") : height; });
        f.built(Figure::Kind::Line, {0.0, -1.0, height}, f.colorefig);
        soloassi(f);
        return;
    }
    // (x - x0)(y - y0) = k, the equilateral hyperbola moved to its centre.
    const Num k = -det / (C * C);
    first();
    entryLine(f, {"     iperbole equilatera (x-x0)(y-y0)=k con k=", cambia(k.v())});
    f.colorefig = color(f);
    homographicBranches(f, A, B, C, D, f.colorefig);
    soloassi(f);
    if (domanda(f, lines::markCentre)) {
        entryLine(f, {"     centro C(", cambia(x0.v()), ";", cambia(y0.v()), ")"});
        punti(f, x0, y0, f.colorefig, "C");
    }
    if (domanda(f, hyperbolas::asymptotesQuestion)) {
        entryLine(f, {"     asintoti: x=", cambia(x0.v()), " e y=", cambia(y0.v())});
        verticalLine(f, x0, f.colorefig);
        retta(f, 0.0, y0, f.colorefig);
    }
}

} // namespace cg
