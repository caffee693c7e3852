#include "qt/surface_history.h"

#include "qt/qt_window.h"

namespace cg::qt {

SurfaceHistory::SurfaceHistory(QtWindow& window)
    : window_(window) {}

SurfaceHistory::Mark SurfaceHistory::mark() {
    const Mark m = next_++;
    marks_.emplace(m, window_.surface(WindowId::Main).drawing());
    return m;
}

void SurfaceHistory::restore(Mark mark) {
    const auto it = marks_.find(mark);
    if (it == marks_.end()) return;
    window_.surface(WindowId::Main).redraw(it->second);
    // Marks taken after this one are not restored any more.
    marks_.erase(std::next(it), marks_.end());
}

} // namespace cg::qt
