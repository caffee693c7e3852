// Built beside the program, as the program is: its module is found where the program finds
// it, with no folder told. Exits 0 when a worked solution came from it.
#include "commands/working_module.h"

#include <cstdio>

int main() {
    cg::WorkingModule& module = cg::programWorkingModule();
    const std::optional<cg::exact::Document> d =
        module.workingOf({"circles.centreRadius", {"1", "2", "3"}});
    if (!d || d->refused || d->sections.empty()) {
        std::fprintf(stderr, "module_probe: %s\n", module.problem().c_str());
        return 1;
    }
    return 0;
}
