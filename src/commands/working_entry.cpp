// The entry points of the working module: what programWorkingModule() finds with dlsym.
#include "commands/working.h"
#include "commands/working_module.h"

extern "C" {

__attribute__((visibility("default"))) int conigrafoWorkingInterface() {
    return cg::workingModuleInterface;
}

__attribute__((visibility("default"))) void conigrafoWorkingOf(const cg::Given& given,
                                                               cg::exact::Document& out) {
    try {
        out = cg::workingOf(given);
    } catch (...) {
        // Nothing may cross into the program; out of memory is the one way here.
        out = {};
        out.refused = true;
        out.reason = "lo svolgimento non si è potuto fare";
    }
}
}
