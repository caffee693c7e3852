// The command runner, beside the menu table whose rows it runs: one command to its end, a
// failure inside it ending it as the command's policy says.
#pragma once

#include "frame/failure.h"
#include "frame/form1.h"
#include "frame/prompts.h"

#include <string_view>

namespace cg {

using Procedure = void (*)(Form1&);

enum class OnFailure {
    Warn,   // the warning box, then the command ends
    Silent, // the command ends without a word
    // The command's steps go on after a failure, each run through `attempt` by the command
    // itself; a failure that still reaches the runner ends it without a word, as Silent.
    Resume,
};

// Bad data (a Failure, memory or a length exhausted by an absurd answer) ends the command as
// the policy says, with the warning's text where it warns. Any other exception is a defect
// of the program, not of the answers: it is not reported as bad data and goes on up.
void runCommand(Form1& f, Procedure procedure, OnFailure onFailure,
                std::string_view warning = datiErrati);

// One step of a command that goes on after a failure: false when the step failed.
template <class Step> bool attempt(Step&& step) {
    try {
        step();
        return true;
    } catch (const Failure&) {
        return false;
    }
}

} // namespace cg
