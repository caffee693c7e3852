#include "exact/text.h"

#include "frame/numbers.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <mutex>
#include <tuple>
#include <vector>

namespace cg::exact {

using namespace GiNaC;

namespace {

// Radicands are searched for square factors up to this divisor only: a few thousand
// divisions of a number of a few hundred digits stay within a millisecond or two.
constexpr long trialBound = 2000;

const char* const superscripts[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};

std::string superscript(long n) {
    std::string out = n < 0 ? "⁻" : "";
    for (const char c : std::to_string(n < 0 ? -n : n))
        out += superscripts[c - '0'];
    return out;
}

std::string integerText(const numeric& n) {
    std::ostringstream os;
    os << n;
    return os.str();
}

// A decimal (the working past its budget) with 7 significant digits, a decimal comma and,
// far from 1, a power of ten; also beyond a double's range, where the value is read from its
// own decimal text.
Text floatText(const numeric& value) {
    double v = value.to_double();
    long shift = 0;
    if (!std::isfinite(v) || (v == 0 && !value.is_zero())) {
        std::ostringstream os;
        os << value;
        const std::string t = os.str();
        const std::size_t e = t.find('E');
        if (e == std::string::npos) return Text(t);
        std::from_chars(t.data(), t.data() + e, v);
        std::from_chars(t.data() + e + 1 + (t[e + 1] == '+'), t.data() + t.size(), shift);
        // 9,9999999 rounds to 10: one more power of ten instead.
        std::array<char, 32> r{};
        const auto end =
            std::to_chars(r.data(), r.data() + r.size(), v, std::chars_format::general, 7).ptr;
        double rounded = 0;
        std::from_chars(r.data(), end, rounded);
        if (std::fabs(rounded) >= 10) {
            v /= 10;
            ++shift;
        }
    }
    std::array<char, 64> buf{};
    auto res = std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::general, 7);
    std::string s(buf.data(), res.ptr);
    std::string mantissa = s;
    long exponent = shift;
    if (const std::size_t e = s.find('e'); e != std::string::npos) {
        mantissa = s.substr(0, e);
        long k = 0;
        std::from_chars(s.data() + e + 1 + (s[e + 1] == '+'), s.data() + s.size(), k);
        exponent += k;
    }
    std::replace(mantissa.begin(), mantissa.end(), '.', ',');
    if (mantissa.starts_with('-')) mantissa = "−" + mantissa.substr(1);
    const std::string texMantissa = Text(mantissa).latex;
    if (exponent == 0) return {mantissa, texMantissa};
    return {mantissa + "·10" + superscript(exponent),
            texMantissa + "\\cdot 10^{" + std::to_string(exponent) + "}"};
}

// The symbols' order in a polynomial: x, y, then the others by name.
int symbolRank(const symbol& s) {
    if (s.get_name() == "x") return 0;
    if (s.get_name() == "y") return 1;
    return 2;
}
bool symbolBefore(const symbol& a, const symbol& b) {
    const int ra = symbolRank(a), rb = symbolRank(b);
    return ra != rb ? ra < rb : a.get_name() < b.get_name();
}

void symbolsOf(const ex& e, std::map<std::string, symbol>& found) {
    if (is_a<symbol>(e)) found.emplace(ex_to<symbol>(e).get_name(), ex_to<symbol>(e));
    for (const ex& o : e)
        symbolsOf(o, found);
}

// The symbols of a term with their degrees, in the symbols' order; a power of a sum counts
// as its expansion would, (x − xC)² of degree 2 in x.
std::vector<std::pair<symbol, numeric>> degrees(const ex& term) {
    std::map<std::string, symbol> found;
    symbolsOf(term, found);
    std::vector<std::pair<symbol, numeric>> out;
    for (const auto& [name, s] : found) {
        int d = 0;
        try {
            d = term.degree(s);
        } catch (const std::exception&) {
        }
        out.emplace_back(s, d);
    }
    std::sort(out.begin(), out.end(),
              [](const auto& a, const auto& b) { return symbolBefore(a.first, b.first); });
    return out;
}

// The textbook's order of a sum's terms: higher degree in x and y first, within a degree the
// higher power of x first (x² + xy + y², then x + y); then the fewer other letters first
// (x₁ + my₁), and by name (3a − 2b + c).
bool termBefore(const ex& a, const ex& b) {
    const auto split = [](const ex& t) {
        std::vector<std::pair<symbol, numeric>> plane, others;
        numeric planeDegree = 0, otherDegree = 0;
        for (const auto& d : degrees(t)) {
            if (symbolRank(d.first) < 2) {
                plane.push_back(d);
                planeDegree += d.second;
            } else {
                others.push_back(d);
                otherDegree += d.second;
            }
        }
        return std::tuple{plane, planeDegree, others, otherDegree};
    };
    const auto [pa, ta, oa, ua] = split(a);
    const auto [pb, tb, ob, ub] = split(b);
    if (ta != tb) return ta > tb;
    const auto degreeIn = [](const auto& plane, std::string_view n) {
        for (const auto& d : plane)
            if (d.first.get_name() == n) return d.second;
        return numeric(0);
    };
    if (degreeIn(pa, "x") != degreeIn(pb, "x")) return degreeIn(pa, "x") > degreeIn(pb, "x");
    if (ua != ub) return ua < ub;
    for (std::size_t k = 0; k < std::min(oa.size(), ob.size()); ++k)
        if (!oa[k].first.is_equal(ob[k].first)) return symbolBefore(oa[k].first, ob[k].first);
    return false;
}

Text lay(const ex& e);

struct Term {
    Text text;
    bool negative = false;
};
Term product(const ex& e);

// A whole number; one of more than a dozen digits ending in zeros as d·10ⁿ, as the huge data
// a student may try are written (1E300 is 10³⁰⁰, not three hundred zeros).
Text wholeText(const numeric& n) {
    std::string digits = integerText(n);
    if (digits.size() <= 12) return Text(digits);
    std::size_t zeros = 0;
    while (zeros < digits.size() - 1 && digits[digits.size() - 1 - zeros] == '0')
        ++zeros;
    if (zeros < 6) return Text(digits);
    digits.resize(digits.size() - zeros);
    const std::string z = std::to_string(zeros);
    if (digits == "1") return {"10" + superscript(static_cast<long>(zeros)), "10^{" + z + "}"};
    return {digits + "·10" + superscript(static_cast<long>(zeros)),
            digits + " \\cdot 10^{" + z + "}"};
}

Text rationalText(const numeric& q) {
    const numeric a = abs(q);
    if (a.is_integer()) return wholeText(a);
    const Text p = wholeText(a.numer()), d = wholeText(a.denom());
    return {p.plain + "/" + d.plain, "\\frac{" + p.latex + "}{" + d.latex + "}"};
}

// A factor of a product: a symbol with its power, a root, a bracketed sum.
Text factorOf(const ex& f) {
    if (is_a<symbol>(f)) return name(ex_to<symbol>(f).get_name());
    if (is_a<power>(f) && is_a<numeric>(f.op(1))) {
        const numeric n = ex_to<numeric>(f.op(1));
        const ex& base = f.op(0);
        if (n == numeric(1, 2)) {
            const Text inside = lay(base);
            if (is_a<numeric>(base) || is_a<symbol>(base))
                return {"√" + inside.plain, "\\sqrt{" + inside.latex + "}"};
            return {"√(" + inside.plain + ")", "\\sqrt{" + inside.latex + "}"};
        }
        if (n.is_integer()) {
            // (x − xC)², not GiNaC's (−x + xC)²: an even power takes the sum's sign away.
            ex shown = base;
            if (is_a<add>(base) && n.is_even()) {
                std::vector<ex> terms(base.begin(), base.end());
                std::stable_sort(terms.begin(), terms.end(), termBefore);
                if (product(terms.front()).negative) shown = -base;
            }
            Text b = factorOf(shown);
            if (is_a<add>(shown) || is_a<mul>(shown) || is_a<power>(shown) ||
                (is_a<numeric>(shown) && !ex_to<numeric>(shown).is_pos_integer()))
                b = Text("(") + lay(shown) + Text(")");
            const std::string power = "^{" + std::to_string(n.to_long()) + "}";
            return {b.plain + superscript(n.to_long()),
                    (b.latex.size() == 1 || (b.latex.starts_with('(') && b.latex.ends_with(')'))
                         ? b.latex
                         : "{" + b.latex + "}") +
                        power};
        }
    }
    if (is_a<add>(f)) return Text("(") + lay(f) + Text(")");
    if (is_a<numeric>(f)) {
        const numeric& n = ex_to<numeric>(f);
        if (n.is_rational()) return rationalText(n);
        return floatText(n);
    }
    std::ostringstream plain, tex;
    plain << f;
    tex << GiNaC::latex << f;
    std::string p = plain.str(), t = tex.str();
    std::replace(p.begin(), p.end(), '.', ',');
    std::replace(t.begin(), t.end(), '.', ',');
    return {p, t};
}

// A product, its sign apart: the coefficient, then the roots, then the symbols; what has a
// negative power goes under the fraction bar.
Term product(const ex& e) {
    numeric coefficient = 1;
    std::vector<ex> top, bottom;
    const auto take = [&](const ex& f) {
        if (is_a<numeric>(f))
            coefficient *= ex_to<numeric>(f);
        else if (is_a<power>(f) && is_a<numeric>(f.op(1)) && ex_to<numeric>(f.op(1)).is_negative())
            bottom.push_back(power(f.op(0), -f.op(1)));
        else
            top.push_back(f);
    };
    if (is_a<mul>(e))
        for (const ex& f : e)
            take(f);
    else
        take(e);
    Term t;
    t.negative = coefficient.is_negative();
    coefficient = abs(coefficient);
    if (!coefficient.is_rational()) {
        // A decimal coefficient: no fraction of it.
        Text c = floatText(coefficient);
        for (const ex& f : top)
            c += (is_a<symbol>(f) || is_a<power>(f) ? Text("") : Text("·")) + factorOf(f);
        t.text = c;
        return t;
    }
    // In a product the roots come first, then the coefficients' letters, the data's names,
    // and x and y last: 2√3·ax, mx₁, xC·x.
    const auto rank = [](const ex& f) {
        if (is_a<power>(f) && f.op(1).is_equal(numeric(1, 2)) && is_a<numeric>(f.op(0))) return 0;
        const ex base = is_a<power>(f) ? f.op(0) : f;
        if (!is_a<symbol>(base)) return 4;
        const std::string& n = ex_to<symbol>(base).get_name();
        if (n == "x") return 5;
        if (n == "y") return 6;
        return n.size() == 1 ? 1 : 2;
    };
    std::stable_sort(top.begin(), top.end(), [&](const ex& a, const ex& b) {
        const int ra = rank(a), rb = rank(b);
        if (ra != rb) return ra < rb;
        const ex ba = is_a<power>(a) ? a.op(0) : a, bb = is_a<power>(b) ? b.op(0) : b;
        return is_a<symbol>(ba) && is_a<symbol>(bb) &&
               ex_to<symbol>(ba).get_name() < ex_to<symbol>(bb).get_name();
    });
    const bool symbols = std::any_of(top.begin(), top.end(), [](const ex& f) {
        return !(is_a<power>(f) && is_a<numeric>(f.op(0)));
    });
    Text num, den;
    const numeric p = coefficient.numer(), q = coefficient.denom();
    // A dot where two factors would run together: after a root, after a name of more
    // than one letter ("xC·x").
    bool dotAfter = false;
    for (const ex& f : top) {
        const bool root = is_a<power>(f) && f.op(1).is_equal(numeric(1, 2));
        if (dotAfter && !root) num += Text("·");
        num += factorOf(f);
        const ex base = is_a<power>(f) ? f.op(0) : f;
        dotAfter =
            root || (is_a<symbol>(base) && ex_to<symbol>(base).get_name().size() > 1 &&
                     !std::isdigit(static_cast<unsigned char>(ex_to<symbol>(base).get_name()[1])));
    }
    for (const ex& f : bottom)
        den += factorOf(f);
    if (q != 1 && symbols && bottom.empty()) {
        // (5/2)x rather than 5x/2: the coefficient is read first.
        t.text =
            Text("(" + rationalText(coefficient).plain + ")", rationalText(coefficient).latex) +
            num;
        return t;
    }
    if (p != 1 || top.empty()) num = wholeText(p) + num;
    if (q != 1) den = wholeText(q) + den;
    if (den.plain.empty()) {
        t.text = num;
        return t;
    }
    const bool several =
        bottom.size() + (q != 1 ? 1 : 0) > 1 || is_a<add>(bottom.empty() ? ex(0) : bottom[0]);
    t.text = {num.plain + "/" + (several ? "(" + den.plain + ")" : den.plain),
              "\\frac{" + num.latex + "}{" + den.latex + "}"};
    return t;
}

bool hasSymbols(const ex& e) {
    if (is_a<symbol>(e)) return true;
    for (const ex& o : e)
        if (hasSymbols(o)) return true;
    return false;
}

Text sum(const std::vector<ex>& terms) {
    Text out;
    bool first = true;
    for (const ex& term : terms) {
        const Term t = product(term);
        if (first)
            out += t.negative ? Text("−", "-") + t.text : t.text;
        else
            out += (t.negative ? Text(" − ", " - ") : Text(" + ")) + t.text;
        first = false;
    }
    return out;
}

// The coefficient of a product: its numeric factor.
numeric coefficientOf(const ex& term) {
    if (is_a<numeric>(term)) return ex_to<numeric>(term);
    if (is_a<mul>(term))
        for (const ex& f : term)
            if (is_a<numeric>(f)) return ex_to<numeric>(f);
    return 1;
}

// The least common denominator of a number's terms, when their coefficients are rational.
std::optional<numeric> commonDenominator(const ex& e) {
    numeric d = 1;
    for (const ex& t : is_a<add>(e) ? std::vector<ex>(e.begin(), e.end()) : std::vector<ex>{e}) {
        const numeric k = coefficientOf(t);
        if (!k.is_rational()) return std::nullopt;
        d = lcm(d, k.denom());
    }
    return d;
}

// A number's terms in the textbook's order: the rational part first (1 + √3), unless it has a
// minus and a root has a plus (√2 − 1).
std::vector<ex> plusFirst(std::vector<ex> terms) {
    std::stable_sort(terms.begin(), terms.end(), [](const ex& a, const ex& b) {
        return is_a<numeric>(a) && !is_a<numeric>(b);
    });
    if (!terms.empty() && product(terms.front()).negative) {
        const auto plus = std::find_if(terms.begin(), terms.end(),
                                       [](const ex& t) { return !product(t).negative; });
        if (plus != terms.end()) std::rotate(terms.begin(), plus, plus + 1);
    }
    return terms;
}

Text lay(const ex& e) {
    if (!is_a<add>(e)) {
        const Term t = product(e);
        return t.negative ? Text("−", "-") + t.text : t.text;
    }
    std::vector<ex> terms(e.begin(), e.end());
    if (!hasSymbols(e)) {
        // A number's sum over its common denominator: (1 + √3)/2.
        const std::optional<numeric> common = commonDenominator(e);
        const numeric d = common ? *common : numeric(1);
        if (d != 1) {
            std::vector<ex> over;
            for (const ex& t : terms)
                over.push_back(expand(t * d));
            over = plusFirst(over);
            const bool allNegative = std::all_of(over.begin(), over.end(),
                                                 [](const ex& t) { return product(t).negative; });
            if (allNegative)
                for (ex& t : over)
                    t = -t;
            const Text n = sum(over);
            const std::string ds = integerText(d);
            Text t{"(" + n.plain + ")/" + ds, "\\frac{" + n.latex + "}{" + ds + "}"};
            return allNegative ? Text("−", "-") + t : t;
        }
        return sum(plusFirst(terms));
    }
    std::stable_sort(terms.begin(), terms.end(), termBefore);
    return sum(terms);
}

// √n of a positive integer with its square factors out: k√m, m free of the squares found.
ex rootOf(numeric n) {
    numeric k = 1;
    for (long d = 2; d <= trialBound; d += (d == 2 ? 1 : 2)) {
        const numeric dd(d * d);
        if (dd > n) break;
        while (irem(n, dd).is_zero()) {
            n = iquo(n, dd);
            k *= d;
        }
    }
    // What is left may be a square of a large factor itself.
    const numeric r = isqrt(n);
    if (r * r == n) return k * r;
    return k * sqrt(ex(n));
}

// √q of a positive rational p/d as √(pd)/d, so that no root is left under a bar.
ex rootOfRational(const numeric& q) {
    return rootOf(q.numer() * q.denom()) / q.denom();
}

bool isRoot(const ex& e) {
    return is_a<power>(e) && is_a<numeric>(e.op(0)) && ex_to<numeric>(e.op(0)).is_rational() &&
           ex_to<numeric>(e.op(0)).is_positive() && is_a<numeric>(e.op(1)) &&
           ex_to<numeric>(e.op(1)).denom() == 2;
}

// Every root of a positive rational with its square factors out, the roots of one product
// made one root.
ex rootsOut(const ex& e) {
    if (isRoot(e)) {
        const numeric base = ex_to<numeric>(e.op(0));
        const numeric n = ex_to<numeric>(e.op(1));
        // q^(k/2) = q^((k-1)/2) · √q, the first part rational.
        const numeric whole = (n - numeric(1, 2));
        return pow(base, whole) * rootOfRational(base);
    }
    if (is_a<mul>(e)) {
        numeric radicand = 1;
        ex rest = 1;
        for (const ex& f : e) {
            const ex g = rootsOut(f);
            ex others = 1;
            const auto pick = [&](const ex& h) {
                if (isRoot(h) && ex_to<numeric>(h.op(1)) == numeric(1, 2))
                    radicand *= ex_to<numeric>(h.op(0));
                else
                    others *= h;
            };
            if (is_a<mul>(g))
                for (const ex& h : g)
                    pick(h);
            else
                pick(g);
            rest *= others;
        }
        return radicand == 1 ? rest : rest * rootOfRational(radicand);
    }
    return e.map([](const ex& o) { return rootsOut(o); });
}

// The conjugate that clears the roots of a denominator r + s√d, or of c√d; nothing if the
// denominator is of neither form.
std::optional<ex> rootClearing(const ex& den) {
    const auto hasRoot = [](const ex& t) {
        if (isRoot(t)) return true;
        if (is_a<mul>(t))
            for (const ex& f : t)
                if (isRoot(f)) return true;
        return false;
    };
    if (!is_a<add>(den)) {
        if (!hasRoot(den)) return std::nullopt;
        ex c = 1;
        if (is_a<mul>(den)) {
            for (const ex& f : den)
                if (isRoot(f)) c *= f;
        } else {
            c = den;
        }
        return c;
    }
    if (den.nops() != 2) return std::nullopt;
    if (!hasRoot(den.op(0)) && !hasRoot(den.op(1))) return std::nullopt;
    return den.op(0) - den.op(1);
}

} // namespace

Text factor(const ex& value) {
    const Text t = layout(value);
    const bool bare = !t.plain.starts_with("−") && t.plain.find('/') == std::string::npos &&
                      t.plain.find(' ') == std::string::npos;
    return bare ? t : Text("(") + t + Text(")");
}

const symbol& sym(std::string_view name) {
    static std::mutex guard;
    static std::map<std::string, symbol, std::less<>> table;
    const std::lock_guard lock(guard);
    auto at = table.find(name);
    if (at == table.end()) at = table.emplace(std::string(name), symbol(std::string(name))).first;
    return at->second;
}

ex simplest(const ex& value) {
    ex e = rootsOut(value);
    if (hasSymbols(e)) return expand(e);
    ex nd = numer_denom(normal(e));
    ex num = nd.op(0), den = nd.op(1);
    for (int round = 0; round < 4; ++round) {
        const std::optional<ex> c = rootClearing(expand(den));
        if (!c) break;
        num = rootsOut(expand(num * *c));
        den = rootsOut(expand(den * *c));
    }
    return rootsOut(expand(num / den));
}

Text layout(const ex& value) {
    return lay(value);
}

Text equation(const ex& lhs, const ex& rhs) {
    return layout(lhs) + Text(" = ") + layout(rhs);
}

Text point(const ex& x, const ex& y) {
    return Text("(") + layout(simplest(x)) + Text("; ") + layout(simplest(y)) + Text(")");
}

Text equals(std::string_view name, const ex& value) {
    return Text(std::string(name) + " = ") + layout(simplest(value));
}

Text plusMinus(const ex& p, const ex& q) {
    const ex sp = simplest(p), sq = simplest(q);
    const numeric d = lcm(commonDenominator(sp).value_or(1), commonDenominator(sq).value_or(1));
    const ex qv = evalf(sq);
    const bool negative = is_a<numeric>(qv) && ex_to<numeric>(qv).is_negative();
    const Text top =
        layout(expand(sp * d)) + Text(" ± ", " \\pm ") + layout(expand((negative ? -sq : sq) * d));
    if (d == 1) return top;
    const std::string ds = integerText(d);
    return {"(" + top.plain + ")/" + ds, "\\frac{" + top.latex + "}{" + ds + "}"};
}

bool isNumber(const ex& value) {
    try {
        const ex v = evalf(value);
        return is_a<numeric>(v) && ex_to<numeric>(v).is_real();
    } catch (const std::exception&) {
        return false;
    }
}

std::optional<double> doubleOf(const ex& value) {
    try {
        double d = 0;
        if (is_a<numeric>(value) && ex_to<numeric>(value).is_real()) {
            d = ex_to<numeric>(value).to_double();
        } else {
            const ex v = evalf(value);
            if (!is_a<numeric>(v) || !ex_to<numeric>(v).is_real()) return std::nullopt;
            d = ex_to<numeric>(v).to_double();
        }
        if (!std::isfinite(d)) return std::nullopt;
        return d;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string decimal(const ex& value) {
    const std::optional<double> d = doubleOf(value);
    return d ? cambia(*d) : std::string();
}

} // namespace cg::exact
