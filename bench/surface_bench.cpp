// What a plotter's burst of short pieces costs on the Qt surface, from the first piece to the
// image ready for the screen: as the pen hands it over (one polyline, either way round) and as
// single lines (in a row, backward, apart). Only lines in a row are joined into one run; lines
// drawn backward or apart are painted one by one. BM_Burst is the surface as the program
// draws on it, the record included; BM_Rasterised the rasteriser alone on an image.
#include "qt/rasteriser.h"
#include "qt/surface.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPen>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {

constexpr int lines = 10000;

// How the burst reaches the surface.
enum class Way {
    Lines,            // each line starting where the last one ended
    LinesBackward,    // each line ending where the last one began
    LinesApart,       // every line apart from the last
    Polyline,         // one run, as the pen hands it over
    PolylineBackward, // one run, its points in the other order
};

// A circle of 10,000 sub-pixel pieces.
template <class Target> void plot(Target& s, Way way, std::vector<cg::TwipPoint>& points) {
    auto at = [](int i) {
        const double t = 2 * M_PI * i / lines;
        return cg::TwipPoint{float(15 * (396 + 200 * std::cos(t))),
                             float(15 * (250 + 200 * std::sin(t)))};
    };
    if (way == Way::Polyline || way == Way::PolylineBackward) {
        points.clear();
        for (int i = 0; i <= lines; ++i)
            points.push_back(at(way == Way::Polyline ? i : lines - i));
        s.polyline(points, 0xFF0000);
        return;
    }
    for (int i = 0; i < lines; ++i) {
        cg::TwipPoint a = at(i), b = at(i + 1);
        if (way == Way::LinesApart) a.x += 1; // a twip away: the run breaks at every line
        if (way == Way::LinesBackward) std::swap(a, b);
        s.line(a.x, a.y, b.x, b.y, 0xFF0000);
    }
}

void BM_Burst(benchmark::State& state) {
    const auto way = Way(state.range(0));
    const auto style = cg::LineStyle(state.range(1));
    const int width = int(state.range(2));
    const qreal dpr = qreal(state.range(3));
    cg::qt::Surface s(QSize(792, 501), dpr, Qt::white, Qt::black);
    s.setLineStyle(style);
    s.setLineWidth(width);
    std::vector<cg::TwipPoint> points;
    points.reserve(lines + 1);
    for (auto _ : state) {
        plot(s, way, points);
        benchmark::DoNotOptimize(s.takeDirtyRect());
    }
    state.SetItemsProcessed(state.iterations() * lines);
}

void BM_Rasterised(benchmark::State& state) {
    const auto way = Way(state.range(0));
    const qreal dpr = qreal(state.range(3));
    cg::qt::ImageTarget image(QSize(792, 501), dpr, Qt::white);
    cg::qt::Rasteriser r(image, QSize(792, 501), dpr, Qt::white, Qt::black);
    r.setLineStyle(cg::LineStyle(state.range(1)));
    r.setLineWidth(int(state.range(2)));
    std::vector<cg::TwipPoint> points;
    points.reserve(lines + 1);
    for (auto _ : state) {
        plot(r, way, points);
        r.flush();
        image.close();
        benchmark::DoNotOptimize(image.image().constBits());
    }
    state.SetItemsProcessed(state.iterations() * lines);
}

// A solid curve one logical pixel wide, as a plotter hands it over: a sine across the large
// frame, one point a twip, the points computed once. Painted in two colours by turns, so that
// no run is skipped as painted already.
std::vector<cg::TwipPoint> sineCurve() {
    std::vector<cg::TwipPoint> points;
    for (float x = 299; x <= 10299; x += 1)
        points.push_back({x, float(3800 - 3000 * std::sin(x / 700))});
    return points;
}

// One run of each, apart, so that bench/instructions.sh can count it alone.
[[gnu::noinline]] void paintThinCurve(cg::qt::Rasteriser& r, cg::qt::ImageTarget& image,
                                      const std::vector<cg::TwipPoint>& points, cg::Colour colour) {
    r.polyline(points, colour);
    image.close();
    benchmark::DoNotOptimize(image.image().constBits());
}

[[gnu::noinline]] void writeThinCurve(QImage& image, const std::vector<cg::TwipPoint>& points,
                                      double k, double shift, int width, QRgb colour) {
    auto* bits = reinterpret_cast<QRgb*>(image.bits());
    const qsizetype stride = image.bytesPerLine() / 4;
    int lastX = -1, lastY = -1;
    for (const cg::TwipPoint& p : points) {
        const int x = int(p.x * k + shift), y = int(p.y * k + shift);
        if (x == lastX && y == lastY) continue;
        lastX = x, lastY = y;
        for (int r = y; r < y + width; ++r)
            for (int c = x; c < x + width; ++c)
                bits[r * stride + c] = colour;
    }
    benchmark::DoNotOptimize(image.constBits());
}

void BM_ThinCurve(benchmark::State& state) {
    const qreal dpr = qreal(state.range(0));
    const std::vector<cg::TwipPoint> points = sineCurve();
    cg::qt::ImageTarget image(QSize(792, 501), dpr, Qt::white);
    cg::qt::Rasteriser r(image, QSize(792, 501), dpr, Qt::white, Qt::black);
    bool red = false;
    for (auto _ : state)
        paintThinCurve(r, image, points, (red = !red) ? 0x0000FF : 0xFF0000);
}

// The floor: the curve written straight into an image from the same points, each snapped to
// the device pixel the surface snaps it to and, unless it repeats the one before, inked as the
// pen's square there: no clipping, no joining, nothing merged.
void BM_ThinCurvePixelsWritten(benchmark::State& state) {
    const qreal dpr = qreal(state.range(0));
    const int width = int(std::lround(dpr));
    const std::vector<cg::TwipPoint> points = sineCurve();
    QImage image(QSize(792, 501) * dpr, QImage::Format_RGB32);
    image.fill(Qt::white);
    const double k = dpr / 15, shift = dpr / 2 - width / 2.0 + 0.5;
    bool red = false;
    for (auto _ : state)
        writeThinCurve(image, points, k, shift, width, (red = !red) ? 0xFFFF0000 : 0xFF0000FF);
}

// The same curve through Qt's stroke, as a painter on a page would draw it: its snapped
// device points as one polyline with a cosmetic pen of the device width.
void BM_ThinCurveQtStroke(benchmark::State& state) {
    const qreal dpr = qreal(state.range(0));
    const int width = int(std::lround(dpr));
    QImage image(QSize(792, 501) * dpr, QImage::Format_RGB32);
    image.fill(Qt::white);
    std::vector<QPointF> device;
    for (const cg::TwipPoint& p : sineCurve()) {
        const auto snap = [&](double d) {
            return std::floor(d * dpr / 15 + dpr / 2 - width / 2.0 + 0.5) + width / 2.0;
        };
        const QPointF q(snap(p.x), snap(p.y));
        if (device.empty() || device.back() != q) device.push_back(q);
    }
    bool red = false;
    for (auto _ : state) {
        QPainter painter(&image);
        QPen pen((red = !red) ? Qt::red : Qt::blue);
        pen.setCosmetic(true);
        pen.setWidth(width);
        pen.setCapStyle(Qt::SquareCap);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.drawPolyline(device.data(), int(device.size()));
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["points"] = double(device.size());
}
// device pixel ratio
BENCHMARK(BM_ThinCurve)->ArgNames({"dpr"})->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ThinCurvePixelsWritten)
    ->ArgNames({"dpr"})
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ThinCurveQtStroke)
    ->ArgNames({"dpr"})
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Unit(benchmark::kMicrosecond);

// The ways and pens of every run, the same for both.
void bursts(benchmark::internal::Benchmark* b) {
    b->ArgNames({"way", "style", "width", "dpr"});
    for (const auto& args : std::initializer_list<std::vector<std::int64_t>>{{0, 0, 1, 1},
                                                                             {0, 1, 1, 1},
                                                                             {0, 2, 1, 1},
                                                                             {0, 0, 2, 1},
                                                                             {0, 1, 1, 2},
                                                                             {1, 0, 1, 1},
                                                                             {1, 1, 1, 1},
                                                                             {2, 0, 1, 1},
                                                                             {2, 1, 1, 1},
                                                                             {3, 0, 1, 1},
                                                                             {3, 1, 1, 1},
                                                                             {3, 1, 1, 2},
                                                                             {3, 0, 1, 2},
                                                                             {3, 0, 1, 3},
                                                                             {4, 0, 1, 1},
                                                                             {4, 1, 1, 1}})
        b->Args(args);
    b->Unit(benchmark::kMicrosecond);
}

} // namespace

// way (0 lines, 1 lines backward, 2 lines apart, 3 polyline, 4 polyline backward), style,
// width, device pixel ratio
BENCHMARK(BM_Burst)->Apply(bursts);
BENCHMARK(BM_Rasterised)->Apply(bursts);

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
