// How a plotter draws: each point joined back to the one before, the first point of a run
// drawn as a dot or not at all, and the pen lifted between branches or at a position with no
// value. The points of a run reach the window as one polyline.
#pragma once

#include "frame/form1.h"

#include <vector>

namespace cg {

class Pen {
public:
    enum class First { Nothing, Dot };

    Pen(Form1& f, Colour colour, First first = First::Nothing);
    // Hands over what is gathered, also when a failure ends the plotter part-way: what was
    // drawn before the failure stays.
    ~Pen();
    Pen(const Pen&) = delete;
    Pen& operator=(const Pen&) = delete;

    // The next point, in twips. Inline: a plotter calls it once per twip of the frame.
    void to(double X, double Y) {
        const TwipPoint p{Form1::twip(X), Form1::twip(Y)};
        if (run_.empty() && first_ == First::Dot) dot(p);
        run_.push_back(p);
    }
    // The next point starts a new run, joined to nothing before it.
    void lift();
    // Hands the gathered points to the window now.
    void done();

private:
    void dot(TwipPoint p);

    Form1& f_;
    Colour colour_;
    First first_;
    std::vector<TwipPoint> run_;
};

} // namespace cg
