#include "hyperbolas/hyperbolas.h"
#include "hyperbolas/shared.h"

#include "frame/numbers.h"
#include "frame/pen.h"
#include "frame/prompts.h"
#include "frame/reference.h"
#include "frame/sweep.h"
#include "lines/lines.h"
#include "lines/point_prompts.h"

namespace cg {

namespace {

// What tells the two plotters apart. The sweep runs along one screen direction (rows for a
// transverse axis along x, columns for one along y); each branch point lies across it.
struct Orientation {
    bool transverseAlongX;
    double Form1::*first; // the frame edges swept, from first to last
    double Form1::*last;
    double Form1::*alongScale;  // twips per world unit along the sweep
    double Form1::*acrossScale; // and across it
};

constexpr Orientation rows{.transverseAlongX = true,
                           .first = &Form1::qymin,
                           .last = &Form1::qymax,
                           .alongScale = &Form1::scalay,
                           .acrossScale = &Form1::scalax};
constexpr Orientation columns{.transverseAlongX = false,
                              .first = &Form1::qxmin,
                              .last = &Form1::qxmax,
                              .alongScale = &Form1::scalax,
                              .acrossScale = &Form1::scalay};

// One point per twip along the sweep for each branch, the branches apart; only the
// coordinate across the sweep is clamped. Each point is computed as Rows says, with no test
// of the orientation inside the sweep.
template <bool Rows>
void branches(Form1& f, const Orientation& o, Num xc, Num yc, Num transverse, Num other, Pen& pen) {
    const Num Xc = f.xo + f.scalax * xc;
    const Num Yc = f.yo - f.scalay * yc;
    const Num along = Rows ? Yc : Xc;
    const Num across = Rows ? Xc : Yc;
    const Num bb = other * other;
    const Num alongScale = f.*o.alongScale, acrossScale = f.*o.acrossScale;
    for (const Num side : {Num(1), Num(-1)}) {
        // The first branch lies to the left of (above) the centre when the ratio is positive.
        const Num ratio = side * (transverse / other);
        sweepAcross(f.*o.first, f.*o.last, along.v(), [&](double i, double B) {
            const Num t = Num(i) / alongScale; // only its square counts
            const Num s = sqrt(t * t + bb);
            const double A = (across - acrossScale * (s * ratio)).v();
            if constexpr (Rows)
                pen.to(f.clampX(A), B);
            else
                pen.to(B, f.clampY(A));
        });
        pen.lift();
    }
}

// xAxis and yAxis are the semi-axes along x and along y, whichever is transverse.
void plot(Form1& f, const Orientation& o, const Value& xc, const Value& yc, const Value& xAxis,
          const Value& yAxis, const Value& fff, Colour colore) {
    f.win.setLineWidth(1);
    {
        Pen pen(f, colore);
        const Num x = num(xAxis), y = num(yAxis);
        if (o.transverseAlongX)
            branches<true>(f, o, num(xc), num(yc), x, y, pen);
        else
            branches<false>(f, o, num(xc), num(yc), y, x, pen);
    }
    entryLine(f, {"     distanza focale f=", cambia(num(fff).v())});
    if (domanda(f, lines::markCentre)) punti(f, xc, yc, colore, "C");
    // Whether the table gets the asymptotes' lines, so the working is told.
    const bool asymptotes = domanda(f, hyperbolas::asymptotesQuestion);
    f.gaveAlso(asymptotes ? Form1::yesGiven : Form1::noGiven);
    if (asymptotes) {
        const Num r = num(yAxis) / num(xAxis);
        for (const Num m : {r, -r}) {
            const Num q = num(xc) * -m + num(yc);
            entryLine(f, {"     asintoto: y=", cambia(m.v()), "x+", cambia(q.v())});
            retta(f, m, q, colore);
        }
    }
    if (domanda(f, lines::markFoci)) {
        for (const Num side : {Num(-1), Num(1)}) {
            const Num shift = side * num(fff);
            const std::string_view name = side < 0 ? "F1" : "F2";
            if (o.transverseAlongX)
                punti(f, num(xc) + shift, yc, colore, name);
            else
                punti(f, xc, num(yc) + shift, colore, name);
        }
    }
    soloassi(f);
}

} // namespace

void iperbole(Form1& f, const Value& xc, const Value& yc, const Value& a, const Value& b,
              const Value& fff, Colour colore) {
    plot(f, rows, xc, yc, a, b, fff, colore);
    f.built(Figure::Kind::Hyperbola, {xc, yc, a, b}, colore);
}

void iperbolefy(Form1& f, const Value& xc, const Value& yc, const Value& b, const Value& a,
                const Value& fff, Colour colore) {
    plot(f, columns, xc, yc, b, a, fff, colore);
    f.built(Figure::Kind::HyperbolaY, {xc, yc, a, b}, colore);
}

void hyperbolas::plotWith(Form1& f, bool aTransverse, const Value& xc, const Value& yc,
                          const Value& a, const Value& b, const Value& c) {
    if (aTransverse)
        iperbole(f, xc, yc, a, b, c, f.colorefig);
    else
        iperbolefy(f, xc, yc, a, b, c, f.colorefig);
}

} // namespace cg
