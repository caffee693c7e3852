#include "frame/pen.h"

#include <algorithm>

namespace cg {

Pen::Pen(Form1& f, Colour colour, First first)
    : f_(f)
    , colour_(colour)
    , first_(first) {
    // A sweep has one point per twip across the frame: room for the longest at once, so that
    // a run is never copied as it grows.
    const double longest = std::max({0.0, f.qxmax - f.qxmin, f.qymax - f.qymin});
    run_.reserve(std::size_t(longest) + 2);
}

Pen::~Pen() {
    try {
        done();
    } catch (...) {
        // Nothing to add to a failure already on its way.
    }
}

void Pen::dot(TwipPoint p) {
    f_.trace(p);
    const TwipPoint dot[] = {p};
    f_.win.polyline(dot, colour_);
}

void Pen::lift() {
    done();
}

void Pen::done() {
    // A sweep's points lie a twip apart: every sixteenth is near enough for a label's place.
    constexpr std::size_t every = 16;
    for (std::size_t k = 0; k < run_.size(); k += every)
        f_.trace(run_[k]);
    if (run_.size() > 1) f_.trace(run_.back());
    if (run_.size() > 1) f_.win.polyline(run_, colour_);
    run_.clear();
}

} // namespace cg
