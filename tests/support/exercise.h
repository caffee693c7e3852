// Commands run from outside, the way a careless or hostile user drives them: the answers that
// break programs, the rules every command keeps whatever it is told, and the rows of the menu
// table that can be run. Everything reads the menu table, so a command is covered as soon as
// its row has a procedure.
#pragma once

#include "commands/menu.h"
#include "support/scripted_window.h"

#include <chrono>
#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace cg::test {

// An answer that has broken programs before, with a name fit for a test listing.
struct HostileAnswer {
    std::string_view name;
    std::string text;
};
const std::vector<HostileAnswer>& hostileAnswers();

// The rows that run a procedure, in menu order.
std::vector<const MenuItem*> commandRows();

// The sensible answer for a prompt asked as the index-th box of a command: "1", "2", "3"...,
// and red at the colour prompt.
std::string sensibleAnswer(std::size_t index, const RecordedPrompt& prompt);

struct Bounds {
    // Drawn by one command: beyond the most any command draws (a hyperbola in any orientation,
    // two runs of a hundred thousand points each), and beyond them each side of every polygon
    // it builds.
    std::size_t lines = 250'000;
    std::chrono::milliseconds time{10'000}; // of processor time taken by one command
    std::size_t boxes = 200;                // asked before the rest are cancelled
    // Taken by the worked solution of one Given, in this thread's processor time (widened
    // under the sanitizers): its own budget and the decimals it then goes on in.
    std::chrono::milliseconds working{1'000};
    // One in how many Givens has its working made and checked, chosen by their answers so that
    // a replay checks the same ones: an exact working costs some times the command itself.
    std::size_t workingsOneIn = 1;
};

// Runs the row on the form as a click does and returns what the command did wrong, one text
// a fault: an exception out of the runner, a line, box outline or prompt position that is not
// finite, "inf" or "nan" written in the table (other than inside an answer echoed as typed),
// too many lines, too much time, boxes still asked after being cut off, the table changed
// other than at its end or the drawing erased by a command that does not start them afresh;
// and for each Given the command recorded, its worked solution as "Svolgimento" shows it: an
// exception out of it, too much time, "inf" or "nan" in it (but in an answer echoed).
// Empty when the command kept every rule.
std::vector<std::string> runChecked(Form1& f, ScriptedWindow& win, const MenuItem& row,
                                    const Bounds& bounds = {});

// Whether the row's menu item can be clicked now.
bool isEnabled(const ScriptedWindow& win, const MenuItem& row);

// The rules that hold between commands: exactly one of each pair of toggled menu items
// enabled, a polygon item once enabled never disabled again, the entries in the table
// numbered on by one and the last of them numbered as the counter says.
class StateWatch {
public:
    std::vector<std::string> check(const Form1& f, const ScriptedWindow& win);

private:
    std::set<std::string, std::less<>> enabledOnce_;
};

} // namespace cg::test
