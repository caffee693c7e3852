#include "hyperbolas/hyperbolas.h"
#include "hyperbolas/shared.h"

#include "commands/runner.h"
#include "frame/numbers.h"
#include "frame/pen.h"
#include "frame/prompt_list.h"
#include "frame/prompts.h"
#include "frame/reference.h"
#include "frame/sweep.h"
#include "lines/lines.h"

#include <string>
#include <string_view>

namespace cg {

namespace {

// The two commands from the focal and the directrix distance differ only in these.
struct FociAndDirectrices {
    std::string_view title, focalPrompt, directrixPrompt;
    bool transverseAlongX; // foci and directrices across x; otherwise across y
};

void fromFociAndDirectrices(Form1& f, const FociAndDirectrices& k) {
    // No answer is tested here: an empty one fails where it is first used.
    const auto [xc, yc, fs, ds] = askAll(f, {{hyperbolas::centreX, k.title, Empty::Take},
                                             {hyperbolas::centreY, k.title, Empty::Take},
                                             {k.focalPrompt, k.title, Empty::Take},
                                             {k.directrixPrompt, k.title, Empty::Take}});
    const Num F = num(fs), D = num(ds);
    // d·f = 0 has no hyperbola either: it would draw a degenerate figure as one.
    if (D * F <= 0) throw Failure{};
    const Num transverse = sqrt(D * F);
    const Num other = sqrt(D * -F + F * F);
    const Num a = k.transverseAlongX ? transverse : other;
    const Num b = k.transverseAlongX ? other : transverse;
    f.colorefig = color(f);
    entry(f, {") Iperbole di dist.foc.=", fs, "; dist.dir.=", ds, " e di centro C(", xc, ";", yc,
              ")"});
    entryLine(f, {"     semiassi a=", cambia(a.v()), " e b=", cambia(b.v())});
    hyperbolas::plotWith(f, k.transverseAlongX, xc, yc, a, b, fs);
    if (!domanda(f, "Vuoi disegnare le direttrici ?")) return;
    f.win.setLineWidth(1);
    f.colorefig = color(f);
    // Across the whole frame and over the axes just redrawn, however far out.
    for (const Num side : {Num(-1), Num(1)}) {
        if (k.transverseAlongX) {
            const double X = f.xschermo(num(xc) + side * D);
            f.line(X, f.qymin, X, f.qymax, f.colorefig);
        } else {
            const double Y = f.yschermo(num(yc) + side * D);
            f.line(f.qxmin, Y, f.qxmax, Y, f.colorefig);
        }
    }
}

} // namespace

void hyperbolaFromFociOnXCmd(Form1& f) {
    static const FociAndDirectrices x{"Iperbole di C(xc,yc), dist.foc.=xff e dist.dir=xdd",
                                      "Distanza focale xff=", "Distanza direttrice xdd=", true};
    fromFociAndDirectrices(f, x);
}

void hyperbolaFromFociOnYCmd(Form1& f) {
    static const FociAndDirectrices y{"Iperbole di C(xc,yc), dist.foc.=yff e dist.dir=ydd",
                                      "Distanza focale yff=", "Distanza direttrice ydd=", false};
    fromFociAndDirectrices(f, y);
}

void equilateralBranches(Form1& f, Num k, Colour colore) {
    f.win.setLineWidth(1);
    Pen pen(f, colore);
    // A step that fails keeps the value it had and starts a new run: at x = 0 the point takes
    // the ordinate of the column before and is joined only to the next one.
    Num y = 0, Y = 0;
    sweep(f.qxmin - f.xo, f.qxmax - f.xo, [&](double i) {
        const Num x = Num(i) / f.scalax;
        if (!attempt([&] { y = k / x; })) pen.lift();
        if (!attempt([&] { Y = f.yo - f.scalay * y; })) pen.lift();
        pen.to(f.xo + i, f.clampY(Y.v()));
    });
    f.built(Figure::Kind::EquilateralHyperbola, {k}, colore);
}

// A k that is no number ends the command with the notice before the colour is asked: nothing
// could be drawn from it. Past that only the sweep's column at x = 0 can fail, and the sweep
// goes on after it.
void equilateralHyperbolaCmd(Form1& f) {
    const std::string k = chiedi(f, "k=", "Iperbole Equilatera y=k/x");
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
    if (domanda(f, "Vuoi disegnare anche i fuochi ?")) {
        // The first and third quadrants for a positive k, the second and fourth otherwise.
        const Num side = kv > 0 ? Num(1) : Num(-1);
        punti(f, side * xf, xf, f.colorefig);
        punti(f, -side * xf, -xf, f.colorefig);
    }
}

} // namespace cg
