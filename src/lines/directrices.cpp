#include "lines/directrices.h"

#include "frame/prompt_list.h"
#include "lines/point_prompts.h"

namespace cg::lines {

std::array<std::string, 4> askFociAndDirectrices(Form1& f, const FociAndDirectrices& kind) {
    return askAll(f, {{centreX, kind.title, Empty::Take},
                      {centreY, kind.title, Empty::Take},
                      {kind.focalPrompt, kind.title, Empty::Take},
                      {kind.directrixPrompt, kind.title, Empty::Take}});
}

void drawDirectrices(Form1& f, const FociAndDirectrices& kind, const Value& xc, const Value& yc,
                     Num d, Colour colour) {
    const Num centre = num(kind.fociAlongX ? xc : yc);
    // Each position is worked out just before its line: a second one beyond any number
    // leaves the first drawn.
    const auto directrix = [&](Num at) {
        if (kind.fociAlongX) {
            const double X = f.xschermo(at);
            f.line(X, f.qymin, X, f.qymax, colour);
        } else {
            const double Y = f.yschermo(at);
            f.line(f.qxmin, Y, f.qxmax, Y, colour);
        }
    };
    directrix(centre - d);
    directrix(centre + d);
}

} // namespace cg::lines
