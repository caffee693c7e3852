// What a plotter's burst of short pieces costs on the Qt surface, from the first piece to the
// image ready for the screen: as the pen hands it over (one polyline, either way round) and as
// single lines (in a row, backward, apart). Only lines in a row are joined into one run; lines
// drawn backward or apart are painted one by one. BM_Burst is the surface as the program
// draws on it, the record included; BM_Rasterised the rasteriser alone on an image.
#include "qt/rasteriser.h"
#include "qt/surface.h"

#include <QGuiApplication>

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
