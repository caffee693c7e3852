// A module of the program's own: a shared object loaded the first time what it holds is needed,
// so that the libraries it links cost the program's start nothing.
#pragma once

#include <string>
#include <vector>

namespace cg {

class ProgramModule {
public:
    // The module `file`, looked for in these folders in order when first asked; it is this
    // build's when its function `interfaceSymbol` (a C name, taking nothing and answering an int)
    // answers `interface`.
    ProgramModule(std::string file, std::string interfaceSymbol, int interface,
                  std::vector<std::string> folders);
    ~ProgramModule();
    ProgramModule(const ProgramModule&) = delete;
    ProgramModule& operator=(const ProgramModule&) = delete;

    // The address of the module's C name `name`, loading the module first; null when the module
    // cannot be loaded or has no such name, problem() then saying why.
    void* symbol(const char* name);
    bool loaded() const { return handle_ != nullptr; }
    const std::string& problem() const { return problem_; }

private:
    bool load();

    std::string file_;
    std::string interfaceSymbol_;
    int interface_;
    std::vector<std::string> folders_;
    bool tried_ = false;
    void* handle_ = nullptr;
    std::string problem_;
};

// Where the program's modules lie: beside its executable (a build) and in
// lib/conigrafo/modules/ beside its bin/ (an install).
std::vector<std::string> programModuleFolders();

} // namespace cg
