#include "lines/lines.h"

#include "frame/numbers.h"
#include "frame/prompts.h"
#include "frame/reference.h"
#include "lines/point_prompts.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace cg {

namespace {

struct Ask {
    std::string_view prompt, title;
};

// Asks in order. An empty answer goes back to the prompt before it; an empty first answer
// ends the command with the warning (nothing is returned then). `again` may ask a prompt
// once more for an answer the command cannot take.
template <std::size_t N, class Again>
std::optional<std::array<std::string, N>> askGoingBack(Form1& f, const std::array<Ask, N>& asks,
                                                       Again again) {
    std::array<std::string, N> answers;
    std::size_t k = 0;
    while (k < N) {
        answers[k] = chiedi(f, asks[k].prompt, asks[k].title);
        if (answers[k].empty()) {
            if (k == 0) {
                avvisoerrore(f);
                return std::nullopt;
            }
            --k;
        } else if (!again(k, answers[k])) {
            ++k;
        }
    }
    return answers;
}

template <std::size_t N>
std::optional<std::array<std::string, N>> askGoingBack(Form1& f, const std::array<Ask, N>& asks) {
    return askGoingBack(f, asks, [](std::size_t, const std::string&) { return false; });
}

} // namespace

void verticalLineCmd(Form1& f) {
    const double L = checked(-(f.xo - f.qxmin) / f.scalax);
    // The right edge is kept in single precision: its text has at most 7 digits, and c is
    // compared with that rounded value.
    const double right = checked((f.qxmax - f.xo) / f.scalax);
    if (std::fabs(right) > FLT_MAX) throw Failure{};
    const float R = static_cast<float>(right);

    const std::string prompt = "Scrivi c compreso tra " + strText(L) + " e " + strTextSingle(R);
    const std::string c = chiedi(f, prompt, "Retta: x=c");
    if (c.empty()) {
        avvisoerrore(f);
        return;
    }
    const double cv = Value(c).num();
    // In a mirrored reference the left edge has the larger abscissa: c must still lie
    // between the two edges, whichever way round they are.
    const double low = std::min<double>(L, R), high = std::max<double>(L, R);
    if (cv < low || cv > high) {
        avvisoerrore(f);
        return;
    }
    f.colorefig = color(f);
    entry(f, {") x=", c});
    // c lies within the frame, so the line needs no clamping.
    const double X = f.xschermo(c);
    f.win.setLineWidth(1);
    f.line(X, f.qymin, X, f.qymax, f.colorefig);
    soloassi(f);
}

void slopeInterceptCmd(Form1& f) {
    static constexpr std::string_view title = "retta y=mx+q";
    // "l°" with the letter l, not the digit one.
    const auto ab = askGoingBack<2>(
        f, {{{"Scrivi il l°coefficiente", title}, {"Scrivi il 2°coefficiente", title}}});
    if (!ab) return;
    const auto& [a, b] = *ab;
    f.colorefig = color(f);
    entry(f, {") y=", a, "x+", b});
    retta(f, a, b, f.colorefig);
}

void generalEquationCmd(Form1& f) {
    static constexpr std::string_view title = "retta: ax+by+c=0";
    // b = 0 would be a vertical line, which this command does not take: b is asked again.
    const auto abc = askGoingBack<3>(f, {{{"a=", title}, {"b=", title}, {"c=", title}}},
                                     [](std::size_t k, const std::string& answer) {
                                         return k == 1 && Value(answer).num() == 0;
                                     });
    if (!abc) return;
    const auto& [a, b, c] = *abc;
    entry(f, {") ", a, "x+", b, "y+", c, "=0"});
    const double B = Value(b).num();
    const double m = checked(-Value(a).num() / B);
    const double q = checked(-Value(c).num() / B);
    entryLine(f, {"   y=", strText(m), "x+", strText(q)});
    f.colorefig = color(f); // asked only once the entry is written
    retta(f, m, q, f.colorefig);
}

namespace {

// The parallel and the perpendicular through a point differ only in these.
struct ThroughPoint {
    std::string_view pointTitle, slopeTitle, question, beforeSlope;
    double (*slope)(double m);
    std::string (*number)(double v); // the numbers of the second line
};

void lineThroughPoint(Form1& f, const ThroughPoint& kind) {
    const auto answers =
        askGoingBack<3>(f, {{{lines::pointX, kind.pointTitle},
                             {lines::pointY, kind.pointTitle},
                             {"Scrivi il coefficiente angolare m", kind.slopeTitle}}});
    if (!answers) return;
    const auto& [x0, y0, m] = *answers;
    f.colorefig = color(f);
    if (domanda(f, kind.question)) {
        punti(f, x0, y0, f.colorefig);
        retta(f, m, 0.0, f.colorefig); // the given line, through the origin
    }
    entry(f, {") retta per P(", x0, ";", y0, kind.beforeSlope, m});
    const double s = checked(kind.slope(Value(m).num()));
    const double q = checked(checked(Value(x0).num() * -s) + Value(y0).num());
    entryLine(f, {"   y=", kind.number(s), "x+", kind.number(q)});
    retta(f, s, q, f.colorefig);
}

} // namespace

void parallelThroughPointCmd(Form1& f) {
    // "||" reads as "parallel".
    static const ThroughPoint parallel{"retta per P(x0,y0) e || a y=mx",
                                       "retta per P(x0,y0) || a y=mx",
                                       "Vuoi disegnare anche il punto e la retta dati ?",
                                       ") ed m=",
                                       [](double m) { return m; },
                                       strText};
    lineThroughPoint(f, parallel);
}

void perpendicularThroughPointCmd(Form1& f) {
    static constexpr std::string_view title = "retta per P(x0,y0) e perp. a y=mx";
    // The second line shows the bare pattern, without cambia's corrections (",5", "3,").
    static const ThroughPoint perpendicular{title,
                                            title,
                                            "Vuoi disegnare anche il punto e la retta dati?",
                                            ") ed m=-1/",
                                            [](double m) { return -1 / m; },
                                            pattern};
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
        avvisoerrore(f);
        return;
    }
    const std::string yb = chiedi(f, lines::secondY, title);
    f.colorefig = color(f);
    if (domanda(f, lines::markBothPoints)) {
        punti(f, xa, ya, f.colorefig);
        punti(f, xb, yb, f.colorefig);
    }
    entry(f, {") retta per A(", xa, ";", ya, ") e per B(", xb, ";", yb, ")"});
    const double XA = Value(xa).num(), YA = Value(ya).num();
    const double XB = Value(xb).num(), YB = Value(yb).num();
    const double dx = checked(XB - XA);
    const double m = checked(checked(YB - YA) / dx);
    const double q = checked(checked(checked(YA * XB) - checked(YB * XA)) / dx);
    entryLine(f, {"   y=", cambia(m), "x+", cambia(q)});
    retta(f, m, q, f.colorefig);
}

} // namespace cg
