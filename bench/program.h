// The main window the plotter benchmarks draw on at ratios 1 and 2, the program wired as main()
// wires it (qt/program.h), the limits beside them, and the main() they share.
#pragma once

#include "offscreen_main.h"

#include "frame/failure.h"
#include "frame/form1.h"
#include "qt/program.h"
#include "qt/qt_window.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPointF>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

namespace cg::bench {

// The real window at a given device pixel ratio. The questions a plotter asks are answered
// No at once: a benchmark times the program, not a user.
class BenchWindow : public qt::QtWindow {
public:
    explicit BenchWindow(qreal devicePixelRatio)
        : qt::QtWindow(devicePixelRatio) {}
    bool yesNoBox(std::string_view, std::string_view) override { return false; }
};

// Built in main on first use, one a ratio, inside the application's lifetime: widgets must go
// before it does. Beside each program the image its limits paint on, made once so that no
// limit pays for an image the surface already has.
struct AtRatio {
    std::unique_ptr<qt::Program> program;
    QImage limitImage;
};
inline std::map<int, AtRatio>* programs = nullptr;

inline AtRatio& atRatio(int devicePixelRatio) {
    AtRatio& r = (*programs)[devicePixelRatio];
    if (!r.program) {
        r.program = std::make_unique<qt::Program>(std::make_unique<BenchWindow>(devicePixelRatio));
        r.limitImage =
            QImage(r.program->window.surface(WindowId::Main).image().size(), QImage::Format_RGB32);
        r.limitImage.fill(Qt::white);
    }
    return r;
}
inline qt::Program& program(int devicePixelRatio) {
    return *atRatio(devicePixelRatio).program;
}
// The program at the ratio of the benchmark's argument "dpr".
inline qt::Program& program(const benchmark::State& state) {
    return program(int(state.range(0)));
}
// Each pair runs at ratios 1 and 2.
inline void atRatios(benchmark::internal::Benchmark* b) {
    b->ArgName("dpr")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
}

// The least any drawing of a plotter's points can cost: the device points the surface paints
// for them (each twip point as the window takes it, snapped by the surface's own code, repeats
// dropped), one polyline a run, painted by one painter on an image the size of the surface.
// The pen is Qt's cheapest, one device pixel at any ratio: at ratio 2 the limit inks half the
// pixels the surface does.
class Limit {
public:
    explicit Limit(const benchmark::State& state)
        : scale_(double(state.range(0)))
        , snap_(scale_, int(std::lround(scale_)))
        , image_(atRatio(int(state.range(0))).limitImage) {}
    void clear() {
        points_.clear();
        runs_.clear();
        lift();
    }
    // The next point, in twips.
    void add(double X, double Y) {
        const double k = scale_ / qt::twipsPerPixel;
        const QPointF p(snap_(Form1::twip(X) * k), snap_(Form1::twip(Y) * k));
        if (points_.size() > runs_.back() && points_.back() == p) return;
        points_.push_back(p);
    }
    // The next point starts a new run.
    void lift() {
        if (runs_.empty() || points_.size() > runs_.back()) runs_.push_back(points_.size());
    }
    void paint(Colour colour) {
        QPainter painter(&image_);
        QPen pen(qt::toQColor(colour));
        pen.setCosmetic(true);
        pen.setWidth(1);
        painter.setPen(pen);
        runs_.push_back(points_.size());
        for (std::size_t r = 1; r < runs_.size(); ++r)
            if (runs_[r] > runs_[r - 1] + 1) // a lone point is no run: the pen drops it
                painter.drawPolyline(points_.data() + runs_[r - 1], int(runs_[r] - runs_[r - 1]));
        runs_.pop_back();
    }
    const QImage& image() const { return image_; }
    std::size_t points() const { return points_.size(); }

private:
    double scale_;
    qt::DeviceSnap snap_;
    QImage& image_;
    std::vector<QPointF> points_;
    std::vector<std::size_t> runs_; // where each run starts in points_
};

// Times a plotter on the main window's surface, up to the image ready for the screen.
template <class Plot> void onQtSurface(benchmark::State& state, Plot plot) {
    qt::Program& p = program(state);
    qt::Surface& surface = p.window.surface(WindowId::Main);
    for (auto _ : state) {
        plot(p.form);
        surface.flush();
    }
    benchmark::DoNotOptimize(surface.image().constBits());
}

// The limit of a column plotter (frame/columns.h), the formula giving world y for world x:
// one position per twip across the frame, clamped to it, and where the formula has no value
// the run broken, the last value kept where the plotter keeps it. With `poles` the run is
// broken too where one position lies on one edge of the frame and the next on the other, the
// cheapest test that finds the breaks the plotter's pole rule makes on such a curve.
template <class Formula>
void columnsLimit(benchmark::State& state, Colour colour, bool keepsLast, Formula y,
                  bool poles = false) {
    const Form1& f = program(state).form;
    Limit limit(state);
    for (auto _ : state) {
        limit.clear();
        double last = 0, lastY = 0;
        for (double i = f.qxmin - f.xo; i <= f.qxmax - f.xo; i += 1) {
            double value = 0;
            bool valued = true;
            try {
                value = y(i / f.scalax);
                valued = std::isfinite(value);
            } catch (const Failure&) {
                valued = false;
            }
            if (valued) {
                last = value;
            } else {
                limit.lift();
                if (!keepsLast) continue;
            }
            const double Y = f.clampY(f.yo - f.scalay * last);
            if (poles && valued && Y != lastY && (Y == f.qymin || Y == f.qymax) &&
                (lastY == f.qymin || lastY == f.qymax))
                limit.lift();
            lastY = Y;
            limit.add(f.xo + i, Y);
        }
        limit.paint(colour);
    }
    benchmark::DoNotOptimize(limit.image().constBits());
    state.counters["points"] = double(limit.points());
}

inline int runBenchmarks(int argc, char** argv) {
    return offscreenMain(argc, argv, [] {
        std::map<int, AtRatio> built;
        programs = &built;
        benchmark::RunSpecifiedBenchmarks();
        programs = nullptr;
    });
}

} // namespace cg::bench
