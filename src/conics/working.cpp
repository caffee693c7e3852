#include "conics/working.h"

#include "conics/classify.h"
#include "exact/text.h"

#include <array>
#include <string>

namespace cg {

using exact::ex;
using exact::Text;
using exact::Working;
using GiNaC::numeric;
using GiNaC::pow;

namespace {

std::string_view kindWords(conics::Kind kind) {
    using conics::Kind;
    switch (kind) {
    case Kind::Ellipse:
        return "b² − 4ac < 0 e det ≠ 0: ellisse";
    case Kind::Circle:
        return "b² − 4ac < 0, det ≠ 0, a = c e b = 0: circonferenza";
    case Kind::Hyperbola:
        return "b² − 4ac > 0 e det ≠ 0: iperbole";
    case Kind::EquilateralHyperbola:
        return "b² − 4ac > 0, det ≠ 0 e a + c = 0: iperbole equilatera";
    case Kind::Parabola:
        return "b² − 4ac = 0 e det ≠ 0: parabola";
    case Kind::IncidentLines:
        return "b² − 4ac > 0 e det = 0: due rette incidenti";
    case Kind::ParallelLines:
        return "b² − 4ac = 0 e det = 0: due rette parallele";
    case Kind::CoincidentLines:
        return "b² − 4ac = 0 e det = 0: due rette coincidenti";
    case Kind::OnePoint:
        return "b² − 4ac < 0 e det = 0: un solo punto";
    case Kind::NoRealPoints:
        return "nessun punto reale";
    case Kind::Line:
        return "equazione di primo grado: una retta";
    case Kind::EveryPoint:
    case Kind::NoPointLine:
        break;
    }
    return {};
}

// The label under which the table writes the value, where it writes it as the table formats
// numbers: a value so small that two decimals would show 0 it writes in full.
std::string_view labelIf(const numeric& v, std::string_view label) {
    const std::string shown = exact::decimal(v);
    return v.is_zero() || (shown != "0" && shown != "-0") ? label : std::string_view{};
}

// The classification and what it gives, the same the command wrote from.
void classifyWorking(Working& w, const conics::Equation& q) {
    const ex x = exact::xs(), y = exact::ys();
    w.substitution(exact::equation(
        w.value(q.a * pow(x, 2) + q.b * x * y + q.c * pow(y, 2) + q.d * x + q.e * y + q.f), 0));
    const conics::Classified c = conics::classify(q);
    using conics::Kind;
    if (c.kind == Kind::EveryPoint)
        w.refuse("ogni coefficiente è 0: l'equazione vale per ogni punto, non è una figura");
    if (c.kind == Kind::NoPointLine)
        w.refuse("i coefficienti di x e y sono 0 e il termine noto no: nessun punto");
    if (c.kind == Kind::Line) {
        w.method(Text("a = b = c = 0: l'equazione è di primo grado"));
        w.result(exact::words(kindWords(c.kind)));
        return;
    }
    w.formula(Text("b² − 4ac;  det M, con M = ((a; b/2; d/2), (b/2; c; e/2), (d/2; e/2; f))"));
    w.step(Text("b² − 4ac = ") + exact::factor(q.b) + Text("² − 4·") + exact::factor(q.a) +
           Text("·") + exact::factor(q.c) + Text(" = ") + exact::layout(c.discriminant));
    w.step(Text("det M = ") + exact::layout(c.determinant));
    w.result(Text("b² − 4ac"), w.value(c.discriminant), labelIf(c.discriminant, "b^2-4ac="));
    w.result(Text("det M"), w.value(c.determinant), labelIf(c.determinant, "det="));
    w.result(exact::words(kindWords(c.kind)));
    if (c.centre) {
        const auto& [x0, y0] = *c.centre;
        // The table writes either coordinate with all its digits when it is far below 0,01.
        const bool asTheTable =
            !conics::writtenInFull(x0.to_double()) && !conics::writtenInFull(y0.to_double());
        if (c.kind == Kind::OnePoint)
            w.resultPoint(Text("P"), x0, y0, asTheTable ? "P(" : "");
        else if (c.kind != Kind::IncidentLines && c.kind != Kind::NoRealPoints)
            w.resultPoint(Text("C"), x0, y0, asTheTable ? "C(" : "");
        else
            w.resultPoint(Text("centro"), x0, y0);
    }
    if (c.shape) w.built(Figure::Kind::Conic, {q.a, q.b, q.c, q.d, q.e, q.f});
}

void general(Working& w, std::span<const std::string> t) {
    w.heading("Conica di equazione ax² + bxy + cy² + dx + ey + f = 0");
    const char* names[] = {"a", "b", "c", "d", "e", "f"};
    std::array<numeric, 6> v;
    for (std::size_t k = 0; k < v.size(); ++k)
        v[k] = GiNaC::ex_to<numeric>(w.given(Text(names[k]), t[k]));
    classifyWorking(w, {v[0], v[1], v[2], v[3], v[4], v[5]});
}

void fivePoints(Working& w, std::span<const std::string> t) {
    w.heading("Conica per cinque punti");
    std::array<numeric, 10> xy;
    for (std::size_t k = 0; k < xy.size(); ++k)
        xy[k] = GiNaC::ex_to<numeric>(
            w.given(exact::name((k % 2 ? "y" : "x") + std::to_string(k / 2 + 1)), t[k]));
    w.method(Text("ogni punto (x; y) dà un'equazione ax² + bxy + cy² + dx + ey + f = 0 nelle "
                  "incognite a, b, c, d, e, f, definite a meno di un fattore comune"));
    const ex a = exact::sym("a"), b = exact::sym("b"), c = exact::sym("c");
    const ex d = exact::sym("d"), e = exact::sym("e"), f = exact::sym("f");
    std::vector<Text> rows;
    for (std::size_t k = 0; k < 5; ++k) {
        const numeric x = xy[2 * k], y = xy[2 * k + 1];
        rows.push_back(exact::equation(
            w.value(pow(x, 2) * a + x * y * b + pow(y, 2) * c + x * d + y * e + f), 0));
    }
    w.system({rows[0], rows[1], rows[2], rows[3], rows[4]});
    const std::optional<conics::Equation> q = conics::throughFivePoints(xy);
    if (!q) {
        if (conics::twoEqual(xy))
            w.refuse("due dei cinque punti coincidono: il sistema ha infinite soluzioni e la "
                     "conica è indeterminata");
        w.refuse("quattro dei cinque punti sono allineati: il sistema ha infinite soluzioni e "
                 "la conica è indeterminata");
    }
    w.step(Text("soluzione, in numeri interi senza divisori comuni: a = ") + exact::layout(q->a) +
           Text(", b = ") + exact::layout(q->b) + Text(", c = ") + exact::layout(q->c) +
           Text(", d = ") + exact::layout(q->d) + Text(", e = ") + exact::layout(q->e) +
           Text(", f = ") + exact::layout(q->f));
    classifyWorking(w, *q);
}

constexpr std::array solvers{exact::Solver{"conics.general", general},
                             exact::Solver{"conics.fivePoints", fivePoints}};

} // namespace

std::span<const exact::Solver> conicsWorkings() {
    return solvers;
}

} // namespace cg
