/*
 * Writes the worked solutions of the two conic commands, line by line, into a Working. Typed texts
 * are read twice, once for display and once as exact rationals for the classification. The general
 * equation goes straight to classifyWorking; five points are first solved for their equation and
 * then take the same path. There the invariants, the kind and the centre stay exact, and only
 * elementsWorking goes over to decimals. The code counts on refuse not returning, since what
 * follows a refusal uses values that would not exist.
 */
#include "conics/working.h"

#include "conics/classify.h"
#include "conics/elements.h"
#include "exact/text.h"

#include <array>
#include <optional>
#include <span>
#include <string>

namespace cg {

using exact::ex;
using exact::Text;
using exact::Working;
using GiNaC::numeric;
using GiNaC::pow;

namespace {

// The classification's exact rational as the worked solution's number.
numeric exactly(const conics::Rational& v) {
    // Numerator and denominator travel as decimal digits, so integers of any length arrive whole
    // and the quotient stays an exact fraction.
    return numeric(v.get_num().get_str().c_str()) / numeric(v.get_den().get_str().c_str());
}

// The typed answers both ways: as the working writes them, and as the classification reads
// them, from the same texts by the same rules.
template <std::size_t N>
std::array<conics::Rational, N> rationals(Working& w, std::span<const std::string> t) {
    // The span must hold at least N texts. The first one that is no number ends the working
    // through refuse, before the empty optional would be read.
    std::array<conics::Rational, N> v;
    for (std::size_t k = 0; k < N; ++k) {
        const std::optional<conics::Rational> r = conics::typedRational(t[k]);
        if (!r) w.refuse("\"" + t[k] + "\" non è un numero");
        v[k] = *r;
    }
    return v;
}

// Why the conic is of its kind: the signs of the invariants (and, for a circle or an
// equilateral hyperbola, the coefficients that make it one), then its name.
Text kindWords(const conics::Classified& c) {
    // Multiplying an equation by -1 leaves the sign of b² − 4ac alone but flips that of the
    // determinant, so the determinant is only told apart as zero or not.
    const auto sign = [](const conics::Rational& v) {
        return conics::isZero(v) ? " = 0" : conics::isPositive(v) ? " > 0" : " < 0";
    };
    std::string why = std::string("b² − 4ac") + sign(c.discriminant) + ", det" +
                      (conics::isZero(c.determinant) ? " = 0" : " ≠ 0");
    if (c.kind == conics::Kind::Circle) why += ", a = c e b = 0";
    if (c.kind == conics::Kind::EquilateralHyperbola) why += ", a + c = 0";
    return exact::words(why + ": " + std::string(conics::kindName(c.kind)));
}

// The label under which the table writes the value, where it writes it as the table formats
// numbers: a value so small that two decimals would show 0 it writes in full.
std::string_view labelIf(const numeric& v, std::string_view label) {
    // A true zero keeps its label; a nonzero value whose decimal comes out as "0" or "-0" gets an
    // empty one.
    const std::string shown = exact::decimal(v);
    return v.is_zero() || (shown != "0" && shown != "-0") ? label : std::string_view{};
}

// A decimal as the entry writes it.
std::string dec(double v) {
    return conics::shown(v);
}

std::string pointText(const std::pair<double, double>& p) {
    return "(" + dec(p.first) + "; " + dec(p.second) + ")";
}

std::string lineText(const conics::StraightLine& l) {
    // A vertical line has no slope, and dividing by q would fail: p = 1, q = 0, r = -3 gives x =
    // 3. Otherwise p = 2, q = -1, r = 3 gives slope 2 and intercept 3.
    if (l.q == 0) return "x = " + dec(-l.r / l.p);
    return "y = " + dec(-l.p / l.q) + "x + " + dec(-l.r / l.q);
}

// The rest of a proper conic, from its axes, in decimals, as the entry.
void elementsWorking(Working& w, conics::Kind kind, const conics::Shape& s) {
    const conics::Elements e = conics::elementsOf(kind, s);
    w.result(exact::words("rotazione ≈ " + dec(e.rotation) + "°"));
    using SK = conics::Shape::Kind;
    // elementsOf gives a parabola one focus, one directrix and an axis, which the direct accesses
    // here rely on. With p = 2 in A the canonical equation has 4 as its coefficient.
    if (s.kind == SK::Parabola) {
        w.result(exact::words("fuoco F ≈ " + pointText(e.foci[0])));
        w.result(exact::words("direttrice: " + lineText(e.directrices[0])));
        w.result(exact::words("asse: " + lineText(*e.axis)));
        w.result(exact::words("eccentricità e = 1"));
        w.result(exact::words("equazione canonica Y² = " + dec(2 * s.A) + "X"));
        return;
    }
    // elementsOf leaves the lists empty for a circle, so its radius, held in A, is all there is to
    // write.
    if (kind == conics::Kind::Circle) {
        w.result(exact::words("raggio r ≈ " + dec(s.A) + ", eccentricità e = 0"));
        return;
    }
    w.result(exact::words("semiassi a ≈ " + dec(s.A) + "; b ≈ " + dec(s.B)));
    std::string foci = "fuochi ≈ ", vertices = "vertici ≈ ";
    for (std::size_t k = 0; k < e.foci.size(); ++k)
        foci += (k ? ", " : "") + pointText(e.foci[k]);
    // An ellipse brings four vertices, the two on the first axis before the two on the second; a
    // hyperbola brings two.
    for (std::size_t k = 0; k < e.vertices.size(); ++k)
        vertices += (k ? ", " : "") + pointText(e.vertices[k]);
    w.result(exact::words(foci));
    w.result(exact::words(vertices));
    // Directrices come as a pair or not at all: an ellipse whose semiaxes are equal as doubles has
    // c = 0 and none.
    if (!e.directrices.empty())
        w.result(exact::words("direttrici: " + lineText(e.directrices[0]) + " e " +
                              lineText(e.directrices[1])));
    // Only a hyperbola has asymptotes, again a pair.
    if (!e.asymptotes.empty())
        w.result(exact::words("asintoti: " + lineText(e.asymptotes[0]) + " e " +
                              lineText(e.asymptotes[1])));
    w.result(exact::words("eccentricità e ≈ " + dec(e.eccentricity)));
    const bool ellipse = s.kind == SK::Ellipse;
    // The denominators are the squared semiaxes: a = 5 and b = 3 give 25 and 9, joined by a plus
    // for an ellipse and a minus for a hyperbola.
    w.result(exact::words("equazione canonica X²/" + dec(s.A * s.A) + (ellipse ? " + " : " − ") +
                          "Y²/" + dec(s.B * s.B) + " = 1"));
}

// The classification and what it gives, the same the command wrote from.
void classifyWorking(Working& w, const conics::Equation& eq) {
    struct {
        numeric a, b, c, d, e, f;
    } const q{exactly(eq.a), exactly(eq.b), exactly(eq.c),
              exactly(eq.d), exactly(eq.e), exactly(eq.f)};
    const ex x = exact::xs(), y = exact::ys();
    // The equation enters the working before the classification, so it precedes either refusal
    // below.
    w.substitution(exact::equation(
        w.value(q.a * pow(x, 2) + q.b * x * y + q.c * pow(y, 2) + q.d * x + q.e * y + q.f), 0));
    const conics::Classified c = conics::classify(eq);
    const numeric discriminant = exactly(c.discriminant), determinant = exactly(c.determinant);
    using conics::Kind;
    if (c.kind == Kind::EveryPoint)
        w.refuse("ogni coefficiente è 0: l'equazione vale per ogni punto, non è una figura");
    if (c.kind == Kind::NoPointLine)
        w.refuse("i coefficienti di x e y sono 0 e il termine noto no: nessun punto");
    // With a = b = c = 0 both invariants are 0 whatever the line, so they would explain nothing
    // and the working stops at the name.
    if (c.kind == Kind::Line) {
        w.method(Text("a = b = c = 0: l'equazione è di primo grado"));
        w.result(exact::words(conics::kindName(c.kind)));
        return;
    }
    w.formula(Text("b² − 4ac;  det M, con M = ((a; b/2; d/2), (b/2; c; e/2), (d/2; e/2; f))"));
    // For xy − 1 = 0 the formulas give b² − 4ac = 1 and det M = 1/4; with a + c = 0 that is an
    // equilateral hyperbola. The step spells out the coefficients, but the value after the equals
    // sign is the one the classification found.
    w.step(Text("b² − 4ac = ") + exact::factor(q.b) + Text("² − 4·") + exact::factor(q.a) +
           Text("·") + exact::factor(q.c) + Text(" = ") + exact::layout(discriminant));
    w.step(Text("det M = ") + exact::layout(determinant));
    if (c.shape)
        w.method(Text("gli assi della conica sono gli autovettori della matrice ((a; b/2), (b/2; "
                      "c)); nel riferimento ruotato e traslato X va lungo il primo asse, Y lungo "
                      "il secondo; rotazione, semiassi, fuochi, vertici, direttrici, asintoti ed "
                      "eccentricità sono dati in forma decimale"));
    w.result(Text("b² − 4ac"), w.value(discriminant), labelIf(discriminant, "b^2-4ac="));
    w.result(Text("det M"), w.value(determinant), labelIf(determinant, "det="));
    w.result(kindWords(c));
    if (c.centre) {
        const numeric x0 = exactly(c.centre->first), y0 = exactly(c.centre->second);
        // The table writes either coordinate with all its digits when it is far below 0,01.
        const bool asTheTable = !conics::writtenInFull(conics::toDouble(c.centre->first)) &&
                                !conics::writtenInFull(conics::toDouble(c.centre->second));
        // A single point is called P and a proper conic's centre C, each with its table label only
        // if neither coordinate is written in full. Incident lines and figures without real points
        // get "centro" and no label.
        if (c.kind == Kind::OnePoint)
            w.resultPoint(Text("P"), x0, y0, asTheTable ? "P(" : "");
        else if (c.kind != Kind::IncidentLines && c.kind != Kind::NoRealPoints)
            w.resultPoint(Text("C"), x0, y0, asTheTable ? "C(" : "");
        else
            w.resultPoint(Text("centro"), x0, y0);
    }
    if (c.shape) {
        elementsWorking(w, c.kind, *c.shape);
        // The figure receives the exact coefficients, not the decimal shape, and only a conic with
        // a shape has one.
        w.built(Figure::Kind::Conic, {q.a, q.b, q.c, q.d, q.e, q.f});
    }
}

// Expects six texts in the order a to f; the solver table below declares the same count.
void general(Working& w, std::span<const std::string> t) {
    w.heading("Conica di equazione ax² + bxy + cy² + dx + ey + f = 0");
    const char* names[] = {"a", "b", "c", "d", "e", "f"};
    for (std::size_t k = 0; k < 6; ++k)
        w.given(Text(names[k]), t[k]);
    const std::array<conics::Rational, 6> v = rationals<6>(w, t);
    classifyWorking(w, {v[0], v[1], v[2], v[3], v[4], v[5]});
}

void fivePoints(Working& w, std::span<const std::string> t) {
    w.heading("Conica per cinque punti");
    std::array<numeric, 10> xy;
    // Even positions are abscissas and odd ones ordinates: k = 0 is x1, k = 9 is y5. ex_to is an
    // unchecked cast, so given has to hand back a plain number.
    for (std::size_t k = 0; k < xy.size(); ++k)
        xy[k] = GiNaC::ex_to<numeric>(
            w.given(exact::name((k % 2 ? "y" : "x") + std::to_string(k / 2 + 1)), t[k]));
    w.method(Text("ogni punto (x; y) dà un'equazione ax² + bxy + cy² + dx + ey + f = 0 nelle "
                  "incognite a, b, c, d, e, f, definite a meno di un fattore comune"));
    const ex a = exact::sym("a"), b = exact::sym("b"), c = exact::sym("c");
    const ex d = exact::sym("d"), e = exact::sym("e"), f = exact::sym("f");
    std::vector<Text> rows;
    // Each point makes one linear equation in the six unknowns: (1; 2) gives a + 2b + 4c + d + 2e
    // + f = 0.
    for (std::size_t k = 0; k < 5; ++k) {
        const numeric x = xy[2 * k], y = xy[2 * k + 1];
        rows.push_back(exact::equation(
            w.value(pow(x, 2) * a + x * y * b + pow(y, 2) * c + x * d + y * e + f), 0));
    }
    w.system({rows[0], rows[1], rows[2], rows[3], rows[4]});
    const std::array<conics::Rational, 10> typed = rationals<10>(w, t);
    const std::optional<conics::Equation> q = conics::throughFivePoints(typed);
    if (!q) {
        // Five points leave more than one conic only if two coincide or four are aligned, so once
        // the first case is excluded the second is certain.
        if (conics::twoEqual(typed))
            w.refuse("due dei cinque punti coincidono: il sistema ha infinite soluzioni e la "
                     "conica è indeterminata");
        w.refuse("quattro dei cinque punti sono allineati: il sistema ha infinite soluzioni e "
                 "la conica è indeterminata");
    }
    // The solution is fixed only up to a common factor; whole numbers without common divisors pick
    // a short representative of it.
    w.step(Text("soluzione, in numeri interi senza divisori comuni: a = ") +
           exact::layout(exactly(q->a)) + Text(", b = ") + exact::layout(exactly(q->b)) +
           Text(", c = ") + exact::layout(exactly(q->c)) + Text(", d = ") +
           exact::layout(exactly(q->d)) + Text(", e = ") + exact::layout(exactly(q->e)) +
           Text(", f = ") + exact::layout(exactly(q->f)));
    classifyWorking(w, *q);
}

// Each entry joins a key to its function and the number of texts that function reads, so the count
// must change along with the loops above.
constexpr std::array solvers{exact::Solver{"conics.general", general, 6},
                             exact::Solver{"conics.fivePoints", fivePoints, 10}};

} // namespace

// The span points into an array with static storage, so it stays valid after the call.
std::span<const exact::Solver> conicsWorkings() {
    return solvers;
}

} // namespace cg
