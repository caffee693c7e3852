/*
 * Turns the texts recorded for a polygon command into a written solution: heading, given values,
 * formulas, steps, results and the figure built. The texts hold the command's own answers first
 * and the vertex coordinates in pairs after them, so a solver reads its answers by position and
 * leaves the rest to givenVertices. A single transformation works out its image and measures that;
 * the multiple ones measure the given polygon once and derive each copy from it, not from the copy
 * before. All solvers write to one Working, and the copy loops ask it at each pass whether it has
 * gone over to decimals, since unlisted copies are then worked out in plain doubles.
 */
#include "polygons/working.h"

#include "exact/number.h"
#include "exact/steps.h"
#include "exact/text.h"

#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace cg {

using exact::ex;
using exact::Text;
using exact::Working;
using GiNaC::ex_to;
using GiNaC::is_a;
using GiNaC::numeric;

namespace {

Text words(std::string_view italian) {
    return exact::words(italian);
}

// Coordinates are expressions, not doubles, so that a square root brought in by a turn carries on
// into the sides and the area.
struct Vertex {
    ex x, y;
};
using Vertices = std::vector<Vertex>;

// The mark of an image's names: V₁′, x₁′.
const Text prime("′", "'");

// "V₁", "x₁′": a letter with the vertex number below, and the image's mark when asked.
Text indexed(std::string_view letter, std::size_t k, bool image = false) {
    return exact::name(std::string(letter) + std::to_string(k)) + (image ? prime : Text());
}

// The vertices given after the command's own answers, as "x₁ = 0", "y₁ = 0", ...
Vertices givenVertices(Working& w, std::span<const std::string> t, std::size_t answers) {
    // At least one whole vertex is required, and no coordinate without its partner. The size is
    // compared first because the subtraction is unsigned and would wrap round with fewer texts
    // than answers. With 3 answers, 9 texts leave 6, which make three vertices.
    if (t.size() < answers + 2 || (t.size() - answers) % 2 != 0)
        w.refuse("mancano i vertici del poligono");
    Vertices v;
    for (std::size_t k = answers; k + 1 < t.size(); k += 2) {
        // Taken before the vertex is added, so x and y share a number and the numbering starts at
        // 1 wherever the vertices start in the texts.
        const std::size_t n = v.size() + 1;
        const ex x = w.given(indexed("x", n), t[k]);
        const ex y = w.given(indexed("y", n), t[k + 1]);
        v.push_back({x, y});
    }
    return v;
}

// The vertices as the figure records them: x₁, y₁, x₂, y₂, ...
std::vector<ex> flat(const Vertices& v) {
    std::vector<ex> out;
    for (const Vertex& p : v) {
        out.push_back(p.x);
        out.push_back(p.y);
    }
    return out;
}

// The relations for perimeter and area.
void measureFormulas(Working& w) {
    w.formula(words("lato: ") +
              Text("VₖVₖ₊₁ = √((xₖ₊₁ − xₖ)² + (yₖ₊₁ − yₖ)²)",
                   "V_{k}V_{k+1} = \\sqrt{(x_{k+1} - x_{k})^{2} + (y_{k+1} - y_{k})^{2}}") +
              words(", con ") + Text("Vₙ₊₁ = V₁", "V_{n+1} = V_{1}"));
    w.formula(words("perimetro: ") + Text("2p = V₁V₂ + V₂V₃ + … + VₙV₁",
                                          "2p = V_{1}V_{2} + V_{2}V_{3} + \\dots + V_{n}V_{1}"));
    w.formula(words("area, formula di Gauss (dell'allacciatura): ") +
              Text("A = |S|/2,  S = (x₁y₂ − x₂y₁) + (x₂y₃ − x₃y₂) + … + (xₙy₁ − x₁yₙ)",
                   "A = \\frac{|S|}{2},\\ S = (x_{1}y_{2} - x_{2}y_{1}) + (x_{2}y_{3} - "
                   "x_{3}y_{2}) + \\dots + (x_{n}y_{1} - x_{1}y_{n})"));
}

// The perimeter is kept as summed and the area already simplified: measureSteps simplifies the
// perimeter only for the line it shows.
struct Measures {
    ex perimeter, area;
};

// Each side, the perimeter, each term of Gauss's sum and the area, one step a line.
Measures measureSteps(Working& w, const Vertices& v, bool image) {
    const std::size_t n = v.size();
    // The last vertex is followed by the first, which closes the outline: with three vertices, k =
    // 2 gives 0. Both loops below rely on it, for the closing side and for the closing term.
    const auto next = [n](std::size_t k) { return (k + 1) % n; };
    ex perimeter = 0;
    std::vector<ex> sides;
    for (std::size_t k = 0; k < n; ++k) {
        const Vertex &a = v[k], &b = v[next(k)];
        const Text side = indexed("V", k + 1, image) + indexed("V", next(k) + 1, image);
        const ex d = exact::distance(w, side, a.x, a.y, b.x, b.y);
        perimeter = w.value(perimeter + d);
        sides.push_back(d);
    }
    w.step(Text("2p = ") + exact::terms(sides) + Text(" = ") +
           exact::layout(exact::simplest(perimeter)));
    ex s = 0;
    std::vector<ex> terms;
    for (std::size_t k = 0; k < n; ++k) {
        const Vertex &a = v[k], &b = v[next(k)];
        // Expanded so that products of sums with roots can cancel before the term is shown and
        // added.
        const ex term = w.value(GiNaC::expand(a.x * b.y - b.x * a.y));
        // Names count from 1 while the vector counts from 0. The second number goes through next,
        // so the last term is written with vertex 1 and not with n + 1.
        const std::size_t i = k + 1, j = next(k) + 1;
        w.step(indexed("x", i, image) + indexed("y", j, image) + Text(" − ") +
               indexed("x", j, image) + indexed("y", i, image) + Text(" = ") + exact::factor(a.x) +
               Text("·") + exact::factor(b.y) + Text(" − ") + exact::factor(b.x) + Text("·") +
               exact::factor(a.y) + Text(" = ") + exact::layout(exact::simplest(term)));
        s = w.value(s + term);
        terms.push_back(term);
    }
    // S keeps its sign, which depends on the direction the vertices run in; only the area takes
    // the absolute value. For (0;0), (4;0), (0;3) the terms are 0, 12 and 0, so S = 12 and A = 6;
    // in the opposite order S = -12 and A is still 6.
    s = w.value(exact::simplest(s));
    w.step(Text("S = ") + exact::terms(terms) + Text(" = ") + exact::layout(s));
    const ex area = w.value(exact::simplest(GiNaC::abs(s) / 2));
    const Text half = exact::fraction(exact::layout(exact::simplest(GiNaC::abs(s))), Text("2"));
    const Text shown = exact::layout(area);
    // When the simplified area reads the same as the fraction just written, the second equality is
    // left out, as it would only repeat it. With S = 12 the line goes on from 12/2 to 6.
    w.step(Text("A = |S|/2 = ", "A = \\frac{|S|}{2} = ") + half +
           (shown.plain == half.plain ? Text() : Text(" = ") + shown));
    return {perimeter, area};
}

// Each vertex of the figure as the table lists it ("V1(0;0)"), then perimeter and area.
void vertexResults(Working& w, const Vertices& v, bool image) {
    // The prime goes only into the name; the label for the table is plain "V1(" for an image as
    // well.
    for (std::size_t k = 0; k < v.size(); ++k)
        w.resultPoint(indexed("V", k + 1, image), v[k].x, v[k].y,
                      "V" + std::to_string(k + 1) + "(");
}

void measureResults(Working& w, const Measures& m) {
    w.result(words("perimetro: ") + Text("2p"), m.perimeter);
    w.result(words("area: ") + Text("A"), m.area);
}

// This command has no answers of its own, so the vertices begin at the first text.
void draw(Working& w, std::span<const std::string> t) {
    w.heading("Poligono");
    const Vertices v = givenVertices(w, t, 0);
    measureFormulas(w);
    // With two vertices the closing side runs back along the first: the perimeter is twice the
    // segment and the two terms of S are opposite, which makes the area 0. The note tells the
    // reader why.
    if (v.size() == 2)
        w.method(words("con due vertici il poligono è il segmento ") + Text("V₁V₂") +
                 words(" percorso due volte"));
    const Measures m = measureSteps(w, v, false);
    vertexResults(w, v, false);
    measureResults(w, m);
    w.built(Figure::Kind::Polygon, flat(v));
}

// The three symmetries differ only in these.
struct Mirror {
    std::string_view heading;
    Text rule; // the images' coordinates
    // Factors of 1 or -1 for x and y. With 1 and -1 the vertex (2;3) goes to (2;-3).
    int sx, sy;
};

// The shared body of the three symmetries. A new one needs only its heading, rule and two signs,
// and the signs must agree with the rule's text, as nothing here compares them.
void mirrored(Working& w, std::span<const std::string> t, const Mirror& mirror) {
    w.heading(mirror.heading);
    const Vertices v = givenVertices(w, t, 0);
    w.formula(mirror.rule);
    measureFormulas(w);
    Vertices image;
    for (std::size_t k = 0; k < v.size(); ++k) {
        const ex x = w.value(mirror.sx * v[k].x), y = w.value(mirror.sy * v[k].y);
        image.push_back({x, y});
        w.step(indexed("V", k + 1, true) + Text(" = ") + exact::point(x, y));
    }
    // Measured on the image, so the steps show its own coordinates. Each term of S is multiplied
    // by sx·sy: a symmetry about one axis turns the sign of S, one about the origin keeps it, and
    // the area is the same either way.
    const Measures m = measureSteps(w, image, true);
    vertexResults(w, image, true);
    measureResults(w, m);
    w.result(words("la simmetria conserva lunghezze e aree: perimetro e area sono quelli del "
                   "poligono dato"));
    w.built(Figure::Kind::Copy, flat(image));
}

void mirrorX(Working& w, std::span<const std::string> t) {
    mirrored(
        w, t,
        {"Poligono simmetrico rispetto all'asse x",
         words("simmetria rispetto all'asse x: ") + Text("x′ = x,  y′ = −y", "x' = x,\\ y' = -y"),
         1, -1});
}

void mirrorY(Working& w, std::span<const std::string> t) {
    mirrored(
        w, t,
        {"Poligono simmetrico rispetto all'asse y",
         words("simmetria rispetto all'asse y: ") + Text("x′ = −x,  y′ = y", "x' = -x,\\ y' = y"),
         -1, 1});
}

void mirrorOrigin(Working& w, std::span<const std::string> t) {
    mirrored(w, t,
             {"Poligono simmetrico rispetto all'origine O(0; 0)",
              words("simmetria centrale di centro O: ") +
                  Text("x′ = −x,  y′ = −y", "x' = -x,\\ y' = -y"),
              -1, -1});
}

const Text translationRule = words("traslazione di vettore T(a; b): ") +
                             Text("x′ = x + a,  y′ = y + b", "x' = x + a,\\ y' = y + b");

// The two components are read by position ahead of the vertices, so givenVertices must be told to
// skip exactly 2 texts; another number would take a component for a coordinate.
void translated(Working& w, std::span<const std::string> t) {
    w.heading("Poligono traslato");
    const ex a = w.given(words("traslazione orizzontale ") + Text("a"), t[0]);
    const ex b = w.given(words("traslazione verticale ") + Text("b"), t[1]);
    const Vertices v = givenVertices(w, t, 2);
    w.formula(translationRule);
    measureFormulas(w);
    Vertices image;
    for (std::size_t k = 0; k < v.size(); ++k) {
        const ex x = w.value(v[k].x + a), y = w.value(v[k].y + b);
        image.push_back({x, y});
        w.step(indexed("V", k + 1, true) + Text(" = (") + exact::layout(v[k].x) + Text(" + ") +
               exact::factor(a) + Text("; ") + exact::layout(v[k].y) + Text(" + ") +
               exact::factor(b) + Text(") = ") + exact::point(x, y));
    }
    const Measures m = measureSteps(w, image, true);
    w.resultPoint(Text("T"), a, b, "T(");
    vertexResults(w, image, true);
    measureResults(w, m);
    w.built(Figure::Kind::Copy, flat(image));
}

// cos α and sin α of an angle in degrees: exact where they are written with square roots
// (the multiples of 15° and a few more), else decimals, and said so once.
struct Turn {
    ex cos, sin;
    // Chooses between "=" and "≈" in turnSteps, and whether the note on decimal values is written.
    bool exact;
};

// The angle within one turn, [0; 360), as a double: a large angle loses no digits.
double withinATurn(const ex& degrees) {
    // Whole turns are taken off in rational arithmetic and only the remainder becomes a double, so
    // the size of the angle costs no precision.
    if (is_a<numeric>(degrees) && ex_to<numeric>(degrees).is_rational()) {
        const numeric q = ex_to<numeric>(degrees) / 360;
        const numeric p = q.numer(), d = q.denom();
        // The quotient is rounded down, also below zero, where iquo alone would cut towards zero.
        // For 750° it is 2, which leaves 30; for -30° it is -1, which leaves 330.
        const numeric turns = p.is_negative() ? -GiNaC::iquo(-p + d - 1, d) : GiNaC::iquo(p, d);
        return ((q - turns) * 360).to_double();
    }
    // Angles that are not rational numbers are reduced as doubles; one without a double value
    // counts as 0.
    return std::fmod(exact::doubleOf(degrees).value_or(0), 360.0);
}

Turn turnOf(Working& w, const ex& degrees) {
    // Pi stays a symbol, since a decimal value would keep GiNaC from recognising the special
    // angles. A quarter turn thus has a cosine of exactly 0, where the command's rounded pi leaves
    // about 1.3E-6.
    const ex theta = degrees * GiNaC::Pi / 180;
    const ex c = GiNaC::cos(theta), s = GiNaC::sin(theta);
    // GiNaC leaves a cos or sin it cannot evaluate standing in the result, so finding either
    // function in either value means there is no form in radicals. 60° gives 1/2 and √3/2; 20°
    // leaves its cosine standing and goes on to the decimals.
    const bool radicals = !c.has(GiNaC::cos(GiNaC::wild())) && !s.has(GiNaC::sin(GiNaC::wild())) &&
                          !c.has(GiNaC::sin(GiNaC::wild())) && !s.has(GiNaC::cos(GiNaC::wild()));
    if (radicals) return {w.value(exact::simplest(c)), w.value(exact::simplest(s)), true};
    // Their decimals, as a double has them: thousands of copies cost no more than their lines.
    const double t = withinATurn(degrees) * std::numbers::pi / 180;
    return {w.value(numeric(std::cos(t))), w.value(numeric(std::sin(t))), false};
}

// An angle in degrees as typed: its decimal with a comma, where it has one of few digits.
Text degreesText(const ex& degrees) {
    if (is_a<numeric>(degrees) && ex_to<numeric>(degrees).is_rational()) {
        numeric q = ex_to<numeric>(degrees);
        // Multiplied by 10 until whole, which also counts the decimals: 22.5 becomes 225 with one.
        // A value that is not whole after 12 places, such as 1/3, leaves the loop and is laid out
        // as an expression.
        for (int decimals = 0; decimals <= 12; ++decimals, q *= 10)
            if (q.is_integer()) {
                std::ostringstream os;
                // The sign is put back at the end, so that the zeros and the comma are placed
                // among digits only.
                os << GiNaC::abs(q);
                std::string digits = os.str();
                if (decimals > 0) {
                    // Zeros in front guarantee a digit before the comma. For 0.05 the digits are
                    // "5" with two decimals: two zeros make "005", and the comma then gives
                    // "0,05".
                    digits.insert(
                        0, std::max<int>(0, decimals + 1 - static_cast<int>(digits.size())), '0');
                    digits.insert(digits.size() - static_cast<std::size_t>(decimals), ",");
                }
                const bool negative = q.is_negative();
                return Text((negative ? "−" : "") + digits, (negative ? "-" : "") + digits) +
                       Text("°", "^{\\circ}");
            }
    }
    return exact::layout(degrees) + Text("°", "^{\\circ}");
}

// The steps that give cos and sin of the angle, written in degrees.
void turnSteps(Working& w, const Text& angle, const ex& degrees, const Turn& turn) {
    // `angle` is only the name to print, α or (j·α); the value printed comes from `degrees`, which
    // must be the angle `turn` was worked out for, give or take whole turns.
    const Text deg = degreesText(degrees);
    w.step(Text("cos ", "\\cos ") + angle + Text(" = cos ", " = \\cos ") + deg +
           Text(turn.exact ? " = " : " ≈ ") + exact::layout(turn.cos));
    w.step(Text("sin ", "\\sin ") + angle + Text(" = sin ", " = \\sin ") + deg +
           Text(turn.exact ? " = " : " ≈ ") + exact::layout(turn.sin));
    if (!turn.exact)
        w.step(words("coseno e seno di questo angolo non si scrivono con radicali quadrati: "
                     "si usano i loro valori decimali"));
}

// The vertex (x; y) turned about O and then moved by (a; b).
Vertex rototranslate(Working& w, const Vertex& p, const Turn& turn, const ex& a, const ex& b) {
    // The turn comes first and the translation is added to its result; the other order gives
    // another point. With 90° and T(2;3), (1;0) goes to (2;4), while moving it first would end at
    // (-3;3). The sums are not simplified here, so callers do that when they show them.
    return {w.value(a + p.x * turn.cos - p.y * turn.sin),
            w.value(b + p.x * turn.sin + p.y * turn.cos)};
}

const Text alpha("α", "\\alpha");

Text rototranslationRule(const Text& angle) {
    return words("rotazione di centro O e angolo ") + angle +
           words(", poi traslazione di vettore T(a; b): ") +
           Text("x′ = a + x·cos ", "x' = a + x\\cos ") + angle + Text(" − y·sin ", " - y\\sin ") +
           angle + Text(",  y′ = b + x·sin ", ",\\ y' = b + x\\sin ") + angle +
           Text(" + y·cos ", " + y\\cos ") + angle;
}

// The answers are read in the order rototranslatedCmd asks them: horizontal, vertical, angle. A
// change in the prompts' order must be made here too, because the texts carry no names.
void rototranslated(Working& w, std::span<const std::string> t) {
    w.heading("Poligono rototraslato");
    const ex a = w.given(words("traslazione orizzontale ") + Text("a"), t[0]);
    const ex b = w.given(words("traslazione verticale ") + Text("b"), t[1]);
    const ex degrees = w.given(words("angolo di rotazione in gradi ") + alpha, t[2]);
    const Vertices v = givenVertices(w, t, 3);
    w.formula(rototranslationRule(alpha));
    measureFormulas(w);
    const Turn turn = turnOf(w, degrees);
    turnSteps(w, alpha, degrees, turn);
    Vertices image;
    for (std::size_t k = 0; k < v.size(); ++k) {
        const Vertex p = rototranslate(w, v[k], turn, a, b);
        image.push_back(p);
        // The line shows a simplified x, but the image keeps the value as computed, and the
        // measures below start from that.
        w.step(indexed("x", k + 1, true) + Text(" = ") + exact::layout(a) + Text(" + ") +
               exact::factor(v[k].x) + Text("·") + exact::factor(turn.cos) + Text(" − ") +
               exact::factor(v[k].y) + Text("·") + exact::factor(turn.sin) + Text(" = ") +
               exact::layout(exact::simplest(p.x)));
        w.step(indexed("y", k + 1, true) + Text(" = ") + exact::layout(b) + Text(" + ") +
               exact::factor(v[k].x) + Text("·") + exact::factor(turn.sin) + Text(" + ") +
               exact::factor(v[k].y) + Text("·") + exact::factor(turn.cos) + Text(" = ") +
               exact::layout(exact::simplest(p.y)));
    }
    const Measures m = measureSteps(w, image, true);
    w.resultPoint(Text("T"), a, b, "T(");
    w.result(words("angolo di rotazione in gradi ") + alpha, degrees, "angolo ");
    vertexResults(w, image, true);
    measureResults(w, m);
    w.built(Figure::Kind::Copy, flat(image));
}

// The copy count as the command holds it: the nearest whole number, a half to the even one.
long copyCount(Working& w, const numeric& q) {
    const numeric p = q.numer(), d = q.denom(); // d > 0
    // Rounded down first, also for negative values, so that the rest lies from 0 up to but not
    // including 1 and a single test can round it.
    numeric n = p.is_negative() ? -GiNaC::iquo(-p + d - 1, d) : GiNaC::iquo(p, d);
    const numeric rest = q - n;
    // An exact half goes up only from an odd number: 2.5 stays 2, 3.5 becomes 4, and -2.5, rounded
    // down to -3, becomes -2.
    if (rest > numeric(1, 2) || (rest == numeric(1, 2) && !n.is_even())) n += 1;
    // Tested after rounding, so 32767.4 is accepted as 32767 while 32767.5 becomes 32768 and is
    // refused. It also ensures that the conversion to long fits.
    if (n < -32768 || n > 32767)
        w.refuse("il numero delle figure va oltre i numeri interi che il comando accetta "
                 "(da −32768 a 32767)");
    return n.to_long();
}

// The copies a multiple command lists one by one; of the others only the last, as the rule
// gives every copy alike and a list of thousands would hide it.
constexpr long listedCopies = 10;

bool listed(long j, long copies) {
    // With 12 copies this holds for 1 to 10 and for 12. The steps and the results both ask it, so
    // the two lists show the same copies.
    return j <= listedCopies || j == copies;
}

// The vertices as doubles, for the copies worked out in doubles.
std::vector<std::pair<double, double>> doublesOf(const Vertices& v) {
    std::vector<std::pair<double, double>> out;
    for (const Vertex& p : v)
        out.emplace_back(exact::doubleOf(p.x).value_or(0), exact::doubleOf(p.y).value_or(0));
    return out;
}

// A copy the working does not list, once it has gone on in decimals: its vertices turned by
// (c, s) and moved by (a; b) in doubles, as the command itself does, so that the most copies
// the command takes cost the working no more than their drawing.
Vertices inDoubles(const std::vector<std::pair<double, double>>& v, double c, double s, double a,
                   double b) {
    Vertices out;
    // The sums are grouped as in the command's own loop, (tx + c·x) − s·y, because floating-point
    // addition grouped otherwise can round to another last digit.
    for (const auto& [x, y] : v)
        out.push_back({numeric((a + c * x) - s * y), numeric((b + s * x) + c * y)});
    return out;
}

// What both multiple commands start with: the count.
long countGiven(Working& w, std::span<const std::string> t) {
    // Called to put the count among the given values; its result is not used, as the count is read
    // again from the text below.
    w.given(words("numero delle figure ") + Text("N"), t[0]);
    // A count, read from its text whatever the budget: the working's decimals would round it.
    return copyCount(w, *exact::typedNumber(t[0]));
}

// The copies' vertices (the first ones and the last), their common perimeter and area, and
// every copy as the command records it.
void copyResults(Working& w, const std::vector<Vertices>& images, const Measures& m) {
    // Copy j is found at index j - 1, so the callers must add every copy in order, the unlisted
    // ones included.
    const long copies = static_cast<long>(images.size());
    // For a count of zero or less the callers' loops never run and no image arrives. This line
    // then stands in for the vertices, and perimeter and area are left out further down.
    if (copies == 0) w.result(words("N è zero o negativo: nessuna copia è disegnata"));
    for (long j = 1; j <= copies; ++j) {
        // One line, written on reaching copy 11, stands for all the copies left out. With 11
        // copies there is none, as the eleventh is the last and is listed; with 12 it names copy
        // 11 alone; with 15 it names 11 to 14.
        if (j == listedCopies + 1 && copies > listedCopies + 1)
            w.result(words(copies == listedCopies + 2
                               ? "… la copia " + std::to_string(j) + " segue la stessa regola"
                               : "… le copie da " + std::to_string(j) + " a " +
                                     std::to_string(copies - 1) + " seguono la stessa regola"));
        if (!listed(j, copies)) continue;
        const Vertices& image = images[static_cast<std::size_t>(j - 1)];
        for (std::size_t k = 0; k < image.size(); ++k)
            w.resultPoint(words("copia " + std::to_string(j) + ", ") + indexed("V", k + 1, true),
                          image[k].x, image[k].y);
    }
    if (copies > 0) measureResults(w, m);
    // Every copy is recorded as a figure, also those the results only summarise.
    for (const Vertices& image : images)
        w.built(Figure::Kind::Copy, flat(image));
}

void multipleTranslation(Working& w, std::span<const std::string> t) {
    w.heading("Traslazione multipla");
    const long copies = countGiven(w, t);
    const ex a = w.given(words("traslazione orizzontale ") + Text("a"), t[1]);
    const ex b = w.given(words("traslazione verticale ") + Text("b"), t[2]);
    const Vertices v = givenVertices(w, t, 3);
    w.formula(words("la copia j è il poligono dato traslato di j·T(a; b), per j da 1 a N: ") +
              Text("x′ = x + j·a,  y′ = y + j·b", "x' = x + j\\cdot a,\\ y' = y + j\\cdot b"));
    measureFormulas(w);
    w.method(words("ogni copia è congruente al poligono dato: hanno lo stesso perimetro e la "
                   "stessa area"));
    // Measured once, on the given polygon: a translation changes no length or area, so no copy
    // needs steps of its own.
    const Measures m = measureSteps(w, v, false);
    std::vector<Vertices> images;
    const auto vd = doublesOf(v);
    const double ad = exact::doubleOf(a).value_or(0), bd = exact::doubleOf(b).value_or(0);
    for (long j = 1; j <= copies; ++j) {
        // Asked at every pass, because the working can go over to decimals part way through the
        // loop. Until it does, unlisted copies are worked out like the listed ones, only without a
        // step.
        if (w.inDecimals() && !listed(j, copies)) {
            // A cosine of 1 and a sine of 0 reduce the shared formula to a plain translation.
            images.push_back(inDoubles(vd, 1, 0, j * ad, j * bd));
            continue;
        }
        // A multiple of the typed vector and not a running sum, so rounding does not build up from
        // copy to copy once decimals are used.
        const ex ja = w.value(j * a), jb = w.value(j * b);
        if (listed(j, copies))
            w.step(words("copia " + std::to_string(j) + ": ") +
                   Text(std::to_string(j) + "·T = ", std::to_string(j) + "\\cdot T = ") +
                   exact::point(ja, jb));
        Vertices image;
        for (const Vertex& p : v)
            image.push_back({w.value(p.x + ja), w.value(p.y + jb)});
        images.push_back(std::move(image));
    }
    copyResults(w, images, m);
}

void multipleRototranslation(Working& w, std::span<const std::string> t) {
    w.heading("Rototraslazione multipla");
    // The count is the first text, and the translation and the angle follow, as
    // multipleRototranslationCmd asks them. The vertices therefore start after 4 texts.
    const long copies = countGiven(w, t);
    const ex a = w.given(words("traslazione orizzontale ") + Text("a"), t[1]);
    const ex b = w.given(words("traslazione verticale ") + Text("b"), t[2]);
    const ex degrees = w.given(words("angolo di rotazione in gradi ") + alpha, t[3]);
    const Vertices v = givenVertices(w, t, 4);
    const Text jAlpha("j·α", "j\\alpha");
    w.formula(words("la copia j è il poligono dato ruotato attorno a O di j·α e traslato di "
                    "j·T(a; b), per j da 1 a N (sempre dal poligono dato): ") +
              Text("x′ = j·a + x·cos(j·α) − y·sin(j·α),  y′ = j·b + x·sin(j·α) + y·cos(j·α)",
                   "x' = ja + x\\cos(j\\alpha) - y\\sin(j\\alpha),\\ y' = jb + x\\sin(j\\alpha) "
                   "+ y\\cos(j\\alpha)"));
    measureFormulas(w);
    w.method(words("ogni copia è congruente al poligono dato: hanno lo stesso perimetro e la "
                   "stessa area"));
    const Measures m = measureSteps(w, v, false);
    std::vector<Vertices> images;
    // Worked-out turns by their place within a turn. With α = 90° copies 1, 5 and 9 share one
    // entry, and four entries serve any number of copies.
    std::map<double, Turn> turns;
    const auto vd = doublesOf(v);
    const double ad = exact::doubleOf(a).value_or(0), bd = exact::doubleOf(b).value_or(0);
    for (long j = 1; j <= copies; ++j) {
        const ex jd = w.value(j * degrees);
        // j·α comes back to the same place within a turn every few copies: worked out once.
        const double place = withinATurn(jd);
        if (w.inDecimals() && !listed(j, copies)) {
            // The reduced angle is used, not j·α itself, so that late copies of a large angle keep
            // their precision.
            const double theta = place * std::numbers::pi / 180;
            images.push_back(inDoubles(vd, std::cos(theta), std::sin(theta), j * ad, j * bd));
            continue;
        }
        const ex ja = w.value(j * a), jb = w.value(j * b);
        auto known = turns.find(place);
        // turnOf runs only for a place not met before. The entry may come from an angle some whole
        // turns away, which has the same cosine and sine.
        if (known == turns.end()) known = turns.emplace(place, turnOf(w, jd)).first;
        const Turn& turn = known->second;
        if (listed(j, copies)) {
            // Writes the full angle, such as 450° for the fifth copy at 90°, although the turn
            // used is the one found for its place.
            w.step(words("copia " + std::to_string(j) + ": ") + jAlpha + Text(" = ") +
                   degreesText(jd) + Text(",  j·T = ", ",\\ jT = ") + exact::point(ja, jb));
            turnSteps(w, Text("(j·α)", "(j\\alpha)"), jd, turn);
        }
        Vertices image;
        // Always from the given vertices, since repeating the transformation on the last copy
        // gives other points. With 90° and T(1;0), (1;0) goes to (1;1) in copy 1 and, by 180° and
        // T(2;0), to (1;0) in copy 2; transforming copy 1 again would give (0;1).
        for (const Vertex& p : v)
            image.push_back(rototranslate(w, p, turn, ja, jb));
        images.push_back(std::move(image));
    }
    copyResults(w, images, m);
}

// The keys must match the names the commands record, such as "polygons.rototranslated". Each
// number equals the solver's own answers plus the two coordinates of one vertex, the least that
// givenVertices accepts: 3 + 2 = 5 for the rototranslation. A solver that reads one more answer
// needs both changed.
constexpr std::array solvers{
    exact::Solver{"polygons.draw", draw, 2},
    exact::Solver{"polygons.mirrorX", mirrorX, 2},
    exact::Solver{"polygons.mirrorY", mirrorY, 2},
    exact::Solver{"polygons.mirrorOrigin", mirrorOrigin, 2},
    exact::Solver{"polygons.translated", translated, 4},
    exact::Solver{"polygons.rototranslated", rototranslated, 5},
    exact::Solver{"polygons.multipleTranslation", multipleTranslation, 5},
    exact::Solver{"polygons.multipleRototranslation", multipleRototranslation, 6},
};

} // namespace

// The span refers to an array of static lifetime, so callers can keep it as long as the program
// runs.
std::span<const exact::Solver> polygonsWorkings() {
    return solvers;
}

} // namespace cg
