#include "parabolas/parabolas.h"

#include "frame/columns.h"
#include "frame/numbers.h"
#include "frame/reference.h"
#include "frame/work_meter.h"

#include <muParser.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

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
bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// The length of the number at the front of the text, read the way every prompt reads one: a
// decimal comma or a decimal point, and an optional exponent. 0 when no number starts there.
// Arguments are therefore separated by ";".
std::size_t numberLength(std::string_view t) {
    std::size_t p = 0;
    bool digits = false;
    for (; p < t.size() && isDigit(t[p]); ++p)
        digits = true;
    if (p < t.size() && (t[p] == ',' || t[p] == '.'))
        for (++p; p < t.size() && isDigit(t[p]); ++p)
            digits = true;
    if (!digits) return 0;
    if (p < t.size() && (t[p] == 'e' || t[p] == 'E')) {
        std::size_t e = p + 1;
        if (e < t.size() && (t[e] == '+' || t[e] == '-')) ++e;
        if (e < t.size() && isDigit(t[e])) {
            for (p = e; p < t.size() && isDigit(t[p]); ++p) {
            }
        }
    }
    return p;
}

// The parser's reading of a number: the rewritten text holds only numbers that were checked
// to fit in a double.
int readNumber(const char* text, int* pos, double* value) {
    const std::string_view t(text);
    const std::size_t n = numberLength(t);
    if (n == 0) return 0;
    const std::optional<double> v = parseNumber(t.substr(0, n));
    if (!v) throw mu::ParserError("number out of range");
    *value = *v;
    *pos += int(n);
    return 1;
}

// A negative number to a fractional power has a real value when the power is a fraction
// with an odd denominator (x^(1/3), x^(2/3), x^(-1/3)): the real root. With an even one
// (x^(1/2)) or none it has none.
double realPower(double base, double power) {
    if (power == 2) return base * base;
    if (base >= 0 || power == std::floor(power) || !std::isfinite(power))
        return std::pow(base, power);
    for (int q = 2; q < 100; ++q) {
        const double pq = power * q, p = std::round(pq);
        if (std::fabs(pq - p) > 1e-9 * std::max(1.0, std::fabs(pq))) continue;
        if (q % 2 == 0) break;
        const double root = std::pow(-base, power);
        return std::fmod(p, 2) == 0 ? root : -root;
    }
    return std::nan("");
}

double cotangent(double v) {
    return std::cos(v) / std::sin(v);
}
// The remainder that keeps the divisor's sign, so that mod(x;2) repeats along the whole axis.
double modulo(double a, double b) {
    return a - b * std::floor(a / b);
}

// A name that may be typed (in any case), the parser's name for it and how many arguments
// it takes (0: any number, at least one; -1: a variable or a constant).
struct Name {
    std::string_view typed, parsed;
    int arguments;
};

constexpr std::array names = {
    Name{"x", "x", -1},        Name{"pi", "pi", -1},      Name{"e", "e", -1},
    Name{"sin", "sin", 1},     Name{"sen", "sen", 1},     Name{"cos", "cos", 1},
    Name{"tan", "tan", 1},     Name{"tg", "tg", 1},       Name{"cot", "cot", 1},
    Name{"cotg", "cot", 1},    Name{"asin", "asin", 1},   Name{"arcsin", "asin", 1},
    Name{"arcsen", "asin", 1}, Name{"acos", "acos", 1},   Name{"arccos", "acos", 1},
    Name{"atan", "atan", 1},   Name{"arctan", "atan", 1}, Name{"arctg", "atan", 1},
    Name{"atn", "atn", 1},     Name{"sinh", "sinh", 1},   Name{"cosh", "cosh", 1},
    Name{"tanh", "tanh", 1},   Name{"asinh", "asinh", 1}, Name{"acosh", "acosh", 1},
    Name{"atanh", "atanh", 1}, Name{"log", "log", 1},     Name{"ln", "ln", 1},
    Name{"log2", "log2", 1},   Name{"log10", "log10", 1}, Name{"exp", "exp", 1},
    Name{"sqrt", "sqrt", 1},   Name{"cbrt", "cbrt", 1},   Name{"abs", "abs", 1},
    Name{"sign", "sign", 1},   Name{"rint", "rint", 1},   Name{"floor", "floor", 1},
    Name{"int", "floor", 1},   Name{"ceil", "ceil", 1},   Name{"round", "round", 1},
    Name{"mod", "mod", 2},     Name{"min", "min", 0},     Name{"max", "max", 0},
    Name{"sum", "sum", 0},     Name{"avg", "avg", 0},
};

const Name* findName(std::string_view typed) {
    std::string low;
    for (const char c : typed)
        low += lower(c);
    for (const Name& n : names)
        if (n.typed == low) return &n;
    return nullptr;
}

// A power operator of our own: "^" is rewritten to it, so that negative bases have their real
// odd roots.
constexpr std::string_view powerOperator = "#";

// A power written as a whole number ("x^3", not "x^3^0,5"): the same real value for any
// base, so the parser's own operator serves, and it multiplies where ours would call pow.
bool wholePower(std::string_view after) {
    std::size_t digits = 0;
    while (digits < after.size() && after[digits] >= '0' && after[digits] <= '9')
        ++digits;
    if (digits == 0) return false;
    if (digits == after.size()) return true;
    const char next = after[digits];
    return next != ',' && next != '.' && next != 'e' && next != 'E' && next != '^';
}

// A typed text rewritten for the parser, or what makes it unreadable and where.
struct Rewritten {
    std::string expression;
    std::string error;
};

// Reads what a teacher types and writes it the way the parser reads it: a leading "y=" or
// "f(x)=" dropped, names in any case, a product where a number or a closing bracket stands
// before x, a name or a bracket ("2x", "(x-1)(x+1)", "2sen(x)"), |...| as abs(...), x² and
// x³. Each refusal names what is wrong and the text up to where it is.
class Rewriter {
public:
    using Numbers = std::function<std::string(std::string_view)>;
    explicit Rewriter(std::string_view typed, Numbers numbers = {})
        : text_(trimBlanks(typed))
        , numbers_(std::move(numbers)) {}

    Rewritten run() {
        if (text_.empty()) return fail("Nessuna funzione scritta");
        skipLead();
        while (at_ < text_.size()) {
            if (const std::size_t n = blankAtFront(text_.substr(at_))) {
                at_ += n;
                continue;
            }
            if (!step()) return {{}, error_};
        }
        if (expectOperand_) return fail("Manca un termine dopo " + std::string(text_));
        if (!open_.empty()) {
            const Open& o = open_.back();
            return fail((o.bar ? "Barra | non chiusa dopo " : "Parentesi non chiusa dopo ") +
                        std::string(text_.substr(0, o.end)));
        }
        return {out_, {}};
    }

private:
    struct Open {
        bool bar;         // |...|, else a bracket
        const Name* name; // the function whose arguments it holds, if any
        int arguments;    // separated so far by ";", plus one
        std::size_t end;  // where the text up to the opening ends
    };

    Rewritten fail(std::string message) { return {{}, std::move(message)}; }
    bool refuse(std::string message) {
        error_ = std::move(message);
        return false;
    }
    std::string before() const { return std::string(text_.substr(0, at_)); }
    // The message with where it applies: after the text read so far.
    std::string after(std::string_view what) const {
        return std::string(what) + (at_ == 0 ? " all'inizio" : " dopo " + before());
    }

    // "y=" or "f(x)=" before the expression, blanks allowed around each part.
    void skipLead() {
        std::size_t p = 0;
        auto blanks = [&] {
            while (const std::size_t n = blankAtFront(text_.substr(p)))
                p += n;
        };
        auto take = [&](char c) {
            blanks();
            if (p < text_.size() && lower(text_[p]) == c) {
                ++p;
                return true;
            }
            return false;
        };
        auto equals = [&] {
            if (!take('=')) return false;
            return p >= text_.size() || text_[p] != '=';
        };
        p = 0;
        if (take('y') && equals()) {
            at_ = p;
            return;
        }
        p = 0;
        if (take('f') && take('(') && take('x') && take(')') && equals()) at_ = p;
    }

    // An operand starts here while an operator was expected: a product, unless a number
    // follows one.
    bool product(bool number) {
        if (!expectOperand_) {
            if (number) return refuse(after("Manca un segno"));
            out_ += '*';
            expectOperand_ = true;
        }
        return true;
    }

    bool step() {
        const std::string_view rest = text_.substr(at_);
        const char c = rest.front();
        if (const std::size_t n = numberLength(rest)) {
            if (!product(true)) return false;
            const std::string_view number = rest.substr(0, n);
            if (!parseNumber(number)) return refuse("Numero troppo grande: " + std::string(number));
            out_ += numbers_ ? numbers_(number) : std::string(number);
            at_ += n;
            expectOperand_ = false;
            return true;
        }
        if (isLetter(c)) {
            std::size_t n = 0;
            while (n < rest.size() && (isLetter(rest[n]) || isDigit(rest[n])))
                ++n;
            const std::string_view typed = rest.substr(0, n);
            const Name* name = findName(typed);
            if (!name) return refuse("Nome sconosciuto: " + std::string(typed));
            if (!product(false)) return false;
            at_ += n;
            out_ += name->parsed;
            if (name->arguments < 0) {
                expectOperand_ = false;
                return true;
            }
            std::size_t bracket = at_;
            while (const std::size_t b = blankAtFront(text_.substr(bracket)))
                bracket += b;
            if (bracket >= text_.size() || text_[bracket] != '(')
                return refuse("Manca la parentesi dopo " + before());
            at_ = bracket + 1;
            out_ += '(';
            open_.push_back({false, name, 1, at_});
            return true;
        }
        if (c == '(' || (c == '|' && !closesBar())) {
            if (!product(false)) return false;
            ++at_;
            out_ += c == '(' ? "(" : "abs(";
            open_.push_back({c == '|', nullptr, 1, at_});
            return true;
        }
        if (c == ')' || c == '|') {
            if (expectOperand_) return refuse(after("Manca un termine"));
            if (open_.empty()) return refuse(after("Parentesi chiusa in più"));
            const Open o = open_.back();
            if (o.bar != (c == '|'))
                return refuse((o.bar ? "Barra | non chiusa dopo " : "Parentesi non chiusa dopo ") +
                              std::string(text_.substr(0, o.end)));
            if (o.name && o.name->arguments > 0 && o.arguments != o.name->arguments)
                return refuse("Numero di argomenti errato dopo " +
                              std::string(text_.substr(0, o.end)));
            open_.pop_back();
            ++at_;
            out_ += ')';
            return true;
        }
        if (c == ';') {
            if (expectOperand_) return refuse(after("Manca un termine"));
            if (open_.empty() || !open_.back().name)
                return refuse(after("Punto e virgola fuori da una funzione"));
            ++open_.back().arguments;
            ++at_;
            out_ += ';';
            expectOperand_ = true;
            return true;
        }
        // x² and x³, as a word processor writes them.
        if (rest.starts_with("\xC2\xB2") || rest.starts_with("\xC2\xB3")) {
            if (expectOperand_) return refuse(after("Manca un termine"));
            // A whole power: the parser's own, which it works out by multiplying.
            out_ += '^';
            out_ += rest[1] == '\xB2' ? '2' : '3';
            at_ += 2;
            return true;
        }
        for (const std::string_view op :
             {"<=", ">=", "==", "!=", "<", ">", "+", "-", "*", "/", "^"}) {
            if (!rest.starts_with(op)) continue;
            const bool sign = op == "+" || op == "-";
            if (expectOperand_ && !sign) return refuse(after("Manca un termine"));
            out_ += op == "^" && !wholePower(rest.substr(1)) ? powerOperator : op;
            at_ += op.size();
            expectOperand_ = true;
            return true;
        }
        if (c == '=') return refuse(after("Segno = non ammesso"));
        // The whole character, also one of several bytes.
        std::size_t n = 1;
        while (n < rest.size() && n < 4 && (static_cast<unsigned char>(rest[n]) & 0xC0) == 0x80)
            ++n;
        if (c == '\0') return refuse(after("Carattere non ammesso"));
        return refuse("Carattere non ammesso: " + std::string(rest.substr(0, n)));
    }

    // A bar closes the innermost bar when an operand ends before it.
    bool closesBar() const { return !expectOperand_ && !open_.empty() && open_.back().bar; }

    std::string_view text_;
    Numbers numbers_;
    std::size_t at_ = 0;
    bool expectOperand_ = true;
    std::vector<Open> open_;
    std::string out_;
    std::string error_;
};

} // namespace

struct Function::Parsed {
    mu::Parser parser;
    double x = 0; // bound to the parser's variable x
    // What one evaluation costs against a point swept: a long text is as many points.
    std::uint64_t work;

    explicit Parsed(const std::string& expression)
        : work(1 + expression.size() / 12) {
        parser.DefineVar("x", &x);
        parser.SetArgSep(';');
        parser.AddValIdent(readNumber);
        // The Italian names of the sine and the tangent; atn as the seven names write the
        // arctangent.
        parser.DefineFun("sen", sine);
        parser.DefineFun("tg", tangent);
        parser.DefineFun("atn", arctangent);
        parser.DefineFun("cot", cotangent);
        parser.DefineFun("cbrt", [](double v) { return std::cbrt(v); });
        parser.DefineFun("floor", [](double v) { return std::floor(v); });
        parser.DefineFun("ceil", [](double v) { return std::ceil(v); });
        parser.DefineFun("round", [](double v) { return std::round(v); });
        parser.DefineFun("mod", modulo);
        parser.DefineOprt(std::string(powerOperator), realPower, mu::prPOW, mu::oaRIGHT);
        parser.DefineConst("pi", 3.141592653589793238462643383279502884);
        parser.DefineConst("e", 2.718281828459045235360287471352662498);
        parser.SetExpr(expression);
        // The first evaluation compiles the text to bytecode.
        parser.Eval();
    }
};

Function::Function(Fixed fixed)
    : fixed_(fixed) {}
Function::Function(std::unique_ptr<Parsed> parsed)
    : parsed_(std::move(parsed)) {}
Function::Function(Function&&) noexcept = default;
Function& Function::operator=(Function&&) noexcept = default;
Function::~Function() = default;

std::optional<Function> Function::read(std::string_view text, std::string* why) {
    for (const FixedName& name : fixedNames)
        if (text == name.text) return Function(name.value);
    Rewritten r = Rewriter(text).run();
    if (r.error.empty()) {
        try {
            return Function(std::make_unique<Parsed>(r.expression));
        } catch (const mu::ParserError&) {
            // Whatever the rewriting lets through reads; kept as a refusal all the same.
            r.error = "Espressione non leggibile: " + std::string(trimBlanks(text));
        }
    }
    if (why) *why = std::move(r.error);
    return std::nullopt;
}

std::optional<std::string>
parsedExpression(std::string_view typed,
                 const std::function<std::string(std::string_view number)>& number) {
    for (const FixedName& name : fixedNames)
        if (typed == name.text) return std::string(typed);
    if (!Function::read(typed)) return std::nullopt;
    return Rewriter(typed, number).run().expression;
}

double Function::operator()(double x) const {
    if (fixed_) return fixed_(x);
    parsed_->x = x;
    addWork(parsed_->work);
    try {
        return parsed_->parser.Eval();
    } catch (const mu::ParserError&) {
        return std::nan("");
    }
}

void plotFunction(Form1& f, const Function& function, Colour colore) {
    // Where the function has no value the pen lifts, and at a pole it lifts between the two
    // sides: the graph has only lines that lie on it.
    plotColumns(f, colore, NoValue::Lifts, Poles::Lifted, [&](double x) { return function(x); });
    soloassi(f);
}

} // namespace cg
