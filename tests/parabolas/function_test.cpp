/*
 * Checks typed functions of x in two stages: Function::read by itself, for values, missing values
 * and refusal messages, and then the mnufunzione command that echoes the text in the table and
 * plots it. The command tests queue answers in win, run the command and compare the recorded lines
 * with a C++ counterpart evaluated at the same sweep positions. Positions are twips, one apart,
 * and worldX turns them back into x. A position without a finite value gets no line, and neither
 * does a pair with a pole between. Recorded lines pile up in win until a test clears them.
 */
#include "commands/startup.h"
#include "frame/reference.h"
#include "parabolas_fixture.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace cg::test {
namespace {

using test::PrintTo;

const std::string functionPrompt =
    "scrivi una funzione del tipo: sin(x), cos(x), tan(x), atn(x), 1/x, log(x), exp(x))";

// --- reading a typed function ---------------------------------------------------------------

struct ValueCase {
    const char* name;
    const char* text;
    double x, y;
};

class FunctionValues : public ::testing::TestWithParam<ValueCase> {};

TEST_P(FunctionValues, AreTheFunctionsValueAtX) {
    const auto& p = GetParam();
    const std::optional<Function> f = Function::read(p.text);
    // Stops here when the text is refused, because dereferencing an empty optional is undefined.
    ASSERT_TRUE(f.has_value()) << p.text;
    // The tolerance is absolute. The largest value in the table is 300, where neighbouring doubles
    // lie about 6E-14 apart, so 1e-12 still leaves room for several roundings.
    EXPECT_NEAR((*f)(p.x), p.y, 1e-12) << p.text;
}

// Some rows fix a choice between conventions. −x^2 at 3 is −(3^2) = −9. mod(−3;2) is −3 −
// 2·floor(−1,5) = 1, with the divisor's sign, where C++'s fmod would give −1. A true comparison
// counts as 1. Since the comma is a decimal sign, arguments are separated by semicolons. An
// exponent such as 0,2 is taken as one fifth, so −32 gives the real root −2.
INSTANTIATE_TEST_SUITE_P(
    Functions, FunctionValues,
    ::testing::Values(
        // The seven names; log the natural logarithm, angles in radians.
        ValueCase{"Sin", "sin(x)", 1, std::sin(1)}, ValueCase{"Reciprocal", "1/x", 4, 0.25},
        ValueCase{"NaturalLog", "log(x)", std::exp(2), 2},
        ValueCase{"Exp", "exp(x)", 1, std::exp(1)},
        ValueCase{"Arctangent", "atn(x)", 1, std::atan(1)},
        ValueCase{"Tan", "tan(x)", 1, std::tan(1)}, ValueCase{"Cos", "cos(x)", 1, std::cos(1)},
        // Any other expression in x.
        ValueCase{"Square", "x^2", -3, 9}, ValueCase{"Cubic", "x^3-3*x", 2, 2},
        ValueCase{"MinusBindsLooserThanPower", "-x^2", 3, -9},
        ValueCase{"Root", "sqrt(x)", 2.25, 1.5}, ValueCase{"Abs", "abs(x-1)", -2, 3},
        ValueCase{"DecimalComma", "2,5*sin(x)", 1, 2.5 * std::sin(1)},
        ValueCase{"DecimalPoint", "2.5*sin(x)", 1, 2.5 * std::sin(1)},
        ValueCase{"LeadingComma", ",5*x", 3, 1.5}, ValueCase{"Exponent", "1,5E2*x", 2, 300},
        ValueCase{"ItalianSine", "sen(x)", 1, std::sin(1)},
        ValueCase{"ItalianTangent", "tg(x)", 1, std::tan(1)},
        ValueCase{"ArctangentInAnExpression", "2*atn(x)", 1, 2 * std::atan(1)},
        ValueCase{"NaturalLogInAnExpression", "2*log(x)", std::exp(1), 2},
        ValueCase{"Constants", "e^x+pi", 1, std::exp(1) + M_PI},
        ValueCase{"ArgumentsSeparatedBySemicolons", "max(x;1)", -5, 1},
        ValueCase{"Comparison", "x<=1", 1, 1}, ValueCase{"Blanks", " sin( x ) ", 1, std::sin(1)},
        ValueCase{"Constant", "3", 100, 3},
        // What teachers type: products without their *, names in any case, y= and f(x)=.
        ValueCase{"NumberBeforeX", "2x+1", 3, 7}, ValueCase{"NumberBeforeAPower", "3x^2", -2, 12},
        ValueCase{"NumberBeforeABracket", "2(x+1)", 3, 8},
        ValueCase{"BracketBeforeABracket", "(x-1)(x+1)", 3, 8},
        ValueCase{"NumberBeforeAName", "2sen(x)", 1, 2 * std::sin(1)},
        ValueCase{"NumberBeforeBlankAndX", "2 x", 3, 6},
        ValueCase{"BracketBeforeX", "(x+1)x", 2, 6},
        ValueCase{"CapitalName", "Sin(x)", 1, std::sin(1)}, ValueCase{"CapitalX", "X^2", 3, 9},
        ValueCase{"CapitalPi", "PI*x", 2, 2 * M_PI}, ValueCase{"CapitalE", "E^x", 2, std::exp(2)},
        ValueCase{"WithYEquals", "y=x^2", 3, 9}, ValueCase{"WithCapitalYEquals", " Y = 2x", 3, 6},
        ValueCase{"WithFOfXEquals", "f(x)=x+1", 3, 4},
        ValueCase{"ItalianArcsine", "arcsen(x)", 0.5, std::asin(0.5)},
        ValueCase{"ItalianArccosine", "arccos(x)", 0.5, std::acos(0.5)},
        ValueCase{"ItalianArctangent", "arctg(x)", 2, std::atan(2)},
        ValueCase{"ItalianCotangent", "cotg(x)", 1, 1 / std::tan(1)},
        ValueCase{"Cotangent", "cot(x)", 1, 1 / std::tan(1)},
        ValueCase{"Floor", "floor(x)", -2.5, -3}, ValueCase{"Ceil", "ceil(x)", -2.5, -2},
        ValueCase{"Round", "round(x)", 2.5, 3}, ValueCase{"IntIsTheFloor", "int(x)", -2.5, -3},
        ValueCase{"ModKeepsTheDivisorsSign", "mod(x;2)", -3, 1}, ValueCase{"Bars", "|x-1|", -2, 3},
        ValueCase{"NumberBeforeBars", "2|x|", -3, 6}, ValueCase{"NestedBars", "||x|-1|", 0, 1},
        ValueCase{"Squared", "x²+1", 3, 10},
        // Real odd roots of negative numbers.
        ValueCase{"CubeRootPower", "x^(1/3)", -8, -2}, ValueCase{"CubeRoot", "cbrt(x)", -8, -2},
        ValueCase{"TwoThirds", "x^(2/3)", -8, 4}, ValueCase{"MinusOneThird", "x^(-1/3)", -8, -0.5},
        ValueCase{"FifthRoot", "x^0,2", -32, -2}, ValueCase{"PositiveCubeRoot", "x^(1/3)", 8, 2}),
    byName);

// Covers both kinds of missing value, NaN and infinity, through the single question isfinite,
// which is also the one the graph tests ask of each position.
TEST(FunctionValues, AreNoFiniteNumberWhereTheFunctionHasNoValue) {
    for (const char* text : {"log(x)", "sqrt(x)", "log(x)*2", "1/(x+1)", "exp(x)", "x^0,5"}) {
        const std::optional<Function> f = Function::read(text);
        ASSERT_TRUE(f.has_value()) << text;
        // exp has a value at −1, so it is tried where it overflows: the logarithm of the largest
        // double is about 709,78, just under 710. The other texts have no finite value at −1.
        const double x = std::string_view(text) == "exp(x)" ? 710 : -1;
        EXPECT_FALSE(std::isfinite((*f)(x))) << text;
    }
    EXPECT_FALSE(std::isfinite((*Function::read("1/x"))(0)));
    EXPECT_FALSE(std::isfinite((*Function::read("log(x)"))(0)));
    // The square of 1E200 would be 1E400, beyond the largest double, so a function defined
    // everywhere can still lack a finite value.
    EXPECT_FALSE(std::isfinite((*Function::read("x^2"))(1E200)));
    // Even roots only where they are real.
    for (const char* text : {"x^(1/2)", "x^0,5", "x^(3/4)", "x^(1/6)", "x^pi"})
        EXPECT_FALSE(std::isfinite((*Function::read(text))(-8))) << text;
}

// The help window's sixth line: each example it gives reads, and each function it names.
TEST(FunctionValues, WhatTheHelpListsReads) {
    const std::string help = helpText();
    const std::string line = help.substr(help.find("6) "));
    // The 4 skips the opening "y= (" itself, and the 13 further down is the length of ");
    // funzioni: ". Rewording these markers in the help text means changing the numbers with them.
    const std::size_t open = line.find("y= (") + 4, close = line.find("); funzioni: ");
    ASSERT_LT(open, close);
    // The added separator closes the last example as well, so the loop needs no special case for
    // it. The separator includes a blank, so a decimal comma inside an example does not split it.
    std::string examples = line.substr(open, close - open) + ", ";
    for (std::size_t at; (at = examples.find(", ")) != std::string::npos; examples.erase(0, at + 2))
        EXPECT_TRUE(Function::read(examples.substr(0, at)).has_value()) << examples.substr(0, at);
    std::string names = line.substr(close + 13, line.find("; costanti") - close - 13) + ", ";
    for (std::size_t at; (at = names.find(", ")) != std::string::npos; names.erase(0, at + 2)) {
        // A name may be listed with alternatives joined by " o ", the Italian "or". Adding one
        // more " o " lets the inner loop cut off each alternative in turn, and each is then tried
        // as name(x).
        std::string alternatives = names.substr(0, at) + " o ";
        for (std::size_t o; (o = alternatives.find(" o ")) != std::string::npos;
             alternatives.erase(0, o + 3))
            EXPECT_TRUE(Function::read(alternatives.substr(0, o) + "(x)").has_value())
                << alternatives.substr(0, o);
    }
}

// What cannot be read is refused with what is wrong and where.
struct RefusalCase {
    const char* name;
    // A std::string and not a const char*, because one case holds a NUL byte: "x\0+1" with length
    // 4 would otherwise end after the x and read as a valid function.
    std::string text;
    const char* why;
};

class FunctionRefusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(FunctionRefusals, SayWhatIsWrongAndWhere) {
    std::string why;
    // The text is refused through the empty optional; the reason arrives by way of the second
    // argument.
    EXPECT_FALSE(Function::read(GetParam().text, &why).has_value());
    EXPECT_EQ(why, GetParam().why);
}

// The messages quote the text up to the fault. With several brackets open the innermost is named,
// so 2*sin(cos(x)+(x stops after the last "(" and not after sin(. In 2,5,3 the number ends at 2,5
// and the second comma is what cannot follow. An accented letter is reported whole although it
// takes two bytes in UTF-8, while a NUL is reported by place alone.
INSTANTIATE_TEST_SUITE_P(
    Functions, FunctionRefusals,
    ::testing::Values(
        RefusalCase{"UnclosedBracket", "sin(x", "Parentesi non chiusa dopo sin("},
        RefusalCase{"InnermostUnclosedBracket", "2*sin(cos(x)+(x",
                    "Parentesi non chiusa dopo 2*sin(cos(x)+("},
        RefusalCase{"UnknownName", "sinx", "Nome sconosciuto: sinx"},
        RefusalCase{"OtherVariable", "t+1", "Nome sconosciuto: t"},
        RefusalCase{"SecondVariable", "x y", "Nome sconosciuto: y"},
        RefusalCase{"NameWithoutBracket", "sen x", "Manca la parentesi dopo sen"},
        RefusalCase{"Assignment", "x=2", "Segno = non ammesso dopo x"},
        RefusalCase{"TwoExpressions", "1;2", "Punto e virgola fuori da una funzione dopo 1"},
        RefusalCase{"TwoCommas", "2,5,3", "Manca un segno dopo 2,5"},
        RefusalCase{"PowerWithoutExponent", "x^", "Manca un termine dopo x^"},
        RefusalCase{"OperatorFirst", "*x", "Manca un termine all'inizio"},
        RefusalCase{"TwoOperators", "x+*2", "Manca un termine dopo x+"},
        RefusalCase{"EmptyArgument", "max(x;)", "Manca un termine dopo max(x;"},
        RefusalCase{"ExtraBracket", "x+1)", "Parentesi chiusa in più dopo x+1"},
        RefusalCase{"UnclosedBar", "2*|x-1", "Barra | non chiusa dopo 2*|"},
        RefusalCase{"WrongArguments", "mod(x)", "Numero di argomenti errato dopo mod("},
        RefusalCase{"TooLarge", "1E400*x", "Numero troppo grande: 1E400"},
        RefusalCase{"String", "\"x\"", "Carattere non ammesso: \""},
        RefusalCase{"Accented", "x\xC3\xA8", "Carattere non ammesso: \xC3\xA8"},
        RefusalCase{"Nul", std::string("x\0+1", 4), "Carattere non ammesso dopo x"},
        RefusalCase{"OnlyYEquals", "y=", "Manca un termine dopo y="},
        RefusalCase{"Blanks", "   ", "Nessuna funzione scritta"},
        RefusalCase{"Empty", "", "Nessuna funzione scritta"}),
    byName);

// --- the command ----------------------------------------------------------------------------

class FunctionGraphTest : public ParabolasTest {
protected:
    // Plots the text in red; the graph's lines, without the axes and frame redrawn after.
    std::vector<RecordedLine> graph(const std::string& text) {
        // The command asks for the text first and the colour second, so the queue must keep this
        // order.
        win.answer({text, redAnswer});
        run("mnufunzione");
        EXPECT_TRUE(win.warnings.empty()) << text;
        // Works on everything recorded since win.lines was last cleared. A test that plots twice
        // has to empty the list in between, or the earlier graph would be counted again.
        return plotted(win.lines);
    }

    // The sweep positions (twip abscissas) across the frame, as the plotters walk them.
    std::vector<double> positions() const {
        std::vector<double> out;
        // Steps through offsets from the origin and adds xo back, so the expected abscissas can be
        // compared exactly with recorded ones. Both edges are included: the default frame is 10000
        // twips wide and gives 10001 positions, hence 10000 lines for a function with values
        // throughout.
        for (double i = form.qxmin - form.xo; i <= form.qxmax - form.xo; i += 1)
            out.push_back(form.xo + i);
        return out;
    }
};

TEST_F(FunctionGraphTest, AsksAtTheDefaultPlaceWritesTheEntryThenAsksTheColourAndPlots) {
    const auto curve = graph("sin(x)");
    ASSERT_EQ(win.prompts.size(), 2u);
    EXPECT_EQ(win.prompts[0].prompt, functionPrompt);
    EXPECT_EQ(win.prompts[0].title, "funzione");
    EXPECT_EQ(win.prompts[0].defaultText, "");
    EXPECT_FALSE(win.prompts[0].position.has_value());
    EXPECT_EQ(win.prompts[1].title, "Colore");
    // The thousands of recorded lines appear as one "line" step, so this checks the order of the
    // stages: text, table entry, colour, drawing.
    EXPECT_EQ(steps(), (std::vector<std::string>{"input", "table", "input", "line"}));
    EXPECT_EQ(tableAfterHeader(), "\r\n 1) y=sin(x)");
    EXPECT_EQ(form.contatore, 1);
    EXPECT_EQ(curve.size(), 10000u);
    EXPECT_EQ(win.lines.size(), curve.size() + 6); // then the axes and the frame
    EXPECT_EQ(win.lineWidth, 2);
}

// Every graph: each line joins a position to the one before it and ends on the curve at
// both, clamped to the frame; every pair of consecutive positions with values is joined, but
// for the pairs with a pole between them: no line lies off the graph.
struct GraphCase {
    const char* name;
    const char* text;
    std::function<double(double)> y; // NaN where the function has no value
    std::vector<double> poles = {};  // the poles within the default frame
};

class FunctionGraphs : public FunctionGraphTest, public ::testing::WithParamInterface<GraphCase> {};

// Builds the expected number of lines from the C++ counterpart and the list of poles, then checks
// each recorded line on its own. A new row therefore needs a y that is not finite where the typed
// function has no value, and all its poles within the frame.
TEST_P(FunctionGraphs, JoinEveryPairOfPositionsWithValuesButAcrossAPole) {
    const auto& p = GetParam();
    const auto curve = graph(p.text);
    EXPECT_EQ(tableAfterHeader(), std::string("\r\n 1) y=") + p.text);

    // The product of the two signed distances is negative when the pole lies strictly between the
    // positions: for a pole at 1, positions at 0,999 and 1,001 give −0,001 · 0,001. A position
    // exactly on the pole gives zero, and that pair is left out through its missing value instead.
    const auto across = [&](double X1, double X2) {
        return std::any_of(p.poles.begin(), p.poles.end(), [&](double pole) {
            return (worldX(X1) - pole) * (worldX(X2) - pole) < 0;
        });
    };
    const std::vector<double> at = positions();
    std::size_t joined = 0;
    for (std::size_t k = 1; k < at.size(); ++k)
        joined += std::isfinite(p.y(worldX(at[k]))) && std::isfinite(p.y(worldX(at[k - 1]))) &&
                  !across(at[k - 1], at[k]);
    // The count catches lines that are missing or extra; the checks in the loop catch lines in the
    // wrong place.
    ASSERT_EQ(curve.size(), joined);
    for (const RecordedLine& l : curve) {
        ASSERT_EQ(l.colour, redColour);
        // A line runs from the new position back to the one before, so x1 is its right end and x2
        // its left end. The tests below rely on this when they read the first x2 or the last x1.
        ASSERT_EQ(l.x1, l.x2 + 1);
        ASSERT_FALSE(across(l.x2, l.x1)) << l.x1;
        // Inside this loop X and Y are the line's own twip coordinates and hide the fixture's
        // mapping functions of the same names.
        for (const auto& [X, Y] : {std::pair{l.x1, l.y1}, std::pair{l.x2, l.y2}}) {
            const double y = p.y(worldX(X));
            ASSERT_TRUE(std::isfinite(y)) << X;
            // The counterpart's value is clamped before comparing, since a curve beyond the frame
            // is drawn along its edge.
            ASSERT_NEAR(Y, clampedY(y), 1e-2) << X;
        }
    }
}

// Marks positions without a value for isfinite, in the counterparts that need a guard.
const auto noValue = std::nan("");
// The odd multiples of π/2 between −9 and 9. 5π/2 is about 7,85 and still inside, 7π/2 is about 11
// and outside. A reference with other x limits needs its own list.
const std::vector<double> tanPoles = {-5 * M_PI / 2, -3 * M_PI / 2, -M_PI / 2,
                                      M_PI / 2,      3 * M_PI / 2,  5 * M_PI / 2};

INSTANTIATE_TEST_SUITE_P(
    Functions, FunctionGraphs,
    ::testing::Values(
        GraphCase{"Sin", "sin(x)", [](double x) { return std::sin(x); }},
        GraphCase{"Cos", "cos(x)", [](double x) { return std::cos(x); }},
        GraphCase{"Arctangent", "atn(x)", [](double x) { return std::atan(x); }},
        GraphCase{"Tan", "tan(x)", [](double x) { return std::tan(x); }, tanPoles},
        GraphCase{"Reciprocal", "1/x", [](double x) { return x == 0 ? noValue : 1 / x; }, {0}},
        GraphCase{"Log", "log(x)", [](double x) { return x > 0 ? std::log(x) : noValue; }},
        GraphCase{"Exp", "exp(x)", [](double x) { return std::exp(x); }},
        // Once drawn as the x axis whatever was typed; now its own curve.
        GraphCase{"Square", "x^2", [](double x) { return x * x; }},
        GraphCase{"Cubic", "x^3-3*x", [](double x) { return x * x * x - 3 * x; }},
        GraphCase{"Root", "sqrt(x)", [](double x) { return x >= 0 ? std::sqrt(x) : noValue; }},
        GraphCase{"Abs", "abs(x-1)", [](double x) { return std::fabs(x - 1); }},
        GraphCase{"DecimalComma", "2,5*sin(x)", [](double x) { return 2.5 * std::sin(x); }},
        GraphCase{"DecimalPoint", "0.5*x+1", [](double x) { return 0.5 * x + 1; }},
        GraphCase{"ItalianSine", "sen(x)", [](double x) { return std::sin(x); }},
        GraphCase{"ParsedLog", "log(x-1)",
                  [](double x) { return x > 1 ? std::log(x - 1) : noValue; }},
        // Domains that start away from the frame's edge start at their first value.
        GraphCase{"RootFromOne", "sqrt(x-1)+3",
                  [](double x) { return x >= 1 ? std::sqrt(x - 1) + 3 : noValue; }},
        GraphCase{"ArcsineOfAHalf", "asin(x/2)",
                  [](double x) { return std::fabs(x) <= 2 ? std::asin(x / 2) : noValue; }},
        GraphCase{"LogFromTwo", "log(x-2)",
                  [](double x) { return x > 2 ? std::log(x - 2) : noValue; }},
        // Poles: the two sides are never joined.
        GraphCase{"PoleAtOne", "1/(x-1)", [](double x) { return 1 / (x - 1); }, {1}},
        GraphCase{"ItalianTangent", "tg(x)", [](double x) { return std::tan(x); }, tanPoles},
        GraphCase{"Cotangent",
                  "cotg(x)",
                  [](double x) { return x == 0 ? noValue : 1 / std::tan(x); },
                  {-2 * M_PI, -M_PI, 0, M_PI, 2 * M_PI}},
        // Steep but continuous: every line kept.
        GraphCase{"NinthPower", "x^9", [](double x) { return std::pow(x, 9); }},
        GraphCase{"SteepExp", "exp(10*x)", [](double x) { return std::exp(10 * x); }},
        GraphCase{"SteepLine", "1E9*x", [](double x) { return 1e9 * x; }},
        // Real odd roots, for negative x too; even ones only where real.
        GraphCase{"CubeRoot", "x^(1/3)", [](double x) { return std::cbrt(x); }},
        GraphCase{"TwoThirds", "x^(2/3)", [](double x) { return std::cbrt(x * x); }},
        GraphCase{"MinusOneThird",
                  "x^(-1/3)",
                  [](double x) { return x == 0 ? noValue : 1 / std::cbrt(x); },
                  {0}},
        GraphCase{"Cbrt", "cbrt(x)", [](double x) { return std::cbrt(x); }},
        GraphCase{"FourthRoot", "x^(1/4)",
                  [](double x) { return x >= 0 ? std::pow(x, 0.25) : noValue; }},
        // As teachers type them, echoed as typed.
        GraphCase{"ProductWithoutStar", "2x+1", [](double x) { return 2 * x + 1; }},
        GraphCase{"ProductOfBrackets", "(x-1)(x+1)", [](double x) { return x * x - 1; }},
        GraphCase{"WithYEquals", "y=3x^2", [](double x) { return 3 * x * x; }},
        GraphCase{"CapitalName", "Sin(x)", [](double x) { return std::sin(x); }},
        GraphCase{"Bars", "|x-1|", [](double x) { return std::fabs(x - 1); }}),
    byName);

TEST_F(FunctionGraphTest, LogStartsAtItsFirstValue) {
    const auto curve = graph("log(x)");
    ASSERT_FALSE(curve.empty());
    // The origin is a sweep position without a value: the graph starts one twip right of it,
    // not at the x axis.
    ASSERT_EQ(form.xo, std::round(form.xo));
    EXPECT_EQ(curve.front().x2, form.xo + 1);
    // One twip is 1/scalax in x, so this is the logarithm at the first position to the right of
    // the origin.
    EXPECT_NEAR(curve.front().y2, clampedY(std::log(1 / form.scalax)), 1e-2);
    EXPECT_TRUE(std::all_of(curve.begin(), curve.end(),
                            [&](const RecordedLine& l) { return l.x2 > form.xo; }));
}

TEST_F(FunctionGraphTest, LogBelowTheFrameStartsOnTheBottomEdgeWithoutARiseToIt) {
    useReference("-9", "9", "-2", "2");
    const auto curve = graph("log(x)");
    ASSERT_FALSE(curve.empty());
    // With 10000 twips for 18 units the first two positions are x = 0,0018 and 0,0036, where log
    // is about −6,3 and −5,6. Both lie under −2 and are clamped, so the first line runs flat along
    // the bottom edge, qymax, since ordinates grow downwards.
    expectLine(curve.front(), form.xo + 2, form.qymax, form.xo + 1, form.qymax);
}

// Where a domain starts between two positions, its first line starts at its first value:
// sqrt(x-1)+3 at (1;3) and not from (1;0), asin(x/2) at (-2;-1,57) and not from (-2;0).
struct DomainStartCase {
    const char* name;
    const char* text;
    double from; // the domain's start
    double (*y)(double x);
};

class DomainStarts : public FunctionGraphTest,
                     public ::testing::WithParamInterface<DomainStartCase> {};

TEST_P(DomainStarts, AtTheFirstValue) {
    const auto& p = GetParam();
    const auto curve = graph(p.text);
    ASSERT_FALSE(curve.empty());
    // The first whole position at or after the domain's start. For sqrt(x-1)+3, x = 1 lies about
    // 555,56 twips right of the origin, so the graph starts at 556, where x is 1,0008. The log
    // case gives 2.0001 as its start because 2 itself has no value.
    const double first = std::ceil(X(p.from));
    expectLine(curve.front(), first + 1, clampedY(p.y(worldX(first + 1))), first,
               clampedY(p.y(worldX(first))));
    // Nothing may be drawn to the left of the first value, not even along the x axis.
    for (const RecordedLine& l : curve)
        ASSERT_GE(l.x2, first);
}

INSTANTIATE_TEST_SUITE_P(
    Functions, DomainStarts,
    ::testing::Values(DomainStartCase{"RootFromOne", "sqrt(x-1)+3", 1,
                                      [](double x) { return std::sqrt(x - 1) + 3; }},
                      DomainStartCase{"ArcsineOfAHalf", "asin(x/2)", -2,
                                      [](double x) { return std::asin(x / 2); }},
                      DomainStartCase{"LogFromTwo", "log(x-2)", 2.0001,
                                      [](double x) { return std::log(x - 2); }}),
    byName);

// At a pole no line joins the two sides, in the default frame as in one tall enough for the
// values beside the pole to lie inside it; the graph is drawn in one run more than it has
// poles.
struct PoleCase {
    const char* name;
    const char* text;
    const char* ymin;
    const char* ymax;
    std::vector<double> poles;
};

class Poles : public FunctionGraphTest, public ::testing::WithParamInterface<PoleCase> {};

// Counts the gaps between successive lines and looks for a line that spans a pole. Checking the
// outer ends as well ensures that a run missing at either side of the frame is noticed, as it
// would leave no gap to count.
TEST_P(Poles, AreNotCrossed) {
    const auto& p = GetParam();
    useReference("-9", "9", p.ymin, p.ymax);
    const auto curve = graph(p.text);
    ASSERT_FALSE(curve.empty());
    std::size_t breaks = 0;
    for (std::size_t k = 0; k < curve.size(); ++k) {
        for (const double pole : p.poles)
            ASSERT_FALSE(worldX(curve[k].x2) < pole && worldX(curve[k].x1) > pole) << pole;
        // Two lines belong to the same run when this one's left end is the previous one's right
        // end. A position exactly on a pole drops two lines but still makes one gap, so 1/x gives
        // one and tan(x) six.
        breaks += k > 0 && curve[k].x2 != curve[k - 1].x1;
    }
    EXPECT_EQ(breaks, p.poles.size());
    EXPECT_EQ(curve.front().x2, form.qxmin);
    EXPECT_EQ(curve.back().x1, form.qxmax);
}

// The tall frames matter because clamping does not help there. Beside the pole of 1/(x-1) the
// nearest positions are 555 and 556 twips from the origin, with values near −1000 and 1250, both
// well inside ±1E6. The frame from 10 to 20 is the opposite case: with 1000 added, the two sides
// lie below and above it, and a joining line would cross it from edge to edge.
INSTANTIATE_TEST_SUITE_P(
    Functions, Poles,
    ::testing::Values(PoleCase{"Reciprocal", "1/x", "-6,5", "6,5", {0}},
                      PoleCase{"PoleAtOne", "1/(x-1)", "-6,5", "6,5", {1}},
                      PoleCase{"PoleAtOneInATallFrame", "1/(x-1)", "-1E6", "1E6", {1}},
                      PoleCase{"PoleAboveTheFrame", "1/(x-1)+1000", "10", "20", {1}},
                      PoleCase{"Tan", "tan(x)", "-6,5", "6,5", tanPoles},
                      PoleCase{"TanInATallFrame", "tan(x)", "-1E5", "1E5", tanPoles},
                      PoleCase{"ItalianTangent", "tg(x)", "-6,5", "6,5", tanPoles}),
    byName);

TEST_F(FunctionGraphTest, ReciprocalHasNoLineFromEdgeToEdge) {
    // A sweep position on x = 0 and none: either way no line joins the branches.
    for (const char* xmax : {"9", "8,5"}) {
        useReference("-9", xmax, "-6,5", "6,5");
        // Drops the lines of the previous reference, so that the count below concerns this graph
        // alone.
        win.lines.clear();
        const auto curve = graph("1/x");
        EXPECT_EQ(std::count_if(curve.begin(), curve.end(),
                                [&](const RecordedLine& l) {
                                    // Looks for the stroke in both directions, since a curve may
                                    // jump from the top edge to the bottom one or the other way.
                                    return (l.y1 == form.qymin && l.y2 == form.qymax) ||
                                           (l.y1 == form.qymax && l.y2 == form.qymin);
                                }),
                  0)
            << xmax;
    }
}

TEST_F(FunctionGraphTest, SteepContinuousGraphsKeepEveryLine) {
    // From beyond one edge to beyond the other between two positions, through the frame.
    useReference("-9", "9", "-0,001", "0,001");
    for (const char* text : {"x^9", "exp(10*x)-1", "1E9*x", "x^(1/3)"}) {
        win.lines.clear();
        const auto curve = graph(text);
        // All 10000 pairs must be joined, so steepness alone may not pass for a pole. 1E9*x
        // changes by 1,8 million from one position to the next in a frame 0,002 high, and x^(1/3)
        // already reaches 0,12 one position from the origin.
        EXPECT_EQ(curve.size(), 10000u) << text;
    }
}

struct OverflowCase {
    const char* name;
    const char* ymin;
    const char* ymax;
};

class ExpOverflow : public FunctionGraphTest, public ::testing::WithParamInterface<OverflowCase> {};

// Past some abscissa either exp(x) or its twip ordinate exceeds the largest double: from there
// every position fails and nothing more is drawn, and the command still ends with the axes.
TEST_P(ExpOverflow, DrawsUpToTheLastFiniteOrdinateAndEndsWithTheAxes) {
    // The x range surrounds 709,78, where exp(x) passes the largest double. With a frame of ±8E307
    // the value itself overflows first. With ±6,5 the scale is large, and multiplying by it
    // overflows while exp(x) is still finite.
    useReference("700", "720", GetParam().ymin, GetParam().ymax);
    const auto curve = graph("exp(x)");
    // Repeats the two conditions for a position to be drawable: a finite value and a finite
    // ordinate once scaled.
    const auto mappable = [&](double X) {
        const double y = std::exp(worldX(X));
        return std::isfinite(y) && std::isfinite(form.yo - form.scalay * y);
    };
    const std::vector<double> at = positions();
    const auto firstFailing = std::find_if_not(at.begin(), at.end(), mappable);
    // The first failure has to lie inside the sweep and not at its start. Otherwise the case would
    // show nothing about stopping, and the iterators used below would point outside the list.
    ASSERT_NE(firstFailing, at.end());
    ASSERT_NE(firstFailing, at.begin());
    // k drawable positions are joined by k − 1 lines, the last of them ending at the position just
    // before the first failure.
    ASSERT_EQ(curve.size(), std::size_t(firstFailing - at.begin()) - 1);
    EXPECT_EQ(curve.back().x1, *(firstFailing - 1));
    EXPECT_TRUE(std::all_of(curve.begin(), curve.end(), finite));
    ASSERT_GT(win.lines.size(), curve.size());
    EXPECT_EQ(win.lines.back().width, 2); // the axes and the frame, redrawn over the graph
    EXPECT_EQ(win.lineWidth, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Functions, ExpOverflow,
    ::testing::Values(OverflowCase{"ValuePastTheLargestDouble", "-8E307", "8E307"},
                      OverflowCase{"OrdinatePastTheLargestDouble", "-6,5", "6,5"}),
    byName);

TEST_F(FunctionGraphTest, SweepsAReferenceFarFromTheOriginToItsEnd) {
    // An ASSERT inside the helper returns from the helper alone; this wrapper ends the test too,
    // so nothing is plotted in a reference that was not set up. The factor 1E29 keeps the sine at
    // a tenth of the frame's half height.
    ASSERT_NO_FATAL_FAILURE(useReferenceFarFromTheOrigin("-1E30", "1E30"));
    expectSweptToTheEnd(graph("sin(x)*1E29"));
}

// --- refused and empty answers --------------------------------------------------------------

struct RefusedCase {
    const char* name;
    const char* text;
    std::size_t warnings;
};

class FunctionRefused : public FunctionGraphTest,
                        public ::testing::WithParamInterface<RefusedCase> {};

// Once any such text drew the x axis under its label; now nothing is written, asked or drawn.
TEST_P(FunctionRefused, WriteAskAndDrawNothing) {
    // The colour is queued although a refusal should never ask for it. If the command went on, it
    // would take this answer and show up as a second prompt.
    win.answer({GetParam().text, redAnswer});
    run("mnufunzione");
    EXPECT_EQ(win.prompts.size(), 1u);
    EXPECT_EQ(win.warnings.size(), GetParam().warnings);
    EXPECT_EQ(win.table, header);
    EXPECT_EQ(form.contatore, 0);
    EXPECT_TRUE(win.lines.empty());
}

// An empty text and a cancelled prompt end quietly, without a warning, while texts that cannot be
// read give one each.
INSTANTIATE_TEST_SUITE_P(Functions, FunctionRefused,
                         ::testing::Values(RefusedCase{"UnknownName", "sinx", 1},
                                           RefusedCase{"Assignment", "x=2", 1},
                                           RefusedCase{"OpenParenthesis", "sin(x", 1},
                                           RefusedCase{"EmptyOrCancel", "", 0}),
                         byName);

TEST_F(FunctionGraphTest, TheRefusalSaysWhatAndWhereUnderTheNoticesTitle) {
    for (const auto& [text, why] : {std::pair{"sin(x", "Parentesi non chiusa dopo sin("},
                                    std::pair{"sinx", "Nome sconosciuto: sinx"}}) {
        // Warnings are emptied for each text so that index 0 is the new one. The beeps are not,
        // which is why two are expected after the loop.
        win.warnings.clear();
        win.answer({text});
        run("mnufunzione");
        ASSERT_EQ(win.warnings.size(), 1u);
        EXPECT_EQ(win.warnings[0].prompt, why);
        EXPECT_EQ(win.warnings[0].title, "Avviso di errore");
    }
    EXPECT_EQ(win.beeps, 2);
    EXPECT_EQ(win.table, header);
}

} // namespace
} // namespace cg::test
