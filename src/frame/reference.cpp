/*
 * Fixes how world coordinates land on the frame, and draws the axes, border and ticks that show
 * it. riferiment is the full path: it asks for bounds or keeps the present ones, may widen one
 * axis to equal units, writes the intervals to the table, derives the mapping and draws. The
 * setBounds overloads store bounds and mapping without asking or drawing. Scales and origin derive
 * from the bounds and the frame edges, so after a change to either, setMapping must run before
 * anything is drawn.
 */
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
        parseNumber(f.win.inputBox(prompt, boundTitle, defaultText, {}));
    // A refused answer leaves the caller's bound as it was, which riferiment relies on to keep old
    // values.
    if (v) bound = *v;
    return v.has_value();
}

// withReferenceHeading finds these lines again by their exact text, so writing and matching must
// share these constants.
constexpr std::string_view heading = "Sistema di riferimento:\r\n";
constexpr std::string_view xInterval = "Intervallo assex[", yInterval = "Intervallo assey[";

std::string interval(std::string_view name, double low, double high) {
    return std::string(name) + cambia(low) + ";" + cambia(high) + "]\r\n";
}

// The reference's lines belong to no figure: no entry number goes beside them.
class NotTraced {
public:
    explicit NotTraced(Form1& f)
        : f_(f)
        , was_(f.tracing) {
        f.tracing = false;
    }
    // Puts back the earlier value rather than true, so a caller that had tracing off keeps it off.
    ~NotTraced() { f_.tracing = was_; }
    NotTraced(const NotTraced&) = delete;
    NotTraced& operator=(const NotTraced&) = delete;

private:
    Form1& f_;
    bool was_;
};

void setMapping(Form1State& f) {
    f.scalax = (f.qxmax - f.qxmin) / (f.xmax - f.xmin);
    f.scalay = (f.qymax - f.qymin) / (f.ymax - f.ymin);
    f.xo = f.qxmin - f.scalax * f.xmin;
    f.yo = f.scalay * f.ymax + f.qymin;
}

} // namespace

bool askBounds(Form1& f, WorldBounds& b) {
    // The first refused answer stops the questions; bounds read before it stay changed in b.
    return askBound(f, boundPrompts[0], "-9", b.xmin) &&
           askBound(f, boundPrompts[1], "9", b.xmax) &&
           askBound(f, boundPrompts[2], "-6,5", b.ymin) &&
           askBound(f, boundPrompts[3], "6,5", b.ymax);
}

bool usableBounds(double low, double high, double span) {
    // Equal bounds give an infinite or undefined scale, and a difference that overflows gives 0;
    // both are refused. Reversed bounds pass, with a negative scale.
    const double scale = span / (high - low);
    return std::isfinite(scale) && scale != 0 && std::isfinite(scale * low) &&
           std::isfinite(scale * high);
}

bool usableBounds(const Form1State& f, const WorldBounds& b) {
    return usableBounds(b.xmin, b.xmax, f.qxmax - f.qxmin) &&
           usableBounds(b.ymin, b.ymax, f.qymax - f.qymin);
}

void setBounds(Form1State& f, const WorldBounds& b) {
    f.xmin = b.xmin;
    f.xmax = b.xmax;
    f.ymin = b.ymin;
    f.ymax = b.ymax;
    setMapping(f);
}

void setBounds(Form1& f, const WorldBounds& b) {
    // The cast picks the overload that stores bounds as given; without it this function would call
    // itself.
    setBounds(static_cast<Form1State&>(f), f.view.equalUnits ? equalUnitBounds(f, b) : b);
}

WorldBounds equalUnitBounds(const Form1State& f, const WorldBounds& b) {
    const double across = f.qxmax - f.qxmin, up = f.qymax - f.qymin;
    const double dx = b.xmax - b.xmin, dy = b.ymax - b.ymin;
    const double sx = across / std::fabs(dx), sy = up / std::fabs(dy); // twips per unit
    if (!std::isfinite(sx) || !std::isfinite(sy) || sx == sy) return b;
    WorldBounds w = b;
    // The longer unit shortened: that axis shows more.
    const auto widen = [](double& low, double& high, double length) {
        // Halved before adding, so that two huge bounds do not overflow; the signed half below
        // keeps a reversed axis reversed.
        const double middle = low / 2 + high / 2;
        const double half = (high >= low ? length : -length) / 2;
        low = middle - half;
        high = middle + half;
    };
    // The large frame with x from -9 to 9 and y from -6,5 to 6,5 has sx = 555.56 and sy = 538.46,
    // so x widens to 10000 / 538.46 = 18.57 units, about -9.29 to 9.29.
    if (sx > sy)
        widen(w.xmin, w.xmax, across / sy);
    else
        widen(w.ymin, w.ymax, up / sx);
    return usableBounds(f, w) ? w : b;
}

std::string withReferenceHeading(std::string_view table, const Form1State& f) {
    // The heading's three lines, the two intervals each up to its line break.
    if (!table.starts_with(heading)) return std::string(table);
    const std::size_t x = heading.size();
    if (table.substr(x, xInterval.size()) != xInterval) return std::string(table);
    const std::size_t y = table.find("\r\n", x);
    if (y == std::string_view::npos || table.substr(y + 2, yInterval.size()) != yInterval)
        return std::string(table);
    const std::size_t end = table.find("\r\n", y + 2);
    if (end == std::string_view::npos) return std::string(table);
    // Only the two intervals are rewritten; whatever follows the third line break is carried over
    // unchanged.
    return std::string(heading) + interval(xInterval, f.xmin, f.xmax) +
           interval(yInterval, f.ymin, f.ymax) + std::string(table.substr(end + 2));
}

void riferiment(Form1& f) {
    if (!f.rifdato) {
        f.contatore = 0;
        f.win.clear();
        // Equal bounds along an axis (or bounds so far apart or so close that the scale is
        // no finite number) would leave its mapping undefined: that axis keeps the bounds it
        // had, as when a bound is no number.
        const WorldBounds old = boundsOf(f);
        // Starting from the old bounds means that questions never reached leave their bounds
        // unchanged.
        WorldBounds b = old;
        const bool read = askBounds(f, b);
        if (!usableBounds(b.xmin, b.xmax, f.qxmax - f.qxmin)) b.xmin = old.xmin, b.xmax = old.xmax;
        if (!usableBounds(b.ymin, b.ymax, f.qymax - f.qymin)) b.ymin = old.ymin, b.ymax = old.ymax;
        f.xmin = b.xmin, f.xmax = b.xmax, f.ymin = b.ymin, f.ymax = b.ymax;
        // Set once all four answers are numbers, even if an axis fell back to its old bounds;
        // otherwise the next call asks again.
        if (read) f.rifdato = true;
    }
    // Done before the table and the mapping, so that both use the widened bounds.
    if (f.view.equalUnits) {
        const WorldBounds w = equalUnitBounds(f, boundsOf(f));
        f.xmin = w.xmin, f.xmax = w.xmax, f.ymin = w.ymin, f.ymax = w.ymax;
    }
    f.win.setTableText(heading);
    scrivitab(f, interval(xInterval, f.xmin, f.xmax));
    scrivitab(f, interval(yInterval, f.ymin, f.ymax));
    setMapping(f);
    soloassi(f);
    taratura(f);
}

void soloassi(Form1& f) {
    const NotTraced reference(f);
    f.win.setLineWidth(2);
    if (xAxisInside(f)) f.line(f.qxmin, f.yo, f.qxmax, f.yo, red);
    if (yAxisInside(f)) f.line(f.xo, f.qymin, f.xo, f.qymax, red);
    f.line(f.qxmin, f.qymin, f.qxmax, f.qymin, red);
    f.line(f.qxmin, f.qymax, f.qxmax, f.qymax, red);
    f.line(f.qxmin, f.qymin, f.qxmin, f.qymax, red);
    f.line(f.qxmax, f.qymin, f.qxmax, f.qymax, red);
}

void taratura(Form1& f) {
    const NotTraced reference(f);
    f.win.setLineWidth(1);
    const auto xTick = [&f](double i) {
        if (xAxisInside(f)) f.line(i, f.yo - 40, i, f.yo + 40);
    };
    const auto yTick = [&f](double i) {
        if (yAxisInside(f)) f.line(f.xo - 40, i, f.xo + 40, i);
    };
    // Ticks run from the origin towards each edge, one world unit apart, hence the negated scale
    // for the second direction.
    stepLoop(f.xo, f.qxmax, f.scalax, xTick);
    stepLoop(f.xo, f.qxmin, -f.scalax, xTick);
    stepLoop(f.yo, f.qymax, f.scalay, yTick);
    stepLoop(f.yo, f.qymin, -f.scalay, yTick);
    f.win.axisTicks(unitTicks(f));
}

AxisTicks unitTicks(const Form1& f) {
    return {.frame = f.frameBox(),
            .xo = f.xo,
            .yo = f.yo,
            .scalax = f.scalax,
            .scalay = f.scalay,
            .xAxis = xAxisInside(f),
            .yAxis = yAxisInside(f)};
}

} // namespace cg
