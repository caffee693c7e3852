#include "hyperbolas/hyperbolas.h"
#include "hyperbolas/shared.h"

#include "frame/columns.h"
#include "frame/numbers.h"
#include "frame/prompt_list.h"
#include "frame/prompts.h"
#include "frame/reference.h"
#include "lines/directrices.h"
#include "lines/lines.h"
#include "lines/point_prompts.h"

#include <string>

namespace cg {

namespace {

// The two commands from the focal and the directrix distance: the transverse axis along x or
// along y.
void fromFociAndDirectrices(Form1& f, const lines::FociAndDirectrices& k) {
    const auto [xc, yc, fs, ds] = lines::askFociAndDirectrices(f, k);
    f.gave(k.fociAlongX ? "hyperbolas.fociOnX" : "hyperbolas.fociOnY", {xc, yc, fs, ds});
    const Num F = num(fs), D = num(ds);
    // d·f = 0 has no hyperbola either: it would draw a degenerate figure as one.
    if (D * F <= 0) throw Failure{};
    const Num transverse = sqrt(D * F);
    const Num other = sqrt(D * -F + F * F);
    const Num a = k.fociAlongX ? transverse : other;
    const Num b = k.fociAlongX ? other : transverse;
    f.colorefig = color(f);
    entry(f, {") Iperbole di dist.foc.=", fs, "; dist.dir.=", ds, " e di centro C(", xc, ";", yc,
              ")"});
    entryLine(f, {"     semiassi a=", cambia(a.v()), " e b=", cambia(b.v())});
    hyperbolas::plotWith(f, k.fociAlongX, xc, yc, a, b, fs);
    if (!domanda(f, k.question)) return;
    f.win.setLineWidth(1);
    f.colorefig = color(f);
    // Over the axes just redrawn.
    lines::drawDirectrices(f, k, xc, yc, D, f.colorefig);
}

} // namespace

void hyperbolaFromFociOnXCmd(Form1& f) {
    static const lines::FociAndDirectrices x{
        .title = "Iperbole di C(xc,yc), dist.foc.=xff e dist.dir=xdd",
        .focalPrompt = "Distanza focale xff=",
        .directrixPrompt = "Distanza direttrice xdd=",
        .fociAlongX = true};
    fromFociAndDirectrices(f, x);
}

void hyperbolaFromFociOnYCmd(Form1& f) {
    static const lines::FociAndDirectrices y{
        .title = "Iperbole di C(xc,yc), dist.foc.=yff e dist.dir=ydd",
        .focalPrompt = "Distanza focale yff=",
        .directrixPrompt = "Distanza direttrice ydd=",
        .fociAlongX = false};
    fromFociAndDirectrices(f, y);
}

void equilateralBranches(Form1& f, Num k, Colour colore) {
    // At x = 0 the point takes the ordinate of the column before and is joined only to the
    // next one.
    plotColumns(f, colore, NoValue::KeepsLast, [&](double x) { return (k / Num(x)).v(); });
    f.built(Figure::Kind::EquilateralHyperbola, {k}, colore);
}

// A k that is no number ends the command with the notice before the colour is asked: nothing
// could be drawn from it. Past that only the sweep's column at x = 0 can fail, and the sweep
// goes on after it.
void equilateralHyperbolaCmd(Form1& f) {
    const std::string k = chiedi(f, "k=", "Iperbole Equilatera y=k/x");
    f.gave("hyperbolas.equilateral", {k});
    const Num kv = num(k);
    const Num a = sqrt(abs(kv) * 2);
    const Num xv = sqrt(abs(kv)) * 2 / 2;
    const Num xf = a;
    f.colorefig = color(f);
    entry(f, {") Iperbole Equilatera y=", k, "/x"});
    entryLine(f, {"     semiassa a=", cambia(a.v()), "; asc.Vrt.xv=", cambia(xv.v()),
                  "; asc.Fc.xf=", cambia(xf.v())});
    equilateralBranches(f, kv, f.colorefig);
    soloassi(f);
    if (domanda(f, lines::markFoci)) {
        // The first and third quadrants for a positive k, the second and fourth otherwise.
        const Num side = kv > 0 ? Num(1) : Num(-1);
        punti(f, side * xf, xf, f.colorefig, "F1");
        punti(f, -side * xf, -xf, f.colorefig, "F2");
    }
}

} // namespace cg
