#include "frame/pen.h"

namespace cg {

Pen::Pen(Form1& f, Colour colour, First first)
    : f_(f)
    , colour_(colour)
    , first_(first) {
    run_.reserve(1024);
}

Pen::~Pen() {
    try {
        done();
    } catch (...) {
        // Nothing to add to a failure already on its way.
    }
}

void Pen::dot(TwipPoint p) {
    const TwipPoint dot[] = {p};
    f_.win.polyline(dot, colour_);
}

void Pen::lift() {
    done();
}

void Pen::done() {
    if (run_.size() > 1) f_.win.polyline(run_, colour_);
    run_.clear();
}

} // namespace cg
