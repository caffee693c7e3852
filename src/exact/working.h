// The worked solution of a command ("Svolgimento"): the document, in the textbook's order,
// and the builder a family's solver writes it with, exactly and within a budget.
#pragma once

#include "exact/document.h"
#include "exact/text.h"
#include "frame/figure.h"
#include "frame/numbers.h"
#include "frame/processor_time.h"

#include <ginac/ginac.h>

#include <chrono>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cg::exact {

// A value the working found, as it writes it and as the results table writes it.
struct Result {
    Text name;
    std::vector<ex> values; // one, or the two coordinates of a point
    // The decimals of the values as the table writes them ("1,41"; "1;−1" for a point is
    // "1;-1", the table's own minus).
    std::vector<std::string> decimals;
    // The table's text for the value, with its label: "r=1,41", "C(1;-1)"; empty when the
    // table does not write it.
    std::string tableText;
};

// The exact values of a figure the command built, in the order and meaning of
// cg::Figure::values.
struct ExactFigure {
    Figure::Kind kind;
    std::vector<ex> values;
};

// The document with what the working found: its results and the exact figures, for the
// checks against the table and for the work that takes a figure exactly.
struct Solution : Document {
    std::vector<Result> results;
    std::vector<ExactFigure> figures;
};

// How a table line writes a number: cambia for most, strText or the bare pattern for a few.
using TableNumber = std::string (*)(double);

// What a working may spend before it goes on in decimals. The time is its thread's processor
// time, so that a busy machine writes the same working as an idle one, and the sanitized build
// the same as the optimised one.
struct Budget {
    std::size_t digits = 400; // of any one number's numerator and denominator together
    std::chrono::milliseconds time{50 * sanitizerSlowdown};
};

// The builder. Every value it takes is checked against the budget: once one grows beyond it
// or the time is spent, every value after is a decimal (evalf) as it enters, and one line
// says so where that happened.
class Working {
public:
    explicit Working(Budget budget = {});

    void heading(std::string_view text);

    // A datum as typed, written under "Dati" as "name = text"; its exact value (a decimal
    // once past the budget). A text that is no number refuses the working.
    ex given(const Text& name, std::string_view typed);
    // A datum that is no number (a function's expression), written under "Dati" as it is.
    void givenText(const Text& line);
    // A relation used, under "Formule", or the way taken, under "Metodo".
    void formula(const Text& line);
    void method(const Text& line);
    // The values put into the formulas, under "Sostituzione"; a system, under "Sistema".
    void substitution(const Text& line);
    void system(std::initializer_list<Text> equations);
    // A step of the solution, under "Calcolo".
    void step(const Text& line);
    // A value the solver computed, checked against the budget: the value itself, or its
    // decimal once past it. Pass every derived value through it before writing it.
    ex value(const ex& v);
    // "name = simplest ≈ 1,41" under "Risultato" (with "=" where the decimal is exact), and
    // the result recorded with the table's text for it: `label` then its decimal, as the
    // table writes the label ("r=", "; b="); no label, no table text. The table's number is
    // cambia's unless the command writes that line otherwise (strText, pattern): `written`.
    ex result(const Text& name, const ex& v, std::string_view label = {},
              TableNumber written = cambia);
    // A point "C(1; −1)", the same; its table text `label` + "x;y)" (label "C(").
    void resultPoint(const Text& name, const ex& x, const ex& y, std::string_view label = {});
    // A line of the result with no value of its own, an equation for instance.
    void result(const Text& line);
    // The command refuses its answers: the reason is the last line, and the working ends
    // here (the call does not return; solve() catches what it throws).
    [[noreturn]] void refuse(std::string_view reason);
    // The exact figure the command builds (values as in cg::Figure::values).
    void built(Figure::Kind kind, std::vector<ex> values);

    // Whether the working has gone on in decimals.
    bool inDecimals() const { return sol_.decimalFrom.has_value(); }

    Solution finish() &&;

private:
    void add(std::string_view title, const Text& line);
    void toDecimals();

    Budget budget_;
    std::chrono::nanoseconds start_; // the thread's processor time when the working began
    Solution sol_;
};

// A family's solver: its key ("circles.threePoints") and the working of its command, from the
// answers in the prompts' order.
struct Solver {
    std::string_view key;
    void (*solve)(Working&, std::span<const std::string> texts);
    // How many texts it reads: a Given with fewer is refused before the solver runs, never
    // read past its end.
    std::size_t answers = 0;
};

// The solver run on the texts; whatever it throws ends the working cleanly, as a refusal.
Solution solve(const Solver& solver, std::span<const std::string> texts, Budget budget = {});

} // namespace cg::exact
