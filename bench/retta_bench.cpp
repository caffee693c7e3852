// The line plotter on the real Qt surface of the main window, beside the least any drawing of
// the same line can cost: its points as one polyline, painted by one painter.
#include "frame/form1.h"
#include "frame/startup.h"
#include "lines/lines.h"
#include "platform/qt/qt_window.h"

#include "offscreen_main.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPointF>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr cg::Colour blue = 0xFF0000;
constexpr double slope = 0.5, intercept = 1; // crosses the whole large frame inside it

// One main window for every run, after start-up, drawn at one device pixel per logical one.
struct Program {
    cg::qt::QtWindow window{1.0};
    cg::Form1 form{window};
    Program() {
        window.attach(form);
        cg::form1Load(form);
        window.surface(cg::WindowId::Main).flush();
    }
};

// Built in main, inside the application's lifetime: widgets must go before it does.
Program* current = nullptr;

Program& program() {
    return *current;
}

void BM_RettaOnQtSurface(benchmark::State& state) {
    Program& p = program();
    cg::qt::Surface& surface = p.window.surface(cg::WindowId::Main);
    for (auto _ : state) {
        cg::retta(p.form, slope, intercept, blue);
        surface.flush();
    }
    benchmark::DoNotOptimize(surface.image().constBits());
}
BENCHMARK(BM_RettaOnQtSurface)->Unit(benchmark::kMicrosecond);

// The same positions retta computes, one per twip, as pixels of a polyline.
void BM_OnePolylineLimit(benchmark::State& state) {
    const cg::Form1& f = program().form;
    QImage image(program().window.surface(cg::WindowId::Main).image().size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    std::vector<QPointF> points;
    for (auto _ : state) {
        points.clear();
        for (double i = f.qxmin - f.xo; i <= f.qxmax - f.xo; i += 1) {
            const double y = i / f.scalax * slope + intercept;
            const double Y = f.clampY(f.yo - f.scalay * y);
            points.emplace_back((f.xo + i) / cg::qt::twipsPerPixel, Y / cg::qt::twipsPerPixel);
        }
        QPainter painter(&image);
        QPen pen(cg::qt::toQColor(blue));
        pen.setCosmetic(true);
        pen.setWidth(1);
        painter.setPen(pen);
        painter.drawPolyline(points.data(), int(points.size()));
    }
    benchmark::DoNotOptimize(image.constBits());
    state.counters["points"] = double(points.size());
}
BENCHMARK(BM_OnePolylineLimit)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return cg::bench::offscreenMain(argc, argv, [] {
        Program p;
        current = &p;
        benchmark::RunSpecifiedBenchmarks();
        current = nullptr;
    });
}
