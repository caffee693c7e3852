/*
 * Draws a conic given by six typed coefficients or by five typed points. Both commands record the
 * answers as typed, turn them into exact rationals and hand an equation to classifyAndDraw, which
 * classifies it, writes the entry, then draws and asks about the extras. The kind is decided on
 * the rationals; doubles serve for the measures, the text and the drawing. The entry is written
 * before the colour is asked for.
 */
#include "conics/classify.h"
#include "conics/conics.h"
#include "conics/elements.h"

#include "frame/failure.h"
#include "frame/numbers.h"
#include "frame/prompt_list.h"
#include "frame/prompts.h"
#include "frame/reference.h"
#include "hyperbolas/shared.h"
#include "lines/directrices.h"
#include "lines/lines.h"
#include "lines/point_prompts.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace cg {

namespace {

using conics::Classified;
using conics::Equation;
using conics::Kind;
using conics::Rational;
using conics::Shape;
using conics::StraightLine;

// A typed answer as the exact decimal it shows; one that is no number fails here.
Rational exactAnswer(const std::string& text) {
    const std::optional<Rational> v = conics::typedRational(text);
    if (!v) throw Failure();
    return *v;
}

using conics::fullDigits;
using conics::shown;

// An invariant, whose sign the classification read exactly: never written as 0 unless it is,
// also where it is no double.
std::string invariant(const Rational& v) {
    if (conics::isZero(v)) return "0";
    const double d = conics::toDouble(v);
    // cambia keeps two decimals, so 0.001 would come out as 0 although the kind was decided on its
    // not being 0.
    const std::string text = cambia(d);
    if (text != "0" && text != "-0") return text;
    // Such a small value gets its full digits. If d itself is 0 or infinite, the rational is
    // outside the range of a double and its sign is all that is written.
    if (d != 0 && std::isfinite(d)) return fullDigits(d);
    return conics::isPositive(v) ? "un numero positivo oltre i double"
                                 : "un numero negativo oltre i double";
}

std::string pointText(double x, double y) {
    return "(" + shown(x) + ";" + shown(y) + ")";
}

// y = mx + q, or x = c for a vertical line.
std::string lineText(const StraightLine& l) {
    // The test on q is exact, so a nearly vertical line still gets a slope. With p=2, q=-1, r=3
    // the slope is 2 and the intercept 3; with p=1, q=0, r=-4 the line is x=4.
    if (l.q == 0) return "x=" + shown(checked(-l.r / l.p));
    return "y=" + shown(checked(-l.p / l.q)) + "x+" + shown(checked(-l.r / l.q));
}

// Takes the same quotients as lineText, so the line drawn is the one written.
void drawLine(Form1& f, const StraightLine& l, Colour colour) {
    if (l.q == 0)
        verticalLine(f, checked(-l.r / l.p), colour);
    else
        retta(f, checked(-l.p / l.q), checked(-l.r / l.q), colour);
}

// Everything the entry says about a proper conic.
void describeProper(Form1& f, Kind kind, const Shape& s, const conics::Elements& e) {
    // The elements must be those of this same shape: the parabola branch reads the first focus,
    // the first directrix and the axis without testing that they are there.
    const std::string turned = ", rotazione " + shown(e.rotation) + "°";
    if (s.kind == Shape::Kind::Parabola) {
        entryLine(f, {"     vertice V", pointText(s.x0, s.y0), turned});
        entryLine(f, {"     fuoco F", pointText(e.foci[0].first, e.foci[0].second)});
        entryLine(f, {"     direttrice: ", lineText(e.directrices[0])});
        entryLine(f, {"     asse: ", lineText(*e.axis)});
        entryLine(f, {"     eccentricità e=1"});
        // A holds p, half the coefficient of X. For x²-y=0 it is 0.5, so the coefficient written
        // is 1.
        entryLine(f, {"     equazione canonica Y^2=", shown(checked(2 * s.A)), "X"});
        return;
    }
    const bool ellipse = s.kind == Shape::Kind::Ellipse;
    const double A = s.A, B = s.B;
    entryLine(f, {"     centro C", pointText(s.x0, s.y0), turned});
    // classify gives a circle the shape kind Ellipse, so only the Kind argument tells it apart.
    // Its two semiaxes are equal and A serves as the radius.
    if (kind == Kind::Circle) {
        entryLine(f, {"     raggio r=", shown(A)});
        entryLine(f, {"     eccentricità e=0"});
        entryLine(f, {"     equazione canonica X^2+Y^2=", shown(checked(A * A))});
        return;
    }
    entryLine(f, {"     semiassi a=", shown(A), "; b=", shown(B)});
    std::string foci = "     fuochi ", vertices = "     vertici ";
    for (std::size_t k = 0; k < e.foci.size(); ++k)
        foci += (k ? ", F" : "F") + std::to_string(k + 1) +
                pointText(e.foci[k].first, e.foci[k].second);
    for (std::size_t k = 0; k < e.vertices.size(); ++k)
        vertices += (k ? ", V" : "V") + std::to_string(k + 1) +
                    pointText(e.vertices[k].first, e.vertices[k].second);
    entryLine(f, {foci});
    entryLine(f, {vertices});
    // A list that is not empty must hold two lines, here and for the asymptotes.
    if (!e.directrices.empty())
        entryLine(f, {"     direttrici: ", lineText(e.directrices[0]), " e ",
                      lineText(e.directrices[1])});
    if (!e.asymptotes.empty())
        entryLine(f,
                  {"     asintoti: ", lineText(e.asymptotes[0]), " e ", lineText(e.asymptotes[1])});
    entryLine(f, {"     eccentricità e=", shown(e.eccentricity)});
    // With A=3 and B=2 the denominators are 9 and 4; the sign between the terms is what separates
    // ellipse from hyperbola.
    entryLine(f, {"     equazione canonica X^2/", shown(checked(A * A)), (ellipse ? "+" : "-"),
                  "Y^2/", shown(checked(B * B)), "=1"});
}

// The entry's lines after the equation, then the colour and the drawing. An equation that
// stands for no figure at all ends with the notice before anything is written.
void classifyAndDraw(Form1& f, const Equation& eq, const std::function<void()>& firstLines) {
    const Classified c = conics::classify(eq);
    if (c.kind == Kind::EveryPoint || c.kind == Kind::NoPointLine) {
        avvisoerrore(f);
        return;
    }
    // The command's own heading comes as a callback because it may be written only once the
    // equation is known to stand for something.
    firstLines();
    // With a, b and c all 0 both invariants are 0 as well and would tell nothing, so the line is
    // written in their place.
    if (c.kind == Kind::Line) {
        entryLine(f, {"     ", conics::kindName(c.kind), ": ", lineText(c.lines[0])});
    } else {
        entryLine(f, {"     b^2-4ac=", invariant(c.discriminant),
                      "; det=", invariant(c.determinant), ": ", conics::kindName(c.kind)});
    }
    conics::Elements elements;
    if (c.shape) {
        elements = conics::elementsOf(c.kind, *c.shape);
        describeProper(f, c.kind, *c.shape, elements);
    }
    // Kind::Line is left out because its line is already written above. For x²-1=0 the two lines
    // are x=-1 and x=1; coincident lines hold one line, written once.
    if (c.kind == Kind::IncidentLines || c.kind == Kind::ParallelLines ||
        c.kind == Kind::CoincidentLines)
        for (const StraightLine& l : c.lines)
            entryLine(f, {"     retta ", lineText(l)});
    if (c.kind == Kind::OnePoint) entryLine(f, {"     punto P", pointText(c.px, c.py)});
    if (c.kind == Kind::NoRealPoints) return; // written, nothing to draw
    f.colorefig = color(f);
    const Colour colour = f.colorefig;
    // Degenerate conics and the single line end here, without the questions below. One point has
    // no lines, so the loop does nothing for it.
    if (!c.shape) {
        for (const StraightLine& l : c.lines)
            drawLine(f, l, colour);
        if (c.kind == Kind::OnePoint) punti(f, c.px, c.py, colour, "P");
        return;
    }
    const Shape& s = *c.shape;
    conica(f, s, colour);
    // The figure is recorded by its equation's coefficients, from a to f, not by the shape that
    // was drawn.
    f.built(Figure::Kind::Conic,
            {conics::toDouble(eq.a), conics::toDouble(eq.b), conics::toDouble(eq.c),
             conics::toDouble(eq.d), conics::toDouble(eq.e), conics::toDouble(eq.f)},
            colour);
    soloassi(f);
    // The shape's x0, y0 is the vertex of a parabola and the centre of the other conics, so one
    // call marks either.
    const bool parabola = s.kind == Shape::Kind::Parabola;
    if (domanda(f, parabola ? "Vuoi disegnare anche il vertice ?" : lines::markCentre))
        punti(f, s.x0, s.y0, colour, parabola ? "V" : "C");
    // An empty list skips the question along with the drawing. The labels match the entry: F alone
    // for a parabola, F1 and F2 for a pair.
    if (!elements.foci.empty() && domanda(f, lines::markFoci))
        for (std::size_t k = 0; k < elements.foci.size(); ++k)
            punti(f, elements.foci[k].first, elements.foci[k].second, colour,
                  elements.foci.size() == 1 ? "F" : "F" + std::to_string(k + 1));
    if (!elements.asymptotes.empty() && domanda(f, hyperbolas::asymptotesQuestion))
        for (const StraightLine& l : elements.asymptotes)
            drawLine(f, l, colour);
    if (!elements.directrices.empty() && domanda(f, lines::directricesQuestion))
        for (const StraightLine& l : elements.directrices)
            drawLine(f, l, colour);
}

} // namespace

void generalConicCmd(Form1& f) {
    static constexpr std::string_view title = "Conica ax^2+bxy+cy^2+dx+ey+f=0";
    const auto [a, b, c, d, e, ff] =
        askAll(f, {{"Scrivi a, coefficiente di x^2", title},
                   {"Scrivi b, coefficiente di xy", title, Empty::Back},
                   {"Scrivi c, coefficiente di y^2", title, Empty::Back},
                   {"Scrivi d, coefficiente di x", title, Empty::Back},
                   {"Scrivi e, coefficiente di y", title, Empty::Back},
                   {"Scrivi f, termine noto", title, Empty::Back}});
    // Recorded before the conversion, which throws Failure on an answer that is no number.
    f.gave("conics.general", {a, b, c, d, e, ff});
    const Equation eq{exactAnswer(a), exactAnswer(b), exactAnswer(c),
                      exactAnswer(d), exactAnswer(e), exactAnswer(ff)};
    // The heading repeats the typed texts, not the converted values. Capturing by reference is
    // enough, since the callback runs before classifyAndDraw returns.
    classifyAndDraw(f, eq, [&] {
        entry(f, {") conica ", a, "x^2+", b, "xy+", c, "y^2+", d, "x+", e, "y+", ff, "=0"});
    });
}

void fivePointsConicCmd(Form1& f) {
    static constexpr std::string_view title = "Conica per 5 punti";
    const auto answers = askAll(f, {{lines::firstX, title, Empty::Take},
                                    {lines::firstY, title, Empty::Take},
                                    {lines::secondX, title, Empty::Take},
                                    {lines::secondY, title, Empty::Take},
                                    {lines::thirdX, title, Empty::Take},
                                    {lines::thirdY, title, Empty::Take},
                                    {lines::fourthX, title, Empty::Take},
                                    {lines::fourthY, title, Empty::Take},
                                    {lines::fifthX, title, Empty::Take},
                                    {lines::fifthY, title, Empty::Take}});
    f.gave("conics.fivePoints", {answers.begin(), answers.end()});
    // The questions alternate x and y, which is the order throughFivePoints and twoEqual read.
    std::array<Rational, 10> xy;
    for (std::size_t k = 0; k < xy.size(); ++k)
        xy[k] = exactAnswer(answers[k]);
    const std::optional<Equation> eq = conics::throughFivePoints(xy);
    if (!eq) {
        // No equation means two equal points or four on a line, so once equality is ruled out the
        // second message must hold.
        avvisoerrore(f, conics::twoEqual(xy)
                            ? "Due dei cinque punti coincidono: la conica è indeterminata"
                            : "Quattro dei cinque punti sono allineati: la conica è indeterminata");
        return;
    }
    classifyAndDraw(f, *eq, [&] {
        const auto& t = answers;
        entry(f, {") conica per A(", t[0], ";", t[1], "), B(", t[2], ";", t[3],
                  "), C(",           t[4], ";", t[5], "), D(", t[6], ";", t[7],
                  "), E(",           t[8], ";", t[9], ")"});
        // The equation was computed, not typed, so it is written under the points. Five points of
        // the unit circle give the coefficients 1, 0, 1, 0, 0, -1.
        entryLine(f, {"     ", shown(conics::toDouble(eq->a)), "x^2+",
                      shown(conics::toDouble(eq->b)), "xy+", shown(conics::toDouble(eq->c)), "y^2+",
                      shown(conics::toDouble(eq->d)), "x+", shown(conics::toDouble(eq->e)), "y+",
                      shown(conics::toDouble(eq->f)), "=0"});
    });
}

} // namespace cg
