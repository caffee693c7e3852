// The main window the plotter benchmarks draw on, the program wired as main() wires it
// (qt/program.h), and the main() they share.
#pragma once

#include "offscreen_main.h"

#include "frame/form1.h"
#include "qt/program.h"
#include "qt/qt_window.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPointF>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace cg::bench {

// The real window, drawn at one device pixel per logical one. The questions a plotter asks
// are answered No at once: a benchmark times the program, not a user.
class BenchWindow : public qt::QtWindow {
public:
    BenchWindow()
        : qt::QtWindow(1.0) {}
    bool yesNoBox(std::string_view, std::string_view) override { return false; }
};

// Built in main, inside the application's lifetime: widgets must go before it does.
inline qt::Program* current = nullptr;

inline qt::Program& program() {
    return *current;
}

// The least any drawing of a plotter's points can cost: the points, in twips, as one
// polyline painted by one painter on an image the size of the main window's surface.
class Limit {
public:
    Limit()
        : image_(program().window.surface(WindowId::Main).image().size(), QImage::Format_RGB32) {
        image_.fill(Qt::white);
    }
    void clear() { points_.clear(); }
    void add(double X, double Y) {
        points_.emplace_back(X / qt::twipsPerPixel, Y / qt::twipsPerPixel);
    }
    void paint(Colour colour) {
        QPainter painter(&image_);
        QPen pen(qt::toQColor(colour));
        pen.setCosmetic(true);
        pen.setWidth(1);
        painter.setPen(pen);
        painter.drawPolyline(points_.data(), int(points_.size()));
    }
    const QImage& image() const { return image_; }
    std::size_t points() const { return points_.size(); }

private:
    QImage image_;
    std::vector<QPointF> points_;
};

// Times a plotter on the main window's surface, up to the image ready for the screen.
template <class Plot> void onQtSurface(benchmark::State& state, Plot plot) {
    qt::Program& p = program();
    qt::Surface& surface = p.window.surface(WindowId::Main);
    for (auto _ : state) {
        plot(p.form);
        surface.flush();
    }
    benchmark::DoNotOptimize(surface.image().constBits());
}

// The limit of a curve world y = y(x), at the plotters' positions (one per twip across the
// frame) and clamped to it.
template <class Curve> void polylineLimit(benchmark::State& state, Colour colour, Curve y) {
    const Form1& f = program().form;
    Limit limit;
    for (auto _ : state) {
        limit.clear();
        for (double i = f.qxmin - f.xo; i <= f.qxmax - f.xo; i += 1)
            limit.add(f.xo + i, f.clampY(f.yo - f.scalay * y(i / f.scalax)));
        limit.paint(colour);
    }
    benchmark::DoNotOptimize(limit.image().constBits());
    state.counters["points"] = double(limit.points());
}

inline int runBenchmarks(int argc, char** argv) {
    return offscreenMain(argc, argv, [] {
        qt::Program p(std::make_unique<BenchWindow>());
        current = &p;
        benchmark::RunSpecifiedBenchmarks();
        current = nullptr;
    });
}

} // namespace cg::bench
