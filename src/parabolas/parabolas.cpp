#include "parabolas/parabolas.h"

#include "frame/numbers.h"
#include "frame/prompt_list.h"
#include "frame/prompts.h"
#include "lines/lines.h"
#include "lines/point_prompts.h"

#include <string>
#include <string_view>

namespace cg {

namespace {

constexpr std::string_view equationTitle = "Parabola: y=ax+bx+c";
// "coefficìente" with the accented ì.
constexpr std::string_view thirdCoefficient = "Scrivi il 3°coefficìente";

struct FocusDirectrix {
    Num xf, yf, d;
};

FocusDirectrix focusDirectrix(Num a, Num b, Num c) {
    return {-b / (a * 2), ((1 - b * b) + c * (a * 4)) / (a * 4),
            -((1 + b * b) - c * (a * 4)) / (a * 4)};
}

// "     y=a x^2+b x+c" with the computed coefficients.
void equationLine(Form1& f, Num a, Num b, Num c) {
    entryLine(f, {"     y=", cambia(a.v()), "x^2+", cambia(b.v()), "x+", cambia(c.v())});
}

// The focus and the directrix after a lead of its own.
void focusLine(Form1& f, std::string_view lead, const FocusDirectrix& fd) {
    entryLine(f, {lead, cambia(fd.xf.v()), ";", cambia(fd.yf.v()), ") e dir.y=", cambia(fd.d.v())});
}

// Only named: no command marks the vertex. Past the drawing nothing may fail, so its place is
// not checked; a place out of the frame or no number is not named.
void nameVertex(Form1& f, Num xv, Num yv) {
    f.nameAt(f.xo + f.scalax * xv.v(), f.yo - f.scalay * yv.v(), "V", f.colorefig);
}

void markFocusAndDirectrix(Form1& f, const Value& xf, const Value& yf, const Value& d) {
    if (!domanda(f, "Vuoi disegnare anche Fuoco e direttrice ?")) return;
    punti(f, xf, yf, f.colorefig, "F");
    retta(f, 0.0, d, f.colorefig);
}

} // namespace

void coefficientsParabolaCmd(Form1& f) {
    const auto [a, b, c] = askAll(f, {{lines::firstCoefficient, equationTitle},
                                      {lines::secondCoefficient, equationTitle, Empty::Back},
                                      {thirdCoefficient, equationTitle, Empty::Back}});
    f.gave("parabolas.coefficients", {a, b, c});
    const FocusDirectrix fd = focusDirectrix(num(a), num(b), num(c));
    entry(f, {") y=", a, "x^2+", b, "x+", c});
    focusLine(f, "      parabola con F(", fd); // six blanks
    f.colorefig = color(f);
    markFocusAndDirectrix(f, fd.xf, fd.yf, fd.d);
    parabola(f, a, b, c, f.colorefig);
}

void focusDirectrixParabolaCmd(Form1& f) {
    const auto [xf, yf, d] = askAll(f, {{"Scrivi ascissa fuoco", equationTitle},
                                        {"Scrivi ordinata fuoco", equationTitle, Empty::Back},
                                        {"Scrivi ordinata d", equationTitle, Empty::Back}});
    f.gave("parabolas.focusDirectrix", {xf, yf, d});
    f.colorefig = color(f);
    entry(f, {") parabola con F(", xf, ";", yf, ") e dir.y=", d});
    // The focus on the directrix fails here, after the first line.
    const Num X = num(xf), Y = num(yf), D = num(d);
    const Num a = 1 / (Y * 2 - D * 2);
    const Num b = -X / (Y - D);
    const Num c = ((X * X + Y * Y) - D * D) / (Y * 2 - D * 2);
    equationLine(f, a, b, c);
    markFocusAndDirectrix(f, xf, yf, d);
    parabola(f, a, b, c, f.colorefig);
}

void vertexPointParabolaCmd(Form1& f) {
    // No empty-answer tests: an empty answer fails where it is first used.
    const auto [xv, yv, xp, yp] = askAll(f, {{"ascissa del Vertice=", equationTitle, Empty::Take},
                                             {"ordinata del Vertice=", equationTitle, Empty::Take},
                                             {"ascissa del Punto=", equationTitle, Empty::Take},
                                             {"ordinata del Punto=", equationTitle, Empty::Take}});
    f.gave("parabolas.vertexPoint", {xv, yv, xp, yp});
    f.colorefig = color(f);
    // "P+(" as the entry has always read.
    entry(f, {") parabola con V(", xv, ";", yv, ") e per P+(", xp, ";", yp, ")"});
    const Num XV = num(xv), YV = num(yv), XP = num(xp), YP = num(yp);
    const Num D = (XV * (XP * 2) - XP * XP) - XV * XV; // -(xp - xv)²
    const Num a = (YV - YP) / D;
    const Num b = ((YV - YP) * (XV * -2)) / D;
    const Num c = (YP - XP * (XP * a)) - XP * b;
    const FocusDirectrix fd = focusDirectrix(a, b, c);
    equationLine(f, a, b, c);
    focusLine(f, "     parabola con F(", fd);
    markFocusAndDirectrix(f, fd.xf, fd.yf, fd.d);
    parabola(f, a, b, c, f.colorefig);
    nameVertex(f, XV, YV);
}

void twoPointsTangentParabolaCmd(Form1& f) {
    static constexpr std::string_view title = "Parabola per due punti e tg nel 1°";
    const auto [x1, y1, x2, y2, m] = lines::askTwoPointsAndTangent(f, title);
    f.gave("parabolas.twoPointsTangent", {x1, y1, x2, y2, m});
    const Num X1 = num(x1), Y1 = num(y1), X2 = num(x2), Y2 = num(y2), M = num(m);
    const Num q = Y1 - X1 * M;                         // the tangent at A: y = m·x + q
    const Num D = (X1 * X1 + X2 * X2) - X2 * (X1 * 2); // (x1 - x2)²
    const Num a = ((Y2 - Y1) - (X2 - X1) * M) / D;
    const Num b = ((X2 * X2 - X1 * X1) * M - (Y2 - Y1) * (X1 * 2)) / D;
    const Num c = (Y1 - X1 * (X1 * a)) - X1 * b;
    const FocusDirectrix fd = focusDirectrix(a, b, c);
    f.colorefig = color(f);
    if (domanda(f, "Vuoi disegnare anche i punti e la tangente ?")) {
        punti(f, x1, y1, f.colorefig, "A");
        punti(f, x2, y2, f.colorefig, "B");
        retta(f, m, q, f.colorefig);
    }
    entry(f, {") parabola per A(", x1, ";", y1, "), per B(", x2, ";", y2, ")", " e tg y=", m, "*x+",
              cambia(q.v())});
    equationLine(f, a, b, c);
    focusLine(f, "     parabola con F(", fd);
    entryLine(f, {"     tangente: y=", cambia(M.v()), "x+", cambia(q.v())});
    parabola(f, a, b, c, f.colorefig);
    markFocusAndDirectrix(f, fd.xf, fd.yf, fd.d);
}

void threePointsParabolaCmd(Form1& f) {
    static constexpr std::string_view title = "Parabola per tre punti";
    const auto [x1, y1, x2, y2, x3, y3] = lines::askThreePoints(f, title);
    f.gave("parabolas.threePoints", {x1, y1, x2, y2, x3, y3});
    const Num X1 = num(x1), Y1 = num(y1), X2 = num(x2), Y2 = num(y2), X3 = num(x3), Y3 = num(y3);
    const Num delta = (X2 - X3) * ((X3 - X1) * (X2 - X1));
    const Num a = ((X3 - X1) * (Y2 - Y1) - (X2 - X1) * (Y3 - Y1)) / delta;
    const Num b = ((Y3 - Y1) * (X2 * X2 - X1 * X1) - (Y2 - Y1) * (X3 * X3 - X1 * X1)) / delta;
    const Num c = (Y1 - a * (X1 * X1)) - b * X1;
    const FocusDirectrix fd = focusDirectrix(a, b, c); // xf is also the vertex abscissa
    const Num yvert = -(b * b - c * (a * 4)) / (a * 4);
    // Marked in the colour of the figure before: this figure's colour is asked after.
    if (domanda(f, "Vuoi disegnare i punti ?")) {
        punti(f, x1, y1, f.colorefig, "A");
        punti(f, x2, y2, f.colorefig, "B");
        punti(f, x3, y3, f.colorefig, "C");
    }
    f.colorefig = color(f);
    entry(f, {") parabola per A(", x1, ";", y1, "), per B(", x2, ";", y2, ")", " e per C(", x3, ";",
              y3, ")"});
    equationLine(f, a, b, c);
    focusLine(f, "     con fuoco F(", fd);
    entryLine(f, {"     con Vertice V(", cambia(fd.xf.v()), ";", cambia(yvert.v()), ")"});
    parabola(f, a, b, c, f.colorefig);
    nameVertex(f, fd.xf, yvert);
    markFocusAndDirectrix(f, fd.xf, fd.yf, fd.d);
}

// The vertical-axis command turned a quarter: x and y trade places in every formula, and the
// vertex and axis are written beside the focus and directrix.
void horizontalAxisParabolaCmd(Form1& f) {
    static constexpr std::string_view title = "Parabola: x=ay^2+by+c";
    const auto [a, b, c] = askAll(f, {{lines::firstCoefficient, title},
                                      {lines::secondCoefficient, title, Empty::Back},
                                      {thirdCoefficient, title, Empty::Back}});
    f.gave("parabolas.horizontalAxis", {a, b, c});
    const Num A = num(a), B = num(b), C = num(c);
    // a = 0 is a line, not a parabola: it fails here, before anything is written.
    const FocusDirectrix fd = focusDirectrix(A, B, C);
    const Num xv = C - B * B / (A * 4);
    entry(f, {") x=", a, "y^2+", b, "y+", c});
    entryLine(f, {"      parabola con V(", cambia(xv.v()), ";", cambia(fd.xf.v()), "), F(",
                  cambia(fd.yf.v()), ";", cambia(fd.xf.v()), ") e dir.x=", cambia(fd.d.v())});
    entryLine(f, {"      asse y=", cambia(fd.xf.v())});
    f.colorefig = color(f);
    if (domanda(f, "Vuoi disegnare anche Vertice, Fuoco, direttrice e asse ?")) {
        punti(f, xv, fd.xf, f.colorefig, "V");
        punti(f, fd.yf, fd.xf, f.colorefig, "F");
        verticalLine(f, fd.d, f.colorefig);
        retta(f, 0.0, fd.xf, f.colorefig);
    }
    parabolaX(f, a, b, c, f.colorefig);
}

void functionGraphCmd(Form1& f) {
    // Two closing parentheses at the end, as the prompt has always read. Asked where the
    // toolkit places an input box; an empty answer or Cancel ends the command, writing nothing.
    static constexpr std::string_view prompt =
        "scrivi una funzione del tipo: sin(x), cos(x), tan(x), atn(x), 1/x, log(x), exp(x))";
    const auto [text] =
        askAll(f, {{.prompt = prompt, .title = "funzione", .atDefaultPlace = true}});
    std::string why;
    const std::optional<Function> function = Function::read(text, &why);
    if (!function) {
        avvisoerrore(f, why);
        return;
    }
    f.gave("parabolas.function", {text, exactText(f.xmin), exactText(f.xmax)});
    entry(f, {") y=", text});
    f.colorefig = color(f);
    plotFunction(f, *function, f.colorefig);
    f.built(Figure::Kind::FunctionGraph, {}, f.colorefig, text);
}

} // namespace cg
