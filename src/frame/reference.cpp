#include "frame/reference.h"

#include "frame/numbers.h"
#include "frame/prompts.h"

#include <cmath>
#include <string>

namespace cg {

namespace {

bool xAxisInside(const Form1& f) {
    return f.qymin <= f.yo && f.yo <= f.qymax;
}
bool yAxisInside(const Form1& f) {
    return f.qxmin <= f.xo && f.xo <= f.qxmax;
}

// Asks one world bound; false when the answer is no number.
bool askBound(Form1& f, std::string_view prompt, std::string_view defaultText, double& bound) {
    const std::optional<double> v =
        parseNumber(f.win.inputBox(prompt, "Sistema di riferimento", defaultText, {}));
    if (v) bound = *v;
    return v.has_value();
}

// Bounds that give a finite, non-zero scale and a finite origin on a frame of that span.
bool usableBounds(double low, double high, double span) {
    const double scale = span / (high - low);
    return std::isfinite(scale) && scale != 0 && std::isfinite(scale * low) &&
           std::isfinite(scale * high);
}

} // namespace

void riferiment(Form1& f) {
    if (!f.rifdato) {
        f.contatore = 0;
        f.win.clear();
        // Equal bounds along an axis (or bounds so far apart or so close that the scale is
        // no finite number) would leave its mapping undefined: that axis keeps the bounds it
        // had, as when a bound is no number.
        const double oldXmin = f.xmin, oldXmax = f.xmax, oldYmin = f.ymin, oldYmax = f.ymax;
        const bool read = askBound(f, "ascissa  minima=", "-9", f.xmin) &&
                          askBound(f, "ascissa  massima=", "9", f.xmax) &&
                          askBound(f, "ordinata  minima=", "-6,5", f.ymin) &&
                          askBound(f, "ordinata massima=", "6,5", f.ymax);
        if (!usableBounds(f.xmin, f.xmax, f.qxmax - f.qxmin)) f.xmin = oldXmin, f.xmax = oldXmax;
        if (!usableBounds(f.ymin, f.ymax, f.qymax - f.qymin)) f.ymin = oldYmin, f.ymax = oldYmax;
        if (read) f.rifdato = true;
    }
    f.win.setTableText("Sistema di riferimento:\r\n");
    scrivitab(f, "Intervallo assex[" + cambia(f.xmin) + ";" + cambia(f.xmax) + "]\r\n");
    scrivitab(f, "Intervallo assey[" + cambia(f.ymin) + ";" + cambia(f.ymax) + "]\r\n");
    f.scalax = (f.qxmax - f.qxmin) / (f.xmax - f.xmin);
    f.scalay = (f.qymax - f.qymin) / (f.ymax - f.ymin);
    f.xo = f.qxmin - f.scalax * f.xmin;
    f.yo = f.scalay * f.ymax + f.qymin;
    soloassi(f);
    taratura(f);
}

void soloassi(Form1& f) {
    f.win.setLineWidth(2);
    if (xAxisInside(f)) f.line(f.qxmin, f.yo, f.qxmax, f.yo, red);
    if (yAxisInside(f)) f.line(f.xo, f.qymin, f.xo, f.qymax, red);
    f.line(f.qxmin, f.qymin, f.qxmax, f.qymin, red);
    f.line(f.qxmin, f.qymax, f.qxmax, f.qymax, red);
    f.line(f.qxmin, f.qymin, f.qxmin, f.qymax, red);
    f.line(f.qxmax, f.qymin, f.qxmax, f.qymax, red);
}

void taratura(Form1& f) {
    f.win.setLineWidth(1);
    const auto xTick = [&f](double i) {
        if (xAxisInside(f)) f.line(i, f.yo - 40, i, f.yo + 40);
    };
    const auto yTick = [&f](double i) {
        if (yAxisInside(f)) f.line(f.xo - 40, i, f.xo + 40, i);
    };
    stepLoop(f.xo, f.qxmax, f.scalax, xTick);
    stepLoop(f.xo, f.qxmin, -f.scalax, xTick);
    stepLoop(f.yo, f.qymax, f.scalay, yTick);
    stepLoop(f.yo, f.qymin, -f.scalay, yTick);
}

} // namespace cg
