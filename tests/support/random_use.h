// Long runs of random use: seeded sequences of commands from the menu table with answers from
// the hostile battery and plausible numbers, every command checked as it ends and the window's
// state checked between commands; a failing sequence is cut down to the fewest commands that
// still fail.
#pragma once

#include "support/exercise.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace cg::test {

// One command of a sequence, with everything it will be told.
struct Step {
    const MenuItem* row = nullptr;
    std::vector<std::string> answers; // taken in order; the boxes after them are cancelled
    std::vector<bool> yesNo;          // taken in order; the questions after them get No
    // Figures drawn by then, by their place among them (taken modulo their number), whose
    // entry numbers are the first answers: a problem worked on what is on the screen.
    std::vector<std::size_t> figures;
    bool loadSucceeds = true, saveSucceeds = true; // the scripted file system
};

// The step as a line of a failure report.
std::string describe(const Step& step);

class RandomUse {
public:
    explicit RandomUse(std::uint64_t seed);
    std::vector<Step> sequence();

private:
    std::string answer();
    std::string plausible();
    // A function of x as a teacher or a careless user types it.
    std::string expression();
    std::string term(int depth);
    std::mt19937_64 random_;
    std::vector<const MenuItem*> rows_;
    std::vector<const MenuItem*> problems_; // the rows that work on figures drawn
};

struct SequenceFault {
    std::size_t step = 0; // the index of the step after which the faults showed
    std::vector<std::string> faults;
};

// Where a sequence runs and how tightly: the window each run starts on (a scripted one unless
// told), made for the sequence of that seed, and the bounds of every command, a working checked
// for one Given in thirty-two unless told.
struct Playground {
    std::function<std::unique_ptr<ScriptedWindow>(std::uint64_t seed)> window;
    Bounds bounds{.workingsOneIn = 32};
    std::uint64_t seed = 0; // of the sequence run
};

// Runs the steps on a freshly started window, checking each; a step whose menu item is
// disabled at its turn is passed over, as a click on it would be. The first fault, if any;
// the commands that ran are counted into commandsRun when given.
std::optional<SequenceFault> replay(const std::vector<Step>& steps, const Playground& where = {},
                                    std::size_t* commandsRun = nullptr);

// The steps up to the failing one, with every step, answer and question removed that the
// fault does not need.
std::vector<Step> shrink(std::vector<Step> steps, const Playground& where = {});

// The whole of a random-use run from the command line (`--seed N [--seconds S] [--sequences
// K]`): sequence k from seed N + k, every failure printed with its seed and shortest sequence,
// progress every ten seconds and a last line counting sequences, commands and failures. The
// exit status is 0 only without failures.
int randomUseMain(int argc, char** argv, const char* name, const Playground& where = {});

} // namespace cg::test
