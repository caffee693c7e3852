/*
 * Finds the printing functions, in the program itself when they are linked there and otherwise in
 * a module loaded on demand, whose one shared object also tells what went wrong.
 */
#include "qt/printing_module.h"

#include "commands/program_module.h"

// Defined where the module's code is linked into the program itself.
extern "C" const cg::qt::Printing* conigrafoPrinting() __attribute__((weak));

namespace cg::qt {
namespace {

ProgramModule& module() {
    static ProgramModule m(std::string(printingModuleFile), "conigrafoPrintingInterface",
                           printingModuleInterface, programModuleFolders());
    return m;
}

} // namespace

const Printing* printing() {
    // A weak function that nothing defines has a null address, so this asks whether it was linked
    // in.
    if (conigrafoPrinting) return conigrafoPrinting();
    // Looked up once: a null result is kept too, and later calls do not try again.
    static const Printing* const loaded = [] {
        auto* get = reinterpret_cast<PrintingFunction*>(module().symbol("conigrafoPrinting"));
        return get ? get() : nullptr;
    }();
    return loaded;
}

std::string printingProblem() {
    return module().problem();
}

} // namespace cg::qt
