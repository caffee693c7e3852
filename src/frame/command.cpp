#include "frame/command.h"

#include "frame/failure.h"
#include "frame/prompts.h"

#include <exception>

namespace cg {

void runCommand(Form1& f, Procedure procedure, OnFailure onFailure) {
    if (!procedure) return;
    try {
        procedure(f);
    } catch (const Failure&) {
        if (onFailure == OnFailure::Warn) avvisoerrore(f);
    } catch (const std::exception&) {
        // Memory or length exhausted by an absurd answer: bad data like any other.
        if (onFailure == OnFailure::Warn) avvisoerrore(f);
    }
}

} // namespace cg
