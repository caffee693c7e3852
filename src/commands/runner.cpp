#include "commands/runner.h"

#include <new>
#include <stdexcept>

namespace cg {

void runCommand(Form1& f, Procedure procedure, OnFailure onFailure, std::string_view warning) {
    if (!procedure) return;
    f.endEntry();
    try {
        procedure(f);
        return;
    } catch (const Failure&) {
    } catch (const std::bad_alloc&) {
        // Memory or length exhausted by an absurd answer: bad data like any other.
    } catch (const std::length_error&) {
    }
    if (onFailure == OnFailure::Warn) avvisoerrore(f, warning);
}

} // namespace cg
