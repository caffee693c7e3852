/*
 * Rebuilds each hyperbola command's working in exact arithmetic from the answers typed. A solver
 * reads its answers by position from t, writes data, method and formulas to the Working, and
 * either refuses with the reason or goes on to results. The centred forms end in the conic helpers
 * of lines, which the ellipse-like steps share through an AxisConic, while the equilateral and
 * homographic curves write their own results. The code after a refusal counts on refuse not
 * returning, because it goes on to divide, take roots or index t. The table at the end ties each
 * key to its solver.
 */
#include "hyperbolas/working.h"

#include "exact/text.h"
#include "frame/form1.h"
#include "lines/conic_working.h"

#include <array>
#include <string>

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
using lines::thenEquals;

namespace {

// The plotter's line of the focal distance.
constexpr std::string_view focalText = "distanza focale f=";

ex S(std::string_view n) {
    return exact::sym(n);
}

// Whether the transverse-axis question, the answer at `at` after the typed ones, was answered
// Yes; a command that stopped before asking it has no working past its data.
bool transverseAnswer(Working& w, std::span<const std::string> t, std::size_t at) {
    // The size is tested before t[at] is read. A command cancelled at this question leaves t one
    // answer short, and the refusal must leave the function or the read below would go past the
    // end.
    if (t.size() <= at)
        w.refuse("il comando si è fermato prima di chiedere quale semiasse è trasverso");
    return t[at] == Form1::yesGiven;
}

// Whether the asymptotes were asked for, the answer at `at`; not asked when the command stopped
// before.
bool asymptotesAnswer(std::span<const std::string> t, std::size_t at) {
    // The size test comes first, so a missing answer counts as No and t[at] is not read.
    return t.size() > at && t[at] == Form1::yesGiven;
}

// Works back from the orientation to the answer that was given. The questions differ by command:
// asked about b with a transverse, aTransverse is true and question == "a" is false, so the answer
// quoted is noGiven; asked about a, it is yesGiven.
void saysTransverse(Working& w, bool aTransverse, std::string_view question) {
    w.method(words(std::string("semiasse trasverso ") + (aTransverse ? "a" : "b") +
                   (aTransverse ? ", parallelo all'asse x" : ", parallelo all'asse y") +
                   " (risposta \"" +
                   (aTransverse == (question == "a") ? Form1::yesGiven : Form1::noGiven) +
                   "\" alla domanda sul semiasse " + std::string(question) + ")"));
}

// After the centre come a and b at 2 and 3, the transverse answer at 4 and the asymptotes at 5.
// Both semiaxes are typed, so the list of found values passed on is empty.
void semiaxes(Working& w, std::span<const std::string> t) {
    w.heading("Iperbole di centro C e semiassi a e b");
    const auto [xc, yc] = lines::givenCentre(w, t);
    const ex a = w.given(Text("a"), t[2]);
    const ex b = w.given(Text("b"), t[3]);
    const bool aTransverse = transverseAnswer(w, t, 4);
    const AxisConic k{Conic::Hyperbola, xc, yc, a, b, aTransverse, asymptotesAnswer(t, 5)};
    lines::conicFormulas(w, k);
    saysTransverse(w, aTransverse, "a");
    lines::conicWorking(w, k, {}, focalText);
}

// The hyperbolas through a point with one semiaxis given: along x (a) or along y (b).
void semiaxisAndPoint(Working& w, std::span<const std::string> t, bool givenIsB) {
    // g is the letter of the semiaxis given and o that of the one to find; the same code serves
    // both commands by swapping them.
    const std::string g = givenIsB ? "b" : "a", o = givenIsB ? "a" : "b";
    w.heading("Iperbole di centro C, semiasse " + g + " e passante per il punto A");
    const auto [xc, yc] = lines::givenCentre(w, t);
    const ex s = w.given(Text(g), t[2]);
    const ex xa = w.given(name("xA"), t[3]), ya = w.given(name("yA"), t[4]);
    const bool givenTransverse = transverseAnswer(w, t, 5);
    // The question is about the given semiaxis, so the answer is turned round when that is b: Yes
    // for b means that y is the transverse direction, and No for b means x.
    const bool aTransverse = givenTransverse != givenIsB;
    lines::conicFormulas(w, {.kind = Conic::Hyperbola, .transverseAlongX = aTransverse});
    saysTransverse(w, aTransverse, g);
    // Along the given semiaxis and across it, as symbols and as values.
    const ex alongS = givenIsB ? S("yA") - S("yC") : S("xA") - S("xC");
    // The formula is laid out with symbols here, and the same choice of axis is made again with
    // numbers below; the two must stay in step or the text would not match the value.
    const ex acrossS = givenIsB ? S("xA") - S("xC") : S("yA") - S("yC");
    // Given transverse: (along)²/g² − (across)²/o² = 1; otherwise −1.
    w.method(words("A appartiene all'iperbole, da cui ") + Text(o + "² = " + g + "²·") +
             exact::layout(pow(acrossS, 2)) + Text("/(") + exact::layout(pow(alongS, 2)) +
             Text(givenTransverse ? " − " + g + "²)" : " + " + g + "²)"));
    const auto [dx, dy] = lines::pointOffset(w, {xc, yc}, xa, ya);
    const ex along = givenIsB ? dy : dx, across = givenIsB ? dx : dy;
    const ex s2 = w.value(pow(s, 2)), along2 = w.value(pow(along, 2));
    // Solving the equation for o² gives s²·across²/den. With s = 3, given transverse, along = 5
    // and across = 4, den is 25 − 9 = 16 and o² = 9·16/16 = 9. With the given one not transverse,
    // along = 4 and across = 5, den is 16 + 9 = 25 and o² = 9·25/25 = 9.
    const ex den = w.value(givenTransverse ? along2 - s2 : along2 + s2);
    const std::string alongText = givenIsB ? "(yA − yC)²" : "(xA − xC)²";
    // With the given semiaxis transverse this happens when A is as far along it as the vertex. It
    // must be settled before the division below.
    if (signOf(den) == 0)
        w.refuse("il denominatore " + alongText + (givenTransverse ? " − " : " + ") + g +
                 "² è 0: la divisione per zero non dà " + o + "²");
    const ex other2 = w.value(s2 * pow(across, 2) / den);
    w.step(Text(o + "² = ") + shownFactor(s2) + Text("·") + shownFactor(pow(across, 2)) +
           Text("/(") + shown(along2) + Text(givenTransverse ? " − " : " + ") + shownFactor(s2) +
           Text(") = ") + shown(other2));
    // A negative square comes from a negative den, so from a transverse given semiaxis with A
    // nearer the centre along it than the vertex: s = 3 and along = 2 give den = −5.
    if (signOf(other2) < 0)
        w.refuse(o + "² < 0: nessuna iperbole con il semiasse " + g +
                 (givenTransverse ? " trasverso" : " non trasverso") + " passa per A");
    // The semiaxis along x found as 0 is refused in either orientation, as the command does.
    if (signOf(other2) == 0 && givenIsB)
        w.refuse("a² = 0: A sta sulla retta x = xC e l'iperbole degenererebbe");
    // The semiaxis s fills both the a and the b place, because the other one is known here just as
    // its square; that goes separately in other2, with givenIsB telling which of the two was
    // given.
    lines::withFoundSemiaxis(w,
                             {Conic::Hyperbola, xc, yc, s, s, aTransverse, asymptotesAnswer(t, 6)},
                             givenIsB, other2, focalText);
}

// The two commands differ in the semiaxis given; these wrappers fix it so that both fit the solver
// table.
void semiaxisAPoint(Working& w, std::span<const std::string> t) {
    semiaxisAndPoint(w, t, false);
}
void semiaxisBPoint(Working& w, std::span<const std::string> t) {
    semiaxisAndPoint(w, t, true);
}

// Takes the squares of the offsets from the centre, which makes the conditions linear in u = 1/a²
// and v = 1/b², and solves the 2×2 system by determinants.
void twoPoints(Working& w, std::span<const std::string> t) {
    w.heading("Iperbole di centro C passante per i punti A e B");
    const auto [xc, yc] = lines::givenCentre(w, t);
    const ex x1 = w.given(name("xA"), t[2]), y1 = w.given(name("yA"), t[3]);
    const ex x2 = w.given(name("xB"), t[4]), y2 = w.given(name("yB"), t[5]);
    const bool aTransverse = transverseAnswer(w, t, 6);
    lines::conicFormulas(w, {.kind = Conic::Hyperbola, .transverseAlongX = aTransverse});
    saysTransverse(w, aTransverse, "a");
    // The right-hand side of both equations. With b transverse, y²/b² − x²/a² = 1 becomes x²u −
    // y²v = −1, so one left-hand side serves both orientations.
    const int s = aTransverse ? 1 : -1;
    w.method(words("A e B appartengono all'iperbole: con u = 1/a² e v = 1/b², ") +
             Text(std::string("dx₁²·u − dy₁²·v = ") + (s > 0 ? "1" : "−1") +
                      ",  dx₂²·u − dy₂²·v = " + (s > 0 ? "1" : "−1"),
                  std::string("dx_{1}^{2} u - dy_{1}^{2} v = ") + (s > 0 ? "1" : "-1") +
                      ",\\; dx_{2}^{2} u - dy_{2}^{2} v = " + (s > 0 ? "1" : "-1")) +
             words(", dove dx e dy sono le distanze dal centro"));
    const auto [p1, p2] = lines::twoPointOffsets(w, {xc, yc}, x1, y1, x2, y2);
    const ex dx1 = p1.dx, dy1 = p1.dy, dx2 = p2.dx, dy2 = p2.dy;
    const ex X1 = w.value(pow(dx1, 2)), Y1 = w.value(pow(dy1, 2));
    const ex X2 = w.value(pow(dx2, 2)), Y2 = w.value(pow(dy2, 2));
    const ex u = S("u"), v = S("v");
    w.system({exact::equation(X1 * u - Y1 * v, s), exact::equation(X2 * u - Y2 * v, s)});
    // The determinant of the system. Cramer's rule gives u = s(Y1 − Y2)/D and v = s(X1 − X2)/D,
    // hence a² and b² as D over those differences. For squares (2, 1) and (5, 4) with a
    // transverse, D = 1·5 − 2·4 = −3, both differences are −3, and a² = b² = 1.
    const ex D = w.value(Y1 * X2 - X1 * Y2);
    w.step(Text("D = dy₁²·dx₂² − dx₁²·dy₂² = ",
                "D = dy_{1}^{2} dx_{2}^{2} - dx_{1}^{2} dy_{2}^{2} = ") +
           shownFactor(Y1) + Text("·") + shownFactor(X2) + Text(" − ") + shownFactor(X1) +
           Text("·") + shownFactor(Y2) + Text(" = ") + shown(D));
    // Each square as the command finds it: the first from D over a difference of the squares
    // along one axis, then the other; a zero difference divides by zero, a negative square
    // has no root.
    struct Square {
        std::string name;
        ex difference;
        Text differenceText;
        std::string same; // the squares that are equal when the difference is 0
    };
    // b² is paired with the x squares and a² with the y squares, crosswise, as the inverted system
    // requires. The sign s is folded into the difference, and the text swaps its terms to match.
    const Square bSquare{"b", w.value(s * (X1 - X2)),
                         s > 0 ? Text("dx₁² − dx₂²", "dx_{1}^{2} - dx_{2}^{2}")
                               : Text("dx₂² − dx₁²", "dx_{2}^{2} - dx_{1}^{2}"),
                         "dx₁² = dx₂²"};
    const Square aSquare{"a", w.value(s * (Y1 - Y2)),
                         s > 0 ? Text("dy₁² − dy₂²", "dy_{1}^{2} - dy_{2}^{2}")
                               : Text("dy₂² − dy₁²", "dy_{2}^{2} - dy_{1}^{2}"),
                         "dy₁² = dy₂²"};
    ex found[2];
    // The semiaxis that is not transverse goes first. The order decides which refusal is shown
    // when both would apply, such as for two points with equal squares on both axes.
    const std::array<const Square*, 2> order{aTransverse ? &bSquare : &aSquare,
                                             aTransverse ? &aSquare : &bSquare};
    for (const Square* q : order) {
        if (signOf(q->difference) == 0)
            w.refuse(q->same + ": A e B sono alla stessa distanza dal centro lungo un asse e il "
                               "sistema divide per zero");
        const ex square = w.value(D / q->difference);
        w.step(Text(q->name + "² = D/(") + q->differenceText + Text(") = ") + shown(D) + Text("/") +
               shownFactor(q->difference) + Text(" = ") + shown(square));
        if (signOf(square) < 0)
            w.refuse(q->name + "² < 0: nessuna iperbole di centro C con il semiasse " +
                     (aTransverse ? "a" : "b") + " trasverso passa per A e B");
        // The slot follows the letter and not the order of the loop: a is in found[0] and b in
        // found[1] whichever was worked out first.
        found[q == &aSquare ? 0 : 1] = w.value(sqrt(square));
    }
    w.step(Text("a = ") + shown(found[0]) + Text(";  b = ") + shown(found[1]));
    lines::conicWorking(
        w, {Conic::Hyperbola, xc, yc, found[0], found[1], aTransverse, asymptotesAnswer(t, 7)},
        {{Text("a"), found[0], "semiassi a="}, {Text("b"), found[1], " e b="}}, focalText);
}

// The bool is true for foci along x and false along y; the working shared by the conics does the
// rest.
void fociOnX(Working& w, std::span<const std::string> t) {
    lines::fociAndDirectricesWorking(w, t, Conic::Hyperbola, true, focalText);
}
void fociOnY(Working& w, std::span<const std::string> t) {
    lines::fociAndDirectricesWorking(w, t, Conic::Hyperbola, false, focalText);
}

// Works on |k| throughout and brings the sign back when the points and directrices are placed, so
// that no root is taken of a negative number.
void equilateral(Working& w, std::span<const std::string> t) {
    w.heading("Iperbole equilatera y = k/x");
    const ex k = w.given(Text("k"), t[0]);
    w.formula(
        Text("xy = k;  a = √(2|k|);  c = a√2 = 2√|k|;  e = √2",
             "xy = k;\\; a = \\sqrt{2|k|};\\; c = a\\sqrt{2} = 2\\sqrt{|k|};\\; e = \\sqrt{2}"));
    w.formula(words("k > 0: ") +
              Text("V₁,₂(±√k; ±√k),  F₁,₂(±√(2k); ±√(2k))",
                   "V_{1,2}(\\pm\\sqrt{k}; \\pm\\sqrt{k}),\\; "
                   "F_{1,2}(\\pm\\sqrt{2k}; \\pm\\sqrt{2k})") +
              words(",  direttrici ") + Text("x + y = ±√(2k)"));
    w.formula(words("k < 0: ") +
              Text("V₁,₂(∓√|k|; ±√|k|),  F₁,₂(∓√(2|k|); ±√(2|k|))",
                   "V_{1,2}(\\mp\\sqrt{|k|}; \\pm\\sqrt{|k|}),\\; "
                   "F_{1,2}(\\mp\\sqrt{2|k|}; \\pm\\sqrt{2|k|})") +
              words(",  direttrici ") + Text("x − y = ±√(2|k|)"));
    w.formula(words("asintoti: gli assi coordinati ") + Text("x = 0, y = 0"));
    const int sign = signOf(k);
    const ex length = w.value(sign < 0 ? -k : k);
    if (sign < 0) w.step(Text("|k| = ") + shown(length));
    // The vertex (√|k|, √|k|) is √(2|k|) from the origin. For k = 2 that makes a = 2, xv = √2 and
    // c = 2√2.
    const ex a = w.value(sqrt(2 * length));
    w.step(Text("a = ") + exact::root(Text("2·") + shownFactor(length)) + Text(" = ") + shown(a));
    const ex xv = w.value(sqrt(length));
    w.step(Text("√|k| = ", "\\sqrt{|k|} = ") + thenEquals(lines::rootOf(length), xv));
    const ex c = w.value(2 * xv);
    w.step(Text("c = 2√|k| = ", "c = 2\\sqrt{|k|} = ") + shown(c));
    // This case is noted and not refused: a, xV and xF are still written, as 0, and the points,
    // directrices and asymptotes are skipped.
    if (sign == 0)
        w.step(exact::words("k = 0: y = 0 per ogni x ≠ 0, la curva degenera nell'asse x privato "
                            "dell'origine e non è un'iperbole"));
    w.result(Text("a"), a, "semiassa a=");
    w.result(name("xV"), xv, "; asc.Vrt.xv=");
    // The abscissa of the focus equals a, because the focus lies on a bisector: c/√2 = √(2|k|).
    // For k = 2 the focus is (2, 2), at distance 2√2 = c.
    w.result(name("xF"), a, "; asc.Fc.xf=");
    if (sign != 0) {
        // The first and third quadrants for a positive k, the second and fourth otherwise.
        const ex side = sign;
        // The sign goes on the abscissa alone: for k = −2, V1 is (−√2, √2), and −2/(−√2) is indeed
        // √2.
        w.resultPoint(name("V1"), w.value(side * xv), xv);
        w.resultPoint(name("V2"), w.value(-side * xv), w.value(-xv));
        w.resultPoint(name("F1"), w.value(side * a), a);
        w.resultPoint(name("F2"), w.value(-side * a), w.value(-a));
        w.result(Text("c"), c);
        w.result(Text("e"), w.value(sqrt(ex(2))));
        // A directrix is a²/c = √|k| from the centre, and a line x ± y = q is |q|/√2 from it, so q
        // = ±√(2|k|) = ±a. For k = 2 the lines are x + y = ±2.
        const ex along = sign > 0 ? exact::xs() + exact::ys() : exact::xs() - exact::ys();
        w.result(exact::equation(along, w.value(exact::simplest(a))));
        w.result(exact::equation(along, w.value(exact::simplest(-a))));
        w.result(words("asintoti: ") + Text("x = 0;  y = 0"));
    }
    w.built(Figure::Kind::EquilateralHyperbola, {k});
}

// y = (ax + b)/(cx + d): a line when c = 0, a line less one point when ad = bc, else the
// equilateral hyperbola (x − x0)(y − y0) = k with its asymptotes through the centre.
void homographic(Working& w, std::span<const std::string> t) {
    w.heading("Funzione omografica y = (ax + b)/(cx + d)");
    const ex a = w.given(Text("a"), t[0]);
    const ex b = w.given(Text("b"), t[1]);
    const ex c = w.given(Text("c"), t[2]);
    const ex d = w.given(Text("d"), t[3]);
    // The case c = 0 must come before the formulas below, which divide by c; inside it d = 0 must
    // be refused before dividing by d. Neither this case nor the next reaches w.built.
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
    // Here the fraction reduces to a/c where it is defined: (2x + 4)/(x + 2) is 2 except at x =
    // −2, so the point (−2, 2) is given as excluded.
    if (det.is_zero()) {
        w.method(Text("ad − bc = 0: numeratore e denominatore sono proporzionali, y = a/c per "
                      "ogni x ≠ −d/c"));
        w.result(Text("y"), y0, "retta y=");
        w.resultPoint(Text("punto escluso"), x0, y0, "punto (");
        return;
    }
    // For y = (2x + 3)/(x − 1), ad − bc = −5, so k = 5 with centre (1, 2), and indeed y = 2 + 5/(x
    // − 1).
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

// The number beside each solver counts the data typed before any yes or no question: semiaxes
// reads t[0] to t[3] as data and its first answer at 4. It must change together with the positions
// the solver reads.
constexpr std::array solvers{
    exact::Solver{"hyperbolas.semiaxes", semiaxes, 4},
    exact::Solver{"hyperbolas.semiaxisAPoint", semiaxisAPoint, 5},
    exact::Solver{"hyperbolas.semiaxisBPoint", semiaxisBPoint, 5},
    exact::Solver{"hyperbolas.twoPoints", twoPoints, 6},
    exact::Solver{"hyperbolas.fociOnX", fociOnX, 4},
    exact::Solver{"hyperbolas.fociOnY", fociOnY, 4},
    exact::Solver{"hyperbolas.equilateral", equilateral, 1},
    exact::Solver{"hyperbolas.homographic", homographic, 4},
};

} // namespace

// The span looks at a table that lasts as long as the program, so callers may keep it.
std::span<const exact::Solver> hyperbolasWorkings() {
    return solvers;
}

} // namespace cg
