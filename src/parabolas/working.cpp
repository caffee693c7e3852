/*
 * Works out in exact arithmetic, and writes in Italian, the steps behind the parabolas and
 * function graphs that the commands draw. The table at the end ties a command's key to a solver,
 * which gets the typed answers as strings in the order the command passed them to gave. A parabola
 * solver reads its data, writes the method, finds a, b and c, refuses data that give no parabola,
 * writes the results and ends with built. The text before a result's value repeats the wording of
 * the command's own table entry, so the two must change together. The function graph has two
 * readings of one text, an exact GiNaC expression and a numeric function, and turns to decimals
 * where the exact one gives no answer.
 */
#include "parabolas/working.h"

#include "exact/number.h"
#include "exact/text.h"
#include "frame/numbers.h"
#include "parabolas/parabolas.h"

#include <array>
#include <cctype>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace cg {

// Turns a typed function into a GiNaC expression in two passes: parsedExpression puts it in
// regular form with exact numbers, then the loop respells function names for GiNaC. "2x+1" thus
// reaches the GiNaC parser as "(2)*x+(1)". Returns nothing when either parser rejects the text, so
// the caller needs a path without an exact form.
std::optional<exact::ex> exactExpression(std::string_view typed) {
    const std::optional<std::string> parsed = parsedExpression(typed, [](std::string_view n) {
        const std::optional<GiNaC::numeric> v = exact::typedNumber(n);
        // A question mark is no operand to GiNaC's parser, so an unreadable number makes the read
        // below throw and the function return nothing.
        if (!v) return std::string("?");
        std::ostringstream out;
        // The brackets keep a number printed as a fraction in one piece: x^(1/2) is a root, while
        // x^1/2 would be read as half of x.
        out << '(' << *v << ')';
        return out.str();
    });
    if (!parsed) return std::nullopt;
    std::string text;
    for (std::size_t i = 0; i < parsed->size();) {
        // The parser's names as GiNaC spells them.
        static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> renamed = {
            {{"sen", "sin"}, {"tg", "tan"}, {"atn", "atan"}, {"ln", "log"}, {"#", "^"}}};
        bool done = false;
        for (const auto& [from, to] : renamed) {
            // A name counts only as a whole word, so the tg inside arctg stays as it is. The power
            // sign is exempt, because operands stand right beside it. The cast to unsigned char is
            // needed since isalnum is undefined for negative char values.
            const bool word = from != "#";
            if (parsed->compare(i, from.size(), from) != 0) continue;
            const std::size_t end = i + from.size();
            const bool whole =
                !word || ((i == 0 || !std::isalnum(static_cast<unsigned char>((*parsed)[i - 1]))) &&
                          (end >= parsed->size() ||
                           !std::isalnum(static_cast<unsigned char>((*parsed)[end]))));
            if (!whole) continue;
            text += to;
            i = end;
            done = true;
            break;
        }
        // Text that starts no renamed word is copied one character at a time. The check on the
        // previous character then keeps the tail of a longer word from matching on a later turn.
        if (!done) text += (*parsed)[i++];
    }
    try {
        GiNaC::symtab names;
        names["x"] = exact::xs();
        names["pi"] = GiNaC::Pi;
        // GiNaC has no built-in constant for e, so it is given as exp(1), which stays exact.
        names["e"] = GiNaC::exp(exact::ex(1));
        // With strict set to true the parser throws on a name not in the table instead of making a
        // new symbol for it; the catch turns that into no result.
        GiNaC::parser reader(names, true);
        return reader(text);
    } catch (...) {
        return std::nullopt;
    }
}

using exact::ex;
using exact::S;
using exact::Text;
using exact::Working;
using exact::X;
using exact::Y;
using GiNaC::pow;

namespace {

// Only the right-hand side; the callers put Y() before it. It serves with given values and with
// found ones.
ex parabolaEquation(const ex& a, const ex& b, const ex& c) {
    return a * pow(X(), 2) + b * X() + c;
}

// The first test sees a zero only by its form. The second evaluates a number whose form has not
// collapsed to 0. No tolerance is applied: a coefficient of 0.000000001 is not zero here.
bool isZero(const ex& v) {
    return v.is_zero() || (exact::isNumber(v) && GiNaC::evalf(v).is_zero());
}
// The isNumber test must come first, because ex_to is an unchecked cast and evalf gives a numeric
// only for an expression without symbols.
bool isNegative(const ex& v) {
    return exact::isNumber(v) && GiNaC::ex_to<GiNaC::numeric>(GiNaC::evalf(v)).is_negative();
}

// Vertex, focus, directrix and axis of y = ax² + bx + c, each step written, and the results
// under the labels the table writes them with: `focusLabel` before the focus (empty: the
// table does not write it), the vertex only when `vertexLabel` is given.
struct Elements {
    std::string_view focusLabel = "F(";
    std::string_view directrixLabel = "dir.y=";
    // Only threePoints sets this, as its command is the one using these labels that writes a
    // vertex line in the table.
    std::string_view vertexLabel = {};
};

// Needs a, b and c as known values, not as the unknowns of a system. For y = x² − 4x + 3: Δ = 16 −
// 12 = 4, V(2; −1), F(2; −3/4), directrix y = −5/4 and axis x = 2. The vertex lies halfway between
// focus and directrix, a quick check after a change.
void elements(Working& w, const ex& a, const ex& b, const ex& c, const Elements& labels) {
    // Must stay ahead of the formulas, which divide by a; the lines below count on refuse not
    // coming back.
    if (isZero(a)) w.refuse("a = 0: l'equazione è di primo grado, non è una parabola");
    w.formula(Text("Δ = b² − 4ac;  V(−b/(2a); −Δ/(4a));  F(−b/(2a); (1 − Δ)/(4a))"));
    w.formula(Text("direttrice y = −(1 + Δ)/(4a);  asse x = −b/(2a)"));
    const ex delta = w.value(pow(b, 2) - 4 * a * c);
    w.step(Text("Δ = ") + exact::factor(b) + Text("² − 4·") + exact::factor(a) + Text("·") +
           exact::factor(c) + Text(" = ") + exact::layout(exact::simplest(delta)));
    const ex xv = w.value(-b / (2 * a));
    const ex yv = w.value(-delta / (4 * a));
    const ex yf = w.value((1 - delta) / (4 * a));
    const ex d = w.value(-(1 + delta) / (4 * a));
    w.step(Text("−b/(2a) = −") + exact::factor(b) + Text("/(2·") + exact::factor(a) + Text(") = ") +
           exact::layout(exact::simplest(xv)));
    w.step(Text("−Δ/(4a) = ") + exact::layout(exact::simplest(yv)) + Text(";  (1 − Δ)/(4a) = ") +
           exact::layout(exact::simplest(yf)) + Text(";  −(1 + Δ)/(4a) = ") +
           exact::layout(exact::simplest(d)));
    w.resultPoint(Text("V"), xv, yv, labels.vertexLabel);
    w.resultPoint(Text("F"), xv, yf, labels.focusLabel);
    w.result(Text("direttrice y"), d, labels.directrixLabel);
    w.result(Text("asse x"), xv);
}

// The equation with the values found, and the parabola built.
void equationResult(Working& w, const ex& a, const ex& b, const ex& c) {
    // The labels are the pieces of text that stand before the three coefficients in the command's
    // equation line: "y=", "x^2+" and "x+". The figure is not recorded here; the callers do that
    // with built.
    w.result(Text("a"), a, "y=");
    w.result(Text("b"), b, "x^2+");
    w.result(Text("c"), c, "x+");
    w.result(exact::equation(Y(), w.value(parabolaEquation(a, b, c))));
}

// The equation is what the user typed, so it is written as a substitution and not as a result; the
// results are those of elements, which also refuses a = 0 before the figure is recorded.
void coefficients(Working& w, std::span<const std::string> t) {
    w.heading("Parabola di equazione y = ax² + bx + c");
    const ex a = w.given(Text("a"), t[0]);
    const ex b = w.given(Text("b"), t[1]);
    const ex c = w.given(Text("c"), t[2]);
    w.substitution(exact::equation(Y(), w.value(parabolaEquation(a, b, c))));
    elements(w, a, b, c, {});
    w.built(Figure::Kind::Parabola, {a, b, c});
}

// Squaring the two distances cancels y² and leaves an equation linear in y, whose factor is k =
// 2(yF − d). For F(0; 1) and d = −1, k = 4, so a = 1/4, b = 0 and c = (0 + 1 − 1)/4 = 0. There is
// no call to elements, as focus and directrix are the data.
void focusDirectrix(Working& w, std::span<const std::string> t) {
    w.heading("Parabola di dato fuoco F e direttrice y = d");
    const ex xf = w.given(exact::name("xF"), t[0]);
    const ex yf = w.given(exact::name("yF"), t[1]);
    const ex d = w.given(Text("d"), t[2]);
    w.method(exact::words("ogni punto P(x; y) è equidistante dal fuoco e dalla direttrice: "));
    w.formula(Text("(x − ") + exact::name("xF") + Text(")² + (y − ") + exact::name("yF") +
              Text(")² = (y − d)²"));
    w.substitution(Text("(x − ") + exact::layout(xf) + Text(")² + (y − ") + exact::layout(yf) +
                   Text(")² = (y − ") + exact::layout(d) + Text(")²"));
    const ex k = w.value(2 * (yf - d));
    w.step(Text("2(") + exact::name("yF") + Text(" − d)y = (x − ") + exact::name("xF") +
           Text(")² + ") + exact::name("yF") + Text("² − d²;  2(") + exact::name("yF") +
           Text(" − d) = ") + exact::layout(exact::simplest(k)));
    // Tested after the step that shows 2(yF − d) = 0, so the reader sees why, and before the three
    // divisions by k.
    if (isZero(k)) w.refuse("il fuoco sta sulla direttrice: yF = d e nessuna parabola li ha");
    const ex a = w.value(1 / k);
    const ex b = w.value(-2 * xf / k);
    const ex c = w.value((pow(xf, 2) + pow(yf, 2) - pow(d, 2)) / k);
    w.step(Text("a = 1/(2(") + exact::name("yF") + Text(" − d)) = ") +
           exact::layout(exact::simplest(a)));
    w.step(Text("b = −2") + exact::name("xF") + Text("/(2(") + exact::name("yF") +
           Text(" − d)) = ") + exact::layout(exact::simplest(b)));
    w.step(Text("c = (") + exact::name("xF") + Text("² + ") + exact::name("yF") +
           Text("² − d²)/(2(") + exact::name("yF") + Text(" − d)) = ") +
           exact::layout(exact::simplest(c)));
    equationResult(w, a, b, c);
    w.built(Figure::Kind::Parabola, {a, b, c});
}

// Finds a from the vertex form, then expands it to get b and c. For V(1; 2) and P(3; 10): D = 4, a
// = 8/4 = 2, b = −4 and c = 10 − 18 + 12 = 4. The command uses −(xP − xV)² with the numerator
// reversed too, which gives the same a.
void vertexPoint(Working& w, std::span<const std::string> t) {
    w.heading("Parabola di dato vertice V e passante per P");
    const ex xv = w.given(exact::name("xV"), t[0]), yv = w.given(exact::name("yV"), t[1]);
    const ex xp = w.given(exact::name("xP"), t[2]), yp = w.given(exact::name("yP"), t[3]);
    w.formula(Text("y − ") + exact::name("yV") + Text(" = a(x − ") + exact::name("xV") +
              Text(")²"));
    w.substitution(exact::layout(yp) + Text(" − ") + exact::factor(yv) + Text(" = a(") +
                   exact::layout(xp) + Text(" − ") + exact::factor(xv) + Text(")²"));
    const ex D = w.value(pow(xp - xv, 2));
    w.step(Text("(") + exact::name("xP") + Text(" − ") + exact::name("xV") + Text(")² = ") +
           exact::layout(exact::simplest(D)));
    if (isZero(D))
        w.refuse("P ha la stessa ascissa del vertice: nessuna parabola con l'asse verticale "
                 "passa per P con vertice V");
    // Equal ordinates with different abscissae pass the test above and give a = 0; elements
    // refuses that case further down.
    const ex a = w.value((yp - yv) / D);
    const ex b = w.value(-2 * a * xv);
    const ex c = w.value(yp - a * pow(xp, 2) - b * xp);
    w.step(Text("a = (") + exact::name("yP") + Text(" − ") + exact::name("yV") + Text(")/(") +
           exact::name("xP") + Text(" − ") + exact::name("xV") + Text(")² = ") +
           exact::layout(exact::simplest(a)));
    w.step(Text("b = −2a") + exact::name("xV") + Text(" = ") + exact::layout(exact::simplest(b)));
    w.step(Text("c = ") + exact::name("yP") + Text(" − a") + exact::name("xP") + Text("² − b") +
           exact::name("xP") + Text(" = ") + exact::layout(exact::simplest(c)));
    equationResult(w, a, b, c);
    elements(w, a, b, c, {});
    w.built(Figure::Kind::Parabola, {a, b, c});
}

// Writes the three conditions as a system, but takes the solution from closed formulas. For A(1;
// 1), B(3; 9) and m = 2: q = −1, D = 4, a = (8 − 4)/4 = 1, b = 2 − 2 = 0 and c = 0, that is y =
// x².
void twoPointsTangent(Working& w, std::span<const std::string> t) {
    w.heading("Parabola per due punti A e B, tangente in A alla retta di coefficiente angolare m");
    const ex x1 = w.given(exact::name("x1"), t[0]), y1 = w.given(exact::name("y1"), t[1]);
    const ex x2 = w.given(exact::name("x2"), t[2]), y2 = w.given(exact::name("y2"), t[3]);
    const ex m = w.given(Text("m"), t[4]);
    const ex q = w.value(y1 - m * x1);
    w.formula(Text("q = ") + exact::name("y1") + Text(" − m") + exact::name("x1") + Text(" = ") +
              exact::layout(exact::simplest(q)));
    w.method(exact::words("la parabola passa per A e per B, e in A la sua pendenza 2ax + b è m"));
    // Here a, b and c are unknowns for display in the system. The values found are av, bv and cv,
    // and only those may go to elements and built.
    const ex a = S("a"), b = S("b"), c = S("c");
    w.system({exact::equation(w.value(a * pow(x1, 2) + b * x1 + c), y1),
              exact::equation(w.value(a * pow(x2, 2) + b * x2 + c), y2),
              exact::equation(w.value(2 * a * x1 + b), m)});
    const ex D = w.value(pow(x1 - x2, 2));
    w.step(Text("(") + exact::name("x1") + Text(" − ") + exact::name("x2") + Text(")² = ") +
           exact::layout(exact::simplest(D)));
    if (isZero(D)) w.refuse("A e B hanno la stessa ascissa: il sistema non ha soluzione");
    // Taking the first equation from the second and putting b = m − 2a·x1 leaves y2 − y1 = a(x2 −
    // x1)² + m(x2 − x1), hence this quotient. A point B on the tangent makes it 0, which elements
    // refuses.
    const ex av = w.value((y2 - y1 - (x2 - x1) * m) / D);
    const ex bv = w.value(m - 2 * av * x1);
    const ex cv = w.value(y1 - av * pow(x1, 2) - bv * x1);
    w.step(Text("a = ((") + exact::name("y2") + Text(" − ") + exact::name("y1") + Text(") − m(") +
           exact::name("x2") + Text(" − ") + exact::name("x1") + Text("))/(") + exact::name("x1") +
           Text(" − ") + exact::name("x2") + Text(")² = ") + exact::layout(exact::simplest(av)));
    w.step(Text("b = m − 2a") + exact::name("x1") + Text(" = ") +
           exact::layout(exact::simplest(bv)));
    w.step(Text("c = ") + exact::name("y1") + Text(" − a") + exact::name("x1") + Text("² − b") +
           exact::name("x1") + Text(" = ") + exact::layout(exact::simplest(cv)));
    equationResult(w, av, bv, cv);
    w.result(Text("tangente: y = ") + exact::layout(m) + Text("x + ") +
             exact::layout(exact::simplest(q)));
    elements(w, av, bv, cv, {});
    w.built(Figure::Kind::Parabola, {av, bv, cv});
}

// Solves the three equations by determinants. For (0; 3), (1; 0) and (2; −1): delta = (−1)·2·1 =
// −2, a = (−6 + 4)/−2 = 1, b = (−4 + 12)/−2 = −4 and c = 3.
void threePoints(Working& w, std::span<const std::string> t) {
    w.heading("Parabola per tre punti");
    const ex x1 = w.given(exact::name("x1"), t[0]), y1 = w.given(exact::name("y1"), t[1]);
    const ex x2 = w.given(exact::name("x2"), t[2]), y2 = w.given(exact::name("y2"), t[3]);
    const ex x3 = w.given(exact::name("x3"), t[4]), y3 = w.given(exact::name("y3"), t[5]);
    const ex a = S("a"), b = S("b"), c = S("c");
    w.method(exact::words("ogni punto soddisfa y = ax² + bx + c: tre equazioni nelle incognite "
                          "a, b, c"));
    const std::array<std::pair<ex, ex>, 3> p{{{x1, y1}, {x2, y2}, {x3, y3}}};
    for (const auto& [px, py] : p)
        w.substitution(exact::equation(w.value(a * pow(px, 2) + b * px + c), py));
    const ex delta = w.value((x2 - x3) * (x3 - x1) * (x2 - x1));
    w.step(Text("(") + exact::name("x2") + Text(" − ") + exact::name("x3") + Text(")(") +
           exact::name("x3") + Text(" − ") + exact::name("x1") + Text(")(") + exact::name("x2") +
           Text(" − ") + exact::name("x1") + Text(") = ") + exact::layout(exact::simplest(delta)));
    // The product has one factor for each pair of points, so it vanishes as soon as two abscissae
    // agree, and it divides both a and b below.
    if (isZero(delta))
        w.refuse("due dei punti hanno la stessa ascissa: il determinante del sistema è 0");
    const ex av = w.value(((x3 - x1) * (y2 - y1) - (x2 - x1) * (y3 - y1)) / delta);
    const ex bv = w.value(
        ((y3 - y1) * (pow(x2, 2) - pow(x1, 2)) - (y2 - y1) * (pow(x3, 2) - pow(x1, 2))) / delta);
    const ex cv = w.value(y1 - av * pow(x1, 2) - bv * x1);
    w.step(Text("a = ") + exact::layout(exact::simplest(av)) + Text(";  b = ") +
           exact::layout(exact::simplest(bv)) + Text(";  c = ") +
           exact::layout(exact::simplest(cv)));
    // Checked before equationResult, so that no equation is given for aligned points and the
    // message speaks of the points; elements would refuse too, but later and in terms of the
    // degree.
    if (isZero(av)) w.refuse("i tre punti sono allineati: a = 0 e non c'è una parabola");
    equationResult(w, av, bv, cv);
    elements(w, av, bv, cv, {.focusLabel = "F(", .vertexLabel = "V("});
    w.built(Figure::Kind::Parabola, {av, bv, cv});
}

// ---- The function graph: where it meets the axes.

// Roots of a polynomial of degree at most 2, each step written; nothing for a higher one.
std::optional<std::vector<ex>> polynomialRoots(Working& w, const ex& poly) {
    const ex x = X();
    // GiNaC reads degree and coefficients reliably only from an expanded form: x(x − 1) has to
    // become x² − x first.
    const ex p = w.value(GiNaC::expand(poly));
    if (!p.is_polynomial(x)) return std::nullopt;
    const int degree = p.degree(x);
    const ex c0 = p.coeff(x, 0), c1 = p.coeff(x, 1), c2 = p.coeff(x, 2);
    for (const ex& k : {c0, c1, c2})
        if (!exact::isNumber(k)) return std::nullopt;
    // The returns of nothing come before the first step is written, so the caller can go over to
    // the decimal search without half a solution on the page. A cubic such as x³ − 8 leaves here
    // even though it has an exact root.
    if (degree > 2) return std::nullopt;
    w.step(exact::equation(p, 0));
    if (degree <= 0) return std::vector<ex>{};
    if (degree == 1) {
        const ex r = w.value(-c0 / c1);
        w.step(Text("x = ") + exact::layout(exact::simplest(r)));
        return std::vector<ex>{r};
    }
    // For x² − 4x + 3: Δ = 4, p0 = 2, q0 = 1, and the roots are 1 and 3.
    const ex delta = w.value(pow(c1, 2) - 4 * c2 * c0);
    w.step(Text("Δ = ") + exact::factor(c1) + Text("² − 4·") + exact::factor(c2) + Text("·") +
           exact::factor(c0) + Text(" = ") + exact::layout(exact::simplest(delta)));
    // Handled before the square root, which would be imaginary. The empty list means solved
    // without real roots, unlike nothing, which sends the caller to the decimal search.
    if (isNegative(delta)) {
        w.step(exact::words("Δ < 0: nessuna soluzione reale"));
        return std::vector<ex>{};
    }
    const ex p0 = w.value(-c1 / (2 * c2));
    // A double root is returned once, so the graph gets a single point where it touches the axis.
    if (isZero(delta)) {
        w.step(Text("Δ = 0: x = −b/(2a) = ") + exact::layout(exact::simplest(p0)));
        return std::vector<ex>{p0};
    }
    const ex q0 = w.value(GiNaC::sqrt(delta) / (2 * c2));
    w.step(Text("x = (−b ± √Δ)/(2a) = ") + exact::plusMinus(p0, q0));
    // q0 has the sign of the leading coefficient, and the swap keeps the smaller root first. For
    // −x² + 4: p0 = 0 and q0 = 4/(−2) = −2, so the list is −2, 2.
    if (isNegative(q0)) return std::vector<ex>{w.value(p0 + q0), w.value(p0 - q0)};
    return std::vector<ex>{w.value(p0 - q0), w.value(p0 + q0)};
}

// The zeros in [from, to] of the graph's own function: sign changes on a fine sampling, each
// narrowed by halving; a pole (a change across an infinity) is no zero.
std::vector<double> zerosBetween(const Function& f, double from, double to) {
    std::vector<double> zeros;
    constexpr int samples = 4000;
    // From −10 to 10 the step is 20/4000 = 0.005. Positions are computed from k and not by
    // repeated addition, so rounding does not pile up.
    const double h = (to - from) / samples;
    double x0 = from, y0 = f(from);
    for (int k = 1; k <= samples; ++k) {
        const double x1 = from + k * h, y1 = f(x1);
        // An exact zero is taken when it is the left end of a step. The y1 != 0 test in the other
        // branch leaves a zero at the right end to the round that starts there, so it is not
        // listed twice.
        if (std::isfinite(y0) && y0 == 0) {
            zeros.push_back(x0);
        } else if (std::isfinite(y0) && std::isfinite(y1) && (y0 < 0) != (y1 < 0) && y1 != 0) {
            // The sign at lo stays that of the left end and hi keeps the other side, so the change
            // of sign remains between them. Sixty halvings bring a step of ordinary width down to
            // the precision of a double.
            double lo = x0, hi = x1, ylo = y0;
            for (int n = 0; n < 60; ++n) {
                const double mid = (lo + hi) / 2, ym = f(mid);
                // The ends are unchanged at this point, so r below is the same midpoint and the
                // finiteness test rejects it.
                if (!std::isfinite(ym)) break;
                if ((ym < 0) == (ylo < 0)) {
                    lo = mid, ylo = ym;
                } else {
                    hi = mid;
                }
            }
            // The limit grows with the values at the ends of the step. For 1/x between −0.001 and
            // 0.004 these are −1000 and 250, so it is about 0.00125, while 1/x inside that step is
            // nowhere smaller than 250 in size.
            const double r = (lo + hi) / 2, yr = f(r);
            // Across a pole the values grow instead of vanishing.
            if (std::isfinite(yr) && std::fabs(yr) <= 1e-6 * (1 + std::fabs(y0) + std::fabs(y1)))
                zeros.push_back(r);
        }
        x0 = x1, y0 = y1;
        // A round adds at most one zero, so the list stops at 21; the twenty-first only tells
        // functionGraph that there are more than the twenty it writes.
        if (zeros.size() > 20) break;
    }
    return zeros;
}

// Takes the typed text and the two ends of the frame. Both intersections are worked out first, and
// their results follow together, with "circa" after those found in decimals. The numeric function
// decides whether f(0) exists; the exact expression is used only to give better values.
void functionGraph(Working& w, std::span<const std::string> t) {
    w.heading("Grafico della funzione: le intersezioni con gli assi");
    w.givenText(Text("y = ") + Text(t[0], "\\text{" + exact::latexEscaped(t[0]) + "}"));
    const std::optional<Function> f = Function::read(t[0]);
    if (!f) w.refuse("la funzione non si può leggere");
    // No exact form is not an error: y0 and roots then stay unset, and both intersections are
    // given in decimals.
    const std::optional<ex> e = exactExpression(t[0]);
    const ex x = X();
    const Text onY = exact::words("intersezione con l'asse y: ") + Text("P");
    const Text onX = exact::words("intersezione con l'asse x: ");

    w.method(exact::words("intersezione con l'asse y: x = 0, y = f(0)"));
    w.method(exact::words("intersezioni con l'asse x: le soluzioni di f(x) = 0"));
    // The steps of both, then the results of both.
    const double at0 = (*f)(0);
    std::optional<ex> y0;
    if (!std::isfinite(at0)) {
        w.step(exact::words("f(0) non esiste: la funzione non è definita in x = 0"));
    } else {
        // GiNaC can throw where the substitution meets a pole, and the result may not reduce to a
        // number. In either case y0 stays unset and the decimal value is written with ≈.
        if (e) try {
                const ex v = w.value(GiNaC::eval(e->subs(x == 0)));
                if (exact::isNumber(v)) y0 = v;
            } catch (...) {
            }
        w.step(y0 ? Text("f(0) = ") + exact::layout(exact::simplest(*y0))
                  : Text("f(0) ≈ ") + Text(cambia(at0)));
    }
    std::optional<std::vector<ex>> roots;
    // An exception leaves roots unset, which is the same signal as a function that polynomialRoots
    // does not solve.
    if (e) try {
            roots = polynomialRoots(w, *e);
        } catch (...) {
        }
    std::vector<double> zeros;
    // The interval is read only here, so it does not limit exact roots: those of x² − 4 are
    // written as −2 and 2 even if the frame shows neither.
    if (!roots) {
        const std::optional<GiNaC::numeric> from = exact::typedNumber(t[1]);
        const std::optional<GiNaC::numeric> to = exact::typedNumber(t[2]);
        if (!from || !to) w.refuse("l'intervallo del riferimento non si può leggere");
        const double a = from->to_double(), b = to->to_double();
        w.step(exact::words("f(x) = 0 non si risolve in forma esatta: le soluzioni sono cercate "
                            "in decimali tra ") +
               Text(cambia(a)) + exact::words(" e ") + Text(cambia(b)) +
               exact::words(", dove il grafico è disegnato"));
        zeros = zerosBetween(*f, a, b);
    }

    if (!std::isfinite(at0))
        w.result(exact::words("nessuna intersezione con l'asse y"));
    else if (y0)
        w.resultPoint(onY, 0, *y0);
    else
        w.result(onY + Text("(0; ") + Text(cambia(at0)) + Text(")") + exact::words(" circa"));
    if (roots) {
        if (roots->empty()) w.result(exact::words("nessuna intersezione con l'asse x"));
        for (std::size_t k = 0; k < roots->size(); ++k)
            w.resultPoint(onX + exact::name("Q" + std::to_string(k + 1)), (*roots)[k], 0);
    } else {
        if (zeros.empty())
            w.result(exact::words("nessuna intersezione con l'asse x nel riferimento"));
        for (std::size_t k = 0; k < zeros.size() && k < 20; ++k)
            w.result(onX + exact::name("Q" + std::to_string(k + 1)) + Text("(") +
                     Text(cambia(zeros[k])) + Text("; 0)") + exact::words(" circa"));
        if (zeros.size() > 20) w.result(exact::words("e altre ancora"));
    }
    // A function graph has no coefficients to record; the command passes an empty list too.
    w.built(Figure::Kind::FunctionGraph, {});
}

// x = ay² + by + c: the parabola with a vertical axis, x and y trading places.
void horizontalAxis(Working& w, std::span<const std::string> t) {
    w.heading("Parabola di equazione x = ay² + by + c, con l'asse parallelo all'asse x");
    const ex a = w.given(Text("a"), t[0]);
    const ex b = w.given(Text("b"), t[1]);
    const ex c = w.given(Text("c"), t[2]);
    // Comes before the equation is written and before the divisions by 4a.
    if (a.is_zero()) w.refuse("a = 0: l'equazione è di una retta, non di una parabola");
    const ex y = exact::ys();
    w.substitution(exact::equation(exact::xs(), w.value(a * pow(y, 2) + b * y + c)));
    w.formula(Text("Δ = b² − 4ac;  V(−Δ/(4a); −b/(2a));  F((1 − Δ)/(4a); −b/(2a))"));
    w.formula(Text("direttrice x = −(1 + Δ)/(4a);  asse y = −b/(2a)"));
    // The same numbers as in elements, with the coordinates exchanged. For x = y² − 4y + 3: Δ = 4,
    // V(−1; 2), F(−3/4; 2), directrix x = −5/4 and axis y = 2.
    const ex delta = w.value(pow(b, 2) - 4 * a * c);
    w.step(Text("Δ = ") + exact::factor(b) + Text("² − 4·") + exact::factor(a) + Text("·") +
           exact::factor(c) + Text(" = ") + exact::layout(exact::simplest(delta)));
    const ex xv = w.value(-delta / (4 * a)), yv = w.value(-b / (2 * a));
    const ex xf = w.value((1 - delta) / (4 * a)), d = w.value(-(1 + delta) / (4 * a));
    // The labels follow the lines horizontalAxisParabolaCmd writes, where vertex and axis are in
    // the table as well.
    w.resultPoint(Text("V"), xv, yv, "V(");
    w.resultPoint(Text("F"), xf, yv, "F(");
    w.result(Text("direttrice x"), d, "dir.x=");
    w.result(Text("asse y"), yv, "asse y=");
    w.built(Figure::Kind::ParabolaX, {a, b, c});
}

// The key must match, letter for letter, the one the command gives to gave. The number is how many
// strings the solver reads: it indexes them without checking, so a new answer means changing the
// command, the solver and this count. The function takes three: its text and the two ends of the
// frame.
constexpr std::array solvers{
    exact::Solver{"parabolas.coefficients", coefficients, 3},
    exact::Solver{"parabolas.focusDirectrix", focusDirectrix, 3},
    exact::Solver{"parabolas.vertexPoint", vertexPoint, 4},
    exact::Solver{"parabolas.twoPointsTangent", twoPointsTangent, 5},
    exact::Solver{"parabolas.threePoints", threePoints, 6},
    exact::Solver{"parabolas.function", functionGraph, 3},
    exact::Solver{"parabolas.horizontalAxis", horizontalAxis, 3},
};

} // namespace

// The span refers to the constant table above, which lasts as long as the program, so a caller may
// keep it.
std::span<const exact::Solver> parabolasWorkings() {
    return solvers;
}

} // namespace cg
