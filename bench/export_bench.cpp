// Exporting a long lesson's drawing: a thousand and five thousand figures (a third points, a
// third circles, a third lines swept across the whole frame, as the plotters hand them over)
// to PDF, SVG and a 4x PNG. Besides the time, the memory the export takes at its peak over
// what the program held before it ("peak over before", in MB; measured on the first run).
#include "qt/drawing_export.h"
#include "qt/surface.h"

#include "offscreen_main.h"

#include <QDir>
#include <QFont>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The resident memory now, and the most it has been, in MB.
double residentMb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    double kb = 0;
    while (status >> key)
        if (key == "VmRSS:") {
            status >> kb;
            break;
        }
    return kb / 1024;
}
double peakMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

void drawFigures(cg::qt::Surface& s, int figures) {
    std::vector<cg::TwipPoint> points;
    for (int i = 0; i < figures; ++i) {
        const float a = float(i % 7 - 3), b = float(i % 5 - 2);
        points.clear();
        switch (i % 3) {
        case 0:
            points.push_back({5300 + 500 * a, 3800 - 500 * b});
            break;
        case 1:
            for (int t = 0; t <= 360; ++t)
                points.push_back({float(5300 + 500 * a + 1000 * std::cos(t * M_PI / 180)),
                                  float(3800 - 500 * b + 1000 * std::sin(t * M_PI / 180))});
            break;
        default:
            for (float x = 299; x <= 10299; x += 1)
                points.push_back(
                    {x, std::clamp(3800 - (x - 5300) * a / 4 - 500 * b, 299.f, 7299.f)});
            break;
        }
        s.polyline(points, 0x0000FF);
    }
}

enum Format { Pdf, Svg, Png4x };

void BM_Export(benchmark::State& state) {
    const auto format = Format(state.range(0));
    const int figures = int(state.range(1));
    cg::qt::Surface s(QSize(792, 501), 2, Qt::white, Qt::black);
    drawFigures(s, figures);
    s.flush();
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("disegno");
    const double before = residentMb();
    double peak = 0;
    for (auto _ : state) {
        const cg::qt::ClientArea area{s, {}};
        const bool written =
            format == Pdf
                ? cg::qt::exportPdf(area, "Sistema di riferimento:", QFont(), path + ".pdf")
            : format == Svg ? cg::qt::exportSvg(area, path + ".svg")
                            : cg::qt::exportPng(area, 4, path + ".png");
        if (!written) state.SkipWithError("not written");
        if (peak == 0) peak = peakMb();
    }
    state.counters["peak over before"] = peak - before;
    state.counters["before"] = before;
}
// format (0 PDF, 1 SVG, 2 PNG 4x), figures
BENCHMARK(BM_Export)
    ->ArgNames({"format", "figures"})
    ->Args({0, 1000})
    ->Args({1, 1000})
    ->Args({2, 1000})
    ->Args({0, 5000})
    ->Args({1, 5000})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return cg::bench::offscreenMain(argc, argv, [] { benchmark::RunSpecifiedBenchmarks(); });
}
