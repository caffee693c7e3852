#include "commands/reference_commands.h"

#include "frame/reference.h"

namespace cg {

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
    // A device pixel of the densest drawing made, in twips: fifteen twips a pixel, four device
    // pixels to it on a screen at ratio 4 or in a picture exported at 4x.
    constexpr double densest = 15.0 / 4;
    stepLoop(f.xo, f.qxmax, f.scalax, vertical, densest);
    stepLoop(f.xo, f.qxmin, -f.scalax, vertical, densest);
    stepLoop(f.yo, f.qymax, f.scalay, horizontal, densest);
    stepLoop(f.yo, f.qymin, -f.scalay, horizontal, densest);
    f.win.axisTicks(unitTicks(f));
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
