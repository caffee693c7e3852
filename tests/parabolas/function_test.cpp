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
    ASSERT_TRUE(f.has_value()) << p.text;
    EXPECT_NEAR((*f)(p.x), p.y, 1e-12) << p.text;
}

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
        ValueCase{"Constant", "3", 100, 3}),
    byName);

TEST(FunctionValues, AreNoFiniteNumberWhereTheFunctionHasNoValue) {
    for (const char* text : {"log(x)", "sqrt(x)", "log(x)*2", "1/(x+1)", "exp(x)", "x^0,5"}) {
        const std::optional<Function> f = Function::read(text);
        ASSERT_TRUE(f.has_value()) << text;
        const double x = std::string_view(text) == "exp(x)" ? 710 : -1;
        EXPECT_FALSE(std::isfinite((*f)(x))) << text;
    }
    EXPECT_FALSE(std::isfinite((*Function::read("1/x"))(0)));
    EXPECT_FALSE(std::isfinite((*Function::read("log(x)"))(0)));
    EXPECT_FALSE(std::isfinite((*Function::read("x^2"))(1E200)));
}

TEST(FunctionValues, TextsThatAreNoExpressionInXAreRefused) {
    for (const char* text : {
             "2x+1",    // a product needs its *
             "x y",     //
             "y=x^2",   // only the expression, no y=
             "x=2",     // would assign to x
             "Sin(x)",  // names are case-sensitive
             "sin(x",   //
             "x^",      //
             "sen x",   //
             "t+1",     // the only variable is x
             "1;2",     // two expressions
             "2,5,3",   //
             "1E400*x", // a number too large for a double
             "\"x\"",   // a string
             "",        //
             "   ",     //
         })
        EXPECT_FALSE(Function::read(text).has_value()) << '"' << text << '"';
    EXPECT_FALSE(Function::read(std::string("x\0+1", 4)).has_value());
}

// --- the command ----------------------------------------------------------------------------

class FunctionGraphTest : public ParabolasTest {
protected:
    // Plots the text in red; the graph's lines, without the axes and frame redrawn after.
    std::vector<RecordedLine> graph(const std::string& text) {
        win.answer({text, redAnswer});
        run("mnufunzione");
        EXPECT_TRUE(win.warnings.empty()) << text;
        return plotted(win.lines);
    }

    // The sweep positions (twip abscissas) across the frame, as the plotters walk them.
    std::vector<double> positions() const {
        std::vector<double> out;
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
    EXPECT_EQ(steps(), (std::vector<std::string>{"input", "table", "input", "line"}));
    EXPECT_EQ(tableAfterHeader(), "\r\n 1) y=sin(x)");
    EXPECT_EQ(form.contatore, 1);
    EXPECT_EQ(curve.size(), 10000u);
    EXPECT_EQ(win.lines.size(), curve.size() + 6); // then the axes and the frame
    EXPECT_EQ(win.lineWidth, 2);
}

// Every graph: each line joins a position to the one before it; at a position with a value
// the line ends on the curve, clamped to the frame; every position after the first draws a
// line into itself when it has a value, and none when it has none.
struct GraphCase {
    const char* name;
    const char* text;
    std::function<double(double)> y; // NaN where the function has no value
};

class FunctionGraphs : public FunctionGraphTest, public ::testing::WithParamInterface<GraphCase> {};

TEST_P(FunctionGraphs, LieOnTheCurveAndDrawOneLineIntoEachPositionWithAValue) {
    const auto& p = GetParam();
    const auto curve = graph(p.text);
    EXPECT_EQ(tableAfterHeader(), std::string("\r\n 1) y=") + p.text);

    const std::vector<double> at = positions();
    std::size_t withValue = 0;
    for (std::size_t k = 1; k < at.size(); ++k)
        withValue += std::isfinite(p.y(worldX(at[k])));
    ASSERT_EQ(curve.size(), withValue);
    for (const RecordedLine& l : curve) {
        ASSERT_EQ(l.colour, redColour);
        ASSERT_EQ(l.x1, l.x2 + 1);
        const double y = p.y(worldX(l.x1));
        ASSERT_TRUE(std::isfinite(y)) << l.x1;
        ASSERT_NEAR(l.y1, clampedY(y), 1e-2) << l.x1;
        ASSERT_GE(l.y2, form.qymin);
        ASSERT_LE(l.y2, form.qymax);
    }
}

const auto noValue = std::nan("");

INSTANTIATE_TEST_SUITE_P(
    Functions, FunctionGraphs,
    ::testing::Values(
        GraphCase{"Sin", "sin(x)", [](double x) { return std::sin(x); }},
        GraphCase{"Cos", "cos(x)", [](double x) { return std::cos(x); }},
        GraphCase{"Arctangent", "atn(x)", [](double x) { return std::atan(x); }},
        GraphCase{"Tan", "tan(x)", [](double x) { return std::tan(x); }},
        GraphCase{"Reciprocal", "1/x", [](double x) { return x == 0 ? noValue : 1 / x; }},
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
                  [](double x) { return x > 1 ? std::log(x - 1) : noValue; }}),
    byName);

TEST_F(FunctionGraphTest, LogDrawsNothingLeftOfTheYAxisThenJoinsItFromTheXAxis) {
    const auto curve = graph("log(x)");
    ASSERT_FALSE(curve.empty());
    // The origin is a sweep position: log(0) fails there and keeps the value 0.
    ASSERT_EQ(form.xo, std::round(form.xo));
    EXPECT_EQ(curve.front().x2, form.xo);
    EXPECT_NEAR(curve.front().y2, form.yo, 1e-2);
    EXPECT_NEAR(curve.front().y1, clampedY(std::log(1 / form.scalax)), 1e-2);
    EXPECT_TRUE(std::all_of(curve.begin(), curve.end(),
                            [&](const RecordedLine& l) { return l.x2 >= form.xo; }));
}

TEST_F(FunctionGraphTest, LogBelowTheFrameStartsOnTheBottomEdge) {
    useReference("-9", "9", "-2", "2");
    const auto curve = graph("log(x)");
    ASSERT_FALSE(curve.empty());
    expectLine(curve.front(), form.xo + 1, form.qymax, form.xo, form.yo);
}

TEST_F(FunctionGraphTest, ReciprocalJoinsItsBranchesFromTheBottomEdgeToTheTop) {
    // A sweep position on x = 0: it fails and stands at the last value, on the bottom edge.
    auto curve = graph("1/x");
    auto jumps = [&] {
        return std::count_if(curve.begin(), curve.end(), [&](const RecordedLine& l) {
            return l.y1 == form.qymin && l.y2 == form.qymax;
        });
    };
    EXPECT_EQ(jumps(), 1);
    const auto atOrigin = std::find_if(curve.begin(), curve.end(),
                                       [&](const RecordedLine& l) { return l.x2 == form.xo; });
    ASSERT_NE(atOrigin, curve.end());
    expectLine(*atOrigin, form.xo + 1, form.qymin, form.xo, form.qymax);

    // No sweep position on x = 0: nothing fails, and one line still joins the edges.
    useReference("-9", "8,5", "-6,5", "6,5");
    ASSERT_NE(form.xo, std::round(form.xo));
    win.lines.clear();
    curve = graph("1/x");
    EXPECT_EQ(curve.size(), 10000u);
    EXPECT_EQ(jumps(), 1);
}

TEST_F(FunctionGraphTest, TanJoinsTheTopEdgeToTheBottomAtEachPole) {
    const auto curve = graph("tan(x)");
    EXPECT_EQ(curve.size(), 10000u);
    // Poles at ±π/2, ±3π/2 and ±5π/2 lie between -9 and 9.
    EXPECT_EQ(std::count_if(
                  curve.begin(), curve.end(),
                  [&](const RecordedLine& l) { return l.y1 == form.qymax && l.y2 == form.qymin; }),
              6);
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
    useReference("700", "720", GetParam().ymin, GetParam().ymax);
    const auto curve = graph("exp(x)");
    const auto mappable = [&](double X) {
        const double y = std::exp(worldX(X));
        return std::isfinite(y) && std::isfinite(form.yo - form.scalay * y);
    };
    const std::vector<double> at = positions();
    const auto firstFailing = std::find_if_not(at.begin(), at.end(), mappable);
    ASSERT_NE(firstFailing, at.end());
    ASSERT_NE(firstFailing, at.begin());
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

TEST_F(FunctionGraphTest, AParsedExpressionWithoutValueIsJoinedLikeTheNames) {
    // sqrt(x-1) has no value left of x = 1, which falls between two positions.
    const auto curve = graph("sqrt(x-1)");
    ASSERT_FALSE(curve.empty());
    const double first = std::ceil(form.xo + form.scalax);
    expectLine(curve.front(), first, clampedY(std::sqrt(worldX(first) - 1)), first - 1, form.yo);
}

TEST_F(FunctionGraphTest, SweepsAReferenceFarFromTheOriginToItsEnd) {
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
    win.answer({GetParam().text, redAnswer});
    run("mnufunzione");
    EXPECT_EQ(win.prompts.size(), 1u);
    EXPECT_EQ(win.warnings.size(), GetParam().warnings);
    EXPECT_EQ(win.table, header);
    EXPECT_EQ(form.contatore, 0);
    EXPECT_TRUE(win.lines.empty());
}

INSTANTIATE_TEST_SUITE_P(Functions, FunctionRefused,
                         ::testing::Values(RefusedCase{"ProductWithoutStar", "2x+1", 1},
                                           RefusedCase{"CapitalName", "Sin(x)", 1},
                                           RefusedCase{"WithYEquals", "y=x^2", 1},
                                           RefusedCase{"OpenParenthesis", "sin(x", 1},
                                           RefusedCase{"EmptyOrCancel", "", 0}),
                         byName);

TEST_F(FunctionGraphTest, TheRefusalIsTheBadDataWarning) {
    win.answer({"2x+1"});
    run("mnufunzione");
    ASSERT_EQ(win.warnings.size(), 1u);
    EXPECT_EQ(win.warnings[0].prompt, "Sono stati immessi dati errati");
    EXPECT_EQ(win.warnings[0].title, "Avviso di errore");
    EXPECT_EQ(win.beeps, 1);
}

} // namespace
} // namespace cg::test
