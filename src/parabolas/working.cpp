#include "parabolas/working.h"

#include "exact/text.h"

#include <array>

namespace cg {

using exact::ex;
using exact::Text;
using exact::Working;
using GiNaC::pow;

namespace {

// x = ay² + by + c: the parabola with a vertical axis, x and y trading places.
void horizontalAxis(Working& w, std::span<const std::string> t) {
    w.heading("Parabola di equazione x = ay² + by + c, con l'asse parallelo all'asse x");
    const ex a = w.given(Text("a"), t[0]);
    const ex b = w.given(Text("b"), t[1]);
    const ex c = w.given(Text("c"), t[2]);
    if (a.is_zero()) w.refuse("a = 0: l'equazione è di una retta, non di una parabola");
    const ex y = exact::ys();
    w.substitution(exact::equation(exact::xs(), w.value(a * pow(y, 2) + b * y + c)));
    w.formula(Text("Δ = b² − 4ac;  V(−Δ/(4a); −b/(2a));  F((1 − Δ)/(4a); −b/(2a))"));
    w.formula(Text("direttrice x = −(1 + Δ)/(4a);  asse y = −b/(2a)"));
    const ex delta = w.value(pow(b, 2) - 4 * a * c);
    w.step(Text("Δ = ") + exact::factor(b) + Text("² − 4·") + exact::factor(a) + Text("·") +
           exact::factor(c) + Text(" = ") + exact::layout(exact::simplest(delta)));
    const ex xv = w.value(-delta / (4 * a)), yv = w.value(-b / (2 * a));
    const ex xf = w.value((1 - delta) / (4 * a)), d = w.value(-(1 + delta) / (4 * a));
    w.resultPoint(Text("V"), xv, yv, "V(");
    w.resultPoint(Text("F"), xf, yv, "F(");
    w.result(Text("direttrice x"), d, "dir.x=");
    w.result(Text("asse y"), yv, "asse y=");
    w.built(Figure::Kind::ParabolaX, {a, b, c});
}

constexpr std::array solvers{exact::Solver{"parabolas.horizontalAxis", horizontalAxis}};

} // namespace

std::span<const exact::Solver> parabolasWorkings() {
    return solvers;
}

} // namespace cg
