#include "parabolas/parabolas.h"

#include "frame/columns.h"
#include "frame/numbers.h"
#include "frame/reference.h"

#include <muParser.h>

#include <array>
#include <cmath>
#include <string>
#include <utility>

namespace cg {

namespace {

double sine(double v) {
    return std::sin(v);
}
double tangent(double v) {
    return std::tan(v);
}
double arctangent(double v) {
    return std::atan(v);
}

struct FixedName {
    std::string_view text;
    double (*value)(double x);
};

// Matched exactly, case and blanks included; angles in radians, log the natural logarithm.
// Where one has no value (log(x) for x <= 0, 1/x at 0, exp(x) past the largest double) the
// result is an infinity or NaN.
constexpr std::array fixedNames = {
    FixedName{"sin(x)", sine},
    FixedName{"1/x", [](double x) { return 1 / x; }},
    FixedName{"log(x)", [](double x) { return std::log(x); }},
    FixedName{"exp(x)", [](double x) { return std::exp(x); }},
    FixedName{"atn(x)", arctangent},
    FixedName{"tan(x)", tangent},
    FixedName{"cos(x)", [](double x) { return std::cos(x); }},
};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The parser's reading of a number, the way every prompt reads one: a decimal comma or a
// decimal point, and an optional exponent. Arguments are therefore separated by ";".
int readNumber(const char* text, int* pos, double* value) {
    const char* p = text;
    bool digits = false;
    for (; isDigit(*p); ++p)
        digits = true;
    if (*p == ',' || *p == '.')
        for (++p; isDigit(*p); ++p)
            digits = true;
    if (!digits) return 0;
    if (*p == 'e' || *p == 'E') {
        const char* e = p + 1;
        if (*e == '+' || *e == '-') ++e;
        if (isDigit(*e)) {
            for (p = e; isDigit(*p); ++p) {
            }
        }
    }
    const std::optional<double> v = parseNumber(std::string_view(text, std::size_t(p - text)));
    // Only a number too large for a double is left here: refused like any unreadable text.
    if (!v) throw mu::ParserError("number out of range");
    *value = *v;
    *pos += int(p - text);
    return 1;
}

// "x=2" would make the parser assign 2 to x and draw y = 2 where a vertical line was meant:
// a lone "=" is refused; "==", "<=", ">=" and "!=" compare.
bool assigns(std::string_view text) {
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (text[k] != '=') continue;
        if (k + 1 < text.size() && text[k + 1] == '=') {
            ++k;
            continue;
        }
        if (k == 0 || (text[k - 1] != '<' && text[k - 1] != '>' && text[k - 1] != '!')) return true;
    }
    return false;
}

} // namespace

struct Function::Parsed {
    mu::Parser parser;
    double x = 0; // bound to the parser's variable x

    explicit Parsed(const std::string& text) {
        parser.DefineVar("x", &x);
        parser.SetArgSep(';');
        parser.AddValIdent(readNumber);
        // The Italian names of the sine and the tangent; atn as the seven names write the
        // arctangent.
        parser.DefineFun("sen", sine);
        parser.DefineFun("tg", tangent);
        parser.DefineFun("atn", arctangent);
        parser.DefineConst("pi", 3.141592653589793238462643383279502884);
        parser.DefineConst("e", 2.718281828459045235360287471352662498);
        parser.SetExpr(text);
        // The first evaluation reads the whole text and compiles it to bytecode, so that a
        // text the parser cannot read is refused here, before the command writes anything.
        parser.Eval();
        // "1;2" reads as two expressions: not one function.
        if (parser.GetNumResults() != 1) throw mu::ParserError("not one expression");
    }
};

Function::Function(Fixed fixed)
    : fixed_(fixed) {}
Function::Function(std::unique_ptr<Parsed> parsed)
    : parsed_(std::move(parsed)) {}
Function::Function(Function&&) noexcept = default;
Function& Function::operator=(Function&&) noexcept = default;
Function::~Function() = default;

std::optional<Function> Function::read(std::string_view text) {
    for (const FixedName& name : fixedNames)
        if (text == name.text) return Function(name.value);
    if (text.find('\0') != std::string_view::npos || assigns(text)) return std::nullopt;
    try {
        return Function(std::make_unique<Parsed>(std::string(text)));
    } catch (const mu::ParserError&) {
        return std::nullopt;
    }
}

double Function::operator()(double x) const {
    if (fixed_) return fixed_(x);
    parsed_->x = x;
    try {
        return parsed_->parser.Eval();
    } catch (const mu::ParserError&) {
        return std::nan("");
    }
}

void plotFunction(Form1& f, const Function& function, Colour colore) {
    // Where the function has no value the graph goes on from the last value it had.
    plotColumns(f, colore, NoValue::KeepsLast, [&](double x) { return function(x); });
    soloassi(f);
}

} // namespace cg
