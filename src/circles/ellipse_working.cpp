/*
 * Derives each ellipse step by step, in Italian text and exact values, from the strings typed at
 * the prompts. The solvers for given semiaxes or points read the centre first, show the formulas,
 * find what semiaxes are missing and pass the result to the shared conic steps in lines; the two
 * for foci hand everything over at once. Points that fit no single ellipse go to w.refuse, which
 * has to come before the division or root it guards. The table at the end ties keys to solvers.
 */
#include "circles/ellipse_working.h"

#include "exact/text.h"
#include "lines/conic_working.h"

#include <array>

namespace cg {

using exact::ex;
using exact::name;
using exact::Text;
using exact::words;
using exact::Working;
using GiNaC::pow;
using GiNaC::sqrt;
using lines::AxisConic;
using lines::Conic;
using lines::shown;
using lines::shownFactor;
using lines::signOf;

namespace {

// The table writes an ellipse's focal distance with the bare pattern ("4,"), unlike its other
// numbers: the working gives it no table text.
constexpr std::string_view noFocalText;

ex S(std::string_view n) {
    return exact::sym(n);
}

// Nothing has to be solved, so the conic is complete before the formulas are shown, and the list
// of found semiaxes passed to conicWorking stays empty.
void semiaxes(Working& w, std::span<const std::string> t) {
    w.heading("Ellisse di centro C e semiassi a e b");
    const auto [xc, yc] = lines::givenCentre(w, t);
    const ex a = w.given(Text("a"), t[2]);
    const ex b = w.given(Text("b"), t[3]);
    const AxisConic k{Conic::Ellipse, xc, yc, a, b};
    lines::conicFormulas(w, k);
    lines::conicWorking(w, k, {}, noFocalText);
}

// The ellipses through a point with one semiaxis given: along x (a) or along y (b).
void semiaxisAndPoint(Working& w, std::span<const std::string> t, bool givenIsB) {
    const char* g = givenIsB ? "b" : "a";
    const char* o = givenIsB ? "a" : "b";
    w.heading(std::string("Ellisse di centro C, semiasse ") + g + " e passante per il punto A");
    const auto [xc, yc] = lines::givenCentre(w, t);
    const ex s = w.given(Text(g), t[2]);
    const ex xa = w.given(name("xA"), t[3]), ya = w.given(name("yA"), t[4]);
    lines::conicFormulas(w, {Conic::Ellipse});
    // Along the given semiaxis and across it, as symbols and as values.
    const ex alongS = givenIsB ? S("yA") - S("yC") : S("xA") - S("xC");
    const ex acrossS = givenIsB ? S("xA") - S("xC") : S("yA") - S("yC");
    w.method(words("A appartiene all'ellisse: ") +
             exact::equation(pow(S("xA") - S("xC"), 2) / pow(S("a"), 2) +
                                 pow(S("yA") - S("yC"), 2) / pow(S("b"), 2),
                             1) +
             words(", da cui ") + Text(std::string(o) + "² = " + g + "²·") +
             exact::layout(pow(acrossS, 2)) + Text("/(" + std::string(g) + "² − ") +
             exact::layout(pow(alongS, 2)) + Text(")"));
    const auto [dx, dy] = lines::pointOffset(w, {xc, yc}, xa, ya);
    const ex along = givenIsB ? dy : dx, across = givenIsB ? dx : dy;
    const ex s2 = w.value(pow(s, 2)), along2 = w.value(pow(along, 2));
    // Comparing squares ignores the signs of the semiaxis and of the offset. The sign sorts three
    // cases: A beyond the vertex, level with it, or short of it, and only the last leaves a
    // positive denominator below.
    const int beyond = signOf(along2 - s2);
    const std::string alongText = givenIsB ? "|yA − yC|" : "|xA − xC|";
    if (beyond > 0)
        w.refuse("A è oltre il vertice: " + alongText + " > |" + g +
                 "| e nessuna ellisse di "
                 "semiasse " +
                 g + " passa per A");
    // Level with the vertex the denominator is 0, and the numerator decides the text. With a = 5,
    // an offset of (5, 0) is the vertex itself, on every such ellipse, while (5, 2) is on none.
    if (beyond == 0)
        w.refuse(
            signOf(across) == 0
                ? "A è un vertice: " + alongText + " = |" + g + "|, ogni ellisse di semiasse " + g +
                      " passa per A e " + o + " resta indeterminato (0/0)"
                : "A sta sulla tangente nel vertice: " + alongText + " = |" + g +
                      "|, il denominatore è 0 e nessuna ellisse di semiasse " + g + " passa per A");
    // The ellipse equation solved for the other square. With a = 5 and A at (3, 12/5) from the
    // centre, b² = 25·(144/25)/(25 − 9) = 9, so b = 3.
    const ex other2 = w.value(s2 * pow(across, 2) / (s2 - along2));
    w.step(Text(std::string(o) + "² = ") + shownFactor(s2) + Text("·") +
           shownFactor(pow(across, 2)) + Text("/(") + shown(s2) + Text(" − ") +
           shownFactor(along2) + Text(") = ") + shown(other2));
    // The found semiaxis goes over as a square, its root not yet taken; s fills both semiaxis
    // places and givenIsB tells which one was given.
    lines::withFoundSemiaxis(w, {Conic::Ellipse, xc, yc, s, s}, givenIsB, other2, noFocalText);
}

void semiaxisAPoint(Working& w, std::span<const std::string> t) {
    semiaxisAndPoint(w, t, false);
}
void semiaxisBPoint(Working& w, std::span<const std::string> t) {
    semiaxisAndPoint(w, t, true);
}

// Taking u = 1/a² and v = 1/b² as unknowns makes the two conditions linear, so determinants solve
// them. With offsets (3, 8/5) and (4, 6/5), D = −28, v = (9 − 16)/−28 = 1/4 and u = (36/25 −
// 64/25)/−28 = 1/25, hence a = 5 and b = 2.
void twoPoints(Working& w, std::span<const std::string> t) {
    w.heading("Ellisse di centro C passante per i punti A e B");
    const auto [xc, yc] = lines::givenCentre(w, t);
    const ex x1 = w.given(name("x1"), t[2]), y1 = w.given(name("y1"), t[3]);
    const ex x2 = w.given(name("x2"), t[4]), y2 = w.given(name("y2"), t[5]);
    lines::conicFormulas(w, {Conic::Ellipse});
    const ex u = S("u"), v = S("v");
    w.method(words("A e B appartengono all'ellisse: con u = 1/a² e v = 1/b², ") +
             Text("dx₁²·u + dy₁²·v = 1,  dx₂²·u + dy₂²·v = 1",
                  "dx_{1}^{2} u + dy_{1}^{2} v = 1,\\; dx_{2}^{2} u + dy_{2}^{2} v = 1") +
             words(", dove dx e dy sono le distanze dal centro"));
    const auto [p1, p2] = lines::twoPointOffsets(w, {xc, yc}, x1, y1, x2, y2);
    const ex dx1 = p1.dx, dy1 = p1.dy, dx2 = p2.dx, dy2 = p2.dy;
    const ex X1 = w.value(pow(dx1, 2)), Y1 = w.value(pow(dy1, 2));
    const ex X2 = w.value(pow(dx2, 2)), Y2 = w.value(pow(dy2, 2));
    w.system({exact::equation(X1 * u + Y1 * v, 1), exact::equation(X2 * u + Y2 * v, 1)});
    const ex det = w.value(X1 * Y2 - X2 * Y1);
    w.step(Text("D = ") + shownFactor(X1) + Text("·") + shownFactor(Y2) + Text(" − ") +
           shownFactor(X2) + Text("·") + shownFactor(Y1) + Text(" = ") + shown(det));
    // The determinant is made of squares, so it also vanishes for points on lines mirrored about
    // an axis: offsets (1, 2) and (−2, 4) give 1·16 − 4·4 = 0. Both quotients below divide by it.
    if (signOf(det) == 0)
        w.refuse("il determinante è 0: A e B sono allineati con il centro, o simmetrici rispetto a "
                 "un asse per il centro, e l'ellisse degenera in un punto");
    const ex vv = w.value((X1 - X2) / det);
    w.step(Text("v = (") + shown(X1) + Text(" − ") + shownFactor(X2) + Text(")/D = ") + shown(vv));
    // Zero is refused apart from negative values because 1/v would divide by zero, while a
    // negative v would make b imaginary.
    if (signOf(vv) == 0)
        w.refuse(
            "dx₁² = dx₂²: A e B sono alla stessa distanza orizzontale dal centro, v = 1/b² = 0 "
            "e nessuna ellisse passa per entrambi");
    // This happens, for instance, when one point is farther out both ways: offsets (1, 1) and (2,
    // 3) give D = 5 and v = (1 − 4)/5 = −3/5.
    if (signOf(vv) < 0)
        w.refuse("v = 1/b² < 0: nessuna ellisse di centro C con gli assi paralleli agli assi "
                 "coordinati passa per A e B");
    const ex uu = w.value((Y2 - Y1) / det);
    w.step(Text("u = (") + shown(Y2) + Text(" − ") + shownFactor(Y1) + Text(")/D = ") + shown(uu));
    if (signOf(uu) == 0)
        w.refuse("dy₁² = dy₂²: A e B sono alla stessa distanza verticale dal centro, u = 1/a² = 0 "
                 "e nessuna ellisse passa per entrambi");
    if (signOf(uu) < 0)
        w.refuse("u = 1/a² < 0: nessuna ellisse di centro C con gli assi paralleli agli assi "
                 "coordinati passa per A e B");
    // Both unknowns are positive by now, so the roots are real and the semiaxes positive.
    const ex a = w.value(sqrt(1 / uu)), b = w.value(sqrt(1 / vv));
    w.step(Text("a = √(1/u) = ") + shown(a) + Text(";  b = √(1/v) = ") + shown(b));
    // These table texts repeat the wording of the semiaxes line that twoPointsEllipseCmd writes;
    // change the two together.
    lines::conicWorking(w, {Conic::Ellipse, xc, yc, a, b},
                        {{Text("a"), a, "semiassi a="}, {Text("b"), b, " e b="}}, noFocalText);
}

void fociOnX(Working& w, std::span<const std::string> t) {
    lines::fociAndDirectricesWorking(w, t, Conic::Ellipse, true, noFocalText);
}
void fociOnY(Working& w, std::span<const std::string> t) {
    lines::fociAndDirectricesWorking(w, t, Conic::Ellipse, false, noFocalText);
}

// Key, solver and number of answers. The keys must equal those the commands pass to gave, and the
// number must cover the highest index read: twoPoints goes up to t[5], so it needs 6.
constexpr std::array solvers{
    exact::Solver{"ellipses.semiaxes", semiaxes, 4},
    exact::Solver{"ellipses.semiaxisAPoint", semiaxisAPoint, 5},
    exact::Solver{"ellipses.semiaxisBPoint", semiaxisBPoint, 5},
    exact::Solver{"ellipses.twoPoints", twoPoints, 6},
    exact::Solver{"ellipses.fociOnX", fociOnX, 4},
    exact::Solver{"ellipses.fociOnY", fociOnY, 4},
};

} // namespace

std::span<const exact::Solver> ellipsesWorkings() {
    return solvers;
}

} // namespace cg
