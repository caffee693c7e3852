#include "hyperbolas/hyperbolas.h"
#include "hyperbolas/shared.h"

#include "frame/numbers.h"
#include "frame/prompt_list.h"
#include "frame/prompts.h"
#include "lines/lines.h"
#include "lines/point_prompts.h"

#include <string>
#include <string_view>

namespace cg {

using hyperbolas::plotWith;
using lines::centreX;
using lines::centreY;

namespace {

// The question of which semi-axis is transverse has a box title of its own. The answer decides
// the figure, so the working is told it too.
bool transverse(Form1& f, std::string_view question) {
    const bool yes = domanda(f, question, "Scelta asse trasverso");
    f.gaveAlso(yes ? Form1::yesGiven : Form1::noGiven);
    return yes;
}

Num focalDistance(const Value& a, const Value& b) {
    return sqrt(num(a) * num(a) + num(b) * num(b));
}

} // namespace

void hyperbolaFromSemiAxesCmd(Form1& f) {
    static constexpr std::string_view centreTitle = "Iperbole di centro C(xc,yc) e semiassi a e b";
    static constexpr std::string_view axesTitle = "Iperbole di centro C(xc,yc) e di semiassi a e b";
    // "seimiasse" is the prompt's own spelling.
    const auto [xc, yc, a, b] = askAll(f, {{centreX, centreTitle},
                                           {centreY, centreTitle},
                                           {"Scrivi seimiasse a", axesTitle},
                                           {"Scrivi semiasse b", axesTitle, Empty::Back}});
    f.gave("hyperbolas.semiaxes", {xc, yc, a, b});
    const Num c = focalDistance(a, b);
    f.colorefig = color(f);
    entry(f, {") Iperbole di semiassi ", a, " e ", b, " e C(", xc, ",", yc, ")"});
    plotWith(f, transverse(f, "Vuoi a come semiasse trasverso ? "), xc, yc, a, b, c);
}

namespace {

// The two commands from one semi-axis, the centre and a point differ only in these.
struct GivenSemiAxis {
    lines::CentreSemiaxisAndPoint prompts;
    std::string_view working;
    std::string_view question;
    std::string_view entryGiven, entryFound;
    bool alongX; // the given semi-axis lies along x
    // A zero semi-axis found from the point is refused in either orientation, before the
    // colour is asked: a point on the centre's vertical gives no hyperbola with b given.
    bool refusesZeroFound;
    bool marksCentre; // the centre is marked with the point
};

void fromSemiAxisAndPoint(Form1& f, const GivenSemiAxis& g) {
    const auto [xc, yc, s, xa, ya] = lines::askCentreSemiaxisAndPoint(f, g.prompts);
    f.gave(std::string(g.working), {xc, yc, s, xa, ya});
    const Num dx = num(xa) - num(xc), dy = num(ya) - num(yc);
    const bool givenTransverse = transverse(f, g.question);

    // The square of the missing semi-axis, from the orientation chosen: the point may lie
    // on the hyperbola of one orientation and on none of the other.
    const Num S = num(s);
    const Num along = g.alongX ? dx : dy, across = g.alongX ? dy : dx;
    const Num top = S * (S * (across * across));
    const Num squared =
        givenTransverse ? top / (S * -S + along * along) : top / (S * S + along * along);
    if (squared < 0) throw Failure{};
    if (squared == 0 && g.refusesZeroFound) throw Failure{};
    const Num found = sqrt(squared);

    const Value a = g.alongX ? Value(s) : Value(found);
    const Value b = g.alongX ? Value(found) : Value(s);
    const Num c = focalDistance(a, b);
    f.colorefig = color(f);
    entry(f, {g.entryGiven, s, " e di centro C(", xc, ",", yc, ")"});
    entryLine(f, {"     passante per P(", xa, ";", ya, ")"});
    entryLine(f, {g.entryFound, cambia(found.v())});
    plotWith(f, givenTransverse == g.alongX, xc, yc, a, b, c);
    if (domanda(f, "Vuoi disegnare anche il punto ?")) {
        f.colorefig = color(f);
        if (g.marksCentre) punti(f, xc, yc, f.colorefig, "C");
        punti(f, xa, ya, f.colorefig, "P");
    }
}

} // namespace

void hyperbolaFromSemiAxisAAndPointCmd(Form1& f) {
    // "semiassa" is the fourth prompt's own spelling.
    static const GivenSemiAxis a{
        .prompts = {.title = "Iperbole di C(xc,yc) e semiasse a e per A(xa,ya)",
                    .semiaxisTitle = "Iperbole di C(xc,yc) e di semiasse a e per A(xa,ya)",
                    .abscissaTitle = "Iperbole di C(xc,yc) e semiassa a e per A(xa,ya)",
                    .semiaxisPrompt = "Scrivi semiasse a"},
        .working = "hyperbolas.semiaxisAPoint",
        .question = "Vuoi a come semiasse trasverso ? ",
        .entryGiven = ") Iperbole di semiasse a=",
        .entryFound = "     semiasse b=",
        .alongX = true,
        .refusesZeroFound = false,
        .marksCentre = false};
    fromSemiAxisAndPoint(f, a);
}

void hyperbolaFromSemiAxisBAndPointCmd(Form1& f) {
    // Two blanks after "Vuoi".
    static const GivenSemiAxis b{
        .prompts = {.title = "Iperbole di C(xc,yc) e semiasse b e per A(xa,ya)",
                    .semiaxisTitle = "Iperbole di C(xc,yc) e di semiasse b e per A(xa,ya)",
                    .abscissaTitle = "Iperbole di C(xc,yc) e semiassa b e per A(xa,ya)",
                    .semiaxisPrompt = "Scrivi semiasse b"},
        .working = "hyperbolas.semiaxisBPoint",
        .question = "Vuoi  b come semiasse trasverso ? ",
        .entryGiven = ") Iperbole di semiasse b=",
        .entryFound = "     semiasse a=",
        .alongX = false,
        .refusesZeroFound = true,
        .marksCentre = true};
    fromSemiAxisAndPoint(f, b);
}

void hyperbolaThroughTwoPointsCmd(Form1& f) {
    static constexpr std::string_view title = "Iperbole di C(xc,yc), per A(xa,ya)e per B(xb,yb)";
    const auto [xc, yc, xa, ya, xb, yb] = lines::askCentreAndTwoPoints(f, title);
    f.gave("hyperbolas.twoPoints", {xc, yc, xa, ya, xb, yb});
    const Num dx1 = num(xa) - num(xc), dy1 = num(ya) - num(yc);
    const Num dx2 = num(xb) - num(xc), dy2 = num(yb) - num(yc);
    // Two blanks after "Vuoi".
    const bool aTransverse = transverse(f, "Vuoi  a come semiasse trasverso ? ");

    // (x - xc)²/a² - (y - yc)²/b² = ±1 through both points. Points that fit no hyperbola of
    // the chosen orientation give a negative root, equal squares a division by zero.
    const Num X1 = dx1 * dx1, Y1 = dy1 * dy1, X2 = dx2 * dx2, Y2 = dy2 * dy2;
    const Num D = Y1 * X2 - X1 * Y2;
    Num a = 0, b = 0;
    if (aTransverse) {
        b = sqrt(D / (X1 - X2));
        a = sqrt((X1 - X2) * (b * b) / (Y1 - Y2));
    } else {
        a = sqrt(D / (Y2 - Y1));
        b = sqrt(D / (X2 - X1));
    }
    const Num c = sqrt(a * a + b * b);
    f.colorefig = color(f);
    entry(f, {") Iperbole per A(", xa, ";", ya, "), per B(", xb, ";", yb, ")", " e di centro C(",
              xc, ";", yc, ")"});
    entryLine(f, {"     semiassi a=", cambia(a.v()), " e b=", cambia(b.v())});
    plotWith(f, aTransverse, xc, yc, a, b, c);
    if (domanda(f, lines::markBothPoints)) {
        f.colorefig = color(f);
        punti(f, xa, ya, f.colorefig, "A");
        punti(f, xb, yb, f.colorefig, "B");
    }
}

} // namespace cg
