// The drawing's past, as the lesson's undo needs it: a mark of what is drawn now, and the way
// back to a mark. The window layer implements it over its drawing record, the tests over the
// scripted window's lines; it is kept apart from the window interface, which the commands use.
#pragma once

#include <cstdint>

namespace cg::lesson {

class DrawingHistory {
public:
    using Mark = std::uint64_t;
    virtual ~DrawingHistory() = default;
    // What is on the drawing now, lines, dots and clears included.
    virtual Mark mark() = 0;
    // The drawing exactly as it was when the mark was taken, whatever was drawn or cleared
    // since. Only marks taken since the last restore to an earlier mark are restored; later
    // ones may be forgotten.
    virtual void restore(Mark mark) = 0;
    // Many marks come at once until the matching end (a lesson opened): the history may keep
    // fewer ways back to the places between them, as long as it can still go back to each.
    virtual void beginManyMarks() {}
    virtual void endManyMarks() {}
};

// Many marks for as long as it lasts, however the work that takes them ends.
class ManyMarks {
public:
    explicit ManyMarks(DrawingHistory& history)
        : history_(history) {
        history_.beginManyMarks();
    }
    ~ManyMarks() { history_.endManyMarks(); }
    ManyMarks(const ManyMarks&) = delete;
    ManyMarks& operator=(const ManyMarks&) = delete;

private:
    DrawingHistory& history_;
};

// For a lesson that is only checked, never shown.
class NoDrawingHistory final : public DrawingHistory {
public:
    Mark mark() override { return 0; }
    void restore(Mark) override {}
};

} // namespace cg::lesson
