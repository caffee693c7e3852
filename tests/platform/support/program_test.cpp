#include "support/program_test.h"

namespace cg::qt::test {

void ProgramTest::init() {
    program_ = std::make_unique<Program>();
    dialogs_ = std::make_unique<Dialogs>();
}

// The answerer goes first: it watches the program's boxes.
void ProgramTest::cleanup() {
    dialogs_.reset();
    program_.reset();
}

} // namespace cg::qt::test
