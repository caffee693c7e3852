/*
 * Derives each circle step by step, in Italian text and exact values, from the strings typed at
 * the prompts. The solvers share two descriptions of a circle, the coefficients a, b, c of its
 * equation and its centre with radius, and convert from one to the other. Two of them first solve
 * a pair of linear equations by determinants, refusing a zero determinant before dividing by it.
 * The shared result functions write the values with their table texts and report the circle built.
 */
#include "circles/working.h"

#include "exact/text.h"

#include <array>

namespace cg {

using exact::ex;
using exact::S;
using exact::Text;
using exact::Working;
using exact::X;
using exact::Y;
using GiNaC::pow;
using GiNaC::sqrt;

namespace {

// x² + y² + ax + by + c with the values of a, b and c.
ex circleEquation(const ex& a, const ex& b, const ex& c) {
    // The arguments may be numbers or symbols: threePoints passes the letters themselves to show
    // the general equation, coefficientResults the values found.
    return pow(X(), 2) + pow(Y(), 2) + a * X() + b * Y() + c;
}

// The relations giving centre and radius from a, b and c.
Text centreFormulas() {
    return exact::name("xC") + Text(" = −a/2;  ") + exact::name("yC") + Text(" = −b/2;  r = ") +
           exact::root(exact::name("xC") + Text("² + ") + exact::name("yC") + Text("² − c"));
}

struct Circle {
    ex xc, yc, r;
};

// The centre and the radius once a, b and c are known, the same for every command that finds
// the coefficients first.
Circle fromCoefficients(Working& w, const ex& a, const ex& b, const ex& c) {
    // Completing the squares gives the centre and r². With a = −4, b = −6 and c = −12 the centre
    // is (2, 3) and r² = 4 + 9 + 12 = 25, so r = 5.
    const ex xc = w.value(-a / 2), yc = w.value(-b / 2);
    w.step(exact::name("xC") + Text(" = −") + exact::factor(a) + Text("/2 = ") +
           exact::layout(exact::simplest(xc)));
    w.step(exact::name("yC") + Text(" = −") + exact::factor(b) + Text("/2 = ") +
           exact::layout(exact::simplest(yc)));
    const ex r2 = w.value(pow(xc, 2) + pow(yc, 2) - c);
    w.step(Text("r² = ") + exact::factor(xc) + Text("² + ") + exact::factor(yc) + Text("² − ") +
           exact::factor(c) + Text(" = ") + exact::layout(exact::simplest(r2)));
    // An exact r² may still hold roots, so evalf turns it into the plain numeric that ex_to
    // requires, and isNumber keeps out anything else. Zero is let through and gives a circle of
    // radius 0.
    if (exact::isNumber(r2) && GiNaC::ex_to<GiNaC::numeric>(GiNaC::evalf(r2)).is_negative())
        w.refuse("r² è negativo: nessuna circonferenza reale ha questi coefficienti");
    return {xc, yc, w.value(sqrt(r2))};
}

// The coefficients as the table writes them after "con a=", and the equation they make.
void coefficientResults(Working& w, const ex& a, const ex& b, const ex& c) {
    w.result(Text("a"), a, "con a=");
    w.result(Text("b"), b, "; b=");
    w.result(Text("c"), c, "; c=");
    w.result(exact::equation(w.value(circleEquation(a, b, c)), 0));
}

// The radius and the centre as the table writes them, and the circle built.
void circleResults(Working& w, const ex& xc, const ex& yc, const ex& r) {
    w.result(Text("r"), r, "r=");
    w.resultPoint(Text("C"), xc, yc, "C(");
    // Centre first, then radius: the same order in which circonf reports the plotted circle.
    w.built(Figure::Kind::Circle, {xc, yc, r});
}

void centreRadius(Working& w, std::span<const std::string> t) {
    w.heading("Circonferenza di centro C e raggio r");
    const ex xc = w.given(exact::name("xC"), t[0]);
    const ex yc = w.given(exact::name("yC"), t[1]);
    const ex r = w.given(Text("r"), t[2]);
    w.formula(exact::equation(pow(X() - S("xC"), 2) + pow(Y() - S("yC"), 2), pow(S("r"), 2)));
    w.formula(Text("a = −2") + exact::name("xC") + Text(";  b = −2") + exact::name("yC") +
              Text(";  c = ") + exact::name("xC") + Text("² + ") + exact::name("yC") +
              Text("² − r²"));
    const ex a = w.value(-2 * xc), b = w.value(-2 * yc);
    // Expanding the squares, the reverse of fromCoefficients: centre (2, 3) and r = 5 give a = −4,
    // b = −6 and c = 4 + 9 − 25 = −12. The radius enters squared, so its sign does not affect c.
    const ex c = w.value(pow(xc, 2) + pow(yc, 2) - pow(r, 2));
    w.substitution(Text("a = −2·") + exact::factor(xc) + Text(" = ") + exact::layout(a));
    w.substitution(Text("b = −2·") + exact::factor(yc) + Text(" = ") + exact::layout(b));
    w.substitution(Text("c = ") + exact::factor(xc) + Text("² + ") + exact::factor(yc) +
                   Text("² − ") + exact::factor(r) + Text("² = ") + exact::layout(c));
    coefficientResults(w, a, b, c);
    // Centre and radius were typed, so they are not listed as results; the circle is reported here
    // directly instead of through circleResults.
    w.built(Figure::Kind::Circle, {xc, yc, r});
}

// The coefficients are the input, so only the radius and centre count as results. A negative r² is
// refused inside fromCoefficients.
void coefficients(Working& w, std::span<const std::string> t) {
    w.heading("Circonferenza di equazione x² + y² + ax + by + c = 0");
    const ex a = w.given(Text("a"), t[0]);
    const ex b = w.given(Text("b"), t[1]);
    const ex c = w.given(Text("c"), t[2]);
    w.substitution(exact::equation(w.value(circleEquation(a, b, c)), 0));
    w.formula(centreFormulas());
    const Circle k = fromCoefficients(w, a, b, c);
    circleResults(w, k.xc, k.yc, k.r);
}

void threePoints(Working& w, std::span<const std::string> t) {
    w.heading("Circonferenza per tre punti");
    const ex x1 = w.given(exact::name("x1"), t[0]), y1 = w.given(exact::name("y1"), t[1]);
    const ex x2 = w.given(exact::name("x2"), t[2]), y2 = w.given(exact::name("y2"), t[3]);
    const ex x3 = w.given(exact::name("x3"), t[4]), y3 = w.given(exact::name("y3"), t[5]);
    const ex a = S("a"), b = S("b"), c = S("c");
    w.method(exact::words("ogni punto soddisfa ") + exact::equation(circleEquation(a, b, c), 0) +
             exact::words(": tre equazioni nelle incognite a, b, c"));
    const std::array<std::pair<ex, ex>, 3> p{{{x1, y1}, {x2, y2}, {x3, y3}}};
    // The unknowns stay on the left and the known squares move to the right: the point (4, 0)
    // gives 4a + c = −16.
    for (const auto& [px, py] : p)
        w.substitution(
            exact::equation(w.value(a * px + b * py + c), w.value(-(pow(px, 2) + pow(py, 2)))));
    // The first equation taken from the other two leaves a and b alone.
    const ex k1 = w.value(pow(x1, 2) + pow(y1, 2) - pow(x2, 2) - pow(y2, 2));
    // The right-hand sides are the first point's squares minus the other's, since the squares
    // changed sign when they moved to the right.
    const ex k2 = w.value(pow(x1, 2) + pow(y1, 2) - pow(x3, 2) - pow(y3, 2));
    const ex a1 = w.value(x2 - x1), b1 = w.value(y2 - y1), a2 = w.value(x3 - x1),
             b2 = w.value(y3 - y1);
    w.method(exact::words("sottraendo la prima equazione dalla seconda e dalla terza:"));
    w.system({exact::equation(a1 * a + b1 * b, k1), exact::equation(a2 * a + b2 * b, k2)});
    // For (0, 0), (4, 0) and (0, 2) the system is 4a = −16 and 2b = −4, so D = 4·2 − 0·0 = 8, a =
    // −32/8 = −4 and b = −16/8 = −2.
    const ex det = w.value(a1 * b2 - b1 * a2);
    w.step(Text("D = ") + exact::factor(a1) + Text("·") + exact::factor(b2) + Text(" − ") +
           exact::factor(b1) + Text("·") + exact::factor(a2) + Text(" = ") +
           exact::layout(exact::simplest(det)));
    // D is the cross product of the vectors from the first point to the other two, so it is 0 for
    // two equal points as well as for three in line.
    if (det.is_zero()) w.refuse("i tre punti sono allineati: il determinante è 0");
    const ex av = w.value((k1 * b2 - b1 * k2) / det);
    const ex bv = w.value((a1 * k2 - k1 * a2) / det);
    w.step(Text("a = (") + exact::factor(k1) + Text("·") + exact::factor(b2) + Text(" − ") +
           exact::factor(b1) + Text("·") + exact::factor(k2) + Text(")/D = ") +
           exact::layout(exact::simplest(av)));
    w.step(Text("b = (") + exact::factor(a1) + Text("·") + exact::factor(k2) + Text(" − ") +
           exact::factor(k1) + Text("·") + exact::factor(a2) + Text(")/D = ") +
           exact::layout(exact::simplest(bv)));
    // The first point's equation gives c once a and b are known; the other two then hold as well,
    // because their differences from it were solved above.
    const ex cv = w.value(-(pow(x1, 2) + pow(y1, 2)) - av * x1 - bv * y1);
    w.step(Text("c = −(") + exact::layout(w.value(pow(x1, 2) + pow(y1, 2))) + Text(") − ") +
           exact::factor(av) + Text("·") + exact::factor(x1) + Text(" − ") + exact::factor(bv) +
           Text("·") + exact::factor(y1) + Text(" = ") + exact::layout(exact::simplest(cv)));
    w.method(centreFormulas());
    // Three real points not in line have a real circle, so the refusal of a negative r² is not met
    // on this path.
    const Circle k = fromCoefficients(w, av, bv, cv);
    coefficientResults(w, av, bv, cv);
    circleResults(w, k.xc, k.yc, k.r);
}

void twoPointsTangent(Working& w, std::span<const std::string> t) {
    w.heading("Circonferenza per due punti A e B, tangente in A alla retta y = mx + q");
    const ex x1 = w.given(exact::name("x1"), t[0]), y1 = w.given(exact::name("y1"), t[1]);
    const ex x2 = w.given(exact::name("x2"), t[2]), y2 = w.given(exact::name("y2"), t[3]);
    const ex m = w.given(Text("m"), t[4]);
    // Only the slope is typed; q is what makes the line pass through A. It is shown and listed but
    // takes no part in finding the centre.
    const ex q = w.value(y1 - m * x1);
    w.formula(Text("q = ") + exact::name("y1") + Text(" − m") + exact::name("x1") + Text(" = ") +
              exact::layout(exact::simplest(q)));
    w.method(exact::words("il centro sta sulla normale in A, ") +
             exact::equation(X() + S("m") * Y(), S("x1") + S("m") * S("y1")) +
             exact::words(", ed è equidistante da A e da B"));
    const ex xs = X(), ys = Y();
    const ex s = w.value(x1 + m * y1);
    const ex k = w.value(pow(x2, 2) + pow(y2, 2) - pow(x1, 2) - pow(y1, 2));
    // Equal distances from A and B lose their x² and y² terms, which leaves a linear equation with
    // these coefficients and k on the right.
    const ex dx = w.value(2 * (x2 - x1)), dy = w.value(2 * (y2 - y1));
    w.system({exact::equation(xs + m * ys, s), exact::equation(dx * xs + dy * ys, k)});
    const ex den = w.value(dy - m * dx);
    w.step(Text("D = ") + exact::factor(dy) + Text(" − ") + exact::factor(m) + Text("·") +
           exact::factor(dx) + Text(" = ") + exact::layout(exact::simplest(den)));
    // D is twice (y2 − y1) − m(x2 − x1), which measures how far B is off the tangent vertically,
    // so it must be ruled out as 0 before the divisions.
    if (den.is_zero())
        w.refuse("B sta sulla tangente in A (o coincide con A): il determinante è 0 e nessuna "
                 "circonferenza passa per B tangente in A");
    // With A(0, 0), B(2, 0) and m = 1: s = 0, k = 4, dx = 4, dy = 0 and D = −4, so the centre is
    // (1, −1) and r = √2.
    const ex xc = w.value((s * dy - m * k) / den), yc = w.value((k - dx * s) / den);
    w.step(exact::name("xC") + Text(" = ") + exact::layout(exact::simplest(xc)) + Text(";  ") +
           exact::name("yC") + Text(" = ") + exact::layout(exact::simplest(yc)));
    // The radius is the distance from the centre to A, a root of a sum of squares, so no check for
    // a negative r² is needed.
    const ex r = w.value(sqrt(pow(x1 - xc, 2) + pow(y1 - yc, 2)));
    w.step(Text("r = ") +
           exact::root(Text("(") + exact::name("x1") + Text(" − ") + exact::name("xC") +
                       Text(")² + (") + exact::name("y1") + Text(" − ") + exact::name("yC") +
                       Text(")²")) +
           Text(" = ") + exact::layout(exact::simplest(r)));
    // Here the coefficients come last, from centre and radius as in centreRadius, because the
    // table lists them too.
    const ex a = w.value(-2 * xc), b = w.value(-2 * yc);
    const ex c = w.value(pow(xc, 2) + pow(yc, 2) - pow(r, 2));
    coefficientResults(w, a, b, c);
    circleResults(w, xc, yc, r);
    w.result(Text("q"), q, "x+");
}

// Key, solver and number of answers; the number must cover the highest index the solver reads,
// such as t[4] for the slope in twoPointsTangent.
constexpr std::array solvers{
    exact::Solver{"circles.centreRadius", centreRadius, 3},
    exact::Solver{"circles.coefficients", coefficients, 3},
    exact::Solver{"circles.threePoints", threePoints, 6},
    exact::Solver{"circles.twoPointsTangent", twoPointsTangent, 5},
};

} // namespace

// The span points into an array of static lifetime, so callers may keep it.
std::span<const exact::Solver> circlesWorkings() {
    return solvers;
}

} // namespace cg
