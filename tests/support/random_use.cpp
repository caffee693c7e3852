/*
 * Makes random command sequences from a seed, plays them on a form in a scripted window and cuts a
 * failing one down to a short reproduction. RandomUse draws all its choices from one engine:
 * sequence() fills the steps with texts from answer() and plausible(), and answer() reaches
 * expression() and term() for formulas. replay() starts a new window and form, feeds in each
 * step's answers and stops at the first fault; shrink() calls it repeatedly on ever smaller
 * sequences. randomUseMain() joins these under FuzzRun, giving an item's seed both to the
 * generator and to the window.
 */
#include "support/random_use.h"

#include "commands/startup.h"
#include "frame/form1.h"
#include "support/fuzz_run.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <iomanip>
#include <sstream>

namespace cg::test {

namespace {

// Bounds that have broken mappings: equal, reversed, one unit in the last place apart, far
// from the origin, as wide as a double goes, dense enough to merge every grid line.
const std::array<std::vector<std::string>, 14> extremeBounds = {{
    {"-9", "9", "-6,5", "6,5"},
    {"0", "0", "0", "0"},
    {"5", "5", "1", "2"},
    {"10", "-10", "6", "-6"},
    {"1E308", "-1E308", "-1E308", "1E308"},
    {"1E15", "1000000000001000", "1E15", "1000000000001000"},
    {"1000000000000000", "1000000000000000,125", "1", "1,0000000000000002"},
    {"0", "20000", "0", "20000"},
    {"0", "1E308", "0", "1E308"},
    {"0", "1E-300", "0", "1E-300"},
    {"-1E-320", "1E-320", "-1", "1"},
    {"1", "5", "-1E300", "-1E299"},
    {"0", "10", "0", "10"},
    {"-32768", "32767", "-3,5E38", "3,5E38"},
}};

} // namespace

// An answer over 40 characters shows only its first 12 and its length. Bytes outside printable
// ASCII become two hex digits, a line feed "\x0a"; std::dec is put back after each so that later
// lengths print in decimal.
std::string describe(const Step& step) {
    std::ostringstream out;
    out << step.row->name;
    for (std::size_t k : step.figures)
        out << " [figure " << k << "]";
    for (const std::string& a : step.answers) {
        out << " \"";
        if (a.size() > 40)
            out << a.substr(0, 12) << "...(" << a.size() << " characters)";
        else
            for (unsigned char c : a)
                if (c < 0x20 || c >= 0x7F)
                    out << "\\x" << std::hex << std::setw(2) << std::setfill('0') << int(c)
                        << std::dec;
                else
                    out << c;
        out << '"';
    }
    for (bool y : step.yesNo)
        out << (y ? " Yes" : " No");
    if (!step.loadSucceeds) out << " [loading fails]";
    if (!step.saveSucceeds) out << " [saving fails]";
    return out.str();
}

RandomUse::RandomUse(std::uint64_t seed)
    : random_(seed)
    , rows_(commandRows()) {
    for (const MenuItem* row : rows_)
        if (row->parent == "mnuproblemi") problems_.push_back(row);
}

// Builds a formula by recursion: each inner call gets a depth one smaller, and a call at depth 0
// gives a leaf. No case makes more than two inner calls, so depth 5, the largest expression()
// passes, holds at most 32 leaves.
std::string RandomUse::term(int depth) {
    // Each pick advances the shared engine, so adding, dropping or moving one changes what an old
    // seed produces. n must not be 0, as the remainder would be undefined.
    const auto pick = [&](std::size_t n) { return std::size_t(random_() % n); };
    static const std::array<const char*, 31> names{
        "sin",    "sen",  "cos",    "tan",   "tg",    "cot",   "cotg", "asin",
        "arcsen", "acos", "arccos", "atan",  "arctg", "atn",   "sqrt", "cbrt",
        "abs",    "log",  "ln",     "log10", "exp",   "floor", "int",  "ceil",
        "round",  "sign", "sinh",   "cosh",  "tanh",  "Sin",   "SQRT"};
    static const std::array<const char*, 8> leaves{"x", "X", "pi", "e", "2,5", "0", "1E300", "x"};
    if (depth <= 0 || pick(4) == 0) return pick(3) == 0 ? plausible() : leaves[pick(leaves.size())];
    switch (pick(10)) {
    case 0:
    case 1:
        return std::string(names[pick(names.size())]) + "(" + term(depth - 1) + ")";
    case 2: {
        // The empty and the blank operator put two terms side by side, so "2,5" and "x" can give
        // "2,5x".
        static const std::array<const char*, 6> op{"+", "-", "*", "/", "", " "};
        return term(depth - 1) + op[pick(op.size())] + term(depth - 1);
    }
    case 3: {
        // Powers and roots, odd and even, of anything.
        static const std::array<const char*, 7> power{"2",     "(1/3)", "(2/3)", "(-1/3)",
                                                      "(1/2)", "9",     "x"};
        return "(" + term(depth - 1) + ")^" + power[pick(power.size())];
    }
    case 4:
        // The subtracted number may be negative, so a double sign such as "1/(x--3)" comes up as
        // well.
        return "1/(" + term(depth - 1) + "-" + plausible() + ")"; // a pole
    case 5: {
        static const std::array<const char*, 4> fast{"sin(1000*x)", "sin(1/x)", "tan(100x)",
                                                     "x*sin(1E6*x)"};
        return fast[pick(fast.size())];
    }
    case 6:
        return "|" + term(depth - 1) + "|";
    case 7: {
        static const std::array<const char*, 3> two{"mod", "min", "max"};
        // The arguments are parted by a semicolon, since the comma is the decimal mark in these
        // numbers.
        return std::string(two[pick(two.size())]) + "(" + term(depth - 1) + ";" + term(depth - 1) +
               ")";
    }
    case 8:
        return "(" + term(depth - 1) + ")(" + term(depth - 1) + ")";
    default:
        return plausible() + term(depth - 1); // a product without its sign
    }
}

std::string RandomUse::expression() {
    const auto pick = [&](std::size_t n) { return std::size_t(random_() % n); };
    switch (pick(12)) {
    case 0: {
        // Ten thousand characters, as a sum or as brackets nested deep.
        if (pick(2) == 0) {
            // Each turn adds 4 characters, so 2500 turns reach 10,000 and the closing "1" makes
            // 10,001, the same length as the nested brackets below.
            std::string sum;
            while (sum.size() < 10'000)
                sum += "x^2+";
            return sum + "1";
        }
        return std::string(5'000, '(') + "x" + std::string(5'000, ')');
    }
    case 1:
        return "y=" + term(4);
    case 2:
        return "f(x)=" + term(4);
    default:
        return term(1 + int(pick(5)));
    }
}

// Of eleven equal chances, three go to the hostile battery, one each to a whole formula, a number
// from 1 to 8 and a single extreme bound, and the other five to a plausible number.
std::string RandomUse::answer() {
    const auto pick = [&](std::size_t n) { return std::size_t(random_() % n); };
    switch (pick(11)) {
    case 10:
        return expression();
    case 0:
    case 1:
    case 2: {
        const auto& battery = hostileAnswers();
        return battery[pick(battery.size())].text;
    }
    case 3:
        return std::to_string(1 + pick(8)); // a colour, or a small number
    case 4: {
        const auto& bounds = extremeBounds[pick(extremeBounds.size())];
        return bounds[pick(bounds.size())];
    }
    default:
        return plausible();
    }
}

// The whole part runs from -20 to 20, and one number in three gets a fraction of 0 to 99 written
// without padding: 5 gives "3,5" and 50 gives "3,50". The sign comes from the whole part alone, so
// nothing between -1 and 0 is made.
std::string RandomUse::plausible() {
    const auto pick = [&](std::size_t n) { return std::size_t(random_() % n); };
    // Mostly small, with a decimal comma now and then.
    const long whole = long(pick(41)) - 20;
    if (pick(3) == 0) return std::to_string(whole) + "," + std::to_string(pick(100));
    return std::to_string(whole);
}

// Makes 1 to 40 steps. The leading answers of a step are plausible numbers, a row of bounds or
// nothing, followed by up to eight mixed ones; the problem case at the end replaces the row and
// all the answers but keeps the questions and file results already drawn.
std::vector<Step> RandomUse::sequence() {
    const auto pick = [&](std::size_t n) { return std::size_t(random_() % n); };
    std::vector<Step> steps(1 + pick(40));
    for (Step& s : steps) {
        s.row = rows_[pick(rows_.size())];
        if (pick(4) == 0) {
            // A careful user: a count or a colour first, then enough plausible numbers for the
            // longest prompt lists (ten vertices), so that commands get past their prompts
            // and the items they enable come into use.
            s.answers.push_back(std::to_string(1 + pick(10)));
            for (std::size_t n = 3 + pick(22); n > 0; --n)
                s.answers.push_back(pick(6) == 0 ? std::to_string(1 + pick(8)) : plausible());
        } else if (pick(3) == 0) {
            // Bounds first: a reference change gets extreme ones, and any command gets them
            // as answers now and then.
            const auto& bounds = extremeBounds[pick(extremeBounds.size())];
            s.answers.assign(bounds.begin(), bounds.end());
        }
        for (std::size_t n = pick(9); n > 0; --n)
            s.answers.push_back(answer());
        for (std::size_t n = pick(4); n > 0; --n)
            s.yesNo.push_back(pick(2) == 0);
        s.loadSucceeds = pick(5) != 0;
        s.saveSucceeds = pick(5) != 0;
        if (!problems_.empty() && pick(6) == 0) {
            // A problem on one or two of the figures drawn, then a point and a colour.
            s.row = problems_[pick(problems_.size())];
            s.figures.assign(1 + pick(2), 0);
            // The number of figures is not known until the sequence runs, so this is a raw place
            // that replay() reduces: 37 with five figures on the form means index 2.
            for (std::size_t& k : s.figures)
                k = pick(64);
            // replay() puts the figures' entry numbers in front of these answers, so whatever was
            // drawn for the former row must go.
            s.answers.clear();
            for (std::size_t n = pick(4); n > 0; --n)
                s.answers.push_back(pick(8) == 0 ? answer() : plausible());
            s.answers.push_back(std::to_string(1 + pick(8)));
        }
    }
    return steps;
}

// Window, form and watch are made anew on each call, so no state of theirs passes from one replay
// to the next; shrink() relies on this when it compares shorter sequences. The window is declared
// before the form and therefore outlives it.
std::optional<SequenceFault> replay(const std::vector<Step>& steps, const Playground& where,
                                    std::size_t* commandsRun) {
    const std::unique_ptr<ScriptedWindow> own =
        where.window ? where.window(where.seed) : std::make_unique<ScriptedWindow>();
    ScriptedWindow& win = *own;
    // Every check looks at each line as it is drawn; keeping them all would cost more than
    // drawing them.
    win.keepLines = false;
    Form1 form{win};
    form1Load(form);
    win.forgetRecords();
    StateWatch watch;
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const Step& step = steps[k];
        // A click on a disabled item does nothing.
        if (!isEnabled(win, *step.row)) continue;
        if (commandsRun) ++*commandsRun;
        // Answers a former command left untaken must not reach this one.
        win.answers.clear();
        // Without figures there is nothing to reduce the places by, and the modulo would divide by
        // zero; the step then runs with its own answers only.
        if (!form.figures.empty())
            for (std::size_t figure : step.figures)
                win.answers.push_back(
                    std::to_string(std::lround(form.figures[figure % form.figures.size()].entry)));
        win.answers.insert(win.answers.end(), step.answers.begin(), step.answers.end());
        win.yesNo.assign(step.yesNo.begin(), step.yesNo.end());
        win.loadSucceeds = step.loadSucceeds;
        win.saveSucceeds = step.saveSucceeds;
        std::vector<std::string> faults = runChecked(form, win, *step.row, where.bounds);
        // The watch carries state from step to step, so it is consulted after every command that
        // ran, even when runChecked() has already found faults.
        for (std::string& f : watch.check(form, win))
            faults.push_back(std::move(f));
        // k counts the passed-over steps too, so it is an index into the caller's vector, as
        // shrink() and the report need.
        if (!faults.empty()) return SequenceFault{k, std::move(faults)};
        // What is kept only for checking goes, so that long sequences stay small.
        win.forgetRecords();
    }
    return std::nullopt;
}

// Greedy removal: a smaller sequence is kept whenever it still fails, with whatever fault, not
// necessarily the first one. Passes over the steps repeat until one removes nothing, since
// dropping a later step can make an earlier one needless. A sequence that does not fail comes back
// unchanged.
std::vector<Step> shrink(std::vector<Step> steps, const Playground& where) {
    std::optional<SequenceFault> fault = replay(steps, where);
    if (!fault) return steps;
    steps.resize(fault->step + 1);
    for (bool removed = true; removed;) {
        removed = false;
        for (std::size_t k = 0; k < steps.size(); ++k) {
            std::vector<Step> fewer = steps;
            fewer.erase(fewer.begin() + std::ptrdiff_t(k));
            if (fewer.empty()) continue;
            if (std::optional<SequenceFault> f = replay(fewer, where)) {
                // The shorter sequence may fail earlier than before, and then the steps after that
                // point go too.
                fewer.resize(f->step + 1);
                steps = std::move(fewer);
                removed = true;
                // The next step has moved into place k, so k must be tried again. At k = 0 the
                // unsigned value wraps round and the loop's ++k brings it back to 0.
                --k;
            }
        }
    }
    // Then each step's answers and questions, the last first, and the file system's failures.
    const auto keepsFailing = [&](const std::vector<Step>& fewer) {
        return replay(fewer, where).has_value();
    };
    for (Step& s : steps) {
        // Going from the back, an erased answer shifts only those already tried.
        for (std::size_t k = s.answers.size(); k-- > 0;) {
            const std::string answer = s.answers[k];
            s.answers.erase(s.answers.begin() + std::ptrdiff_t(k));
            if (!keepsFailing(steps))
                s.answers.insert(s.answers.begin() + std::ptrdiff_t(k), answer);
        }
        // Only the end is trimmed, up to the first answer the fault needs, so those that stay keep
        // their places in the queue.
        while (!s.yesNo.empty()) {
            const bool last = s.yesNo.back();
            s.yesNo.pop_back();
            if (!keepsFailing(steps)) {
                s.yesNo.push_back(last);
                break;
            }
        }
        for (bool Step::*works : {&Step::loadSucceeds, &Step::saveSucceeds})
            if (!(s.*works)) {
                s.*works = true;
                if (!keepsFailing(steps)) s.*works = false;
            }
    }
    return steps;
}

// A sequence that computes without drawing or asking cannot be cut off from inside.
constexpr unsigned secondsASequence = 300;

// Returns 2 when the arguments are not understood, 1 after any failure and 0 otherwise.
int randomUseMain(int argc, char** argv, const char* name, const Playground& where) {
    FuzzRun run;
    if (!run.parse(argc, argv, "--sequences")) return 2;
    std::uint64_t commands = 0;
    std::printf("%s: %zu commands of the menu table, from seed %llu\n", name, commandRows().size(),
                (unsigned long long)run.seed);
    run.run(
        [&](std::uint64_t own) {
            const std::vector<Step> steps = RandomUse(own).sequence();
            Playground here = where;
            // shrink() gets the same Playground, so its replays ask for a window of this seed as
            // well.
            here.seed = own;
            std::optional<SequenceFault> fault;
            {
                // The block ends the watchdog before shrinking starts: the limit covers one
                // replay, not the many that shrink() makes.
                const Watchdog watchdog(secondsASequence,
                                        "this sequence never ended: seed " + std::to_string(own));
                std::size_t ran = 0;
                fault = replay(steps, here, &ran);
                commands += ran;
            }
            if (!fault) return false;
            std::printf("FAILURE: sequence of seed %llu, after command %zu (%s):\n",
                        (unsigned long long)own, fault->step + 1,
                        describe(steps[fault->step]).c_str());
            for (const std::string& f : fault->faults)
                std::printf("  %s\n", f.c_str());
            const std::vector<Step> shortest = shrink(steps, here);
            std::printf("  shortest sequence that still fails (%zu commands):\n", shortest.size());
            for (const Step& s : shortest)
                std::printf("    %s\n", describe(s).c_str());
            return true;
        },
        [&](double seconds) {
            // FuzzRun reports before it raises done, so the item just finished is added here.
            std::printf("%s: %.0f s: %llu sequences, %llu commands, %llu failures\n", name, seconds,
                        (unsigned long long)run.done + 1, (unsigned long long)commands,
                        (unsigned long long)run.failures);
        });
    std::printf("commands: %llu sequences, %llu commands, %llu failures, %.0f commands a second\n",
                (unsigned long long)run.done, (unsigned long long)commands,
                (unsigned long long)run.failures, double(commands) / std::max(run.elapsed(), 1e-9));
    return run.failures == 0 ? 0 : 1;
}

} // namespace cg::test
