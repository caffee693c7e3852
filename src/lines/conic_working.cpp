/*
 * Writes the worked solution of an ellipse or hyperbola into a Working, from the formulas to the
 * figure built. The steps turn the signed semiaxes into lengths, name them by their place relative
 * to the foci and record which elements exist; the results read that record and write only those
 * elements. The entry points that start from other data find the missing semiaxes first and then
 * join the same path. The general formulas are not part of that path: whoever starts a working
 * writes them beforehand. Values go through w.value as they are computed, so later steps build on
 * the form the working keeps.
 */
#include "lines/conic_working.h"

#include "exact/text.h"
#include "frame/form1.h"

#include <algorithm>
#include <cctype>
#include <tuple>
#include <utility>

namespace cg::lines {

using exact::name;
using exact::Text;
using exact::Working;
using GiNaC::pow;
using GiNaC::sqrt;

namespace {

using exact::sym;
using exact::xs;
using exact::ys;

// A value whose sign signOf cannot tell counts as 0 there and comes back unchanged.
ex lengthOf(const ex& v) {
    return signOf(v) < 0 ? -v : v;
}

// top/den as a fraction, den left out when it is 1.
Text over(const Text& top, const ex& den) {
    if (den.is_equal(1)) return top;
    return {top.plain + "/" + exact::factor(den).plain,
            "\\frac{" + top.latex + "}{" + exact::layout(den).latex + "}"};
}

// (x − xC)², x² when the centre's abscissa is 0.
Text squareAbout(const ex& var, const ex& centre) {
    return exact::layout(pow(var - centre, 2));
}

// (x − xC)²/a² ± (y − yC)²/b² = rhs, with whatever values or symbols the places take.
Text canonical(const AxisConic& k, const ex& xc, const ex& yc, const ex& a2, const ex& b2) {
    const bool ellipse = k.kind == Conic::Ellipse;
    // The x term stays first even when the transverse axis is along y, so the sign moves to the
    // right side: a = 3, b = 2 gives x²/9 − y²/4 = −1, with vertices on the vertical axis.
    const bool minusOne = !ellipse && !k.transverseAlongX;
    return over(squareAbout(xs(), xc), a2) + Text(ellipse ? " + " : " − ") +
           over(squareAbout(ys(), yc), b2) + Text(minusOne ? " = −1" : " = 1");
}

// The polynomial over the least common denominator of its coefficients, their common factor
// taken out: 9x² + 25y² − 225 rather than x²/25 + y²/9 − 1. Decimals are left as they are.
ex integerCoefficients(const ex& poly) {
    const ex e = GiNaC::expand(poly);
    // A coefficient that is a decimal or holds a root has no common denominator to clear, so such
    // a polynomial is only expanded.
    if (!e.info(GiNaC::info_flags::rational_polynomial)) return e;
    // The content is the GCD of the numerators over the LCM of the denominators, so one division
    // clears fractions and common factors alike: 4x² + 16y² − 64 has content 4 and becomes x² +
    // 4y² − 16.
    const GiNaC::numeric content = e.integer_content();
    // Only the zero polynomial has content 0, and dividing by it would fail.
    if (content.is_zero()) return e;
    return GiNaC::expand(e / content);
}

// The semiaxis names: the one along x is a, the one along y b.
std::string semiaxisName(bool alongX) {
    return alongX ? "a" : "b";
}

} // namespace

// Returns 0 both for a true zero and for a value with no real sign, such as one still holding a
// symbol or an imaginary part; callers treat the two alike.
int signOf(const ex& v) {
    // Tested before evalf, whose rounding could leave a tiny positive or negative remainder where
    // the terms cancel exactly.
    if (GiNaC::normal(v).is_zero()) return 0;
    const ex d = GiNaC::evalf(v);
    if (!GiNaC::is_a<GiNaC::numeric>(d)) return 0;
    const GiNaC::numeric& n = GiNaC::ex_to<GiNaC::numeric>(d);
    if (!n.is_real() || n.is_zero()) return 0;
    return n.is_positive() ? 1 : -1;
}

Text shown(const ex& v) {
    return exact::layout(exact::simplest(v));
}
Text shownFactor(const ex& v) {
    return exact::factor(exact::simplest(v));
}

// Brackets are needed when something stands before the root: 9/2√5 could be read as 9/2 times √5.
// A text that begins with the root or already with a bracket stays as it is, and the LaTeX is
// never changed.
Text shownDenominator(const ex& v) {
    const Text t = shownFactor(v);
    const std::size_t root = t.plain.find("√");
    if (root == std::string::npos || root == 0 || t.plain.starts_with("(")) return t;
    return {"(" + t.plain + ")", t.latex};
}

Text rootOf(const ex& v) {
    const Text t = shown(v);
    // Only letters and digits may follow the root sign without brackets: 16 gives √16, while the
    // slash in 9/4 sends it to exact::root. The cast matters because the bytes of a character such
    // as √ can be negative as char, which isalnum does not accept.
    const bool bare = std::all_of(t.plain.begin(), t.plain.end(), [](char ch) {
        return std::isalnum(static_cast<unsigned char>(ch));
    });
    return bare ? Text("√" + t.plain, "\\sqrt{" + t.latex + "}") : exact::root(t);
}

// Only the plain texts are compared. A square of 16 gives "√16 = 4", but √5 is already simplest
// and is written once.
Text thenEquals(const Text& worked, const ex& v) {
    const Text value = shown(v);
    return worked.plain == value.plain ? worked : worked + Text(" = ") + value;
}

// Reads t[0] and t[1] without a size check, so the caller must pass at least the two coordinates.
Centre givenCentre(Working& w, std::span<const std::string> t) {
    const ex x = w.given(name("xC"), t[0]);
    return {x, w.given(name("yC"), t[1])};
}

// The offsets keep their sign: C (1; 2) and a point (2; 5) give 1 and 3, and a point left of the
// centre gives a negative dx.
Offset pointOffset(Working& w, const Centre& c, const ex& xa, const ex& ya) {
    const Offset o{w.value(xa - c.x), w.value(ya - c.y)};
    w.substitution(name("xA") + Text(" − ") + name("xC") + Text(" = ") + shown(o.dx) + Text(";  ") +
                   name("yA") + Text(" − ") + name("yC") + Text(" = ") + shown(o.dy));
    return o;
}

std::array<Offset, 2> twoPointOffsets(Working& w, const Centre& c, const ex& x1, const ex& y1,
                                      const ex& x2, const ex& y2) {
    const std::array<Offset, 2> o{Offset{w.value(x1 - c.x), w.value(y1 - c.y)},
                                  Offset{w.value(x2 - c.x), w.value(y2 - c.y)}};
    w.substitution(Text("dx₁ = ", "dx_{1} = ") + shown(o[0].dx) +
                   Text(";  dy₁ = ", ";\\; dy_{1} = ") + shown(o[0].dy) +
                   Text(";  dx₂ = ", ";\\; dx_{2} = ") + shown(o[1].dx) +
                   Text(";  dy₂ = ", ";\\; dy_{2} = ") + shown(o[1].dy));
    return o;
}

// Reads only the kind and the transverse axis of k. The semiaxes appear as symbols, so this can be
// called while their values are still unknown.
void conicFormulas(Working& w, const AxisConic& k) {
    const ex a2 = pow(sym("a"), 2), b2 = pow(sym("b"), 2);
    w.formula(canonical(k, sym("xC"), sym("yC"), a2, b2));
    const Text xc = name("xC"), yc = name("yC");
    const Text fx = Text("F₁,₂(", "F_{1,2}(") + xc + Text(" ± c; ") + yc + Text(")");
    const Text fy = Text("F₁,₂(", "F_{1,2}(") + xc + Text("; ") + yc + Text(" ± c)");
    const Text dx = exact::words("direttrici ") + Text("x = ") + xc + Text(" ± a²/c");
    const Text dy = exact::words("direttrici ") + Text("y = ") + yc + Text(" ± b²/c");
    // Which semiaxis is longer is not settled yet, so an ellipse gets the relations for both
    // places of the foci; a hyperbola's place is given, and it gets one.
    if (k.kind == Conic::Ellipse) {
        w.formula(exact::words("se ") + Text("a ≥ b: c² = a² − b²;  ") + fx +
                  Text(";  e = c/a;  ") + dx);
        w.formula(exact::words("se ") + Text("b > a: c² = b² − a²;  ") + fy +
                  Text(";  e = c/b;  ") + dy);
        w.formula(exact::words("vertici ") + Text("A₁,₂(", "A_{1,2}(") + xc + Text(" ± a; ") + yc +
                  Text("),  ") + Text("B₁,₂(", "B_{1,2}(") + xc + Text("; ") + yc + Text(" ± b)"));
        return;
    }
    w.formula(Text("c² = a² + b²"));
    if (k.transverseAlongX)
        w.formula(fx + Text(";  ") + Text("V₁,₂(", "V_{1,2}(") + xc + Text(" ± a; ") + yc +
                  Text(");  e = c/a;  ") + dx);
    else
        w.formula(fy + Text(";  ") + Text("V₁,₂(", "V_{1,2}(") + xc + Text("; ") + yc +
                  Text(" ± b);  e = c/b;  ") + dy);
    w.formula(exact::words("asintoti ") + Text("y − ") + yc + Text(" = ±(b/a)(x − ") + xc +
              Text(")"));
}

// The order matters: the foci's axis decides p and q, these give c, and c gives the eccentricity
// and the directrices. Each quotient is formed only after its divisor has been tested, and the
// has… flags tell conicResults which of them were found.
ConicFound conicSteps(Working& w, const AxisConic& given) {
    // The values as the working has them from here on: decimals once past the budget.
    AxisConic k = given;
    for (ex* v : {&k.xc, &k.yc, &k.a, &k.b})
        *v = w.value(*v);
    // f.k keeps the signs of a and b, which the asymptotes' slope and the figure use; la and lb
    // are their lengths for everything measured from the centre.
    ConicFound f{.k = k};
    const bool ellipse = k.kind == Conic::Ellipse;
    const ex la = w.value(lengthOf(k.a)), lb = w.value(lengthOf(k.b));
    for (const auto& [n, v, l] : {std::tuple{"a", k.a, la}, std::tuple{"b", k.b, lb}})
        if (signOf(v) < 0)
            w.step(Text(std::string(n) + " = ") + shown(v) +
                   exact::words(": il semiasse è la lunghezza ") +
                   Text("|" + std::string(n) + "| = ") + shown(l));
    const ex a2 = w.value(pow(la, 2)), b2 = w.value(pow(lb, 2));
    // An ellipse has its foci on the longer axis, equal semiaxes counting as along x, as the
    // plotter marks them; a hyperbola on the transverse one.
    f.fociAlongX = ellipse ? signOf(b2 - a2) <= 0 : k.transverseAlongX;
    // From here on the steps speak of p and q, whatever the direction. An ellipse with a = 3, b =
    // 5 has p = 5 and q = 3, and the names pn and qn become "b" and "a".
    f.p = f.fociAlongX ? la : lb;
    f.q = f.fociAlongX ? lb : la;
    const std::string pn = semiaxisName(f.fociAlongX), qn = semiaxisName(!f.fociAlongX);
    const ex p2 = f.fociAlongX ? a2 : b2, q2 = f.fociAlongX ? b2 : a2;
    if (ellipse) {
        if (signOf(b2 - a2) == 0)
            w.step(exact::words("a = b: i due semiassi sono uguali"));
        else
            w.step(
                Text(pn + " > " + qn) +
                exact::words(f.fociAlongX
                                 ? ": i fuochi stanno sull'asse maggiore, parallelo all'asse x"
                                 : ": i fuochi stanno sull'asse maggiore, parallelo all'asse y"));
    } else {
        w.step(exact::words(
            f.fociAlongX ? "asse trasverso parallelo all'asse x: i fuochi stanno su di esso"
                         : "asse trasverso parallelo all'asse y: i fuochi stanno su di esso"));
        // An ellipse with q = 0 goes on instead, as a segment.
        if (signOf(f.q) == 0)
            w.refuse("il semiasse non trasverso " + qn +
                     " è 0: l'iperbole degenera e il rapporto dei semiassi divide per zero");
        // The plotter draws it, but stops at the asymptotes when they are asked for.
        if (signOf(k.a) == 0 && k.asymptotesWritten)
            w.refuse("il semiasse trasverso a è 0: l'iperbole degenera nella retta x = xC e i "
                     "coefficienti angolari ±b/a degli asintoti dividono per zero");
    }
    // For an ellipse p is the longer semiaxis, so the difference is not negative and the root
    // below is real: 25 − 9 = 16 gives c = 4. A hyperbola adds: 9 + 16 = 25 gives c = 5.
    const ex c2 = w.value(ellipse ? p2 - q2 : p2 + q2);
    w.step(Text("c² = " + pn + "² " + (ellipse ? "−" : "+") + " " + qn + "² = ") + shown(p2) +
           Text(ellipse ? " − " : " + ") + shownFactor(q2) + Text(" = ") + shown(c2));
    f.c = w.value(sqrt(c2));
    w.step(Text("c = ") + thenEquals(rootOf(c2), f.c));

    // An ellipse with p = 0 has q = 0 as well, since p is the longer, so the point must be tested
    // before the segment.
    const bool pZero = signOf(f.p) == 0, qZero = signOf(f.q) == 0;
    if (ellipse && pZero) {
        w.step(exact::words("a = b = 0: l'ellisse degenera nel suo centro"));
    } else if (ellipse && qZero) {
        w.step(Text(qn + " = 0") +
               exact::words(": l'ellisse degenera nel segmento che unisce i vertici sull'asse "
                            "maggiore"));
    } else if (!ellipse && pZero) {
        w.step(
            exact::words("il semiasse trasverso " + pn + " è 0: l'iperbole degenera nella retta ") +
            (f.fociAlongX ? Text("x = ") + shown(k.xc) : Text("y = ") + shown(k.yc)));
    }
    // The canonical equation divides by both squares, while the eccentricity c/p needs only p: a
    // segment still has e = 1 but no equation.
    f.hasEquation = !pZero && !qZero;
    f.hasEccentricity = !pZero;
    if (f.hasEccentricity) {
        f.e = w.value(f.c / f.p);
        w.step(Text("e = c/" + pn + " = ") +
               thenEquals(shownFactor(f.c) + Text("/") + shownDenominator(f.p), f.e));
    }
    // Testing c alone would not do: a hyperbola with p = 0 still has c = q, and p²/c would give
    // two directrices falling together on the centre.
    f.hasDirectrices = !pZero && signOf(f.c) != 0;
    if (f.hasDirectrices) {
        f.directrix = w.value(p2 / f.c);
        w.step(Text(pn + "²/c = ") +
               thenEquals(shownFactor(p2) + Text("/") + shownDenominator(f.c), f.directrix));
    } else if (ellipse && !pZero) {
        w.step(exact::words("c = 0: l'ellisse è una circonferenza, di eccentricità 0 e senza "
                            "direttrici"));
    }
    if (!ellipse) {
        // With the transverse axis along y, a is q and was refused above when 0; so a zero a gets
        // here only along x, with no asymptotes asked for.
        f.hasAsymptotes = signOf(k.a) != 0;
        if (f.hasAsymptotes) {
            // The signs typed are kept: a = −3, b = 4 puts the slope −4/3 first and 4/3 second.
            // The two lines are the same, only their order changes.
            f.m = w.value(k.b / k.a);
            w.step(Text("b/a = ") +
                   thenEquals(shownFactor(k.b) + Text("/") + shownDenominator(k.a), f.m));
        } else {
            w.step(exact::words("a = 0: i coefficienti angolari ±b/a degli asintoti dividono per "
                                "zero, gli asintoti non esistono"));
        }
    }
    return f;
}

// Expects the outcome of conicSteps. The focal distance and both foci are written even for a
// degenerate conic; for a circle F1 and F2 both fall on the centre.
void conicResults(Working& w, const ConicFound& f, std::string_view focalLabel) {
    // The centre as the working has it from here on: a decimal once past the budget.
    AxisConic k = f.k;
    for (ex* v : {&k.xc, &k.yc, &k.a, &k.b})
        *v = w.value(*v);
    const bool ellipse = k.kind == Conic::Ellipse;
    w.result(Text("c"), f.c, focalLabel);
    if (f.hasEquation) {
        const ex a2 = w.value(exact::simplest(pow(k.a, 2)));
        const ex b2 = w.value(exact::simplest(pow(k.b, 2)));
        w.result(canonical(k, k.xc, k.yc, a2, b2));
        // Both sides times a²b²: b²(x − xC)² ± a²(y − yC)² = ±a²b².
        const ex rhs = ellipse || k.transverseAlongX ? 1 : -1;
        // For a = 5, b = 3 about the origin this is 9x² + 25y² − 225. With the transverse axis
        // along y, a = 3 and b = 2 give 4x² − 9y² + 36, as rhs is −1.
        const ex poly = b2 * pow(xs() - k.xc, 2) + (ellipse ? 1 : -1) * a2 * pow(ys() - k.yc, 2) -
                        rhs * a2 * b2;
        w.result(exact::equation(w.value(integerCoefficients(poly)), 0));
    }
    // Moves the centre along one axis only; the other coordinate is returned as it is.
    const auto along = [&](const ex& shift, bool alongX) {
        return alongX ? std::pair{w.value(k.xc + shift), k.yc}
                      : std::pair{k.xc, w.value(k.yc + shift)};
    };
    for (const auto& [n, side] : {std::pair{"F1", -1}, std::pair{"F2", 1}}) {
        const auto [x, y] = along(side * f.c, f.fociAlongX);
        w.resultPoint(name(n), x, y);
    }
    // Back from p and q to the lengths along x and y. Being lengths, they keep A1 on the left and
    // B1 below even when a semiaxis was typed negative.
    const ex la = f.fociAlongX ? f.p : f.q, lb = f.fociAlongX ? f.q : f.p;
    if (ellipse) {
        for (const auto& [n, side, alongX] :
             {std::tuple{"A1", -1, true}, std::tuple{"A2", 1, true}, std::tuple{"B1", -1, false},
              std::tuple{"B2", 1, false}}) {
            const ex length = alongX ? la : lb;
            // Both vertices of a zero semiaxis would fall on the centre, so a segment keeps just
            // its two ends and a point has none.
            if (signOf(length) == 0) continue;
            const auto [x, y] = along(side * length, alongX);
            w.resultPoint(name(n), x, y);
        }
    } else if (signOf(f.p) != 0) {
        for (const auto& [n, side] : {std::pair{"V1", -1}, std::pair{"V2", 1}}) {
            const auto [x, y] = along(side * f.p, f.fociAlongX);
            w.resultPoint(name(n), x, y);
        }
    }
    if (f.hasEccentricity) w.result(Text("e"), f.e);
    // Directrices are perpendicular to the foci's axis, so foci along x give lines x = …: with xC
    // = 1 and distance 25/4 they are −21/4 and 29/4.
    if (f.hasDirectrices)
        for (const auto& [n, side] : {std::pair{"d1", -1}, std::pair{"d2", 1}})
            w.result(name(n) + Text(f.fociAlongX ? ": x" : ": y"),
                     w.value((f.fociAlongX ? k.xc : k.yc) + side * f.directrix));
    if (f.hasAsymptotes) {
        // As the plotter writes them: slope b/a first, then its opposite.
        for (const auto& [side, m, q] : {std::tuple{1, "m1", "q1"}, std::tuple{-1, "m2", "q2"}}) {
            const ex slope = w.value(side * f.m);
            // Each asymptote passes through the centre, which fixes its intercept: C (1; 2) with
            // slope 4/3 gives 2 − 4/3 = 2/3, and with slope −4/3 gives 10/3.
            const ex intercept = w.value(k.yc - slope * k.xc);
            w.result(name(m), slope, k.asymptotesWritten ? "asintoto: y=" : "");
            w.result(name(q), intercept, k.asymptotesWritten ? "x+" : "");
            w.result(exact::equation(
                ys(), w.value(exact::simplest(slope) * xs() + exact::simplest(intercept))));
        }
    }
    // The figure takes the semiaxes with their signs. A hyperbola along y has its own kind and
    // lists b, the transverse one, before a.
    if (ellipse)
        w.built(Figure::Kind::Ellipse, {k.xc, k.yc, k.a, k.b});
    else if (k.transverseAlongX)
        w.built(Figure::Kind::Hyperbola, {k.xc, k.yc, k.a, k.b});
    else
        w.built(Figure::Kind::HyperbolaY, {k.xc, k.yc, k.b, k.a});
}

// The steps run before any result is written, since they hold the refusals for degenerate conics.
void conicWorking(Working& w, const AxisConic& k, std::initializer_list<Found> own,
                  std::string_view focalLabel) {
    const ConicFound found = conicSteps(w, k);
    for (const Found& f : own)
        w.result(f.name, f.value, f.label);
    conicResults(w, found, focalLabel);
}

// The other semiaxis must already be in k, and the square must not be negative: it is not tested
// here, and its root would be imaginary.
void withFoundSemiaxis(Working& w, AxisConic k, bool foundIsA, const ex& square,
                       std::string_view focalLabel) {
    const std::string n = foundIsA ? "a" : "b";
    const ex found = w.value(sqrt(square));
    w.step(Text(n + " = ") + thenEquals(rootOf(square), found));
    (foundIsA ? k.a : k.b) = found;
    conicWorking(w, k, {{Text(n), found, foundIsA ? "semiasse a=" : "semiasse b="}}, focalLabel);
}

// An ellipse with c = 4, d = 25/4 has p² = 25 and q² = 25 − 16 = 9; a hyperbola with c = 5, d =
// 9/5 has p² = 9 and q² = 25 − 9 = 16. The texts must hold xC, yC, c and d in this order.
void fociAndDirectricesWorking(Working& w, std::span<const std::string> t, Conic kind, bool alongX,
                               std::string_view focalLabel) {
    const bool ellipse = kind == Conic::Ellipse;
    w.heading(std::string(ellipse ? "Ellisse" : "Iperbole") +
              (alongX ? " di centro C, fuochi sulla retta y = yC"
                      : " di centro C, fuochi sulla retta x = xC") +
              ", distanza focale c e distanza d delle direttrici");
    const auto [xc, yc] = givenCentre(w, t);
    const ex c = w.given(Text("c"), t[2]);
    const ex d = w.given(Text("d"), t[3]);
    const std::string p = alongX ? "a" : "b", q = alongX ? "b" : "a";
    // The other semiaxis squared: p² − c² for an ellipse, c² − p² for a hyperbola.
    const std::string other = ellipse ? "c·d − c²" : "c² − c·d";
    w.formula(Text(p + "²/c = d ⇒ " + p + "² = c·d;  " + q +
                       "² = " + (ellipse ? p + "² − c²" : "c² − " + p + "²") + " = " + other,
                   p + "^{2}/c = d \\Rightarrow " + p + "^{2} = c \\cdot d;\\; " + q +
                       "^{2} = " + (ellipse ? "c \\cdot d - c^{2}" : "c^{2} - c \\cdot d")));
    conicFormulas(w, {.kind = kind, .transverseAlongX = alongX});
    if (ellipse && signOf(c) == 0)
        w.refuse("la distanza focale è 0: entrambi i semiassi sarebbero 0 e l'ellisse un punto");
    const ex cd = w.value(c * d);
    w.step(Text(p + "² = c·d = ") + shownFactor(c) + Text("·") + shownFactor(d) + Text(" = ") +
           shown(cd));
    // An ellipse with d = 0 passes this test but is refused below, where q² comes out as −c².
    if (!ellipse && signOf(cd) == 0)
        w.refuse("c·d = 0: con una distanza nulla l'iperbole degenera");
    // Two negative distances have a positive product and are accepted, giving the same semiaxes as
    // the positive ones.
    if (signOf(cd) < 0)
        w.refuse("c·d < 0: la distanza focale e quella delle direttrici hanno segni opposti");
    const ex c2 = w.value(pow(c, 2));
    const ex q2 = w.value(ellipse ? cd - c2 : c2 - cd);
    w.step(Text(q + "² = " + other + " = ") + shown(ellipse ? cd : c2) + Text(" − ") +
           shownFactor(ellipse ? c2 : cd) + Text(" = ") + shown(q2));
    // q² = 0, when d equals c, passes: the steps then describe the ellipse as a segment and refuse
    // the hyperbola.
    if (signOf(q2) < 0)
        w.refuse(ellipse ? "c·d − c² < 0: le direttrici sono più vicine al centro dei fuochi e " +
                               q + "² sarebbe negativo"
                         : "c² − c·d < 0: le direttrici sono più lontane dal centro dei fuochi e " +
                               q + "² sarebbe negativo");
    // Both squares have been tested by now, so the roots are real and the semiaxes reach
    // conicWorking without a minus sign.
    const ex sp = w.value(sqrt(cd)), sq = w.value(sqrt(q2));
    w.step(Text(p + " = ") + shown(sp) + Text(";  " + q + " = ") + shown(sq));
    const ex a = alongX ? sp : sq, b = alongX ? sq : sp;
    // The fifth answer may be absent, so the size is checked before it is read.
    const bool asymptotes = !ellipse && t.size() > 4 && t[4] == Form1::yesGiven;
    // The hyperbola's plotter writes the focal distance as it was typed, so a negative one is
    // not the table's text for the distance the working finds.
    conicWorking(w, {kind, xc, yc, a, b, alongX, asymptotes},
                 {{Text("a"), a, "semiassi a="}, {Text("b"), b, " e b="}},
                 !ellipse && signOf(c) < 0 ? std::string_view() : focalLabel);
}

} // namespace cg::lines
