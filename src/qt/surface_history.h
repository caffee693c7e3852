// The main window's drawing as the lesson's undo needs it (lesson/drawing_history.h), over the
// surface's record of what was drawn.
#pragma once

#include "lesson/drawing_history.h"
#include "qt/drawing_record.h"

#include <map>

namespace cg::qt {

class QtWindow;

class SurfaceHistory final : public cg::lesson::DrawingHistory {
public:
    explicit SurfaceHistory(QtWindow& window);
    Mark mark() override;
    void restore(Mark mark) override;

private:
    QtWindow& window_;
    // The record at each mark still to be restored; a copy each, which is simple but costs
    // the whole drawing per step.
    std::map<Mark, DrawingRecord> marks_;
    Mark next_ = 1;
};

} // namespace cg::qt
