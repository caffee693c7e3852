#include "problems/problems.h"

#include "frame/checked.h"
#include "frame/numbers.h"
#include "frame/prompt_list.h"
#include "frame/prompts.h"
#include "frame/reference.h"
#include "lines/lines.h"
#include "lines/point_prompts.h"
#include "parabolas/parabolas.h"
#include "problems/geometry.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cg {

namespace {

using problems::Conic;
using problems::Crossing;
using problems::Line;
using problems::Point;
using problems::Resolvent;

constexpr std::string_view figurePrompt = "Numero della figura";
constexpr std::string_view secondFigurePrompt = "Numero della seconda figura";

// The figure a table entry is about: its last curve, since a conic's command may also mark
// its centre or focus and draw a directrix under the same entry; failing that its last line
// (the given line of a parallel comes before the parallel), failing that a point. A number
// naming no entry with a figure fails.
const Figure& figureOf(const Form1& f, const std::string& number) {
    const double n = num(number).v();
    const Figure *curve = nullptr, *line = nullptr, *point = nullptr;
    using K = Figure::Kind;
    for (const Figure& figure : f.figures) {
        if (figure.entry != n) continue;
        if (figure.kind == K::Point) {
            if (!point) point = &figure;
        } else if (figure.kind == K::Line || figure.kind == K::Segment) {
            line = &figure;
        } else {
            curve = &figure;
        }
    }
    if (curve) return *curve;
    if (line) return *line;
    if (!point) throw Failure{};
    return *point;
}

template <class T> T taken(const std::optional<T>& value) {
    if (!value) throw Failure{};
    return *value;
}

// What a figure is in the Given of a problem: the Given of the command that drew it (its
// solver, how many texts, the texts), so that the working can build it again exactly, then
// the figure's own doubles, written back exactly.
std::string_view kindKey(Figure::Kind kind) {
    using K = Figure::Kind;
    switch (kind) {
    case K::Point:
        return "figure.point";
    case K::Segment:
        return "figure.segment";
    case K::Line:
        return "figure.line";
    case K::Circle:
        return "figure.circle";
    case K::Ellipse:
        return "figure.ellipse";
    case K::Hyperbola:
        return "figure.hyperbola";
    case K::HyperbolaY:
        return "figure.hyperbolaY";
    case K::EquilateralHyperbola:
        return "figure.equilateralHyperbola";
    case K::Parabola:
        return "figure.parabola";
    case K::FunctionGraph:
        return "figure.function";
    case K::Polygon:
        return "figure.polygon";
    case K::Copy:
        return "figure.copy";
    case K::ParabolaX:
        return "figure.parabolaX";
    case K::Homographic:
        return "figure.homographic";
    case K::Conic:
        return "figure.conic";
    }
    return "figure";
}

void embed(const Form1& f, const Figure& figure, std::vector<std::string>& texts) {
    const auto index = static_cast<std::size_t>(&figure - f.figures.data());
    const Given* found = nullptr;
    for (const Given& g : f.givens)
        if (g.figuresBefore <= index && g.contatore + 1 == figure.entry) found = &g;
    // The figure's own doubles always follow: a working that cannot build it again from its
    // command's Given still works from them.
    if (found && found->solver.rfind("problems.", 0) != 0) {
        texts.push_back(found->solver);
        texts.push_back(std::to_string(found->texts.size()));
        texts.insert(texts.end(), found->texts.begin(), found->texts.end());
    }
    texts.emplace_back(kindKey(figure.kind));
    if (figure.kind == Figure::Kind::FunctionGraph) {
        texts.emplace_back("1");
        texts.push_back(figure.expression);
        return;
    }
    texts.push_back(std::to_string(figure.values.size()));
    for (const double v : figure.values)
        texts.push_back(exactText(v));
}

// Records the problem's Given: its own answers, then each figure it works on.
void give(Form1& f, std::string_view solver, std::vector<std::string> answers,
          std::initializer_list<const Figure*> figures) {
    for (const Figure* figure : figures)
        embed(f, *figure, answers);
    f.gave(std::string(solver), std::move(answers));
}

// Adding 0 makes a -0 (a slope of -0/1, a root -0/8) the 0 the table writes.
std::string number(double v) {
    return cambia(v + 0.0);
}

std::string pointText(Point p) {
    return "(" + number(p.x) + ";" + number(p.y) + ")";
}

// A line as the table writes it: explicit, or x=c when vertical.
std::string lineText(const Line& l) {
    if (l.vertical()) return "x=" + number(checked(-l.c / l.a));
    return "y=" + number(checked(l.m())) + "x+" + number(checked(l.q()));
}

std::string resolventText(const Resolvent& r) {
    const std::string t = r.inY ? "y" : "x";
    std::string text = "   risolvente: ";
    if (!r.linear()) text += number(r.p) + t + "^2+";
    text += number(r.r) + t + "+" + number(r.s) + "=0";
    if (r.linear()) return text + " (di 1° grado)";
    if (r.halfEven()) return text + "; Δ/4=" + number(r.delta() / 4);
    return text + "; Δ=" + number(r.delta());
}

// Draws a line across the frame as the line commands do; a vertical one outside the frame
// draws nothing but is recorded all the same.
void drawLine(Form1& f, const Line& l, Colour colour) {
    if (!l.vertical()) {
        retta(f, checked(l.m()), checked(l.q()), colour);
        return;
    }
    const double c = checked(-l.c / l.a);
    const double X = f.xschermo(c);
    const double left = std::fmin(f.qxmin, f.qxmax), right = std::fmax(f.qxmin, f.qxmax);
    f.win.setLineWidth(1);
    if (left <= X && X <= right) f.line(X, f.qymin, X, f.qymax, colour);
    f.built(Figure::Kind::Line, {1.0, 0.0, -c}, colour);
    soloassi(f);
}

void mark(Form1& f, Point p, Colour colour, std::string_view name) {
    punti(f, p.x, p.y, colour, name);
}

void segment(Form1& f, Point p, Point q, Colour colour) {
    f.win.setLineWidth(1);
    f.line(f.xschermo(p.x), f.yschermo(p.y), f.xschermo(q.x), f.yschermo(q.y), colour);
}

// A line and a conic of the two figures, in either order; fails for any other pair.
struct LineAndConic {
    Line line;
    Conic conic;
    std::string lineNumber, conicNumber;
};
LineAndConic lineAndConic(const Figure& first, const Figure& second, const std::string& n1,
                          const std::string& n2) {
    if (const auto l = problems::lineOf(first))
        return {*l, taken(problems::conicOf(second)), n1, n2};
    return {taken(problems::lineOf(second)), taken(problems::conicOf(first)), n2, n1};
}

std::array<std::string, 2> askTwoFigures(Form1& f, std::string_view title) {
    return askAll(f, {{figurePrompt, title}, {secondFigurePrompt, title}});
}

// The common points as the entry lists them: the crossings on one line, then each point of
// tangency on its own; the marks in the same order.
void writeCommonPoints(Form1& f, const problems::CommonPoints& c) {
    if (c.points.empty()) {
        entryLine(f, {"   nessun punto in comune"});
        return;
    }
    const std::vector<std::string> names = problems::commonNames(c.touching);
    std::string crossings = "  ";
    for (std::size_t k = 0; k < c.points.size(); ++k)
        if (!c.touching[k]) crossings += " " + names[k] + pointText(c.points[k]);
    if (crossings.size() > 2) entryLine(f, {crossings});
    for (std::size_t k = 0; k < c.points.size(); ++k)
        if (c.touching[k])
            entryLine(f, {"   punto di tangenza ", names[k], pointText(c.points[k])});
}

void markCommonPoints(Form1& f, const problems::CommonPoints& c) {
    const std::vector<std::string> names = problems::commonNames(c.touching);
    for (const bool touches : {false, true})
        for (std::size_t k = 0; k < c.points.size(); ++k)
            if (c.touching[k] == touches) mark(f, c.points[k], f.colorefig, names[k]);
}

problems::CommonPoints listed(const Crossing& c) {
    problems::CommonPoints out;
    out.points = c.points;
    out.touching.assign(c.points.size(), c.tangent);
    return out;
}

// The frame as the graphs are met in it: its world bounds, a sample at each device column.
problems::Frame frameOf(const Form1& f) {
    const double x1 = (f.qxmin - f.xo) / f.scalax, x2 = (f.qxmax - f.xo) / f.scalax;
    const double y1 = (f.yo - f.qymax) / f.scalay, y2 = (f.yo - f.qymin) / f.scalay;
    return {checked(std::fmin(x1, x2)), checked(std::fmax(x1, x2)), checked(std::fmin(y1, y2)),
            checked(std::fmax(y1, y2)), static_cast<int>(std::fabs(f.qxmax - f.qxmin))};
}

// The frame in a problem's Given, after its figures, for the working to sample it alike.
void giveFrame(Form1& f, const problems::Frame& frame) {
    for (const std::string& t :
         {std::string("frame"), std::string("5"), exactText(frame.xlo), exactText(frame.xhi),
          exactText(frame.ylo), exactText(frame.yhi), std::to_string(frame.columns)})
        f.gaveAlso(t);
}

// The common points of a function's graph with a figure that is not a point; fails for a
// figure no graph is met by.
problems::CommonPoints graphCommonPoints(const Function& graph, const Figure& other,
                                         const problems::Frame& frame) {
    if (const auto l = problems::lineOf(other)) return problems::cross(graph, *l, frame);
    if (const auto k = problems::conicOf(other)) return problems::cross(graph, *k, frame);
    if (other.kind != Figure::Kind::FunctionGraph) throw Failure{};
    const std::optional<Function> g = Function::read(other.expression);
    if (!g) throw Failure{};
    return problems::cross(graph, *g, frame);
}

} // namespace

void intersectionCmd(Form1& f) {
    static constexpr std::string_view title = "Intersezione di due figure";
    const auto [n1, n2] = askTwoFigures(f, title);
    const Figure& first = figureOf(f, n1);
    const Figure& second = figureOf(f, n2);
    const std::optional<Line> l1 = problems::lineOf(first), l2 = problems::lineOf(second);
    const std::optional<Conic> k1 = problems::conicOf(first), k2 = problems::conicOf(second);
    using K = Figure::Kind;
    const bool graph = first.kind == K::FunctionGraph || second.kind == K::FunctionGraph;
    // Everything is found before the colour, so that only what the command takes goes on to
    // it: a line with a line, the rest by their common points.
    std::optional<problems::CommonPoints> common;
    std::optional<Resolvent> res;
    std::optional<problems::Frame> frame;
    if (graph) {
        frame = frameOf(f);
        const Figure& g = first.kind == K::FunctionGraph ? first : second;
        const std::optional<Function> function = Function::read(g.expression);
        if (!function) throw Failure{};
        common = graphCommonPoints(*function, &g == &first ? second : first, *frame);
    } else if (k1 && k2) {
        common = problems::cross(*k1, *k2);
    } else if (!(l1 && l2)) {
        const LineAndConic lc = lineAndConic(first, second, n1, n2);
        res = problems::resolventOf(lc.line, lc.conic);
        common = listed(problems::cross(lc.line, lc.conic));
    }
    // Two curves one along the other have no points to list.
    if (common && common->infinite) throw Failure{};
    if (common)
        for (const Point& p : common->points)
            (void)f.xschermo(p.x), (void)f.yschermo(p.y);
    f.colorefig = color(f);
    give(f, "problems.intersection", {n1, n2}, {&first, &second});
    if (frame) giveFrame(f, *frame);
    if (l1 && l2) {
        bool same = false;
        const std::optional<Point> p = problems::cross(*l1, *l2, &same);
        entry(f, {") intersezione delle figure ", n1, " e ", n2});
        if (p) {
            entryLine(f, {"   P", pointText(*p)});
            mark(f, *p, f.colorefig, "P");
        } else {
            entryLine(f, {same ? "   rette coincidenti" : "   nessun punto in comune"});
        }
        return;
    }
    // Written out before the entry, so that a number the table cannot write fails first.
    const std::string resText = res ? resolventText(*res) : std::string();
    entry(f, {") intersezione delle figure ", n1, " e ", n2});
    if (res) entryLine(f, {resText});
    writeCommonPoints(f, *common);
    markCommonPoints(f, *common);
}

void lineConicPositionCmd(Form1& f) {
    static constexpr std::string_view title = "Posizione retta-conica";
    const auto [n1, n2] = askTwoFigures(f, title);
    const LineAndConic lc = lineAndConic(figureOf(f, n1), figureOf(f, n2), n1, n2);
    f.colorefig = color(f);
    give(f, "problems.position", {n1, n2}, {&figureOf(f, n1), &figureOf(f, n2)});
    const Resolvent res = problems::resolventOf(lc.line, lc.conic);
    const Crossing c = problems::cross(lc.line, lc.conic);
    const std::string resText = resolventText(res);
    std::string_view position = "esterna";
    if (res.linear() && !c.points.empty())
        position = "secante in un solo punto";
    else if (c.tangent)
        position = "tangente";
    else if (!c.points.empty())
        position = "secante";
    entry(f, {") retta ", lc.lineNumber, " e conica ", lc.conicNumber, ": ", position});
    entryLine(f, {resText});
    markCommonPoints(f, listed(c));
}

void distancePointLineCmd(Form1& f) {
    static constexpr std::string_view title = "Distanza punto-retta";
    const auto [n, x0, y0] = askAll(
        f, {{figurePrompt, title}, {lines::pointX, title}, {lines::pointY, title, Empty::Back}});
    const Figure& figure = figureOf(f, n);
    const Line l = taken(problems::lineOf(figure));
    f.colorefig = color(f);
    give(f, "problems.distance", {n, x0, y0}, {&figure});
    const Point p{num(x0).v(), num(y0).v()};
    const double d = problems::distance(p, l);
    const Point h = problems::foot(p, l);
    // Mapped before anything is written: a point the frame cannot place fails here.
    (void)f.xschermo(h.x), (void)f.yschermo(h.y), (void)f.xschermo(p.x), (void)f.yschermo(p.y);
    entry(f, {") distanza di P(", x0, ";", y0, ") dalla retta ", n});
    entryLine(f, {"   d=", number(d), "  piede H", pointText(h)});
    mark(f, p, f.colorefig, "P");
    mark(f, h, f.colorefig, "H");
    segment(f, p, h, f.colorefig);
}

void chordCmd(Form1& f) {
    static constexpr std::string_view title = "Corda";
    const auto [n1, n2] = askTwoFigures(f, title);
    const LineAndConic lc = lineAndConic(figureOf(f, n1), figureOf(f, n2), n1, n2);
    f.colorefig = color(f);
    give(f, "problems.chord", {n1, n2}, {&figureOf(f, n1), &figureOf(f, n2)});
    const Crossing c = problems::cross(lc.line, lc.conic);
    // A chord needs two distinct ends: a tangent or an external line has none.
    if (c.points.size() != 2 || c.tangent) throw Failure{};
    const Point a = c.points[0], b = c.points[1];
    const double length = checked(std::hypot(b.x - a.x, b.y - a.y));
    for (const Point& p : {a, b})
        (void)f.xschermo(p.x), (void)f.yschermo(p.y);
    entry(f, {") corda della retta ", lc.lineNumber, " sulla conica ", lc.conicNumber});
    entryLine(f, {"   A", pointText(a), " B", pointText(b), " AB=", number(length)});
    mark(f, a, f.colorefig, "A");
    mark(f, b, f.colorefig, "B");
    segment(f, a, b, f.colorefig);
}

void tangentAtPointCmd(Form1& f) {
    static constexpr std::string_view title = "Tangente in un punto";
    const std::string n = chiedi(f, figurePrompt, title);
    if (n.empty()) throw Failure{};
    const Figure& figure = figureOf(f, n);
    using K = Figure::Kind;
    const bool graph = figure.kind == K::FunctionGraph || figure.kind == K::Parabola ||
                       figure.kind == K::EquilateralHyperbola;
    std::optional<Function> function;
    std::optional<Conic> conic;
    if (figure.kind == K::FunctionGraph) {
        function = Function::read(figure.expression);
        if (!function) throw Failure{};
    } else
        conic = taken(problems::conicOf(figure));
    // A graph of x is given its point by the abscissa alone; the other curves by both
    // coordinates, checked to lie on the curve.
    std::string x0 = chiedi(f, lines::pointX, title), y0;
    if (x0.empty()) throw Failure{};
    if (!graph) {
        y0 = chiedi(f, lines::pointY, title);
        if (y0.empty()) throw Failure{};
    }
    f.colorefig = color(f);
    give(f, "problems.tangentAt", {n, x0, y0}, {&figure});
    Point p{num(x0).v(), 0};
    Line t{};
    if (function) {
        p.y = checked((*function)(p.x));
        const double m = problems::slopeAt([&](double x) { return (*function)(x); }, p.x);
        t = {m, -1, checked(p.y - m * p.x)};
    } else {
        if (graph) {
            // y from the equation, linear in y for a parabola and for y = k/x.
            const double coefficient = checked(conic->B * p.x + conic->E);
            if (coefficient == 0) throw Failure{};
            p.y = checked(-(conic->A * p.x * p.x + conic->D * p.x + conic->F) / coefficient);
        } else {
            p.y = num(y0).v();
            if (!conic->through(p.x, p.y)) throw Failure{};
        }
        t = taken(problems::tangentAt(*conic, p));
    }
    (void)f.xschermo(p.x), (void)f.yschermo(p.y);
    entry(f, {") tangente in P", pointText(p), " alla figura ", n});
    entryLine(f, {"   ", lineText(t)});
    mark(f, p, f.colorefig, "P");
    drawLine(f, t, f.colorefig);
}

void tangentsFromPointCmd(Form1& f) {
    static constexpr std::string_view title = "Tangenti da un punto";
    const auto [n, x0, y0] = askAll(
        f, {{figurePrompt, title}, {lines::pointX, title}, {lines::pointY, title, Empty::Back}});
    const Figure& figure = figureOf(f, n);
    const Conic conic = taken(problems::conicOf(figure));
    f.colorefig = color(f);
    give(f, "problems.tangentsFrom", {n, x0, y0}, {&figure});
    const Point p{num(x0).v(), num(y0).v()};
    (void)f.xschermo(p.x), (void)f.yschermo(p.y);
    std::vector<std::pair<Line, Point>> tangents;
    const bool onCurve = conic.through(p.x, p.y);
    if (onCurve) {
        tangents.emplace_back(taken(problems::tangentAt(conic, p)), p);
    } else if (const std::optional<Line> polar = problems::polarOf(conic, p)) {
        // The points of tangency lie on the polar of P.
        const Crossing c = problems::cross(*polar, conic);
        if (!c.tangent)
            for (const Point& t : c.points)
                tangents.emplace_back(taken(problems::through(p, t)), t);
    }
    entry(f, {") tangenti da P(", x0, ";", y0, ") alla figura ", n});
    if (tangents.empty()) {
        entryLine(f, {"   nessuna tangente"});
        mark(f, p, f.colorefig, "P");
        return;
    }
    for (std::size_t k = 0; k < tangents.size(); ++k) {
        const std::string name = std::to_string(k + 1);
        entryLine(f, {"   t", name, ": ", lineText(tangents[k].first), "  T", name,
                      pointText(tangents[k].second)});
    }
    if (!onCurve) mark(f, p, f.colorefig, "P");
    for (std::size_t k = 0; k < tangents.size(); ++k) {
        const auto& [line, touch] = tangents[k];
        mark(f, touch, f.colorefig, "T" + std::to_string(k + 1));
        drawLine(f, line, f.colorefig);
    }
}

} // namespace cg
