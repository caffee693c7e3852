/*
 * Draws points and segments and runs the two commands that ask for them. Each command collects its
 * coordinates as text, then the colour, hands the answers to f.gave under the key that picks their
 * worked solution, writes the table entry and only then draws. The order of the answers given to
 * f.gave is the order in which the solver for that key reads them.
 */
#include "lines/lines.h"

#include "frame/prompts.h"
#include "lines/point_prompts.h"

#include <string>

namespace cg {

void punti(Form1& f, const Value& xa, const Value& ya, Colour colore, std::string_view name) {
    const double X = f.xschermo(xa);
    // Both coordinates are mapped before the first stroke, so one that fails leaves no half cross
    // behind.
    const double Y = f.yschermo(ya);
    f.win.setLineWidth(1);
    f.line(X - markReach, Y, X + markReach, Y, colore);
    f.line(X, Y - markReach, X, Y + markReach, colore);
    f.nameAt(X, Y, name, colore);
    f.built(Figure::Kind::Point, {xa, ya}, colore);
}

// Neither command tests its answers: the entry is written as typed, and a coordinate that is
// no number fails at the mapping, after it.
void pointCmd(Form1& f) {
    const std::string x = chiedi(f, lines::pointX, "ascissa");
    const std::string y = chiedi(f, lines::pointY, "ordinata");
    f.colorefig = color(f);
    f.gave("lines.point", {x, y});
    entry(f, {") punto P(", x, ";", y, ")"});
    punti(f, x, y, f.colorefig, "P");
}

void segmentCmd(Form1& f) {
    const std::string x1 = chiedi(f, lines::firstX, "Primo punto");
    const std::string y1 = chiedi(f, lines::firstY, "Primo punto");
    const std::string x2 = chiedi(f, lines::secondX, "Secondo punto");
    const std::string y2 = chiedi(f, lines::secondY, "Secondo punto");
    f.colorefig = color(f);
    f.gave("lines.segment", {x1, y1, x2, y2});
    entry(f, {") segmento A(", x1, ";", y1, ") ; (", x2, ";", y2, ")"});
    // With the markers accepted, the figures are recorded in the order A, B, segment.
    if (domanda(f, lines::markBothPoints)) {
        punti(f, x1, y1, f.colorefig, "A");
        punti(f, x2, y2, f.colorefig, "B");
    }
    const double X1 = f.xschermo(x1), Y1 = f.yschermo(y1);
    const double X2 = f.xschermo(x2), Y2 = f.yschermo(y2);
    f.win.setLineWidth(1);
    f.line(X1, Y1, X2, Y2, f.colorefig);
    f.built(Figure::Kind::Segment, {x1, y1, x2, y2}, f.colorefig);
}

} // namespace cg
