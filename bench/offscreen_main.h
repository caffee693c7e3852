// The main of a benchmark on the real Qt windows: an application on the offscreen platform (the
// widgets need one, the benchmarks no display), alive while `run` runs the benchmarks.
#pragma once

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>

namespace cg::bench {

inline int offscreenMain(int argc, char** argv, const std::function<void()>& run) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    run();
    benchmark::Shutdown();
    return 0;
}

} // namespace cg::bench
