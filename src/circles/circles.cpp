/*
 * Runs four dialogue commands that each draw a circle and write its data as text: from centre and
 * radius, from equation coefficients, through three points, and through two points with a given
 * tangent slope. Each one asks for its answers, then the colour, passes the answers on through
 * `gave`, does its arithmetic, and draws the circle last. Because the arithmetic precedes every
 * entry and mark, data that fails there leaves no text or drawing behind. The colour chosen is
 * kept in `f.colorefig`, which the later drawing calls read.
 */
#include "circles/circles.h"

#include "circles/centre_prompts.h"
#include "frame/numbers.h"
#include "frame/prompt_list.h"
#include "frame/prompts.h"
#include "lines/lines.h"
#include "lines/point_prompts.h"

#include <string>
#include <string_view>

namespace cg {

namespace {

// The second line of both circles through points: the equation's coefficients.
void equationLine(Form1& f, Num a, Num b, Num c) {
    entryLine(f, {"    x^2+y^2+ax+by+c=0 con a=", cambia(a.v()), "; b=", cambia(b.v()),
                  "; c=", cambia(c.v())});
}

} // namespace

void centreRadiusCircleCmd(Form1& f) {
    static constexpr std::string_view title = "Circonferenza di C(xc,yc) e raggio r";
    const auto [xc, yc, r] =
        askAll(f, {{lines::centreX, title}, {lines::centreY, title}, {"Scrivi il raggio", title}});
    f.colorefig = color(f);
    f.gave("circles.centreRadius", {xc, yc, r});
    // Expanding (x-xc)^2+(y-yc)^2=r^2 gives these coefficients, which serve only the text; the
    // circle is drawn from the answers themselves. Centre (1,5;-2) with radius 3 gives a=-3, b=4,
    // c=-2,75.
    const Num a = num(xc) * -2, b = num(yc) * -2;
    const Num c = num(xc) * num(xc) + num(yc) * num(yc) - num(r) * num(r);
    entry(f, {") circ. di r=", r, " e C(", xc, ";", yc, ")"});
    entryLine(f, {"     Equaz: x^2+y^2+ax+by+c=0 con a=", cambia(a.v()), "; b=", cambia(b.v()),
                  "; c=", cambia(c.v())});
    if (domanda(f, circles::markCentre)) punti(f, xc, yc, f.colorefig);
    circonf(f, xc, yc, r, f.colorefig);
}

void coefficientsCircleCmd(Form1& f) {
    static constexpr std::string_view title = "Circonferenza di equazione x^2+y^2+ax+by+c=0";
    const auto [a, b, c] = askAll(f, {{"a=", title}, {"b=", title}, {"c=", title}});
    f.colorefig = color(f);
    f.gave("circles.coefficients", {a, b, c});
    // Completing the square turns the coefficients back into centre and radius: a=-3, b=4, c=-1
    // give centre (1,5;-2) and r=sqrt(7,25), about 2,69.
    const Num xc = -num(a) / 2, yc = -num(b) / 2;
    const Num r = sqrt(xc * xc + yc * yc - num(c)); // no real circle: the root fails
    entry(f, {") Circ di equaz: x^2+y^2+ax+by+c=0 con a=", a, "; b=", b, "; c=", c});
    entryLine(f, {"     r=", cambia(r.v()), " e C(", cambia(xc.v()), ";", cambia(yc.v()), ")"});
    if (domanda(f, circles::markCentre)) punti(f, xc, yc, f.colorefig);
    circonf(f, xc, yc, r, f.colorefig);
}

void threePointsCircleCmd(Form1& f) {
    static constexpr std::string_view title = "Circonferenza per tre punti";
    // Every prompt is asked; an empty answer fails at the arithmetic, after the colour.
    const auto [x1, y1, x2, y2, x3, y3] = lines::askThreePoints(f, title);
    f.colorefig = color(f);
    f.gave("circles.threePoints", {x1, y1, x2, y2, x3, y3});
    const Num X1 = num(x1), Y1 = num(y1), X2 = num(x2), Y2 = num(y2), X3 = num(x3), Y3 = num(y3);
    // a·(x2 - x1) + b·(y2 - y1) = k1 and a·(x3 - x1) + b·(y3 - y1) = k2 by Cramer's rule;
    // collinear or coincident points make det zero and the division fails.
    const Num k1 = X1 * X1 + Y1 * Y1 - X2 * X2 - Y2 * Y2;
    // Subtracting A's equation from B's and from C's removes c, leaving two linear equations in a
    // and b. A(0;0), B(2;0), C(0;4) give k1=-4, k2=-16, det=8, so a=-2, b=-4.
    const Num k2 = X1 * X1 + Y1 * Y1 - X3 * X3 - Y3 * Y3;
    const Num det = (Y3 - Y1) * (X2 - X1) - (Y2 - Y1) * (X3 - X1);
    const Num a = ((Y3 - Y1) * k1 - (Y2 - Y1) * k2) / det;
    const Num b = ((X2 - X1) * k2 - (X3 - X1) * k1) / det;
    // A put back into the circle's equation yields c; in the example c=0, with centre (1;2) and
    // r=sqrt(5).
    const Num c = X1 * -X1 - Y1 * Y1 - X1 * a - Y1 * b;
    const Num xc = -a / 2, yc = -b / 2;
    const Num r = sqrt(xc * xc + yc * yc - c);
    if (domanda(f, "Vuoi disegnare anche i punti e il centro ?")) {
        punti(f, x1, y1, f.colorefig);
        punti(f, x2, y2, f.colorefig);
        punti(f, x3, y3, f.colorefig);
        punti(f, xc, yc, f.colorefig);
    }
    entry(f, {") Circ. per A(", x1, ";", y1, "), per B(", x2, ";", y2, ")", " e per C(", x3, ";",
              y3, ")"});
    equationLine(f, a, b, c);
    entryLine(f, {"    r=", cambia(r.v()), " Centro C(", cambia(xc.v()), ";", cambia(yc.v()), ")"});
    circonf(f, xc, yc, r, f.colorefig);
}

void twoPointsTangentCircleCmd(Form1& f) {
    static constexpr std::string_view title = "Circ. per due punti e tg nel 1°";
    const auto [x1, y1, x2, y2, m] = lines::askTwoPointsAndTangent(f, title);
    f.colorefig = color(f);
    f.gave("circles.twoPointsTangent", {x1, y1, x2, y2, m});
    const Num X1 = num(x1), Y1 = num(y1), X2 = num(x2), Y2 = num(y2), M = num(m);
    // The centre lies on the normal at A (xc + m·yc = s) and as far from A as from B
    // (2·(x2 - x1)·xc + 2·(y2 - y1)·yc = k); B on the tangent makes den zero.
    const Num q = Y1 - X1 * M;
    const Num k = X2 * X2 + Y2 * Y2 - X1 * X1 - Y1 * Y1;
    const Num s = X1 + M * Y1;
    // Also zero when A and B coincide. For A(0;0), B(2;4) and m=0: k=20, s=0, den=8, so the centre
    // is (0;2,5) and r=2,5.
    const Num den = (Y2 - Y1) * 2 - (X2 - X1) * (M * 2);
    const Num xc = ((Y2 - Y1) * (s * 2) - M * k) / den;
    const Num yc = (k - (X2 - X1) * (s * 2)) / den;
    const Num r = sqrt((X1 - xc) * (X1 - xc) + (Y1 - yc) * (Y1 - yc));
    // Worked back from the centre for the equation line alone; the drawing uses xc, yc and r.
    const Num a = xc * -2, b = yc * -2, c = xc * xc + yc * yc - r * r;
    if (domanda(f, "Vuoi disegnare anche i punti, il centro e la tangente ?")) {
        punti(f, x1, y1, f.colorefig);
        punti(f, x2, y2, f.colorefig);
        punti(f, xc, yc, f.colorefig);
        retta(f, m, q, f.colorefig);
    }
    entry(f,
          {") Circ. per A(", x1, ";", y1, "), per B(", x2, ";", y2, ")", " e tg y=mx con m=", m});
    equationLine(f, a, b, c);
    entryLine(f,
              {"    r=", cambia(r.v()), "; Centro C(", cambia(xc.v()), ";", cambia(yc.v()), ")"});
    entryLine(f, {"    tangente: y=", cambia(M.v()), "x+", cambia(q.v())});
    circonf(f, xc, yc, r, f.colorefig);
}

} // namespace cg
