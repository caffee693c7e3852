#include "lines/lines.h"

#include "frame/conversions.h"
#include "frame/numbers.h"
#include "frame/prompt_list.h"
#include "frame/prompts.h"
#include "frame/reference.h"
#include "lines/point_prompts.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

namespace cg {

void verticalLineCmd(Form1& f) {
    const double L = checked(-(f.xo - f.qxmin) / f.scalax);
    // The right edge is kept in single precision: its text has at most 7 digits, and c is
    // compared with that rounded value.
    const float R = toSingle(checked((f.qxmax - f.xo) / f.scalax));

    const std::string prompt = "Scrivi c compreso tra " + strText(L) + " e " + strTextSingle(R);
    const std::string c = chiedi(f, prompt, "Retta: x=c");
    // The edges c is checked against go with it: the working refuses as the command does.
    f.gave("lines.vertical", {c, exactText(L), exactText(R)});
    if (c.empty()) {
        avvisoerrore(f);
        return;
    }
    const double cv = Value(c).num();
    // In a mirrored reference the left edge has the larger abscissa: c must still lie
    // between the two edges, whichever way round they are.
    const double low = std::min<double>(L, R), high = std::max<double>(L, R);
    // Far from the origin or between bounds a few units in the last place apart, the edges
    // computed back from the frame (the right one in single precision) no longer bound it:
    // the line must also land within the frame where the window draws it.
    const double X = f.xschermo(c);
    const float drawnAt = toSingle(X);
    if (cv < low || cv > high || !(f.qxmin <= drawnAt && drawnAt <= f.qxmax)) {
        avvisoerrore(f);
        return;
    }
    f.colorefig = color(f);
    entry(f, {") x=", c});
    // c lies within the frame, so the line needs no clamping.
    f.win.setLineWidth(1);
    f.line(X, f.qymin, X, f.qymax, f.colorefig);
    f.built(Figure::Kind::Line, {1.0, 0.0, -cv}, f.colorefig);
    soloassi(f);
}

void slopeInterceptCmd(Form1& f) {
    static constexpr std::string_view title = "retta y=mx+q";
    const auto [a, b] = askAll(
        f, {{lines::firstCoefficient, title}, {lines::secondCoefficient, title, Empty::Back}});
    f.colorefig = color(f);
    f.gave("lines.slopeIntercept", {a, b});
    entry(f, {") y=", a, "x+", b});
    retta(f, a, b, f.colorefig);
}

void generalEquationCmd(Form1& f) {
    static constexpr std::string_view title = "retta: ax+by+c=0";
    // b = 0 would be a vertical line, which this command does not take: b is asked again.
    const auto [a, b, c] =
        askAll(f, {{"a=", title}, {"b=", title, Empty::Back}, {"c=", title, Empty::Back}},
               [](std::size_t k, const std::string& answer) { return k == 1 && num(answer) == 0; });
    f.gave("lines.generalEquation", {a, b, c});
    entry(f, {") ", a, "x+", b, "y+", c, "=0"});
    const Num m = -num(a) / num(b);
    const Num q = -num(c) / num(b);
    entryLine(f, {"   y=", strText(m.v()), "x+", strText(q.v())});
    f.colorefig = color(f); // asked only once the entry is written
    retta(f, m, q, f.colorefig);
}

namespace {

// The parallel and the perpendicular through a point differ only in these.
struct ThroughPoint {
    std::string_view solver, pointTitle, slopeTitle, question, beforeSlope;
    Num (*slope)(Num m);
    std::string (*number)(double v); // the numbers of the second line
};

void lineThroughPoint(Form1& f, const ThroughPoint& kind) {
    const auto [x0, y0, m] =
        askAll(f, {{lines::pointX, kind.pointTitle},
                   {lines::pointY, kind.pointTitle, Empty::Back},
                   {"Scrivi il coefficiente angolare m", kind.slopeTitle, Empty::Back}});
    f.colorefig = color(f);
    f.gave(std::string(kind.solver), {x0, y0, m});
    if (domanda(f, kind.question)) {
        punti(f, x0, y0, f.colorefig);
        retta(f, m, 0.0, f.colorefig); // the given line, through the origin
    }
    entry(f, {") retta per P(", x0, ";", y0, kind.beforeSlope, m});
    const Num s = kind.slope(num(m));
    const Num q = num(x0) * -s + num(y0);
    entryLine(f, {"   y=", kind.number(s.v()), "x+", kind.number(q.v())});
    retta(f, s, q, f.colorefig);
}

} // namespace

void parallelThroughPointCmd(Form1& f) {
    // "||" reads as "parallel".
    static const ThroughPoint parallel{.solver = "lines.parallel",
                                       .pointTitle = "retta per P(x0,y0) e || a y=mx",
                                       .slopeTitle = "retta per P(x0,y0) || a y=mx",
                                       .question =
                                           "Vuoi disegnare anche il punto e la retta dati ?",
                                       .beforeSlope = ") ed m=",
                                       .slope = [](Num m) { return m; },
                                       .number = strText};
    lineThroughPoint(f, parallel);
}

void perpendicularThroughPointCmd(Form1& f) {
    static constexpr std::string_view title = "retta per P(x0,y0) e perp. a y=mx";
    // The second line shows the bare pattern, without cambia's corrections (",5", "3,").
    static const ThroughPoint perpendicular{.solver = "lines.perpendicular",
                                            .pointTitle = title,
                                            .slopeTitle = title,
                                            .question =
                                                "Vuoi disegnare anche il punto e la retta dati?",
                                            .beforeSlope = ") ed m=-1/",
                                            .slope = [](Num m) { return -1 / m; },
                                            .number = pattern};
    lineThroughPoint(f, perpendicular);
}

void twoPointsLineCmd(Form1& f) {
    static constexpr std::string_view title = "Retta per due punti";
    // No empty-answer tests: an empty coordinate fails where it is first used.
    const std::string xa = chiedi(f, lines::firstX, title);
    const std::string ya = chiedi(f, lines::firstY, title);
    const std::string xb = chiedi(f, lines::secondX, title);
    // Compared as typed: 1 and 1,0 pass here and fail at the division below.
    if (xa == xb) {
        f.gave("lines.twoPoints", {xa, ya, xb}); // the fourth is never asked
        avvisoerrore(f);
        return;
    }
    const std::string yb = chiedi(f, lines::secondY, title);
    f.colorefig = color(f);
    f.gave("lines.twoPoints", {xa, ya, xb, yb});
    if (domanda(f, lines::markBothPoints)) {
        punti(f, xa, ya, f.colorefig);
        punti(f, xb, yb, f.colorefig);
    }
    entry(f, {") retta per A(", xa, ";", ya, ") e per B(", xb, ";", yb, ")"});
    const Num XA = num(xa), YA = num(ya), XB = num(xb), YB = num(yb);
    const Num m = (YB - YA) / (XB - XA);
    const Num q = (YA * XB - YB * XA) / (XB - XA);
    entryLine(f, {"   y=", cambia(m.v()), "x+", cambia(q.v())});
    retta(f, m, q, f.colorefig);
}

} // namespace cg
