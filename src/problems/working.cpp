/*
 * Turns the texts recorded by a problem command into a written solution, mostly in exact
 * arithmetic. A solver rebuilds its figures by walking one shared position through the texts,
 * turns them into polynomials in X and Y equated to 0, and reports givens, methods, steps and
 * results through the Working it receives. A figure is exact when its own command's solver can be
 * run again, otherwise it comes from its recorded doubles. Where no exact route exists, the
 * numerical functions in problems:: supply decimals. The code after a call to refuse counts on
 * that call not returning.
 */
#include "problems/working.h"

#include "exact/number.h"
#include "exact/text.h"
#include "parabolas/working.h"
#include "problems/geometry.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace cg {

using exact::ex;
using exact::Text;
using exact::Working;
using exact::X;
using exact::Y;
using GiNaC::pow;
using GiNaC::sqrt;

namespace {

// The figure kinds recorded by their doubles, as the problem commands name them.
struct KindKey {
    std::string_view key;
    Figure::Kind kind;
};
// The keys must match the ones kindKey writes in problems.cpp. Points, polygons and copies are
// absent, so figureAt refuses them when it works from the recorded block; a function graph is
// absent too, because it carries an expression instead of doubles and figureAt treats it apart.
constexpr KindKey kindKeys[] = {
    {"figure.segment", Figure::Kind::Segment},
    {"figure.line", Figure::Kind::Line},
    {"figure.circle", Figure::Kind::Circle},
    {"figure.ellipse", Figure::Kind::Ellipse},
    {"figure.hyperbola", Figure::Kind::Hyperbola},
    {"figure.hyperbolaY", Figure::Kind::HyperbolaY},
    {"figure.equilateralHyperbola", Figure::Kind::EquilateralHyperbola},
    {"figure.parabola", Figure::Kind::Parabola},
    {"figure.parabolaX", Figure::Kind::ParabolaX},
    {"figure.homographic", Figure::Kind::Homographic},
    {"figure.conic", Figure::Kind::Conic},
};

// Null until useFigureSolvers installs a lookup. With no lookup the problems still work, but their
// figures are taken from the recorded doubles instead of being built again.
FindSolver figureSolvers = nullptr;

// Only the tangent takes a function graph, and the command finds it in decimals.
constexpr std::string_view functionTangent =
    "la tangente al grafico di una funzione si calcola con la sua derivata, in decimali: questo "
    "svolgimento non la scrive";

// A key of the problems themselves is turned away before the lookup, so a problem can't be run as
// the builder of one of its own figures. A null result sends figureAt to the doubles.
const exact::Solver* familySolver(std::string_view key) {
    if (key.starts_with("problems.")) return nullptr;
    return figureSolvers ? figureSolvers(key) : nullptr;
}

// The names of a figure's values under "Dati", in the order of cg::Figure::values.
std::vector<std::string_view> valueNames(Figure::Kind kind) {
    using K = Figure::Kind;
    // The length of each list is also a check: figureAt compares it with the number of recorded
    // texts, and equationOf with the number of values. The order is the one equationOf indexes by,
    // so a name can't be moved without changing the equations. An empty list marks a kind that
    // equationOf refuses.
    switch (kind) {
    case K::Segment:
        return {"x1", "y1", "x2", "y2"};
    case K::Line:
    case K::Parabola:
        return {"a", "b", "c"};
    case K::Circle:
        return {"xC", "yC", "r"};
    case K::Ellipse:
    case K::Hyperbola:
    case K::HyperbolaY:
        return {"xC", "yC", "a", "b"};
    case K::EquilateralHyperbola:
        return {"k"};
    case K::ParabolaX:
        return {"a", "b", "c"};
    case K::Homographic:
        return {"a", "b", "c", "d"};
    case K::Conic:
        return {"a", "b", "c", "d", "e", "f"};
    default:
        return {};
    }
}

struct Taken {
    exact::ExactFigure figure;
    bool decimals = false;  // worked from the figure's doubles
    std::string expression; // a function graph's, as typed
};

// One block of a figure in the Given: its key, how many texts, the texts; `at` moves past it.
std::pair<std::string, std::span<const std::string>>
blockAt(Working& w, std::span<const std::string> t, std::size_t& at) {
    // A block has at least a key and a count. This check also keeps the subtraction below from
    // wrapping around, since it proves that at + 2 is within the texts.
    if (at + 2 > t.size()) w.refuse("mancano i dati di una figura");
    const std::string& size = t[at + 1];
    // Only one to three digits are let through, so the conversion below can't throw and the count
    // is at most 999. A sign, a blank or a decimal point is refused.
    if (size.empty() || size.size() > 3 || size.find_first_not_of("0123456789") != size.npos)
        w.refuse("i dati di una figura non si leggono");
    const std::size_t count = std::stoul(size);
    // The count is compared with what is left after the key and the count itself: with 7 texts and
    // at = 2 there is room for 3, so a count of 4 is refused before subspan could run past the
    // end.
    if (count > t.size() - at - 2) w.refuse("mancano i dati di una figura");
    const std::span<const std::string> texts = t.subspan(at + 2, count);
    const std::string key = t[at];
    at += 2 + count;
    return {key, texts};
}

// The figure that starts at texts[at], built again by its own command's working where that
// is known, else from its doubles; `at` moves past it.
Taken figureAt(Working& w, std::span<const std::string> t, std::size_t& at) {
    // The first block is either the figure's doubles or the Given of the command that drew it. In
    // the second case a doubles block always follows, and both must be consumed, even when only
    // one is used, or the next figure would be read from the wrong place.
    auto [key, texts] = blockAt(w, t, at);
    if (!key.starts_with("figure.")) {
        const exact::Solver* solver = familySolver(key);
        // Kept aside because the next statement overwrites both key and texts with the doubles
        // block.
        const std::span<const std::string> commandTexts = texts;
        std::tie(key, texts) = blockAt(w, t, at); // the doubles after the Given
        // A function graph is not rebuilt by its solver: the problems need its expression as
        // typed, which is in the second block.
        if (solver && key != "figure.function") {
            const exact::Solution sol = exact::solve(*solver, commandTexts);
            // A refused or empty solution refuses the whole problem; it doesn't fall back on the
            // doubles. The last figure of the solution is the one used, and it counts as decimal
            // if that solution went over to decimals at some point.
            if (sol.refused || sol.figures.empty()) w.refuse("una delle figure non si costruisce");
            return {sol.figures.back(), sol.decimalFrom.has_value(), {}};
        }
    }
    for (const KindKey& k : kindKeys)
        if (k.key == key) {
            // Reached when there was no command's Given, or no solver was found for it. The values
            // are entered as givens under their usual names, and the result is marked as decimal.
            const std::vector<std::string_view> names = valueNames(k.kind);
            if (names.size() != texts.size()) w.refuse("i dati di una figura non si leggono");
            std::vector<ex> values;
            for (std::size_t i = 0; i < texts.size(); ++i)
                values.push_back(w.given(exact::name(names[i]), texts[i]));
            return {{k.kind, values}, true, {}};
        }
    // The values stay empty for a graph, so it must be handled before equationOf, which would
    // refuse it.
    if (key == "figure.function" && texts.size() == 1)
        return {{Figure::Kind::FunctionGraph, {}}, false, texts[0]};
    w.refuse("questa figura non è presa dal problema");
}

// A segment counts as a line throughout: equationOf gives the line through its ends, and nothing
// here limits the points found to the part between them.
bool isLine(Figure::Kind kind) {
    return kind == Figure::Kind::Line || kind == Figure::Kind::Segment;
}

// Used for signs, for ordering and to pass numbers to the numerical functions, not for results
// shown as exact. An expression that doesn't evaluate to a number, such as one still holding a
// symbol, gives 0.
double numeric(const ex& v) {
    const ex e = GiNaC::evalf(v);
    return GiNaC::is_a<GiNaC::numeric>(e) ? GiNaC::ex_to<GiNaC::numeric>(e).to_double() : 0;
}

// GiNaC's is_zero judges the form of an expression, so a sum of roots that cancels could go
// unnoticed. Simplifying first is what makes the tests for tangency, vertical lines and degree
// reliable enough to choose a branch by.
bool isZero(Working& w, const ex& v) {
    return w.value(exact::simplest(v)).is_zero();
}

// The figure's equation, polynomial = 0, cleared of denominators as the commands clear them.
ex equationOf(Working& w, const exact::ExactFigure& f) {
    using K = Figure::Kind;
    const std::vector<ex>& v = f.values;
    const std::size_t need = valueNames(f.kind).size();
    // Both tests are needed before v is indexed below: a kind without names is not supported, and
    // a wrong number of values would read past the end.
    if (need == 0 || v.size() != need) w.refuse("questa figura non è presa dal problema");
    // A circle of radius 0, a conic with a semiaxis 0, a parabola with a = 0 or y = 0/x is
    // no curve of its kind: the commands take none of them.
    const bool degenerate =
        (f.kind == K::Circle && isZero(w, v[2])) ||
        ((f.kind == K::Ellipse || f.kind == K::Hyperbola || f.kind == K::HyperbolaY) &&
         (isZero(w, v[2]) || isZero(w, v[3]))) ||
        ((f.kind == K::Parabola || f.kind == K::ParabolaX || f.kind == K::EquilateralHyperbola) &&
         isZero(w, v[0])) ||
        (f.kind == K::Homographic && isZero(w, v[2]));
    // Refusing here keeps the later degree tests meaningful. A homographic function with c = 0,
    // for instance, has no xy term left and is a straight line, yet it would still be handled as a
    // conic.
    if (degenerate) w.refuse("questa figura non è una curva del suo tipo");
    switch (f.kind) {
    case K::Line:
        return v[0] * X() + v[1] * Y() + v[2];
    case K::Segment:
        // The line through the two ends, without dividing by x2 − x1, so a vertical segment works
        // too. From (1;2) to (3;6) it is 4(x − 1) − 2(y − 2), that is 4x − 2y = 0.
        return (v[3] - v[1]) * (X() - v[0]) - (v[2] - v[0]) * (Y() - v[1]);
    case K::Circle:
        return pow(X() - v[0], 2) + pow(Y() - v[1], 2) - pow(v[2], 2);
    case K::Ellipse:
        // The usual equation multiplied by a²b²: centre (0;0), a = 3 and b = 2 give 4x² + 9y² − 36
        // = 0. The two hyperbolas below are cleared the same way, with the minus sign on the other
        // variable's square.
        return pow(v[3], 2) * pow(X() - v[0], 2) + pow(v[2], 2) * pow(Y() - v[1], 2) -
               pow(v[2], 2) * pow(v[3], 2);
    case K::Hyperbola:
        return pow(v[3], 2) * pow(X() - v[0], 2) - pow(v[2], 2) * pow(Y() - v[1], 2) -
               pow(v[2], 2) * pow(v[3], 2);
    case K::HyperbolaY:
        return pow(v[3], 2) * pow(Y() - v[1], 2) - pow(v[2], 2) * pow(X() - v[0], 2) -
               pow(v[2], 2) * pow(v[3], 2);
    case K::EquilateralHyperbola:
        return X() * Y() - v[0];
    case K::Parabola:
        return v[0] * pow(X(), 2) + v[1] * X() + v[2] - Y();
    case K::ParabolaX:
        return v[0] * pow(Y(), 2) + v[1] * Y() + v[2] - X();
    case K::Homographic:
        // From y = (ax + b)/(cx + d), multiplied by the denominator so that the equation is a
        // polynomial like the others.
        return (v[2] * X() + v[3]) * Y() - v[0] * X() - v[1];
    case K::Conic:
        // The six values go in the order x², xy, y², x, y, constant, which is also the order
        // conicFrom returns.
        return v[0] * pow(X(), 2) + v[1] * X() * Y() + v[2] * pow(Y(), 2) + v[3] * X() +
               v[4] * Y() + v[5];
    default:
        w.refuse("questa figura non è presa dal problema");
    }
}

struct Figures {
    ex first, second;
    bool decimals = false;
    Figure::Kind firstKind, secondKind;
};

// The two figures after the problem's own `own` answers, their equations written under "Dati".
Figures twoFigures(Working& w, std::span<const std::string> t, const Taken& a, const Taken& b) {
    // Expanding is required, not cosmetic: GiNaC's coeff reads coefficients reliably only from an
    // expanded polynomial, and the solvers take theirs directly from first and second.
    Figures f{w.value(GiNaC::expand(equationOf(w, a.figure))),
              w.value(GiNaC::expand(equationOf(w, b.figure))), a.decimals || b.decimals,
              a.figure.kind, b.figure.kind};
    w.givenText(exact::words("figura " + t[0] + ": ") + exact::equation(f.first, 0));
    w.givenText(exact::words("figura " + t[1] + ": ") + exact::equation(f.second, 0));
    if (f.decimals)
        w.method(exact::words("i valori di una figura sono i decimali che essa ha registrato"));
    return f;
}

Figures twoFigures(Working& w, std::span<const std::string> t, std::size_t own) {
    // The figures start after the problem's own answers. Both calls advance the same position, so
    // the first figure must be read before the second.
    std::size_t at = own;
    const Taken a = figureAt(w, t, at);
    const Taken b = figureAt(w, t, at);
    return twoFigures(w, t, a, b);
}

// The common points of a line and a conic by the resolvent, written in the textbook's order;
// the points in increasing order of the resolvent's unknown.
struct Common {
    std::vector<std::pair<ex, ex>> points;
    // Set only when Δ = 0; points then holds the single point of contact.
    bool tangent = false;
    // Set when the resolvent has no square term. There is then at most one point, and tangent
    // stays false: a single crossing of this sort is not a contact.
    bool linear = false;
};

// Solves the line for one unknown, substitutes it in the conic and solves what remains. With x − y
// + 1 = 0 and x² + y² − 25 = 0: y = x + 1, resolvent 2x² + 2x − 24 = 0, Δ/4 = 49, so x = −4 and x
// = 3, and the points are (−4;−3) and (3;4). Both equations must come expanded.
Common lineConic(Working& w, const ex& line, const ex& conic) {
    const ex a = line.coeff(X(), 1), b = line.coeff(Y(), 1);
    // A line without a y term, such as x − 2 = 0, can't be solved for y. Then x is isolated
    // instead and the resolvent is in y; u is the unknown that stays and other the one replaced.
    const bool inY = isZero(w, b);
    const ex u = inY ? Y() : X(), other = inY ? X() : Y();
    // Taking away the term in the replaced unknown leaves the rest of the line, which is divided
    // by minus its coefficient. The divisor isn't zero for a proper line, since inY has just
    // chosen the one that isn't.
    const ex otherOf = w.value(GiNaC::expand(-(line - (inY ? a : b) * other) / (inY ? a : b)));
    w.system({exact::equation(line, 0), exact::equation(conic, 0)});
    w.method(exact::words(inY ? "si ricava x dall'equazione della retta e si sostituisce "
                                "nell'equazione della conica: la risolvente in y"
                              : "si ricava y dall'equazione della retta e si sostituisce "
                                "nell'equazione della conica: la risolvente in x"));
    w.step(exact::equation(other, otherOf));
    const ex res = w.value(GiNaC::expand(conic.subs(other == otherOf)));
    const ex p = w.value(res.coeff(u, 2)), r = w.value(res.coeff(u, 1)),
             s = w.value(res.coeff(u, 0));
    w.step(exact::words("risolvente: ") + exact::equation(res, 0));
    Common out;
    std::vector<ex> roots;
    // The square term vanishes when the line is parallel to an asymptote of a hyperbola or to the
    // axis of a parabola. Dividing by 2p below would then fail, so the single root is −s/r, and
    // with r zero too no point is returned.
    if (isZero(w, p)) {
        out.linear = true;
        w.method(exact::words("la risolvente è di 1° grado"));
        if (isZero(w, r)) return out;
        roots.push_back(w.value(exact::simplest(-s / r)));
    } else {
        // The reduced form Δ/4 is only shown when the middle coefficient is an even integer. It
        // changes the written step alone: d remains the full Δ, which the tests and the roots
        // below use.
        const bool half =
            GiNaC::is_a<GiNaC::numeric>(r) && GiNaC::ex_to<GiNaC::numeric>(r / 2).is_integer();
        const ex d = w.value(exact::simplest(pow(r, 2) - 4 * p * s));
        if (half)
            w.step(Text("Δ/4 = (b/2)² − ac = ") + exact::layout(w.value(exact::simplest(d / 4))));
        else
            w.step(Text("Δ = b² − 4ac = ") + exact::layout(d));
        if (isZero(w, d)) {
            out.tangent = true;
            w.method(exact::words("Δ = 0: due soluzioni coincidenti, la retta è tangente"));
            roots.push_back(w.value(exact::simplest(-r / (2 * p))));
        } else if (numeric(d) < 0) {
            w.method(exact::words("Δ < 0: nessuna soluzione reale"));
            return out;
        } else {
            w.method(exact::words("Δ > 0: due soluzioni reali distinte"));
            const ex t1 = w.value(exact::simplest((-r - sqrt(d)) / (2 * p)));
            const ex t2 = w.value(exact::simplest((-r + sqrt(d)) / (2 * p)));
            w.step(exact::layout(u) + Text(" = ") +
                   exact::plusMinus(w.value(-r / (2 * p)), w.value(sqrt(d) / (2 * p))));
            // With a negative p the minus sign gives the larger root: −x² + 4 = 0 has Δ = 16, t1 =
            // 2 and t2 = −2. Ordering by value keeps the promise of increasing order, on which the
            // naming of the points depends.
            roots = numeric(t1) <= numeric(t2) ? std::vector<ex>{t1, t2} : std::vector<ex>{t2, t1};
        }
    }
    for (const ex& t : roots) {
        // The replaced coordinate comes from the line, which is of first degree and so gives
        // exactly one value for each root. The pair is then stored as x, y whichever unknown was
        // solved for.
        const ex o = w.value(exact::simplest(otherOf.subs(u == t)));
        out.points.push_back(inY ? std::pair<ex, ex>{o, t} : std::pair<ex, ex>{t, o});
    }
    return out;
}

// The line and the conic of two figures in either order.
std::pair<ex, ex> lineAndConic(Working& w, const Figures& f) {
    // Exactly one of the two must be a line or a segment; two lines or two curves reach the
    // refusal.
    if (isLine(f.firstKind) && !isLine(f.secondKind)) return {f.first, f.second};
    if (isLine(f.secondKind) && !isLine(f.firstKind)) return {f.second, f.first};
    w.refuse("il problema vuole una retta e una conica");
}

// The common points of two curves as the problem lists them, each with whether the curves
// touch there.
struct Listed {
    ex x, y;
    bool touching;
};

void commonResults(Working& w, std::vector<Listed> points) {
    if (points.empty()) {
        w.result(exact::words("nessun punto in comune"));
        return;
    }
    std::vector<bool> touching;
    for (const Listed& p : points)
        touching.push_back(p.touching);
    // The names are worked out on the whole list in its original order, and only afterwards are
    // the points written in two groups. Index k must therefore keep meaning the same point in
    // both, so the list can't be regrouped beforehand.
    const std::vector<std::string> names = problems::commonNames(touching);
    // In the table's order: the crossings, then the points of tangency.
    for (const bool touches : {false, true})
        for (std::size_t k = 0; k < points.size(); ++k) {
            if (points[k].touching != touches) continue;
            const Text name =
                touches ? exact::words("punto di tangenza ") + Text(names[k]) : Text(names[k]);
            w.resultPoint(name, points[k].x, points[k].y, names[k] + "(");
        }
}

// The equation's coefficients in doubles, for the numerical search.
problems::Conic conicFrom(const ex& e) {
    // The order is A, B, C, D, E, F for x², xy, y², x, y and the constant. The mixed reading,
    // first in x and then in y, separates terms such as xy and x, which share the same power of x.
    // The polynomial must be expanded and of degree at most 2.
    const ex x = X(), y = Y();
    return {numeric(e.coeff(x, 2)),
            numeric(e.coeff(x, 1).coeff(y, 1)),
            numeric(e.coeff(y, 2)),
            numeric(e.coeff(x, 1).coeff(y, 0)),
            numeric(e.coeff(y, 1).coeff(x, 0)),
            numeric(e.coeff(x, 0).coeff(y, 0))};
}

problems::Line lineFrom(const ex& e) {
    return {numeric(e.coeff(X(), 1)), numeric(e.coeff(Y(), 1)),
            numeric(e.coeff(X(), 0).coeff(Y(), 0))};
}

std::vector<Listed> decimalPoints(Working& w, const problems::CommonPoints& c) {
    std::vector<Listed> out;
    for (std::size_t k = 0; k < c.points.size(); ++k)
        out.push_back({w.value(GiNaC::numeric(c.points[k].x)),
                       w.value(GiNaC::numeric(c.points[k].y)), c.touching[k]});
    return out;
}

// The real roots in v of a polynomial with rational coefficients that factors over the
// rationals into factors of degree at most 2, each factor written with its roots; nothing
// for any other.
std::optional<std::vector<ex>> factoredRoots(Working& w, const ex& r, const ex& v) {
    // A polynomial with roots or decimals among its coefficients is left to the numerical route,
    // as the factoring here is over the rationals.
    if (!r.info(GiNaC::info_flags::rational_polynomial)) return std::nullopt;
    const ex factored = GiNaC::factor(r);
    std::vector<ex> factors;
    // Drops constant factors and the exponents of the others, so a repeated factor gives its roots
    // once: from 2(x − 1)²(x + 3) only x − 1 and x + 3 are kept.
    const auto take = [&](const ex& e) {
        const ex base = GiNaC::is_a<GiNaC::power>(e) ? e.op(0) : e;
        if (base.degree(v) >= 1) factors.push_back(GiNaC::expand(base));
    };
    if (GiNaC::is_a<GiNaC::mul>(factored))
        for (std::size_t k = 0; k < factored.nops(); ++k)
            take(factored.op(k));
    else
        take(factored);
    // All factors are checked before anything is written, so a polynomial that can't be finished
    // leaves no half-done step in the solution.
    for (const ex& f : factors)
        if (f.degree(v) > 2) return std::nullopt;
    w.step(exact::words("scomposto: ") + exact::equation(factored, 0));
    std::vector<ex> roots;
    for (const ex& f : factors) {
        const ex c2 = f.coeff(v, 2), c1 = f.coeff(v, 1), c0 = f.coeff(v, 0);
        if (f.degree(v) == 1) {
            roots.push_back(w.value(exact::simplest(-c0 / c1)));
            continue;
        }
        const ex d = w.value(exact::simplest(pow(c1, 2) - 4 * c2 * c0));
        if (numeric(d) < 0 && !isZero(w, d)) {
            w.step(exact::equation(f, 0) + exact::words(": Δ < 0, nessuna soluzione reale"));
            continue;
        }
        if (isZero(w, d)) {
            roots.push_back(w.value(exact::simplest(-c1 / (2 * c2))));
            continue;
        }
        roots.push_back(w.value(exact::simplest((-c1 - sqrt(d)) / (2 * c2))));
        roots.push_back(w.value(exact::simplest((-c1 + sqrt(d)) / (2 * c2))));
    }
    // The factors come in whatever order GiNaC gives them. For (x − 1)(x² − 2) the roots are found
    // factor by factor and must be put in order as −√2, 1, √2.
    std::sort(roots.begin(), roots.end(),
              [](const ex& a, const ex& b) { return numeric(a) < numeric(b); });
    // An empty list differs from no value: the polynomial did factor and has no real root, so
    // conicConic stays on the exact route and reports no common point.
    if (roots.empty()) {
        w.step(exact::words("nessuna soluzione reale"));
        return roots;
    }
    Text line;
    for (std::size_t k = 0; k < roots.size(); ++k)
        line += Text(k ? ";  " : "") + exact::equation(v, roots[k]);
    w.step(line);
    return roots;
}

// The resultant of the two equations with v eliminated, written; nought when they share a
// factor in v (or neither holds v).
ex resultantIn(Working& w, const ex& k1, const ex& k2, const ex& v, const ex& other) {
    // The argument v must be a plain symbol, because ex_to converts without checking. For x² + y²
    // − 5 and xy − 2, eliminating y gives x⁴ − 5x² + 4, whose roots ±1 and ±2 are the possible
    // abscissas.
    const ex r = w.value(GiNaC::expand(GiNaC::resultant(k1, k2, GiNaC::ex_to<GiNaC::symbol>(v))));
    if (!r.is_zero())
        w.step(exact::words("risultante rispetto a ") + exact::layout(v) + Text(": ") +
               exact::equation(r, 0) + exact::words(", un'equazione in ") + exact::layout(other));
    return r;
}

// Two conics: y eliminated by the resultant (of degree at most 4 in x), then x alike; exact
// where both resultants factor into degrees at most 2, else numerical.
void conicConic(Working& w, const ex& k1, const ex& k2) {
    w.system({exact::equation(k1, 0), exact::equation(k2, 0)});
    w.method(exact::words("si elimina y: il risultante delle due equazioni rispetto a y è nullo "
                          "esattamente alle ascisse dei punti comuni; allo stesso modo, "
                          "eliminando x, alle loro ordinate"));
    // Each resultant with its factors and roots, while they factor.
    std::optional<std::vector<ex>> xs, ys;
    const ex rx = resultantIn(w, k1, k2, Y(), X());
    // Once the working is in decimals there is nothing rational to factor. The second resultant is
    // factored only if the first succeeded, since one set of exact coordinates without the other
    // is of no use.
    if (!rx.is_zero() && !w.inDecimals()) xs = factoredRoots(w, rx, X());
    const ex ry = resultantIn(w, k1, k2, X(), Y());
    if (xs && !ry.is_zero() && !w.inDecimals()) ys = factoredRoots(w, ry, Y());
    // Either resultant can vanish on its own, and then its roots stay unset and the numerical
    // route below is taken. Only when both vanish are the curves taken to share infinitely many
    // points here.
    if (rx.is_zero() && ry.is_zero()) w.refuse("le due curve hanno infiniti punti in comune");
    const problems::Conic c1 = conicFrom(k1), c2 = conicFrom(k2);
    if (!xs || !ys) {
        w.method(exact::words("un risultante non si scompone in fattori di grado al più 2: i "
                              "punti comuni sono calcolati numericamente, a meno di 10^(−9): le "
                              "radici del risultante affinate con il metodo di Newton sulle due "
                              "equazioni"));
        // The search works on doubles read from the same two equations, and can itself report
        // infinitely many common points, which has to be checked before its list is used.
        const problems::CommonPoints c = problems::cross(c1, c2);
        if (c.infinite) w.refuse("le due curve hanno infiniti punti in comune");
        commonResults(w, decimalPoints(w, c));
        return;
    }
    w.method(exact::words("i punti comuni sono le coppie di un'ascissa e di un'ordinata trovate "
                          "che soddisfano entrambe le equazioni; dove i gradienti delle due "
                          "curve sono paralleli, le curve sono tangenti"));
    std::vector<std::pair<problems::Point, Listed>> found;
    // A root of one resultant doesn't say which ordinate belongs to it, so every pair is tried.
    // For x² + y² = 5 and xy = 2 there are 16 pairs, and four remain: (−2;−1), (−1;−2), (1;2) and
    // (2;1). The test uses doubles, while the exact x and y are what is kept.
    for (const ex& x : *xs)
        for (const ex& y : *ys) {
            const problems::Point p{numeric(x), numeric(y)};
            if (!c1.through(p.x, p.y) || !c2.through(p.x, p.y)) continue;
            found.push_back({p, {x, y, problems::touching(c1, c2, p)}});
        }
    // The doubles travel with the exact values just for this sort; afterwards they are dropped.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return problems::listedBefore(a.first, b.first);
    });
    std::vector<Listed> points;
    for (const auto& [p, l] : found)
        points.push_back(l);
    commonResults(w, points);
}

// A function's graph under "Dati" as typed, and its function; a text the parser refuses
// refuses the working.
Function graphGiven(Working& w, const std::string& number, const std::string& expression) {
    // The expression is given in two forms, plain and escaped for LaTeX, because a typed text may
    // hold characters that LaTeX would read as commands.
    w.givenText(exact::words("figura " + number + ": ") + Text("y = ") +
                Text(expression, "\\text{" + exact::latexEscaped(expression) + "}"));
    std::optional<Function> function = Function::read(expression);
    if (!function) w.refuse("la funzione non si può leggere");
    return std::move(*function);
}

// Reads one of the frame bounds that giveFrame wrote; a text that isn't a number refuses the
// working.
double frameNumber(Working& w, const std::string& text) {
    const std::optional<GiNaC::numeric> v = exact::typedNumber(text);
    if (!v) w.refuse("il riferimento non si legge");
    return v->to_double();
}

// A function's graph with a line, a conic or another graph: numerically, along the frame the
// command searched, whose bounds and columns follow the figures.
void withGraph(Working& w, std::span<const std::string> t, std::size_t at, const Taken& a,
               const Taken& b) {
    // The frame has the same shape as a figure block, so blockAt reads it from where the second
    // figure ended. Its five texts are xlo, xhi, ylo, yhi and the number of columns, in the order
    // giveFrame records them.
    const auto [key, texts] = blockAt(w, t, at);
    if (key != "frame" || texts.size() != 5) w.refuse("manca il riferimento del problema");
    const std::string& n = texts[4];
    // At most six digits, so that stoi below can't overflow or meet something it can't read.
    if (n.empty() || n.size() > 6 || n.find_first_not_of("0123456789") != n.npos)
        w.refuse("il riferimento non si legge");
    const problems::Frame frame{frameNumber(w, texts[0]), frameNumber(w, texts[1]),
                                frameNumber(w, texts[2]), frameNumber(w, texts[3]), std::stoi(n)};
    const bool firstIsGraph = a.figure.kind == Figure::Kind::FunctionGraph;
    // When both figures are graphs, the first is searched along and the second is the other. The
    // figure numbers must be swapped together with the figures, or the givens would carry the
    // wrong label.
    const Taken& g = firstIsGraph ? a : b;
    const Taken& other = firstIsGraph ? b : a;
    const auto read = [&](const Taken& f, const std::string& number) {
        return graphGiven(w, number, f.expression);
    };
    const Function graph = read(g, firstIsGraph ? t[0] : t[1]);
    const std::string& otherNumber = firstIsGraph ? t[1] : t[0];
    std::optional<problems::CommonPoints> c;
    // Held back as a lambda because the other figure's equation or expression must be written
    // among the givens before the method is explained, and the two branches below write it
    // differently.
    const auto method = [&] {
        w.method(exact::words("i punti comuni con il grafico di una funzione si cercano "
                              "numericamente, nel riferimento: la differenza delle due equazioni "
                              "lungo il grafico, calcolata a ogni colonna del disegno, cambia "
                              "segno o si annulla senza cambiarlo (un punto di tangenza), e lì "
                              "si affina la soluzione"));
    };
    if (other.figure.kind == Figure::Kind::FunctionGraph) {
        const Function second = read(other, otherNumber);
        method();
        c = problems::cross(graph, second, frame);
    } else {
        const ex e = w.value(GiNaC::expand(equationOf(w, other.figure)));
        w.givenText(exact::words("figura " + otherNumber + ": ") + exact::equation(e, 0));
        if (other.decimals)
            w.method(exact::words("i valori di una figura sono i decimali che essa ha registrato"));
        method();
        c = isLine(other.figure.kind) ? problems::cross(graph, lineFrom(e), frame)
                                      : problems::cross(graph, conicFrom(e), frame);
    }
    if (c->infinite) w.refuse("le due figure hanno infiniti punti in comune");
    commonResults(w, decimalPoints(w, *c));
}

void intersection(Working& w, std::span<const std::string> t) {
    w.heading("Intersezione di due figure");
    std::size_t at = 2;
    const Taken first = figureAt(w, t, at);
    const Taken second = figureAt(w, t, at);
    // Graphs are sent off first because they have no polynomial equation; the call to twoFigures
    // below would refuse them.
    if (first.figure.kind == Figure::Kind::FunctionGraph ||
        second.figure.kind == Figure::Kind::FunctionGraph) {
        withGraph(w, t, at, first, second);
        return;
    }
    const Figures f = twoFigures(w, t, first, second);
    if (!isLine(f.firstKind) && !isLine(f.secondKind)) {
        conicConic(w, f.first, f.second);
        return;
    }
    if (isLine(f.firstKind) && isLine(f.secondKind)) {
        w.system({exact::equation(f.first, 0), exact::equation(f.second, 0)});
        w.method(exact::words("sistema di due equazioni di 1° grado: regola di Cramer"));
        // For 4x − 2y = 0 and x + y − 3 = 0 the determinant is 4·1 − 1·(−2) = 6, so x = 6/6 = 1
        // and y = 12/6 = 2. The constants are what remains of each equation with X and Y set to 0.
        const ex a1 = f.first.coeff(X(), 1), b1 = f.first.coeff(Y(), 1),
                 c1 = f.first.subs(GiNaC::lst{X() == 0, Y() == 0});
        const ex a2 = f.second.coeff(X(), 1), b2 = f.second.coeff(Y(), 1),
                 c2 = f.second.subs(GiNaC::lst{X() == 0, Y() == 0});
        const ex det = w.value(exact::simplest(a1 * b2 - a2 * b1));
        w.step(Text("D = ") + exact::layout(det));
        if (isZero(w, det)) {
            w.method(exact::words("D = 0: le rette sono parallele"));
            w.result(exact::words("nessun punto in comune"));
            return;
        }
        const ex x = w.value(exact::simplest((b1 * c2 - b2 * c1) / det));
        const ex y = w.value(exact::simplest((a2 * c1 - a1 * c2) / det));
        w.resultPoint(Text("P"), x, y, "P(");
        return;
    }
    const auto [line, conic] = lineAndConic(w, f);
    const Common c = lineConic(w, line, conic);
    if (c.points.empty()) {
        w.result(exact::words("nessun punto in comune"));
        return;
    }
    // A tangent line has one point in the list, so index 0 is enough. The crossings below are
    // numbered in the order lineConic returns: by x, or by y when the line is vertical.
    if (c.tangent) {
        w.resultPoint(exact::words("punto di tangenza T"), c.points[0].first, c.points[0].second,
                      "T(");
        return;
    }
    for (std::size_t k = 0; k < c.points.size(); ++k) {
        const std::string name = "P" + std::to_string(k + 1);
        w.resultPoint(Text(name), c.points[k].first, c.points[k].second, name + "(");
    }
}

void position(Working& w, std::span<const std::string> t) {
    w.heading("Posizione retta-conica");
    const Figures f = twoFigures(w, t, 2);
    const auto [line, conic] = lineAndConic(w, f);
    const Common c = lineConic(w, line, conic);
    // The first-degree case is tested before the general one, because a single point there is a
    // crossing. The line y = 1 and xy = 2 give x − 2 = 0, hence one point (2;1) without tangency.
    // A first-degree resolvent with no point falls through to the external case.
    if (c.linear && !c.points.empty())
        w.result(exact::words("la retta è secante in un solo punto"));
    else if (c.tangent)
        w.result(exact::words("la retta è tangente"));
    else if (!c.points.empty())
        w.result(exact::words("la retta è secante"));
    else
        w.result(exact::words("la retta è esterna"));
}

void chord(Working& w, std::span<const std::string> t) {
    w.heading("Corda");
    const Figures f = twoFigures(w, t, 2);
    const auto [line, conic] = lineAndConic(w, f);
    const Common c = lineConic(w, line, conic);
    // This one test covers an external line, a tangent and a line that meets the conic only once.
    // Past it, both indexes below are valid and the two ends are distinct.
    if (c.points.size() != 2) w.refuse("la retta non taglia una corda sulla conica");
    const auto [ax, ay] = c.points[0];
    const auto [bx, by] = c.points[1];
    w.formula(Text("AB = √((xB − xA)² + (yB − yA)²)"));
    w.resultPoint(Text("A"), ax, ay, "A(");
    w.resultPoint(Text("B"), bx, by, "B(");
    // With the ends (−4;−3) and (3;4) the length is √(49 + 49) = 7√2, kept as a root where the
    // values are exact.
    w.result(Text("AB"), w.value(exact::simplest(sqrt(pow(bx - ax, 2) + pow(by - ay, 2)))), "AB=");
}

void distance(Working& w, std::span<const std::string> t) {
    w.heading("Distanza punto-retta");
    const ex x0 = w.given(exact::name("x0"), t[1]);
    const ex y0 = w.given(exact::name("y0"), t[2]);
    // The texts 0 to 2 are the figure's number and the point's coordinates, so the line starts at
    // 3.
    std::size_t at = 3;
    const Taken l = figureAt(w, t, at);
    if (!isLine(l.figure.kind)) w.refuse("il problema vuole una retta");
    const ex line = w.value(GiNaC::expand(equationOf(w, l.figure)));
    w.givenText(exact::words("retta " + t[0] + ": ") + exact::equation(line, 0));
    const ex a = line.coeff(X(), 1), b = line.coeff(Y(), 1),
             c = line.subs(GiNaC::lst{X() == 0, Y() == 0});
    w.formula(Text("d = |a·x0 + b·y0 + c| / √(a² + b²)"));
    w.substitution(Text("d = |") + exact::factor(a) + Text("·") + exact::factor(x0) + Text(" + ") +
                   exact::factor(b) + Text("·") + exact::factor(y0) + Text(" + ") +
                   exact::factor(c) + Text("| / √(") + exact::factor(a) + Text("² + ") +
                   exact::factor(b) + Text("²)"));
    // Both results share these quantities. For 3x + 4y − 10 = 0 and P(5;5): n2 = 25 and value =
    // 25, so d = 25/5 = 5, k = 1 and the foot is (5 − 3;5 − 4) = (2;1). The distance takes the
    // absolute value, but k must keep its sign, which tells on which side of the line P lies.
    const ex n2 = w.value(pow(a, 2) + pow(b, 2));
    const ex value = w.value(a * x0 + b * y0 + c);
    const ex d = w.value(exact::simplest(GiNaC::abs(value) / sqrt(n2)));
    const ex k = w.value(value / n2);
    w.result(Text("d"), d, "d=");
    w.resultPoint(exact::words("piede H"), w.value(exact::simplest(x0 - a * k)),
                  w.value(exact::simplest(y0 - b * k)), "H(");
}

// The conic of a problem about one curve and a point: the point's coordinates as typed
// (texts 1 and 2), then the curve after them.
struct CurveAndPoint {
    ex conic;
    // Kept beside the equation because the solvers choose their method by kind: a circle has its
    // own condition of tangency, and some curves need no typed ordinate.
    Figure::Kind kind;
};

CurveAndPoint curveFrom(Working& w, std::span<const std::string> t, const Taken& c) {
    // Tested before the equation is built, so that a graph gets its own explanation instead of the
    // general refusal of equationOf. tangentAt deals with graphs before coming here.
    if (c.figure.kind == Figure::Kind::FunctionGraph) w.refuse(functionTangent);
    if (isLine(c.figure.kind)) w.refuse("il problema vuole una conica");
    const ex conic = w.value(GiNaC::expand(equationOf(w, c.figure)));
    w.givenText(exact::words("figura " + t[0] + ": ") + exact::equation(conic, 0));
    if (c.decimals)
        w.method(exact::words("i valori della figura sono i decimali che essa ha registrato"));
    return {conic, c.figure.kind};
}

CurveAndPoint curveAfterPoint(Working& w, std::span<const std::string> t) {
    std::size_t at = 3;
    return curveFrom(w, t, figureAt(w, t, at));
}

// The tangent at a point of the curve by the "sdoppiamento" of its equation: x² becomes
// x0·x, xy becomes (x0·y + y0·x)/2, x becomes (x + x0)/2, y becomes (y + y0)/2.
ex sdoppiamento(Working& w, const ex& conic, const ex& x0, const ex& y0) {
    // The point must lie on the curve, since for any other point the same substitution gives its
    // polar, not a tangent. For x² + y² − 25 = 0 at (3;4) the result is 3x + 4y − 25 = 0.
    const ex A = conic.coeff(X(), 2), C = conic.coeff(Y(), 2);
    const ex B = conic.coeff(X(), 1).coeff(Y(), 1);
    const ex D = conic.coeff(X(), 1).coeff(Y(), 0), E = conic.coeff(Y(), 1).coeff(X(), 0);
    const ex F = conic.coeff(X(), 0).coeff(Y(), 0);
    w.formula(exact::words("sdoppiamento: ") +
              Text("x² → x0·x;  xy → (x0·y + y0·x)/2;  y² → y0·y;  x → (x + x0)/2;  y → "
                   "(y + y0)/2"));
    return w.value(GiNaC::expand(A * x0 * X() + B * (x0 * Y() + y0 * X()) / 2 + C * y0 * Y() +
                                 D * (X() + x0) / 2 + E * (Y() + y0) / 2 + F));
}

// A line as the table writes it, explicit or x = k.
void lineResult(Working& w, const Text& name, const ex& line) {
    const ex a = line.coeff(X(), 1), b = line.coeff(Y(), 1);
    const ex c = line.subs(GiNaC::lst{X() == 0, Y() == 0});
    // A vertical line can't be solved for y, so it is written as x = −c/a. Otherwise 3x + 4y − 25
    // = 0 becomes y = −3/4·x + 25/4.
    if (isZero(w, b))
        w.result(name + Text(": ") + exact::equation(X(), w.value(exact::simplest(-c / a))));
    else
        w.result(name + Text(": ") +
                 exact::equation(Y(), w.value(exact::simplest(-(a * X() + c) / b))));
}

// The tangent to a function's graph at x0 by its derivative: exact where GiNaC reads the
// expression and its values at x0 are numbers, else in decimals from the graph's own function
// as the command finds it.
void graphTangent(Working& w, const ex& x0, const std::string& number, const Taken& g) {
    const std::optional<Function> f = graphGiven(w, number, g.expression);
    const double at = numeric(x0);
    // Checked before either route, so a point outside the function's domain is refused and never
    // reaches the difference quotient.
    if (!std::isfinite((*f)(at))) w.refuse("la funzione non ha valore in x0");
    w.formula(Text("t: y − f(x0) = f′(x0)·(x − x0)"));
    const ex x = X();
    // They are set together as the last act of the exact attempt. An unset y0 therefore means that
    // the attempt didn't finish, whether through an unreadable expression, a value that isn't a
    // number or an exception, and the decimal route takes over.
    std::optional<ex> y0, m;
    if (const std::optional<ex> e = exactExpression(g.expression)) try {
            // For x² at x0 = 3 the derivative is 2x, the value 9 and the slope 6, so the tangent
            // comes out as y = 6x − 9.
            const ex d = w.value(GiNaC::diff(*e, exact::xs()));
            const ex fy = w.value(exact::simplest(GiNaC::eval(e->subs(x == x0))));
            const ex fm = w.value(exact::simplest(GiNaC::eval(d.subs(x == x0))));
            if (exact::isNumber(fy) && exact::isNumber(fm)) {
                w.method(exact::words("la derivata della funzione"));
                w.step(Text("f′(x) = ") + exact::layout(d));
                w.step(Text("f(x0) = ") + exact::layout(fy) + Text(";  f′(x0) = ") +
                       exact::layout(fm));
                y0 = fy, m = fm;
            }
        } catch (...) {
        }
    if (!y0) {
        w.method(exact::words("la derivata non si calcola in forma esatta: f(x0) e f′(x0) sono "
                              "calcolati in decimali, f′(x0) con il rapporto incrementale "
                              "simmetrico"));
        y0 = w.value(GiNaC::numeric((*f)(at)));
        // The same slopeAt on the same kind of parsed function as in tangentAtPointCmd, so that
        // the written slope agrees with the drawn line.
        m = w.value(GiNaC::numeric(problems::slopeAt([&](double v) { return (*f)(v); }, at)));
        w.step(Text("f(x0) ≈ ") + Text(cambia(numeric(*y0))) + Text(";  f′(x0) ≈ ") +
               Text(cambia(numeric(*m))));
    }
    const ex tangent = w.value(GiNaC::expand(Y() - *y0 - *m * (X() - x0)));
    w.step(exact::equation(Y() - *y0, *m * (X() - x0)));
    w.resultPoint(Text("P"), x0, *y0, "P(");
    lineResult(w, Text("t"), tangent);
}

void tangentAt(Working& w, std::span<const std::string> t) {
    w.heading("Tangente in un punto");
    const ex x0 = w.given(exact::name("x0"), t[1]);
    // The ordinate's text keeps its place even for curves asked by abscissa alone, where the
    // command records it empty. The figure therefore starts at 3 in every case, and text 2 is read
    // only where the ordinate is needed.
    std::size_t at = 3;
    const Taken figure = figureAt(w, t, at);
    if (figure.figure.kind == Figure::Kind::FunctionGraph) {
        graphTangent(w, x0, t[0], figure);
        return;
    }
    const CurveAndPoint c = curveFrom(w, t, figure);
    ex y0;
    const bool graph =
        c.kind == Figure::Kind::Parabola || c.kind == Figure::Kind::EquilateralHyperbola;
    if (graph) {
        // Linear in y: y0 from the equation.
        const ex on = w.value(GiNaC::expand(c.conic.subs(X() == x0)));
        // A parabola x² − y = 0 at x0 = 3 leaves 9 − y, with k = −1 and y0 = 9. For xy = k the
        // coefficient of y is x0 itself, so x0 = 0 has no point and is refused before the
        // division.
        const ex k = on.coeff(Y(), 1);
        if (isZero(w, k)) w.refuse("la curva non ha un punto di questa ascissa");
        y0 = w.value(exact::simplest(-on.coeff(Y(), 0) / k));
        w.step(exact::name("y0") + Text(" = ") + exact::layout(y0));
    } else {
        y0 = w.given(exact::name("y0"), t[2]);
        const ex on = w.value(exact::simplest(c.conic.subs(GiNaC::lst{X() == x0, Y() == y0})));
        w.step(exact::words("il punto è sulla curva: ") + exact::equation(on, 0));
        // The method used below only gives a tangent for a point of the curve, so a typed point
        // that misses it must stop here.
        if (!isZero(w, on)) w.refuse("il punto non è sulla curva");
    }
    w.method(exact::words("il punto è sulla curva: la tangente per sdoppiamento"));
    const ex tangent = sdoppiamento(w, c.conic, x0, y0);
    w.step(exact::equation(tangent, 0));
    w.resultPoint(Text("P"), x0, y0, "P(");
    lineResult(w, Text("t"), tangent);
}

void tangentsFrom(Working& w, std::span<const std::string> t) {
    w.heading("Tangenti da un punto");
    const ex x0 = w.given(exact::name("x0"), t[1]);
    const ex y0 = w.given(exact::name("y0"), t[2]);
    const CurveAndPoint c = curveAfterPoint(w, t);
    const ex on = w.value(exact::simplest(c.conic.subs(GiNaC::lst{X() == x0, Y() == y0})));
    // A point on the curve has its tangent directly, vertical or not, without going through the
    // pencil of lines.
    if (isZero(w, on)) {
        w.method(exact::words("P è sulla curva: una sola tangente, per sdoppiamento"));
        const ex tangent = sdoppiamento(w, c.conic, x0, y0);
        w.step(exact::equation(tangent, 0));
        w.resultPoint(Text("T1"), x0, y0, "T1(");
        lineResult(w, Text("t1"), tangent);
        return;
    }
    const ex m = exact::sym("m");
    w.method(exact::words("fascio di rette per P: ") + exact::equation(Y() - y0, m * (X() - x0)) +
             exact::words("; la retta è tangente quando la risolvente ha Δ = 0"));
    // Replacing y by the pencil's line leaves a polynomial in x whose coefficients p, r and s
    // depend on m. A line touches the curve when this has a double root, so Δ becomes an equation
    // in m.
    const ex res = w.value(GiNaC::expand(c.conic.subs(Y() == y0 + m * (X() - x0))));
    const ex p = res.coeff(X(), 2), r = res.coeff(X(), 1), s = res.coeff(X(), 0);
    ex delta = w.value(GiNaC::expand(pow(r, 2) - 4 * p * s));
    if (c.kind == Figure::Kind::Circle) {
        // The textbook's way for a circle: the distance of the centre from the line equals
        // the radius; squared, an equation in m with the same roots as Δ = 0.
        const ex xc = w.value(-c.conic.coeff(X(), 1).coeff(Y(), 0) / 2);
        const ex yc = w.value(-c.conic.coeff(Y(), 1).coeff(X(), 0) / 2);
        // This relies on equationOf writing a circle with coefficient 1 on x² and y²: expanded,
        // the x term is −2·xC and the constant is xC² + yC² − r², so the centre and r² can be read
        // back.
        const ex r2 = w.value(pow(xc, 2) + pow(yc, 2) - c.conic.coeff(X(), 0).coeff(Y(), 0));
        w.method(exact::words("per la circonferenza: la distanza del centro ") +
                 exact::point(xc, yc) + exact::words(" dalla retta del fascio è uguale al raggio"));
        w.formula(Text("|m·xC − yC + y0 − m·x0| / √(1 + m²) = r"));
        // Replaces the general Δ from here on. For x² + y² = 25 and P(5;5) it is (5 − 5m)² − 25(1
        // + m²) = −50m, which has the single slope m = 0.
        delta = w.value(GiNaC::expand(pow(m * (xc - x0) - (yc - y0), 2) - r2 * (1 + pow(m, 2))));
        w.step(exact::equation(delta, 0));
    } else {
        w.step(Text("Δ = ") + exact::layout(delta) + Text(" = 0"));
    }
    struct Touch {
        ex line, x, y;
    };
    std::vector<Touch> touches;
    const ex dm2 = w.value(delta.coeff(m, 2)), dm1 = w.value(delta.coeff(m, 1)),
             dm0 = w.value(delta.coeff(m, 0));
    std::vector<ex> slopes;
    // When the m² term vanishes the equation gives one slope only; in the circle example above the
    // other tangent is x = 5, which is found further down. A negative discriminant adds no slope.
    if (!isZero(w, dm2)) {
        const ex d = w.value(exact::simplest(pow(dm1, 2) - 4 * dm2 * dm0));
        if (isZero(w, d))
            slopes.push_back(w.value(exact::simplest(-dm1 / (2 * dm2))));
        else if (numeric(d) > 0)
            for (const int sign : {-1, 1})
                slopes.push_back(w.value(exact::simplest((-dm1 + sign * sqrt(d)) / (2 * dm2))));
    } else if (!isZero(w, dm1)) {
        slopes.push_back(w.value(exact::simplest(-dm0 / dm1)));
    }
    for (const ex& k : slopes) {
        const ex pk = w.value(exact::simplest(p.subs(m == k)));
        if (isZero(w, pk)) continue; // a line parallel to an axis or an asymptote: no tangent
        // Δ is zero at this slope, so the equation in x has the double root −r/(2p). For m = 0 in
        // the example it is x² = 0, and the point of contact is (0;5).
        const ex x = w.value(exact::simplest(-r.subs(m == k) / (2 * pk)));
        const ex y = w.value(exact::simplest(y0 + k * (x - x0)));
        w.step(exact::equation(m, k) + exact::words(": punto di tangenza ") + exact::point(x, y));
        touches.push_back({w.value(GiNaC::expand(Y() - y0 - k * (X() - x0))), x, y});
    }
    // x = x0 is in no pencil's slope: it is tried apart.
    w.method(exact::words("la retta verticale x = x0 non ha coefficiente angolare: il metodo "
                          "del fascio non la trova, e si prova a parte"));
    const ex vertical = w.value(GiNaC::expand(c.conic.subs(X() == x0)));
    const ex vp = vertical.coeff(Y(), 2), vr = vertical.coeff(Y(), 1), vs = vertical.coeff(Y(), 0);
    // A vertical line touches the curve when the equation left in y is truly of second degree and
    // has a double root. With x0 = 5 in the example it is y² = 0, which gives the contact (5;0). A
    // first-degree equation is a simple crossing and is passed over.
    if (!isZero(w, vp) && isZero(w, pow(vr, 2) - 4 * vp * vs)) {
        const ex y = w.value(exact::simplest(-vr / (2 * vp)));
        w.step(exact::equation(X(), x0) + exact::words(" è tangente in ") + exact::point(x0, y));
        touches.push_back({w.value(X() - x0), x0, y});
    }
    if (touches.empty()) {
        w.result(exact::words("nessuna tangente da P"));
        return;
    }
    // In the order the table lists them: along the polar of P, by x, or by y when the polar
    // is vertical.
    const ex polarB = w.value(GiNaC::expand(c.conic.coeff(X(), 1).coeff(Y(), 1) * x0 / 2 +
                                            c.conic.coeff(Y(), 2) * y0 +
                                            c.conic.coeff(Y(), 1).coeff(X(), 0) / 2));
    // This is the coefficient of y in the polar of P. When it is zero the points of contact share
    // the same x, so sorting by x couldn't separate them: from P(10;0) to x² + y² = 25 both have x
    // = 2.5.
    const bool byY = isZero(w, polarB);
    // The vertical tangent was added last, wherever it belongs, so the sort must come after both
    // searches. It moves whole records, which keeps each line with its own point of contact.
    std::sort(touches.begin(), touches.end(), [&](const Touch& a, const Touch& b) {
        return byY ? numeric(a.y) < numeric(b.y) : numeric(a.x) < numeric(b.x);
    });
    for (std::size_t k = 0; k < touches.size(); ++k) {
        const std::string n = std::to_string(k + 1);
        w.resultPoint(Text("T" + n), touches[k].x, touches[k].y, "T" + n + "(");
        lineResult(w, Text("t" + n), touches[k].line);
    }
}

// The keys are the link with problems.cpp: each must be the same string that the command passes to
// give when it records its answers.
const exact::Solver solvers[] = {
    {"problems.intersection", intersection, 6},
    {"problems.position", position, 6},
    {"problems.chord", chord, 6},
    {"problems.distance", distance, 5},
    {"problems.tangentAt", tangentAt, 5},
    {"problems.tangentsFrom", tangentsFrom, 5},
};

} // namespace

// The span refers to the static table above, so it stays valid for the whole run and the caller
// owns nothing.
std::span<const exact::Solver> problemsWorkings() {
    return solvers;
}

// Replaces the lookup for every later figure. It must be called before a working is asked for if
// figures are to be built again exactly; a null lookup brings back the use of the doubles.
void useFigureSolvers(FindSolver find) {
    figureSolvers = find;
}

} // namespace cg
