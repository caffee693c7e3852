// The exact working as a module of its own, loaded the first time a worked solution is asked
// for: the algebra libraries it links (GiNaC, CLN) then cost the program's start nothing.
#pragma once

#include "commands/program_module.h"
#include "exact/document.h"
#include "frame/figure.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cg {

// The module's file, and what it answers (C names, so that dlsym finds them): its interface
// version, and the worked solution of a Given written into a document.
inline constexpr std::string_view workingModuleFile = "conigrafo-working.so";
inline constexpr int workingModuleInterface = 1;
extern "C" {
using WorkingInterfaceFunction = int();
using WorkingOfFunction = void(const Given&, exact::Document&);
}

class WorkingModule {
public:
    // Looks for the module in these folders, in order, when first asked.
    explicit WorkingModule(std::vector<std::string> folders);

    // The worked solution of what a command was given; nothing when the module cannot be
    // loaded, problem() then saying why.
    std::optional<exact::Document> workingOf(const Given& given);
    bool loaded() const { return module_.loaded(); }
    const std::string& problem() const { return module_.problem(); }

private:
    ProgramModule module_;
    WorkingOfFunction* workingOf_ = nullptr;
};

// The program's module, in the program's module folders.
WorkingModule& programWorkingModule();

} // namespace cg
