// What keeping the drawing as vectors costs: the memory a curve takes in the record, and
// replaying it through the rasteriser onto a 4x image of its own (as a PNG export does) or
// onto a painter scaled four times (as a PDF page or a printer is painted) against drawing it
// live at 4x.
#include "qt/surface.h"

#include <QGuiApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

const QSize windowSize(792, 501);

// A sine across the large frame, one point a twip, as a plotter sweeps it.
std::vector<cg::TwipPoint> curve() {
    std::vector<cg::TwipPoint> points;
    for (int i = 0; i < 10000; ++i)
        points.push_back({299.f + i, float(3800 - 3000 * std::sin(i / 700.0))});
    return points;
}

void draw(cg::qt::Surface& s, const std::vector<cg::TwipPoint>& points, cg::LineStyle style) {
    s.setLineStyle(style);
    s.polyline(points, 0xFF0000);
}

void BM_LiveAt4x(benchmark::State& state) {
    const std::vector<cg::TwipPoint> points = curve();
    for (auto _ : state) {
        cg::qt::Surface s(windowSize, 4, Qt::white, Qt::black);
        draw(s, points, cg::LineStyle(state.range(0)));
        benchmark::DoNotOptimize(s.image().constBits());
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(points.size()));
}

void BM_ReplayAt4x(benchmark::State& state) {
    const std::vector<cg::TwipPoint> points = curve();
    cg::qt::Surface s(windowSize, 1, Qt::white, Qt::black);
    draw(s, points, cg::LineStyle(state.range(0)));
    for (auto _ : state) {
        const QImage image = s.imageAt(4);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(points.size()));
}

void BM_PaintedOnAPainterAt4x(benchmark::State& state) {
    const std::vector<cg::TwipPoint> points = curve();
    cg::qt::Surface s(windowSize, 1, Qt::white, Qt::black);
    draw(s, points, cg::LineStyle(state.range(0)));
    QImage page(windowSize * 4, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&page);
        s.paintDrawing(painter, 4);
        painter.end();
        benchmark::DoNotOptimize(page.constBits());
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(points.size()));
}

// The record's bytes for one curve and after a thousand, and the time to record a thousand.
void BM_RecordThousandCurves(benchmark::State& state) {
    const std::vector<cg::TwipPoint> points = curve();
    std::size_t one = 0, thousand = 0;
    for (auto _ : state) {
        state.PauseTiming();
        cg::qt::Surface s(windowSize, 1, Qt::white, Qt::black);
        const std::size_t empty = s.drawing().bytes();
        state.ResumeTiming();
        for (int k = 0; k < 1000; ++k) {
            s.polyline(points, 0xFF0000);
            if (k == 0) one = s.drawing().bytes() - empty;
        }
        thousand = s.drawing().bytes() - empty;
    }
    state.counters["bytes_per_curve"] = double(one);
    state.counters["bytes_after_1000"] = double(thousand);
    state.SetItemsProcessed(state.iterations() * 1000 * std::int64_t(points.size()));
}

} // namespace

// style: 0 solid, 1 dash
BENCHMARK(BM_LiveAt4x)->ArgName("style")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplayAt4x)->ArgName("style")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintedOnAPainterAt4x)
    ->ArgName("style")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordThousandCurves)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
