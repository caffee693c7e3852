// What the plotter benchmarks share: the started main window on the real Qt surface, and the
// least any drawing of a curve can cost, its points (one per twip across the frame) painted as
// one polyline by one painter.
#pragma once

#include "frame/form1.h"
#include "frame/startup.h"
#include "platform/qt/qt_window.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPointF>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

namespace cg::bench {

inline constexpr Colour blue = 0xFF0000;

// One main window for every run, after start-up, drawn at one device pixel per logical one.
struct Program {
    qt::QtWindow window{1.0};
    Form1 form{window};
    Program() {
        window.attach(form);
        form1Load(form);
        window.surface(WindowId::Main).flush();
    }
};

// Built in run, inside the application's lifetime: widgets must go before it does.
inline Program* current = nullptr;

inline Program& program() {
    return *current;
}

// Times a plotter on the main window's surface, up to the image ready for the screen.
template <class Plot> void onQtSurface(benchmark::State& state, Plot plot) {
    Program& p = program();
    qt::Surface& surface = p.window.surface(WindowId::Main);
    for (auto _ : state) {
        plot(p.form);
        surface.flush();
    }
    benchmark::DoNotOptimize(surface.image().constBits());
}

// The curve world y = y(x) at the plotters' positions, clamped to the frame, as one polyline.
template <class Curve> void polylineLimit(benchmark::State& state, Curve y) {
    const Form1& f = program().form;
    QImage image(program().window.surface(WindowId::Main).image().size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    std::vector<QPointF> points;
    for (auto _ : state) {
        points.clear();
        for (double i = f.qxmin - f.xo; i <= f.qxmax - f.xo; i += 1) {
            const double Y = f.clampY(f.yo - f.scalay * y(i / f.scalax));
            points.emplace_back((f.xo + i) / qt::twipsPerPixel, Y / qt::twipsPerPixel);
        }
        QPainter painter(&image);
        QPen pen(qt::toQColor(blue));
        pen.setCosmetic(true);
        pen.setWidth(1);
        painter.setPen(pen);
        painter.drawPolyline(points.data(), int(points.size()));
    }
    benchmark::DoNotOptimize(image.constBits());
    state.counters["points"] = double(points.size());
}

// The benchmarks' main: no display is needed to paint into an image.
inline int run(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Program p;
    current = &p;
    benchmark::RunSpecifiedBenchmarks();
    current = nullptr;
    benchmark::Shutdown();
    return 0;
}

} // namespace cg::bench
