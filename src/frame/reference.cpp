#include "frame/reference.h"

#include "frame/numbers.h"
#include "frame/prompts.h"

#include <cmath>
#include <string>

namespace cg {

namespace {

// Walks i from start towards limit by step, with the limit and step taken once and i grown by
// repeated addition, as a counted loop does: the drift decides whether a position lying on
// a frame edge is reached.
//
// Two guards keep extreme references from running for hours. Positions closer than half a
// twip merge into one band on screen, so then only every k-th one is drawn (each still at a
// whole unit). Positions far outside the window cannot be seen, so the walk jumps over them to
// the first one near it.
template <class Pass> void stepLoop(double start, double limit, double step, Pass pass) {
    constexpr double minStep = 0.5;
    constexpr double nearLow = -12000, nearHigh = 24000; // a window's width around the window
    if (!(step != 0) || !std::isfinite(start) || !std::isfinite(step)) return;
    if (std::fabs(step) < minStep) step *= std::ceil(minStep / std::fabs(step));
    double i = start;
    if (step > 0 && i < nearLow) i += std::floor((nearLow - i) / step) * step;
    if (step < 0 && i > nearHigh) i += std::floor((nearHigh - i) / step) * step;
    for (; step > 0 ? i <= limit : i >= limit; i += step)
        pass(i);
}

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

void newReference(Form1& f) {
    f.rifdato = false;
    f.win.clear();
    f.win.setTableText("");
    riferiment(f);
}

namespace {
void changeFrame(Form1& f, const FrameEdges& edges) {
    f.setFrame(edges);
    f.rifdato = true;
    f.win.clear();
    f.win.setTableText("");
    riferiment(f);
}
} // namespace

void useLargeFrame(Form1& f) {
    changeFrame(f, largeFrame);
    f.win.setEnabled("mnupiccolo", true);
    f.win.setEnabled("mnugrande", false);
}

void useSmallFrame(Form1& f) {
    changeFrame(f, smallFrame);
    f.win.setEnabled("mnugrande", true);
    f.win.setEnabled("mnupiccolo", false);
}

void drawAxes(Form1& f) {
    soloassi(f);
}

void drawTicked(Form1& f) {
    soloassi(f);
    taratura(f);
}

void drawGrid(Form1& f) {
    f.win.setLineWidth(1);
    f.win.setLineStyle(LineStyle::Dot);
    const auto vertical = [&f](double i) {
        if (f.qxmin <= i && i <= f.qxmax) f.line(i, f.qymin, i, f.qymax);
    };
    const auto horizontal = [&f](double i) {
        if (f.qymin <= i && i <= f.qymax) f.line(f.qxmin, i, f.qxmax, i);
    };
    stepLoop(f.xo, f.qxmax, f.scalax, vertical);
    stepLoop(f.xo, f.qxmin, -f.scalax, vertical);
    stepLoop(f.yo, f.qymax, f.scalay, horizontal);
    stepLoop(f.yo, f.qymin, -f.scalay, horizontal);
    f.win.setLineStyle(LineStyle::Dash);
    soloassi(f);
}

void eraseDrawing(Form1& f) {
    f.win.clear();
}

void clearGraphs(Form1& f) {
    f.win.clear();
    soloassi(f);
    taratura(f);
}

} // namespace cg
