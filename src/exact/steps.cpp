#include "exact/steps.h"

#include <string>

namespace cg::exact {

using GiNaC::is_a;

namespace {

// Whether a part of a fraction needs its brackets inline: a sum, or a leading sign.
bool needsBrackets(const std::string& plain) {
    return plain.find(' ') != std::string::npos || plain.starts_with("−") ||
           plain.find('/') != std::string::npos;
}

} // namespace

Text fraction(const Text& numerator, const Text& denominator) {
    const auto inline_ = [](const Text& t) {
        return needsBrackets(t.plain) ? "(" + t.plain + ")" : t.plain;
    };
    return {inline_(numerator) + "/" + inline_(denominator),
            "\\frac{" + numerator.latex + "}{" + denominator.latex + "}"};
}

Text terms(const std::vector<ex>& values) {
    Text out;
    for (std::size_t k = 0; k < values.size(); ++k) {
        const ex v = simplest(values[k]);
        const ex d = GiNaC::evalf(v);
        const bool negative =
            is_a<GiNaC::numeric>(d) && GiNaC::ex_to<GiNaC::numeric>(d).is_negative();
        if (k == 0)
            out += layout(v);
        else if (negative)
            // A sum after the minus keeps its brackets: 1 − (2 − √3).
            out += Text(" − ") +
                   (is_a<GiNaC::add>(v) ? exact::factor(simplest(-v)) : layout(simplest(-v)));
        else
            out += Text(" + ") + layout(v);
    }
    return out;
}

ex distance(Working& w, const Text& name, const ex& xa, const ex& ya, const ex& xb, const ex& yb) {
    const ex dx = w.value(xb - xa), dy = w.value(yb - ya);
    const ex dx2 = w.value(GiNaC::expand(dx * dx)), dy2 = w.value(GiNaC::expand(dy * dy));
    // The squares summed before the root is taken, so that the roots of rotated coordinates
    // cancel (cos² + sin² = 1) before the root is simplified.
    const ex squared = w.value(simplest(GiNaC::expand(dx2 + dy2)));
    const ex d = w.value(simplest(GiNaC::sqrt(squared)));
    const Text inside = Text("(") + layout(xb) + Text(" − ") + exact::factor(xa) + Text(")² + (") +
                        layout(yb) + Text(" − ") + exact::factor(ya) + Text(")²");
    w.step(name + Text(" = ") + root(inside) + Text(" = ") +
           root(terms({simplest(dx2), simplest(dy2)})) + Text(" = ") + layout(d));
    return d;
}

} // namespace cg::exact
