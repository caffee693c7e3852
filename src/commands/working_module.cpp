#include "commands/working_module.h"

#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <utility>

namespace cg {

WorkingModule::WorkingModule(std::vector<std::string> folders)
    : folders_(std::move(folders)) {}

WorkingModule::~WorkingModule() {
    if (handle_) dlclose(handle_);
}

bool WorkingModule::load() {
    if (tried_) return loaded();
    tried_ = true;
    for (const std::string& folder : folders_) {
        const std::string path = folder + "/" + std::string(workingModuleFile);
        if (access(path.c_str(), R_OK) != 0) continue;
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* why = dlerror();
            problem_ = path + ": " + (why ? why : "non si carica");
            continue;
        }
        auto* interface =
            reinterpret_cast<WorkingInterfaceFunction*>(dlsym(handle, "conigrafoWorkingInterface"));
        auto* working = reinterpret_cast<WorkingOfFunction*>(dlsym(handle, "conigrafoWorkingOf"));
        // A module of another build of the program may lay its documents out otherwise.
        if (!interface || !working || interface() != workingModuleInterface) {
            problem_ = path + ": non è il modulo di questa versione del programma";
            dlclose(handle);
            continue;
        }
        handle_ = handle;
        workingOf_ = working;
        problem_.clear();
        return true;
    }
    if (problem_.empty()) problem_ = "manca il modulo " + std::string(workingModuleFile);
    return false;
}

std::optional<exact::Document> WorkingModule::workingOf(const Given& given) {
    if (!load()) return std::nullopt;
    exact::Document d;
    workingOf_(given, d);
    return d;
}

WorkingModule& programWorkingModule() {
    static WorkingModule module([] {
        std::array<char, 4096> self{};
        const ssize_t n = readlink("/proc/self/exe", self.data(), self.size() - 1);
        if (n <= 0) return std::vector<std::string>{};
        std::string folder(self.data(), static_cast<std::size_t>(n));
        folder.erase(folder.rfind('/'));
        return std::vector<std::string>{folder, folder + "/" + CONIGRAFO_WORKING_FROM_BIN};
    }());
    return module;
}

} // namespace cg
