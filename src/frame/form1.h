// The main window's state, shared by every command, and the world-to-twips mapping.
#pragma once

#include "frame/failure.h"
#include "frame/figure.h"
#include "frame/value.h"
#include "frame/window.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace cg {

struct FrameEdges {
    double qxmin, qxmax, qymin, qymax;
};

inline constexpr FrameEdges largeFrame{299, 10299, 299, 7299};
inline constexpr FrameEdges smallFrame{299, 5999, 299, 4299};

inline constexpr Colour red = 0x0000FF;

// The one polygon of the "P&oligoni" menu. Vertex k (1 to 10) is element k - 1.
struct Polygon {
    static constexpr int most = 10;
    using Vertices = std::array<double, most>;

    std::int16_t nvertici = 0;         // 0 until a whole polygon is typed, then 2 to 10
    Vertices xvertice{}, yvertice{};   // the typed vertices, world units
    Vertices qxvertice{}, qyvertice{}; // the vertices of the figure last drawn, twips

    bool operator==(const Polygon&) const = default;
};

// Everything the main window holds but its window, kept apart so that it can be copied whole
// (the lesson's undo puts it back) and compared.
struct Form1State {
    double qxmin = 0, qxmax = 0, qymin = 0, qymax = 0; // frame edges, twips; qymin is the top
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;     // world bounds
    double xo = 0, yo = 0;                             // twip position of the world origin
    double scalax = 0, scalay = 0;                     // twips per world unit
    double contatore = 0;                              // number of the last table entry
    bool rifdato = false;    // true: riferiment keeps the world bounds; false: it asks them
    Colour colorefig = 0;    // the colour last chosen
    bool helpLoaded = false; // the help window's text is set once, when it is first shown
    Polygon polygon;

    bool operator==(const Form1State&) const = default;
};

class Form1 : public Form1State {
public:
    explicit Form1(Window& window)
        : win(window) {}

    Window& win;

    // What the figure commands built, in order, kept beside the state: it only grows, so the
    // lesson's undo takes it back by its length.
    std::vector<Figure> figures;
    // Records a figure just drawn, under the entry being written.
    void built(Figure::Kind kind, std::vector<double> values, Colour colour,
               std::string expression = {}) {
        figures.push_back({kind, std::move(values), std::move(expression), colour, contatore});
    }
    void built(Figure::Kind kind, std::initializer_list<Value> values, Colour colour,
               std::string expression = {}) {
        std::vector<double> v;
        for (const Value& value : values)
            v.push_back(value.num());
        built(kind, std::move(v), colour, std::move(expression));
    }

    // What each command worked from, in order; it only grows, like the figures, and the
    // lesson takes it back by its length too.
    std::vector<Given> givens;
    // Records what the command works from: called once its answers are read and before any
    // arithmetic that can fail, so that a refused command can still say why.
    void gave(std::string solver, std::vector<std::string> texts) {
        givens.push_back({std::move(solver), std::move(texts), figures.size(), contatore});
    }

    void setFrame(const FrameEdges& e) {
        qxmin = e.qxmin;
        qxmax = e.qxmax;
        qymin = e.qymin;
        qymax = e.qymax;
    }

    double xschermo(const Value& x) const { return checked(xo + scalax * x.num()); }
    double yschermo(const Value& y) const { return checked(yo - scalay * y.num()); }

    // The plotters' clamping: first to the low edge, then what is left to the high edge.
    double clampX(double X) const {
        if (X <= qxmin) X = qxmin;
        if (X >= qxmax) X = qxmax;
        return X;
    }
    double clampY(double Y) const {
        if (Y <= qymin) Y = qymin;
        if (Y >= qymax) Y = qymax;
        return Y;
    }

    // A line on the surface; any finite twip coordinate is handed over, however far out.
    void line(double x1, double y1, double x2, double y2, std::optional<Colour> colour = {}) {
        win.line(twip(x1), twip(y1), twip(x2), twip(y2), colour);
    }

    // A twip coordinate as the window takes it: checked finite, and saturated far outside
    // any window so that the single-precision hand-over is defined.
    static float twip(double v) {
        constexpr double far = 1e30; // far outside any window, still a finite float
        v = checked(v);
        return static_cast<float>(v < -far ? -far : (v > far ? far : v));
    }
};

} // namespace cg
