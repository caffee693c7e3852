#include "qt/program.h"

#include "commands/startup.h"

namespace cg::qt {

Program::Program(qreal devicePixelRatio)
    : Program(std::make_unique<QtWindow>(devicePixelRatio)) {}

Program::Program(std::unique_ptr<QtWindow> built)
    : owned_(std::move(built))
    , window(*owned_)
    , form(*owned_) {
    window.attach(form);
    form1Load(form);
    window.surface(WindowId::Main).flush();
}

} // namespace cg::qt
