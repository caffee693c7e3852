/*
 * Runs menu commands against a scripted window and turns whatever rule they break into a list of
 * fault texts. A checked run notes the window's and the form's state, arms limits on boxes, lines
 * and processor time, runs the row, disarms the limits and then judges the differences, so runs
 * can follow one another on the same form. The worked solutions of newly recorded Givens are then
 * made and searched in the same way. A separate watch compares menu states and entry numbers
 * between commands, and remembers from call to call which polygon items it has seen enabled.
 */
#include "support/exercise.h"

#include "commands/working.h"
#include "frame/form1.h"
#include "support/time_bound.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>
#include <functional>
#include <optional>
#include <string>

namespace cg::test {

const std::vector<HostileAnswer>& hostileAnswers() {
    // Built once, on the first call, and handed out by reference afterwards.
    static const std::vector<HostileAnswer> answers = {
        {"Empty", ""},
        {"Cancel", ""}, // a cancelled box hands over the empty text
        {"Blanks", "   "},
        {"Minus", "-"},
        {"Comma", ","},
        {"Point", "."},
        {"ThreeNumbers", "1,2,3"},
        {"Overflow", "1E400"},
        {"LargestNegative", "-1E308"},
        {"Subnormal", "1E-320"},
        {"Nan", "nan"},
        {"Inf", "inf"},
        {"Zero", "0"},
        {"MinusZero", "-0"},
        {"Past16Bits", "32768"},
        {"Below16Bits", "-32769"},
        {"NearFloatMax", "3,5E38"},
        {"FarRight", "1E15"},
        {"FarLeft", "-123456789012"},
        {"FarOut", "1E300"},
        {"TenThousandCharacters", std::string(10'000, '7')},
        {"BracketsNestedDeep", std::string(5'000, '(') + "x" + std::string(5'000, ')')},
        {"FastOscillation", "sin(1E6*x)/(x-1)"},
        {"NotUtf8", "\xff\xfe\xc3\x28\x80"},
    };
    return answers;
}

// The pointers point at the rows menuTable() hands over, not at copies. Rows with no procedure are
// left out, since there would be nothing to run.
std::vector<const MenuItem*> commandRows() {
    std::vector<const MenuItem*> rows;
    for (const MenuItem& item : menuTable())
        if (item.kind == MenuItem::Kind::Command && item.procedure) rows.push_back(&item);
    return rows;
}

// The title decides before the index, so the colour prompt gets "2" wherever it comes; otherwise
// index 0 gives "1", index 1 gives "2", and no two boxes of a command share a number.
std::string sensibleAnswer(std::size_t index, const RecordedPrompt& prompt) {
    if (prompt.title == "Colore") return "2";
    return std::to_string(index + 1);
}

namespace {

// What the command wrote in the table, without the answers it echoed as typed.
std::string writtenByTheCommand(const std::string& before, const std::string& after,
                                const std::vector<std::string>& answers) {
    // If the old text no longer begins the new one, the table was started afresh and all of it
    // counts as written.
    std::string added =
        after.compare(0, before.size(), before) == 0 ? after.substr(before.size()) : after;
    // The answers are removed as typed, before the lowering of case below. With " 1) inf" added
    // and the answer "inf", " 1) " is left.
    for (const std::string& a : answers) {
        // An empty answer would be found at every position and erase nothing, so the loop below
        // would not end.
        if (a.empty()) continue;
        for (std::size_t at = added.find(a); at != std::string::npos; at = added.find(a, at))
            added.erase(at, a.size());
    }
    // Lowered so that one spelling of "inf" and "nan" finds the others; the cast is needed because
    // tolower is undefined for negative char values.
    for (char& c : added)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return added;
}

// Whether the text holds the word, as a word: "inf" in "infinito" is none.
bool holdsWord(const std::string& text, std::string_view word) {
    // Digits count as letters here, so "1inf" does not hold the word "inf", while "-inf" does.
    const auto letter = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
        if ((at == 0 || !letter(text[at - 1])) &&
            (at + word.size() == text.size() || !letter(text[at + word.size()])))
            return true;
    return false;
}

// The worked solution of each Given the command recorded, as "Svolgimento" shows it: it ends
// within its bound, nothing escapes it, and it holds no "inf" or "nan" but in the answers it
// echoes.
void checkWorkings(const Form1& f, std::size_t from, const std::vector<std::string>& answers,
                   const Bounds& bounds, std::vector<std::string>& faults) {
    for (std::size_t g = from; g < f.givens.size(); ++g) {
        if (bounds.workingsOneIn > 1) {
            // The choice rests on the solver and the texts alone, not on the Given's place in the
            // list, so equal Givens are taken or skipped together.
            std::size_t chosen = std::hash<std::string>{}(f.givens[g].solver);
            for (const std::string& t : f.givens[g].texts)
                chosen = chosen * 31 + std::hash<std::string>{}(t);
            if (chosen % bounds.workingsOneIn != 0) continue;
        }
        const std::string which = "the working of " + f.givens[g].solver;
        std::string text;
        try {
            exact::Solution solution;
            // The solution is declared outside the timed call so that it outlives it; a working
            // that takes too long is reported and its text still searched.
            const std::chrono::nanoseconds took =
                cpuTimeOf([&] { solution = workingOf(f.givens[g]); });
            if (took > within(bounds.working))
                faults.push_back(
                    which + " took " +
                    std::to_string(
                        std::chrono::duration_cast<std::chrono::milliseconds>(took).count()) +
                    " ms");
            text = exact::plainText(solution);
            // The decimals are searched too, each on a line of its own so that it cannot run into
            // the text before it and hide a word.
            for (const exact::Result& r : solution.results)
                for (const std::string& d : r.decimals)
                    text += "\n" + d;
        } catch (const std::exception& e) {
            faults.push_back(which + ": an exception escaped: " + e.what());
            continue;
        } catch (...) {
            faults.push_back(which + ": an exception escaped that is no std::exception");
            continue;
        }
        // The empty text begins any text, so the whole working is kept, less the answers.
        text = writtenByTheCommand({}, text, answers);
        for (const char* bad : {"inf", "nan"})
            if (holdsWord(text, bad)) faults.push_back(which + " holds \"" + bad + "\"");
    }
}

} // namespace

namespace {
// The commands that start the table or the drawing afresh; every other command only adds to
// them, and what it wrote or drew before failing stays.
bool startsTheTableAfresh(std::string_view name) {
    for (std::string_view n : {"mnunuovoriferiment", "mnugrande", "mnupiccolo", "mnucancellatab"})
        if (name == n) return true;
    return false;
}
// Clearing the table alone, "mnucancellatab", is not here; "mnunondisegnato" and "mnucancella"
// are, though they must leave the table's text in place.
bool erasesTheDrawing(std::string_view name) {
    for (std::string_view n :
         {"mnunuovoriferiment", "mnugrande", "mnupiccolo", "mnunondisegnato", "mnucancella"})
        if (name == n) return true;
    return false;
}

// The lines a figure may draw beyond those any command may: a polygon's sides.
std::size_t sidesOf(const Figure& figure) {
    // Two values go to a side: a polygon or copy with 8 values adds 4 lines to the bound.
    const bool polygon = figure.kind == Figure::Kind::Polygon || figure.kind == Figure::Kind::Copy;
    return polygon ? figure.values.size() / 2 : 0;
}

// Thrown from the window to cut off a command drawing far past its bounds, which might never
// end; no handler of the program's catches it.
struct Runaway {
    // Becomes the fault text as it stands. The type has no base, so a handler for std::exception
    // lets it through.
    std::string what;
};
} // namespace

// Faults are gathered, not stopped at the first: a command that threw or was cut off still goes
// through all the checks after the run.
std::vector<std::string> runChecked(Form1& f, ScriptedWindow& win, const MenuItem& row,
                                    const Bounds& bounds) {
    std::vector<std::string> faults;
    const std::size_t answeredBefore = win.answered.size();
    const std::string tableBefore = win.table;
    const int clearsBefore = win.clears;
    const std::size_t promptsBefore = win.prompts.size(), outlinesBefore = win.boxOutlines.size();
    const std::size_t givensBefore = f.givens.size();
    // The limit counts from the window's beginning: with 30 boxes asked before and 200 allowed, it
    // is 230.
    win.boxLimit = win.boxesAsked() + bounds.boxes;
    // The command's own processor time: the tests running beside it do not count.
    const std::chrono::nanoseconds start = threadProcessorTime();
    const std::chrono::milliseconds mostTime = within(bounds.time);
    const std::size_t linesBefore = win.linesDrawn;
    win.firstNotFinite = SIZE_MAX;
    // The bound grows with the polygons the command builds, each of them its sides: a
    // multiple copy may make tens of thousands.
    std::size_t mostLines = bounds.lines, figuresCounted = f.figures.size();
    // Counts on from where the last call stopped, so a figure adds its sides once and those there
    // before the command add none. A thousand new polygons of 4 sides raise 250000 to 254000.
    const auto allowed = [&] {
        for (; figuresCounted < f.figures.size(); ++figuresCounted)
            mostLines += sidesOf(f.figures[figuresCounted]);
        return mostLines;
    };
    // A long drawing is looked at every few thousand lines, not at each, and at the line
    // that would take it past twice its bound.
    constexpr std::size_t every = 4096;
    // Marks are absolute, hence linesBefore. With a bound of 250000 they fall at 4096, 8192 and so
    // on to 499712, then at 500000 instead of 503808.
    const auto nextMark = [&](std::size_t drawn) {
        return linesBefore + std::min(drawn + every, 2 * allowed());
    };
    win.lineMark = nextMark(0);
    // Refers to locals of this call, so it has to be taken off the window before the function
    // returns.
    win.atLineMark = [&] {
        const std::size_t drawn = win.linesDrawn - linesBefore;
        // At 500000 lines drawn under a bound of 250000, the next would be the 500001st, and the
        // command is cut off. Past this test the new mark is always beyond the lines drawn.
        if (drawn + 1 > 2 * allowed())
            throw Runaway{"cut off after " + std::to_string(drawn + 1) + " lines"};
        // Time is looked at during the run only here, at a mark; a command that draws little is
        // judged on it after it ends.
        if (threadProcessorTime() - start > 2 * mostTime)
            throw Runaway{
                "cut off after drawing for " +
                std::to_string(
                    std::chrono::duration_cast<std::chrono::milliseconds>(2 * mostTime).count()) +
                " ms"};
        win.lineMark = nextMark(drawn);
    };
    try {
        // Runaway needs its own handler ahead of the catch-all, which would lose its text.
        runMenuItem(f, row);
    } catch (const Runaway& r) {
        faults.push_back(r.what);
    } catch (const std::exception& e) {
        faults.push_back(std::string("an exception escaped: ") + e.what());
    } catch (...) {
        faults.emplace_back("an exception escaped that is no std::exception");
    }
    // Read before the checks below, so that their own work, the worked solutions above all, is not
    // charged to the command.
    const std::chrono::nanoseconds took = threadProcessorTime() - start;
    // Disarmed whichever way the run ended, so that what the test does next with the window meets
    // no limit of this run.
    win.boxLimit = SIZE_MAX;
    win.lineMark = SIZE_MAX;
    win.atLineMark = nullptr;

    const std::size_t drawn = win.linesDrawn - linesBefore;
    if (win.firstNotFinite != SIZE_MAX)
        faults.push_back("line " + std::to_string(win.firstNotFinite - linesBefore) +
                         " is not finite");
    // A prompt with no position passes; the first one misplaced is enough, and is numbered from
    // the command's own first prompt.
    for (std::size_t k = promptsBefore; k < win.prompts.size(); ++k)
        if (const auto& at = win.prompts[k].position;
            at && !(std::isfinite(at->x) && std::isfinite(at->y))) {
            faults.push_back("prompt " + std::to_string(k - promptsBefore) + " is placed nowhere");
            break;
        }
    for (std::size_t k = outlinesBefore; k < win.boxOutlines.size(); ++k)
        if (!finite(win.boxOutlines[k].second)) {
            faults.emplace_back("a box outline is not finite");
            break;
        }
    // The bound itself, where the cut-off waits for twice as much: 300000 lines against 250000 run
    // to their end and are reported here.
    if (drawn > allowed()) faults.push_back(std::to_string(drawn) + " lines drawn");
    if (took > mostTime)
        faults.push_back(
            std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()) +
            " ms taken");
    // Adding at the end keeps the old text as a prefix; a table that was shortened or rewritten
    // fails the comparison.
    if (!startsTheTableAfresh(row.name) &&
        win.table.compare(0, tableBefore.size(), tableBefore) != 0)
        faults.emplace_back("what the table held was changed");
    if (!erasesTheDrawing(row.name) && win.clears != clearsBefore)
        faults.emplace_back("the drawing was erased");
    const std::vector<std::string> answers(win.answered.begin() + std::ptrdiff_t(answeredBefore),
                                           win.answered.end());
    // Any occurrence counts in the table, even within a longer word, unlike in the workings, where
    // only whole words do.
    const std::string written = writtenByTheCommand(tableBefore, win.table, answers);
    for (const char* bad : {"inf", "nan"})
        if (written.find(bad) != std::string::npos)
            faults.push_back(std::string("the table holds \"") + bad + "\"");
    checkWorkings(f, givensBefore, answers, bounds, faults);
    return faults;
}

// The window's own record wins; a row it has no record of is still as the menu table starts it.
bool isEnabled(const ScriptedWindow& win, const MenuItem& row) {
    const auto it = win.enabled.find(row.name);
    return it != win.enabled.end() ? it->second : row.enabledAtStart;
}

namespace {

// The numbers of the table's entries: the lines that begin with a blank, digits and ")".
std::vector<long long> entryNumbers(const std::string& table) {
    // A line " 12) ..." gives 12; "12)" without the blank, or " a)", gives nothing.
    std::vector<long long> numbers;
    std::size_t at = 0;
    while (at <= table.size()) {
        // A last line without a line end runs to the end of the text; the step past it then ends
        // the loop.
        const std::size_t end = std::min(table.find("\r\n", at), table.size());
        std::size_t k = at;
        if (k < end && table[k] == ' ') {
            ++k;
            const std::size_t digits = k;
            while (k < end && std::isdigit(static_cast<unsigned char>(table[k])))
                ++k;
            // At most 15 digits are taken, which keeps stoll within range and lets the number pass
            // into a double exactly.
            if (k > digits && k < end && table[k] == ')' && k - digits < 16)
                numbers.push_back(std::stoll(table.substr(digits, k - digits)));
        }
        at = end + 2;
    }
    return numbers;
}

} // namespace

// One watch must follow one form from command to command, since what it remembers of enabled items
// is held against later calls.
std::vector<std::string> StateWatch::check(const Form1& f, const ScriptedWindow& win) {
    std::vector<std::string> faults;
    // Equal states are the fault, whether both enabled or both disabled; a pair with a name
    // missing from the menu table is passed over.
    const auto exactlyOne = [&](std::string_view a, std::string_view b) {
        const MenuItem *ra = findMenuItem(a), *rb = findMenuItem(b);
        if (ra && rb && isEnabled(win, *ra) == isEnabled(win, *rb))
            faults.push_back("\"" + std::string(a) + "\" and \"" + std::string(b) + "\" both " +
                             (isEnabled(win, *ra) ? "enabled" : "disabled"));
    };
    exactlyOne("mnugrande", "mnupiccolo");
    exactlyOne("mnumostra", "mnunascondi");

    for (const MenuItem& row : menuTable()) {
        if (row.parent != "mnupoligono" || row.kind != MenuItem::Kind::Command) continue;
        // An item not yet enabled may stay disabled; from the first call that sees it enabled, a
        // disabled state is a fault.
        if (isEnabled(win, row))
            enabledOnce_.insert(std::string(row.name));
        else if (enabledOnce_.count(row.name))
            faults.push_back("\"" + std::string(row.name) + "\" disabled after being enabled");
    }

    // The numbers need not begin at 1, but each must be one more than the last: 1, 2, 4 reports
    // that entry 4 follows entry 2, and stops there.
    const std::vector<long long> numbers = entryNumbers(win.table);
    for (std::size_t k = 1; k < numbers.size(); ++k)
        if (numbers[k] != numbers[k - 1] + 1) {
            faults.push_back("entry " + std::to_string(numbers[k]) + " follows entry " +
                             std::to_string(numbers[k - 1]));
            break;
        }
    // With no entries in the table the counter is not judged.
    if (!numbers.empty() && double(numbers.back()) != f.contatore)
        faults.push_back("the last entry is numbered " + std::to_string(numbers.back()) +
                         " but the counter says " + std::to_string(f.contatore));
    return faults;
}

} // namespace cg::test
