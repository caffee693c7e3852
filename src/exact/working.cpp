#include "exact/working.h"

#include "exact/number.h"
#include "frame/numbers.h"

#include <stdexcept>

namespace cg::exact {

using namespace GiNaC;

namespace {

// What a result says that has no double: the command itself failed there.
constexpr std::string_view beyondDoubles =
    " va oltre i numeri che il programma calcola (circa 10³⁰⁸): qui il comando si ferma";

// Thrown by refuse() to end the solver; solve() catches it.
struct Refused {};

// The digits of the largest number in the value, numerator and denominator together.
std::size_t digitsOf(const ex& e) {
    if (is_a<numeric>(e)) {
        const numeric& n = ex_to<numeric>(e);
        if (!n.is_rational()) return 0;
        // Bits to decimal digits: log10(2) is a little over 0.301.
        const long bits = n.numer().int_length() + n.denom().int_length();
        return static_cast<std::size_t>(bits * 30103 / 100000 + 1);
    }
    std::size_t most = 0;
    for (const ex& o : e)
        most = std::max(most, digitsOf(o));
    return most;
}

// The result's text in the table: the label, then the decimal as the table writes it.
std::string tableText(std::string_view label, const std::string& value) {
    return label.empty() || value.empty() ? std::string() : std::string(label) + value;
}

// Whether the decimal is the value itself: a rational with at most two decimals.
bool decimalIsExact(const ex& v) {
    if (!is_a<numeric>(v) || !ex_to<numeric>(v).is_rational()) return false;
    return (ex_to<numeric>(v) * 100).is_integer();
}

// The decimal after an exact value: "= 0,2" where it is the value itself, "≈ 1,41" where it
// is rounded; nothing after an integer, nor where no decimal can be had.
Text decimalAfter(const ex& v, const std::string& d) {
    if (d.empty() || (is_a<numeric>(v) && ex_to<numeric>(v).is_integer())) return {};
    if (!is_a<numeric>(v) && !is_a<numeric>(evalf(v))) return {};
    const std::string shown = d.starts_with('-') ? "−" + d.substr(1) : d;
    return Text(decimalIsExact(v) ? " = " : " ≈ ") + Text(shown);
}

} // namespace

Working::Working(Budget budget)
    : budget_(budget)
    , start_(threadProcessorTime()) {}

void Working::heading(std::string_view text) {
    sol_.heading = text;
}

void Working::add(std::string_view title, const Text& line) {
    if (sol_.sections.empty() || sol_.sections.back().title != title)
        sol_.sections.push_back({std::string(title), {}});
    sol_.sections.back().lines.push_back(line);
}

void Working::toDecimals() {
    if (inDecimals()) return;
    if (sol_.sections.empty()) sol_.sections.push_back({std::string(givenTitle), {}});
    Section& s = sol_.sections.back();
    sol_.decimalFrom = Place{sol_.sections.size() - 1, s.lines.size()};
    s.lines.push_back(words(decimalsNotice));
}

ex Working::value(const ex& v) {
    if (!inDecimals() &&
        (digitsOf(v) > budget_.digits || threadProcessorTime() - start_ > budget_.time))
        toDecimals();
    return inDecimals() ? evalf(v) : v;
}

ex Working::given(const Text& name, std::string_view typed) {
    const std::string_view shown = trimBlanks(typed);
    const std::optional<numeric> n = typedNumber(typed);
    // As typed: a number's signs and comma as LaTeX sets them, anything else as words.
    add(givenTitle, name + Text(" = ") + (n ? Text(shown) : words(shown)));
    if (!n)
        refuse(shown.empty() ? "manca il valore di " + name.plain
                             : "\"" + std::string(shown) + "\" non è un numero");
    return value(*n);
}

void Working::givenText(const Text& line) {
    add(givenTitle, line);
}

void Working::formula(const Text& line) {
    add(formulaTitle, line);
}
void Working::method(const Text& line) {
    add(methodTitle, line);
}
void Working::substitution(const Text& line) {
    add(substitutionTitle, line);
}
void Working::system(std::initializer_list<Text> equations) {
    for (const Text& e : equations)
        add(systemTitle, e);
}
void Working::step(const Text& line) {
    add(calculationTitle, line);
}

ex Working::result(const Text& name, const ex& v, std::string_view label, TableNumber written) {
    const ex s = value(inDecimals() ? v : simplest(v));
    const std::string d = decimal(s);
    if (d.empty() && isNumber(s))
        refuse(name.plain + " = " + layout(s).plain + std::string(beyondDoubles));
    add(resultTitle, name + Text(" = ") + layout(s) + decimalAfter(s, d));
    // The decimal as that table line writes it (cambia's, or a Str-style text).
    const std::optional<double> asDouble = doubleOf(s);
    const std::string shown = asDouble ? written(*asDouble) : std::string();
    sol_.results.push_back({name, {s}, {shown}, tableText(label, shown)});
    return s;
}

void Working::resultPoint(const Text& name, const ex& x, const ex& y, std::string_view label) {
    const ex sx = value(inDecimals() ? x : simplest(x));
    const ex sy = value(inDecimals() ? y : simplest(y));
    const std::string dx = decimal(sx), dy = decimal(sy);
    for (const auto& [v, d] : {std::pair{sx, dx}, std::pair{sy, dy}})
        if (d.empty() && isNumber(v))
            refuse(name.plain + point(sx, sy).plain + std::string(beyondDoubles));
    Text line = name + point(sx, sy);
    const Text ax = decimalAfter(sx, dx), ay = decimalAfter(sy, dy);
    if (!ax.plain.empty() || !ay.plain.empty()) {
        const bool exact =
            ax.plain.find("≈") == std::string::npos && ay.plain.find("≈") == std::string::npos;
        const auto minus = [](const std::string& d) {
            return d.starts_with('-') ? "−" + d.substr(1) : d;
        };
        line += Text(exact ? " = (" : " ≈ (") + Text(minus(dx) + "; " + minus(dy) + ")");
    }
    add(resultTitle, line);
    const std::string table =
        label.empty() || dx.empty() || dy.empty() ? "" : std::string(label) + dx + ";" + dy + ")";
    sol_.results.push_back({name, {sx, sy}, {dx, dy}, table});
}

void Working::result(const Text& line) {
    add(resultTitle, line);
}

void Working::refuse(std::string_view reason) {
    sol_.refused = true;
    sol_.reason = reason;
    add(resultTitle, words(reason));
    throw Refused{};
}

void Working::built(Figure::Kind kind, std::vector<ex> values) {
    for (ex& v : values)
        v = value(v);
    sol_.figures.push_back({kind, std::move(values)});
}

Solution Working::finish() && {
    return std::move(sol_);
}

Solution solve(const Solver& solver, std::span<const std::string> texts, Budget budget) {
    Working w(budget);
    try {
        if (texts.size() < solver.answers)
            w.refuse("mancano dei dati: ne servono " + std::to_string(solver.answers));
        solver.solve(w, texts);
    } catch (const Refused&) {
    } catch (const std::exception& e) {
        // A fault of the exact arithmetic itself (GiNaC throws on a division by zero): the
        // working stops there and says so rather than take the window down.
        try {
            w.refuse(std::string("il calcolo esatto si è fermato: ") + e.what());
        } catch (const Refused&) {
        }
    }
    return std::move(w).finish();
}

} // namespace cg::exact
