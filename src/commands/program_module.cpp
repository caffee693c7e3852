/*
 * Loads one shared object at the first request for a symbol and keeps it until destruction.
 * symbol() goes through load(), which walks the folders once and keeps the first file that opens
 * and whose interface function answers the expected number. The outcome stays in tried_ and
 * handle_, and problem_ holds the latest reason for a failure.
 */
#include "commands/program_module.h"

#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <utility>

namespace cg {

ProgramModule::ProgramModule(std::string file, std::string interfaceSymbol, int interface,
                             std::vector<std::string> folders)
    : file_(std::move(file))
    , interfaceSymbol_(std::move(interfaceSymbol))
    , interface_(interface)
    , folders_(std::move(folders)) {}

ProgramModule::~ProgramModule() {
    // Addresses obtained from symbol() must not be used after this.
    if (handle_) dlclose(handle_);
}

bool ProgramModule::load() {
    if (tried_) return loaded();
    // Set before the search, so a failed one is not repeated: later calls answer false and the
    // reason stays.
    tried_ = true;
    for (const std::string& folder : folders_) {
        const std::string path = folder + "/" + file_;
        if (access(path.c_str(), R_OK) != 0) continue;
        // RTLD_NOW makes an unresolved function fail here, while another folder can still be
        // tried, not at its first call.
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* why = dlerror();
            problem_ = path + ": " + (why ? why : "non si carica");
            continue;
        }
        using InterfaceFunction = int();
        auto* interface =
            reinterpret_cast<InterfaceFunction*>(dlsym(handle, interfaceSymbol_.c_str()));
        // A module of another build of the program may lay its values out otherwise.
        if (!interface || interface() != interface_) {
            problem_ = path + ": non è il modulo di questa versione del programma";
            dlclose(handle);
            continue;
        }
        handle_ = handle;
        // Drops the complaint left by an earlier folder.
        problem_.clear();
        return true;
    }
    if (problem_.empty()) problem_ = "manca il modulo " + file_;
    return false;
}

void* ProgramModule::symbol(const char* name) {
    if (!load()) return nullptr;
    void* found = dlsym(handle_, name);
    if (!found) problem_ = file_ + ": non è il modulo di questa versione del programma";
    return found;
}

std::vector<std::string> programModuleFolders() {
    std::array<char, 4096> self{};
    // readlink adds no terminating zero, so the length is taken from n.
    const ssize_t n = readlink("/proc/self/exe", self.data(), self.size() - 1);
    if (n <= 0) return {};
    std::string folder(self.data(), static_cast<std::size_t>(n));
    folder.erase(folder.rfind('/'));
    return {folder, folder + "/" + CONIGRAFO_MODULES_FROM_BIN};
}

} // namespace cg
