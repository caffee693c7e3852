#include "circles/circles.h"

#include "circles/centre_prompts.h"
#include "frame/numbers.h"
#include "frame/pen.h"
#include "frame/prompts.h"
#include "frame/reference.h"
#include "lines/lines.h"
#include "lines/point_prompts.h"

namespace cg {

namespace {

// The one angular plotter: a point at every whole degree from 0 to 360, pi taken as 3.1415,
// so the last point falls a hair short of the first. Y grows with the sine, which on the
// screen is downward.
void oval(Form1& f, const Value& xc, const Value& yc, const Value& a, const Value& b,
          Colour colore) {
    f.win.setLineWidth(1);
    const Num X0 = Num(f.xo) + Num(f.scalax) * num(xc);
    const Num Y0 = Num(f.yo) - Num(f.scalay) * num(yc);
    const Num RX = Num(f.scalax) * num(a);
    const Num RY = Num(f.scalay) * num(b);
    Pen pen(f, colore, Pen::First::Dot);
    for (int t = 0; t <= 360; ++t) {
        const Num theta = Num(t) * 3.1415 / 180;
        pen.to(f.clampX((X0 + cos(theta) * RX).v()), f.clampY((Y0 + sin(theta) * RY).v()));
    }
}

} // namespace

void circonf(Form1& f, const Value& xc, const Value& yc, const Value& r, Colour colore) {
    oval(f, xc, yc, r, r, colore);
    f.built(Figure::Kind::Circle, {xc, yc, r}, colore);
    soloassi(f);
}

void elliss(Form1& f, const Value& xc, const Value& yc, const Value& a, const Value& b,
            const Value& fff, Colour colore) {
    oval(f, xc, yc, a, b, colore);
    f.built(Figure::Kind::Ellipse, {xc, yc, a, b}, colore);
    // The bare pattern: a whole distance ends with the comma, one below 1 starts with it.
    entryLine(f, {"     distanza focale f=", pattern(num(fff).v())});
    if (domanda(f, circles::markCentre)) punti(f, xc, yc, colore, "C");
    if (domanda(f, lines::markFoci)) {
        // The foci lie on the longer axis; the semiaxes are compared by size, since a
        // semiaxis may be typed negative.
        const Num c = num(fff);
        if (abs(num(b)) > abs(num(a))) {
            punti(f, xc, num(yc) - c, colore, "F1");
            punti(f, xc, num(yc) + c, colore, "F2");
        } else {
            punti(f, num(xc) - c, yc, colore, "F1");
            punti(f, num(xc) + c, yc, colore, "F2");
        }
    }
    soloassi(f);
    // The directrices drawn after an ellipse are drawn at this width.
    f.win.setLineWidth(1);
}

} // namespace cg
