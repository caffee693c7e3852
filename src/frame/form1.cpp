#include "frame/form1.h"

#include "frame/numbers.h"

#include <string>

namespace cg {

void Form1::labelEntry(Colour colour) {
    if (!entryOpen_ || traced.empty()) return;
    // Several places along what was drawn, the middle first: the view takes the first where
    // the number covers no other name.
    static constexpr double along[] = {0.5, 0.25, 0.75, 0.125, 0.375, 0.625, 0.875, 0, 1};
    Label l;
    l.kind = Label::Kind::Entry;
    l.text = trimBlanks(strText(contatore));
    l.colour = colour;
    l.frame = frameBox();
    const double last = double(traced.size() - 1);
    for (double a : along)
        l.at.push_back(traced[std::size_t(a * last + 0.5)]);
    win.label(l);
}

} // namespace cg
