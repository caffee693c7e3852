#include "circles/circles.h"

#include "frame/numbers.h"
#include "frame/prompt_list.h"
#include "frame/prompts.h"
#include "lines/directrices.h"
#include "lines/lines.h"
#include "lines/point_prompts.h"

#include <string>
#include <string_view>

namespace cg {

namespace {

// The distance of each focus from the centre.
Num focalDistance(Num a, Num b) {
    return sqrt(abs(a * a - b * b));
}

// The second line of the ellipses that work out both semiaxes.
void semiaxesLine(Form1& f, Num a, Num b) {
    entryLine(f, {"     semiassi a=", cambia(a.v()), " e b=", cambia(b.v())});
}

} // namespace

void semiaxesEllipseCmd(Form1& f) {
    static constexpr std::string_view centreTitle = "Ellisse di C(xc,yc) e semiassi a e b";
    static constexpr std::string_view semiaxisTitle = "Ellisse di C(xc,yc) e di semiassi a e b";
    const auto [xc, yc, a, b] = askAll(f, {{lines::centreX, centreTitle},
                                           {lines::centreY, centreTitle},
                                           {"Scrivi semiasse a", semiaxisTitle},
                                           {"Scrivi semiasse b", semiaxisTitle}});
    f.gave("ellipses.semiaxes", {xc, yc, a, b});
    // The centre is not used before the plotter: a centre that is no number fails there.
    const Num fff = focalDistance(num(a), num(b));
    f.colorefig = color(f);
    entry(f, {") Ellisse di semiassi ", a, " e ", b, " e centro C(", xc, ",", yc, ")"});
    elliss(f, xc, yc, a, b, fff, f.colorefig);
}

namespace {

// The ellipses from one semiaxis and a point on them differ only in these.
struct SemiaxisAndPoint {
    lines::CentreSemiaxisAndPoint prompts;
    std::string_view working;
    std::string_view firstPiece, otherPiece; // before the given and the worked-out semiaxis
    bool givenIsB;
};

void semiaxisAndPoint(Form1& f, const SemiaxisAndPoint& kind) {
    const auto [xc, yc, g, xa, ya] = lines::askCentreSemiaxisAndPoint(f, kind.prompts);
    f.gave(std::string(kind.working), {xc, yc, g, xa, ya});
    const Num dx = num(xa) - num(xc), dy = num(ya) - num(yc);
    // Along the given semiaxis and across it.
    const Num along = kind.givenIsB ? dy : dx, across = kind.givenIsB ? dx : dy;
    const Num G = num(g);
    // A point beyond the vertex has no ellipse through it. Off the axis the root below is of
    // a negative number; on the axis it would be of -0 and give a flat ellipse missing the
    // point, so it is refused here.
    if (abs(along) > abs(G)) throw Failure{};
    const Num other = sqrt(G * (G * (across * across)) / (G * G - along * along));
    const Num fff = focalDistance(G, other);
    f.colorefig = color(f);
    entry(f, {kind.firstPiece, g, " e di centro C(", xc, ",", yc, ")"});
    entryLine(f, {"     passante per P(", xa, ";", ya, ")"});
    entryLine(f, {kind.otherPiece, cambia(other.v())});
    if (kind.givenIsB)
        elliss(f, xc, yc, other, g, fff, f.colorefig);
    else
        elliss(f, xc, yc, g, other, fff, f.colorefig);
    if (!domanda(f, "Vuoi disegnare il punto ?")) return;
    f.colorefig = color(f); // the point may have a colour of its own
    punti(f, xa, ya, f.colorefig, "P");
}

} // namespace

void semiaxisAPointEllipseCmd(Form1& f) {
    // "semiassa" in the title of the point's abscissa, as the window shows it.
    static const SemiaxisAndPoint kind{
        .prompts = {.title = "Ellisse di C(xc,yc) e semiasse a e per A(xa,ya)",
                    .semiaxisTitle = "Ellisse di C(xc,yc) e di semiasse a e per A(xa,ya)",
                    .abscissaTitle = "Ellisse di C(xc,yc) e semiassa a e per A(xa,ya)",
                    .semiaxisPrompt = "Scrivi semiasse a"},
        .working = "ellipses.semiaxisAPoint",
        .firstPiece = ") Ellisse di semiasse a=",
        .otherPiece = "     semiasse b=",
        .givenIsB = false};
    semiaxisAndPoint(f, kind);
}

void semiaxisBPointEllipseCmd(Form1& f) {
    static const SemiaxisAndPoint kind{
        .prompts = {.title = "Ellisse di C(xc,yc) e semiasse b e per A(xa,ya)",
                    .semiaxisTitle = "Ellisse di C(xc,yc) e di semiasse b e per A(xa,ya)",
                    .abscissaTitle = "Ellisse di C(xc,yc) e semiassa b e per A(xa,ya)",
                    .semiaxisPrompt = "Scrivi semiasse b"},
        .working = "ellipses.semiaxisBPoint",
        .firstPiece = ") Ellisse di semiasse b=",
        .otherPiece = "     semiasse a=",
        .givenIsB = true};
    semiaxisAndPoint(f, kind);
}

void twoPointsEllipseCmd(Form1& f) {
    static constexpr std::string_view title = "Ellisse di C(xc,yc), per A(xa,ya)e per B(xb,yb)";
    const auto [xc, yc, x1, y1, x2, y2] = lines::askCentreAndTwoPoints(f, title);
    f.gave("ellipses.twoPoints", {xc, yc, x1, y1, x2, y2});
    const Num dx1 = num(x1) - num(xc), dy1 = num(y1) - num(yc);
    const Num dx2 = num(x2) - num(xc), dy2 = num(y2) - num(yc);
    // Two points on one line through the centre (or one of them the centre), or on two lines
    // through it mirrored about an axis, solve the two equations only with a = b = 0: a dot,
    // not an ellipse.
    if (abs(dx1 * dy2) == abs(dx2 * dy1)) throw Failure{};
    // dx1²/a² + dy1²/b² = 1 and dx2²/a² + dy2²/b² = 1; equal horizontal or vertical distances
    // from the centre divide by zero, points on no such ellipse take the root of a negative.
    const Num b =
        sqrt((dy2 * (dy2 * (dx1 * dx1)) - dy1 * (dy1 * (dx2 * dx2))) / (dx1 * dx1 - dx2 * dx2));
    const Num a = sqrt(((dx1 * dx1 - dx2 * dx2) * (b * -b)) / (dy1 * dy1 - dy2 * dy2));
    const Num fff = focalDistance(a, b);
    f.colorefig = color(f);
    entry(f, {") Ellisse per A(", x1, ";", y1, "), per B(", x2, ";", y2, ")", " e di centro C(", xc,
              ";", yc, ")"});
    semiaxesLine(f, a, b);
    elliss(f, xc, yc, a, b, fff, f.colorefig);
    if (!domanda(f, "Vuoi disegnare i punti ?")) return;
    f.colorefig = color(f);
    punti(f, x1, y1, f.colorefig, "A");
    punti(f, x2, y2, f.colorefig, "B");
}

namespace {

// The ellipses from the focal and the directrix distance are mirror images across the
// diagonal: foci and directrices on the horizontal through the centre, or on the vertical.
void fociAndDirectrices(Form1& f, const lines::FociAndDirectrices& kind) {
    // The centre fails only in the plotter.
    const auto [xc, yc, fa, da] = lines::askFociAndDirectrices(f, kind);
    f.gave(kind.fociAlongX ? "ellipses.fociOnX" : "ellipses.fociOnY", {xc, yc, fa, da});
    const Num fv = num(fa), d = num(da);
    // With no focal distance both semiaxes are 0: a dot, not an ellipse.
    if (fv == 0) throw Failure{};
    // A directrix nearer than the focus, or distances of opposite signs, take the root of a
    // negative number.
    const Num onFociAxis = sqrt(d * fv);
    const Num across = sqrt(d * fv - fv * fv);
    const Num a = kind.fociAlongX ? onFociAxis : across;
    const Num b = kind.fociAlongX ? across : onFociAxis;
    const Num fff = focalDistance(a, b);
    f.colorefig = color(f);
    entry(f,
          {") Ellisse di dist.foc.=", fa, "; dist.dir.=", da, " e di centro C(", xc, ";", yc, ")"});
    semiaxesLine(f, a, b);
    elliss(f, xc, yc, a, b, fff, f.colorefig);
    if (!domanda(f, kind.question)) return;
    f.colorefig = color(f);
    lines::drawDirectrices(f, kind, xc, yc, d, f.colorefig); // at the width elliss left
}

} // namespace

void horizontalFociEllipseCmd(Form1& f) {
    static const lines::FociAndDirectrices kind{
        .title = "Ellisse di C(xc,yc), dist.foc.=xff e dist.dir=xdd",
        .focalPrompt = "Distanza focale xff=",
        .directrixPrompt = "Distanza direttrice xdd=",
        .fociAlongX = true};
    fociAndDirectrices(f, kind);
}

void verticalFociEllipseCmd(Form1& f) {
    static const lines::FociAndDirectrices kind{
        .title = "Ellisse di C(xc,yc), dist.foc.=yff e dist.dir=ydd",
        .focalPrompt = "Distanza focale yff=",
        .directrixPrompt = "Distanza direttrice ydd=",
        .question = "Vuoi disegnare  le direttrici ?", // two blanks
        .fociAlongX = false};
    fociAndDirectrices(f, kind);
}

} // namespace cg
