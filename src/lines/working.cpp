/*
 * Works out in Italian, step by step, what the point, segment and line commands compute. The table
 * at the end ties each command's key to a function that reads the typed answers through w.given,
 * shows formulas and steps, gives the results and records the figure with w.built. The lines that
 * have a slope all finish in lineResults, the parallel and the perpendicular after sharing
 * throughPoint. Answers that give no acceptable line end in w.refuse, and the code after such a
 * call relies on it not returning. Values are GiNaC expressions, so fractions are carried as
 * fractions.
 */
#include "lines/working.h"

#include "exact/number.h"
#include "exact/steps.h"
#include "exact/text.h"
#include "frame/numbers.h"

#include <array>
#include <optional>
#include <string>

namespace cg {

using exact::ex;
using exact::Text;
using exact::Working;
using exact::X;
using exact::Y;
using GiNaC::ex_to;
using GiNaC::is_a;
using GiNaC::numeric;

namespace {

Text words(std::string_view italian) {
    return exact::words(italian);
}

// The sign of a real value: −1, 0 or 1 (0 also for what is no number).
int signOf(const ex& v) {
    // Evaluated numerically first, because an exact expression such as a root is no numeric object
    // and would otherwise count as having no sign.
    const ex d = GiNaC::evalf(v);
    if (!is_a<numeric>(d) || ex_to<numeric>(d).is_zero()) return 0;
    return ex_to<numeric>(d).is_positive() ? 1 : -1;
}

// "lhs = shown = value", the value left out where it reads as what is shown already.
Text thenEquals(const Text& lhs, const Text& shown, const ex& value) {
    // The comparison is between the plain texts, not the values. The midpoint of 1 and 3 reads "(1
    // + 3)/2 = 2", since the fraction and its value are written differently; a value that would
    // only repeat the same text is dropped.
    const Text v = exact::layout(exact::simplest(value));
    return lhs + Text(" = ") + shown + (v.plain == shown.plain ? Text() : Text(" = ") + v);
}

// ax + by + c with the smallest whole coefficients, a positive (b when a is 0), as textbooks
// write the implicit form; m x − y + q itself when m or q is no rational (decimals).
ex implicitForm(const ex& m, const ex& q) {
    const auto rational = [](const ex& v) {
        return is_a<numeric>(v) && ex_to<numeric>(v).is_rational();
    };
    if (!rational(m) || !rational(q)) return m * X() - Y() + q;
    const numeric mm = ex_to<numeric>(m), qq = ex_to<numeric>(q);
    // Multiplying by the least common multiple of the denominators clears both fractions and
    // leaves no common factor. With m = 1/2 and q = 1/3, l is 6 and the form is 3x − 6y + 2.
    const numeric l = GiNaC::lcm(mm.denom(), qq.denom());
    numeric a = mm * l, b = -l, c = qq * l;
    // Since b starts as −l, it is negative here: a horizontal line is therefore turned round each
    // time, and m = 0, q = 3 gives y − 3 instead of −y + 3. With m = −1/2 and q = 2, −x − 2y + 4
    // becomes x + 2y − 4.
    if (a.is_negative() || (a.is_zero() && b.is_negative())) {
        a = -a;
        b = -b;
        c = -c;
    }
    return a * X() + b * Y() + c;
}

// How the command's table line writes the line's slope and intercept.
struct Written {
    // The defaults fit the line through two points. The general equation and the parallel change
    // only the number format to strText, the perpendicular changes it to pattern.
    std::string_view slope = "y=", intercept = "x+";
    exact::TableNumber number = cambia;
};

// What every non-vertical line's working ends with: slope and intercept (as the table writes
// them, when it does), the explicit and the implicit form, where it meets the axes; and the
// line itself, as the command records it (m, −1, q).
void lineResults(Working& w, const Text& slopeName, const ex& m, const ex& q,
                 const std::optional<Written>& table) {
    // From here on the values returned by w.result are used, not m and q, so that the equations,
    // the intersections and the recorded line agree with the slope and intercept just given.
    const ex ms =
        table ? w.result(slopeName, m, table->slope, table->number) : w.result(slopeName, m);
    const ex qs =
        table ? w.result(Text("q"), q, table->intercept, table->number) : w.result(Text("q"), q);
    w.result(words("forma esplicita: ") + exact::equation(Y(), w.value(ms * X() + qs)));
    w.result(words("forma implicita: ") + exact::equation(w.value(implicitForm(ms, qs)), 0));
    // With q = 0 both intersections are the origin, so a single sentence replaces them; with m = 0
    // as well the line is the x axis itself and has no single crossing with it.
    if (qs.is_zero()) {
        w.result(words(ms.is_zero() ? "la retta è l'asse x"
                                    : "la retta passa per l'origine O(0; 0), dove taglia i due "
                                      "assi"));
    } else {
        w.resultPoint(words("intersezione con l'asse y: ") + Text("Q"), 0, qs);
        // This test also guards the division below: a horizontal line has no −q/m. With m = 2 and
        // q = −6 the points are Q(0; −6) and P(3; 0).
        if (ms.is_zero())
            w.result(words("la retta è parallela all'asse x e non lo interseca"));
        else
            w.resultPoint(words("intersezione con l'asse x: ") + Text("P"), w.value(-qs / ms), 0);
    }
    w.built(Figure::Kind::Line, {ms, -1, qs});
}

// Where a point lies: a quadrant, an axis, the origin.
std::string whereIs(const ex& x, const ex& y) {
    static constexpr std::array<std::string_view, 4> quadrants{"primo", "secondo", "terzo",
                                                               "quarto"};
    const int sx = signOf(x), sy = signOf(y);
    if (sx == 0 && sy == 0) return "P è l'origine O(0; 0)";
    if (sx == 0) return "P sta sull'asse y";
    if (sy == 0) return "P sta sull'asse x";
    // Both signs are nonzero by now. The index runs anticlockwise from the upper right: for (−2;
    // −3) both signs are −1, which gives 2, "terzo".
    const int q = sy > 0 ? (sx > 0 ? 0 : 1) : (sx < 0 ? 2 : 3);
    return "P sta nel " + std::string(quadrants[static_cast<std::size_t>(q)]) + " quadrante";
}

void point(Working& w, std::span<const std::string> t) {
    w.heading("Punto P");
    const ex x = w.given(Text("x"), t[0]);
    const ex y = w.given(Text("y"), t[1]);
    w.resultPoint(Text("P"), x, y);
    w.result(words(whereIs(x, y)));
    w.built(Figure::Kind::Point, {x, y});
}

// Shows the three formulas first, then length, midpoint and slope with the numbers put in. For
// A(1; 2) and B(4; 6) the run is 3 and the rise 4, so AB = 5, M = (5/2; 4) and m = 4/3. A vertical
// or degenerate segment is not refused: it still has a length and a midpoint, and only the slope
// is missing.
void segment(Working& w, std::span<const std::string> t) {
    w.heading("Segmento AB");
    const ex xa = w.given(exact::name("xA"), t[0]), ya = w.given(exact::name("yA"), t[1]);
    const ex xb = w.given(exact::name("xB"), t[2]), yb = w.given(exact::name("yB"), t[3]);
    const Text xA = exact::name("xA"), yA = exact::name("yA");
    const Text xB = exact::name("xB"), yB = exact::name("yB");
    w.formula(Text("AB = ") + exact::root(Text("(") + xB + Text(" − ") + xA + Text(")² + (") + yB +
                                          Text(" − ") + yA + Text(")²")));
    w.formula(Text("M = (") + exact::fraction(xA + Text(" + ") + xB, Text("2")) + Text("; ") +
              exact::fraction(yA + Text(" + ") + yB, Text("2")) + Text(")"));
    w.formula(Text("m = ") + exact::fraction(yB + Text(" − ") + yA, xB + Text(" − ") + xA));
    const ex length = exact::distance(w, Text("AB"), xa, ya, xb, yb);
    const ex xm = w.value((xa + xb) / 2), ym = w.value((ya + yb) / 2);
    w.step(thenEquals(
        exact::name("xM"),
        exact::fraction(exact::layout(xa) + Text(" + ") + exact::factor(xb), Text("2")), xm));
    w.step(thenEquals(
        exact::name("yM"),
        exact::fraction(exact::layout(ya) + Text(" + ") + exact::factor(yb), Text("2")), ym));
    const ex run = w.value(xb - xa), rise = w.value(yb - ya);
    const Text slope = exact::fraction(exact::layout(yb) + Text(" − ") + exact::factor(ya),
                                       exact::layout(xb) + Text(" − ") + exact::factor(xa));
    // An empty m stands for "no slope" and keeps the division from being made when the run is 0.
    // Both the step and the result below branch on it.
    const std::optional<ex> m = run.is_zero() ? std::nullopt : std::optional(w.value(rise / run));
    if (m)
        w.step(thenEquals(Text("m"), slope, *m));
    else
        w.step(Text("m = ") + slope + Text(" = ") +
               exact::fraction(exact::layout(rise), Text("0")));
    w.result(words("lunghezza: ") + Text("AB"), length);
    w.resultPoint(words("punto medio: ") + Text("M"), xm, ym);
    // A zero run has two readings, told apart by the rise: if that is 0 too the ends coincide,
    // otherwise the segment is vertical.
    if (m)
        w.result(words("coefficiente angolare: ") + Text("m"), *m);
    else
        w.result(words(rise.is_zero()
                           ? "A e B coincidono: il segmento si riduce a un punto e non ha "
                             "coefficiente angolare"
                           : "il segmento è verticale, A e B hanno la stessa ascissa: il "
                             "coefficiente angolare non esiste"));
    w.built(Figure::Kind::Segment, {xa, ya, xb, yb});
}

// A number as it was typed or stored, with the minus sign of the working.
std::string shown(std::string_view text) {
    // Only a leading hyphen is replaced, once the blanks are gone: "-3,5" becomes "−3,5", while
    // the decimal comma and the sign of an exponent stay as they are.
    const std::string_view t = trimBlanks(text);
    return t.starts_with('-') ? "−" + std::string(t.substr(1)) : std::string(t);
}

// Takes c and then the two frame edges, which the command adds to the answer. The edges serve only
// to check that c lies within them; the equation and the intersection depend on c alone.
void vertical(Working& w, std::span<const std::string> t) {
    w.heading("Retta x = c");
    const ex c = w.given(Text("c"), t[0]);
    // The frame's edges are no answers: what the command computed, given exactly.
    const std::optional<numeric> left = exact::typedNumber(t[1]);
    const std::optional<numeric> right = exact::typedNumber(t[2]);
    // Both optionals are dereferenced right after this, so the refusal has to come first.
    if (!left || !right) w.refuse("mancano i bordi del riferimento");
    // In a mirrored reference the left edge has the larger abscissa.
    const bool inOrder = *left < *right;
    // The numbers and their texts are swapped by the same flag and must stay in step. With edges 5
    // and −5, inOrder is false, low is −5 and high is 5, and the messages name them in that order.
    const ex low = w.value(inOrder ? *left : *right), high = w.value(inOrder ? *right : *left);
    const std::string lowText = shown(inOrder ? t[1] : t[2]),
                      highText = shown(inOrder ? t[2] : t[1]);
    w.method(words("il comando accetta c compreso tra i bordi del riferimento, " + lowText + " e " +
                   highText));
    // Signs of differences are tested, so a c equal to an edge gives 0 and is accepted, as the ≤
    // in the step below says.
    if (signOf(c - low) < 0 || signOf(c - high) > 0)
        w.refuse("c = " + shown(t[0]) + " non è compreso tra " + lowText + " e " + highText +
                 ": la retta cadrebbe fuori dal riferimento");
    w.step(exact::layout(low) + Text(" ≤ ") + exact::layout(c) + Text(" ≤ ") + exact::layout(high));
    w.result(words("equazione: ") + exact::equation(X(), c));
    w.result(words("forma implicita: ") + exact::equation(w.value(X() - c), 0));
    w.result(words("la retta è parallela all'asse y: il coefficiente angolare non esiste"));
    w.resultPoint(words("intersezione con l'asse x: ") + Text("P"), c, 0);
    // The line as 1·x + 0·y − c = 0, the same three coefficients that verticalLine records when it
    // draws.
    w.built(Figure::Kind::Line, {1, 0, w.value(-c)});
}

// The answers are already the slope and the intercept, so there is nothing to derive. Passing
// nullopt makes lineResults give both without a table format.
void slopeIntercept(Working& w, std::span<const std::string> t) {
    w.heading("Retta y = mx + q");
    const ex m = w.given(Text("m"), t[0]);
    const ex q = w.given(Text("q"), t[1]);
    w.formula(Text("y = mx + q") + words(": m è il coefficiente angolare, q il termine noto "
                                         "(l'ordinata del punto in cui la retta taglia l'asse y)"));
    w.substitution(exact::equation(Y(), w.value(m * X() + q)));
    lineResults(w, Text("m"), m, q, std::nullopt);
}

// Solves the equation for y and hands over slope and intercept. For 2x + 4y − 8 = 0, m = −1/2 and
// q = 2; lineResults then shows the implicit form reduced to x + 2y − 4 = 0, which need not be the
// equation as typed.
void generalEquation(Working& w, std::span<const std::string> t) {
    w.heading("Retta ax + by + c = 0");
    const ex a = w.given(Text("a"), t[0]);
    const ex b = w.given(Text("b"), t[1]);
    const ex c = w.given(Text("c"), t[2]);
    w.formula(Text("y = −(a/b)x − c/b") + words(", con b diverso da 0: ") +
              Text("m = −a/b;  q = −c/b"));
    w.substitution(exact::equation(w.value(a * X() + b * Y() + c), 0));
    // Tested after the substitution, so that the reader still sees the equation that is refused,
    // and before the divisions by b.
    if (b.is_zero()) w.refuse("b = 0: la retta è parallela all'asse y e il comando non la accetta");
    const ex m = w.value(-a / b), q = w.value(-c / b);
    w.step(
        thenEquals(Text("m"), Text("−") + exact::fraction(exact::factor(a), exact::factor(b)), m));
    w.step(
        thenEquals(Text("q"), Text("−") + exact::fraction(exact::factor(c), exact::factor(b)), q));
    lineResults(w, Text("m"), m, q, Written{.number = strText});
}

// The parallel and the perpendicular through a point differ only in these.
struct ThroughPoint {
    std::string_view heading;
    Text relation; // between the given slope m and the new one m′
    // Called only once the noSlope refusal has been passed, which is why the perpendicular's
    // function can divide by m.
    ex (*slope)(const ex& m);
    exact::TableNumber number;
    std::string_view noSlope = {}; // why m = 0 gives no line, where it does not
};

// Gets the new slope s from the given one, then q from the condition that P lies on the line: q =
// y0 − s·x0. For P(1; 2) and m = 2 the parallel has s = 2 and q = 0, the perpendicular s = −1/2
// and q = 5/2.
void throughPoint(Working& w, std::span<const std::string> t, const ThroughPoint& kind) {
    w.heading(kind.heading);
    const ex x0 = w.given(exact::name("x0"), t[0]);
    const ex y0 = w.given(exact::name("y0"), t[1]);
    const ex m = w.given(Text("m"), t[2]);
    const Text m1("m′", "m'");
    w.formula(kind.relation);
    w.formula(words("la retta per P di coefficiente angolare ") + m1 + Text(": y − ") +
              exact::name("y0") + Text(" = m′(x − ", " = m'(x - ") + exact::name("x0") +
              Text("), q = ") + exact::name("y0") + Text(" − m′", " - m'") + exact::name("x0"));
    // An empty noSlope means that m = 0 is a good answer: the parallel then goes on to the
    // horizontal line y = y0.
    if (m.is_zero() && !kind.noSlope.empty()) w.refuse(kind.noSlope);
    const ex s = w.value(kind.slope(m));
    const ex q = w.value(y0 - s * x0);
    w.step(m1 + Text(" = ") + exact::layout(exact::simplest(s)));
    w.step(thenEquals(Text("q"),
                      exact::layout(y0) + Text(" − ") + exact::factor(exact::simplest(s)) +
                          Text("·") + exact::factor(x0),
                      q));
    lineResults(w, m1, s, q, Written{.number = kind.number});
}

void parallel(Working& w, std::span<const std::string> t) {
    throughPoint(w, t,
                 {.heading = "Retta per P(x₀; y₀) parallela alla retta y = mx",
                  .relation = words("rette parallele hanno lo stesso coefficiente angolare: ") +
                              Text("m′ = m", "m' = m"),
                  .slope = [](const ex& m) { return m; },
                  .number = strText});
}

void perpendicular(Working& w, std::span<const std::string> t) {
    // The table writes its second line with the bare pattern (",5", "3,").
    throughPoint(w, t,
                 {.heading = "Retta per P(x₀; y₀) perpendicolare alla retta y = mx",
                  .relation = words("rette perpendicolari hanno i coefficienti angolari "
                                    "antireciproci: ") +
                              Text("m·m′ = −1, m′ = −1/m", "m \\cdot m' = -1,\\ m' = -1/m"),
                  .slope = [](const ex& m) { return ex(-1 / m); },
                  .number = pattern,
                  .noSlope = "m = 0: la retta data è orizzontale, la perpendicolare per P è "
                             "verticale e il suo coefficiente angolare non esiste (divisione "
                             "per zero)"});
}

// Gets either three or four answers. The fourth may be read only after the test on the size, and
// the division only after the test on the run. For A(1; 2) and B(3; 8) the run is 2, m = 6/2 = 3
// and q = (2·3 − 8·1)/2 = −1.
void twoPoints(Working& w, std::span<const std::string> t) {
    w.heading("Retta per due punti A e B");
    const ex xa = w.given(exact::name("xA"), t[0]), ya = w.given(exact::name("yA"), t[1]);
    // The command compares the abscissas as typed and stops before the fourth prompt.
    if (t.size() == 3)
        w.refuse("A e B hanno la stessa ascissa, scritta allo stesso modo (" + shown(t[0]) +
                 "): la retta per A e B è verticale e il comando non la accetta");
    const ex xb = w.given(exact::name("xB"), t[2]), yb = w.given(exact::name("yB"), t[3]);
    const Text xA = exact::name("xA"), yA = exact::name("yA");
    const Text xB = exact::name("xB"), yB = exact::name("yB");
    w.formula(exact::fraction(Text("y − ") + yA, yB + Text(" − ") + yA) + Text(" = ") +
              exact::fraction(Text("x − ") + xA, xB + Text(" − ") + xA));
    w.formula(Text("m = ") + exact::fraction(yB + Text(" − ") + yA, xB + Text(" − ") + xA) +
              Text(";  q = ") +
              exact::fraction(yA + Text("·") + xB + Text(" − ") + yB + Text("·") + xA,
                              xB + Text(" − ") + xA));
    const ex run = w.value(xb - xa);
    w.step(xB + Text(" − ") + xA + Text(" = ") + exact::layout(xb) + Text(" − ") +
           exact::factor(xa) + Text(" = ") + exact::layout(run));
    // Reached with a zero run when equal abscissas were typed differently, as "1" and "1,0": the
    // command's comparison of the texts lets them through, the exact difference does not.
    if (run.is_zero())
        w.refuse("A e B hanno la stessa ascissa: la retta per A e B è parallela all'asse y e "
                 "il coefficiente angolare non esiste (divisione per zero)");
    const ex m = w.value((yb - ya) / run);
    // The same value as yA − m·xA, written over the common denominator so that it matches the
    // formula shown above.
    const ex q = w.value((ya * xb - yb * xa) / run);
    w.step(thenEquals(
        Text("m"),
        exact::fraction(exact::layout(yb) + Text(" − ") + exact::factor(ya), exact::layout(run)),
        m));
    w.step(
        thenEquals(Text("q"),
                   exact::fraction(exact::factor(ya) + Text("·") + exact::factor(xb) + Text(" − ") +
                                       exact::factor(yb) + Text("·") + exact::factor(xa),
                                   exact::layout(run)),
                   q));
    lineResults(w, Text("m"), m, q, Written{});
}

// Each key must match the one its command passes to f.gave. The number is how many answers the
// function reads before any test of the size, hence 3 for twoPoints, whose fourth is optional; it
// has to follow any change in what a function reads.
constexpr std::array solvers{
    exact::Solver{"lines.point", point, 2},
    exact::Solver{"lines.segment", segment, 4},
    exact::Solver{"lines.vertical", vertical, 3},
    exact::Solver{"lines.slopeIntercept", slopeIntercept, 2},
    exact::Solver{"lines.generalEquation", generalEquation, 3},
    exact::Solver{"lines.parallel", parallel, 3},
    exact::Solver{"lines.perpendicular", perpendicular, 3},
    exact::Solver{"lines.twoPoints", twoPoints, 3},
};

} // namespace

// The span looks into a constant with static storage, so it stays valid for the whole run and the
// caller owns nothing.
std::span<const exact::Solver> linesWorkings() {
    return solvers;
}

} // namespace cg
