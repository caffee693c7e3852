// The lessons the benchmarks open: a mix of figure steps, a third points, a third circles and
// a third lines swept across the whole frame.
#pragma once

#include <string>

namespace cg::bench {

inline std::string mixedLesson(int steps) {
    std::string text = "Conigrafo lezione 1\n";
    for (int i = 0; i < steps; ++i) {
        const std::string a = std::to_string(i % 7 - 3), b = std::to_string(i % 5 - 2);
        switch (i % 3) {
        case 0:
            text += "mnupunto \"" + a + "\" \"" + b + "\" \"2\"\n";
            break;
        case 1:
            text += "mnucirconferenza1 \"" + a + "\" \"" + b + "\" \"2\" \"5\" no\n";
            break;
        default:
            text += "mnuretta2 \"" + a + "\" \"" + b + "\" \"3\"\n";
            break;
        }
    }
    return text;
}

// A lesson of curve steps swept across the whole frame, the costliest steps a lesson file can
// hold: graphs of sines of growing frequency and hyperbolas of growing semiaxes, alternately.
inline std::string curveLesson(int steps) {
    std::string text = "Conigrafo lezione 1\n";
    for (int i = 0; i < steps; ++i) {
        const std::string k = std::to_string(i % 9 + 1);
        if (i % 2 == 0)
            text += "mnufunzione \"" + k + "*sin(" + k + "x)\" \"5\"\n";
        else
            text += "mnuiperbole1 \"0\" \"0\" \"" + k + "\" \"3\" \"2\" sì sì sì sì\n";
    }
    return text;
}

} // namespace cg::bench
