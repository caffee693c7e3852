/*
 * Fetches the working function from the loaded module on the first request and keeps its address
 * for later ones.
 */
#include "commands/working_module.h"

#include <utility>

namespace cg {

WorkingModule::WorkingModule(std::vector<std::string> folders)
    : module_(std::string(workingModuleFile), "conigrafoWorkingInterface", workingModuleInterface,
              std::move(folders)) {}

std::optional<exact::Document> WorkingModule::workingOf(const Given& given) {
    // A failed lookup leaves the pointer null, so the next request asks the module again.
    if (!workingOf_)
        workingOf_ = reinterpret_cast<WorkingOfFunction*>(module_.symbol("conigrafoWorkingOf"));
    if (!workingOf_) return std::nullopt;
    exact::Document d;
    workingOf_(given, d);
    return d;
}

WorkingModule& programWorkingModule() {
    static WorkingModule module(programModuleFolders());
    return module;
}

} // namespace cg
