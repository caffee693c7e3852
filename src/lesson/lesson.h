// The lesson: every command that changed anything is a step, kept with its answers, so that it
// can be undone (from a snapshot taken before it), done again (by replaying its answers),
// saved, opened and taken out.
#pragma once

#include "frame/form1.h"
#include "lesson/drawing_history.h"
#include "lesson/lesson_file.h"
#include "lesson/lesson_window.h"
#include "lesson/step.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cg::lesson {

class Lesson {
public:
    // The form is built on the window; the lesson starts from what they hold now.
    Lesson(Form1& form, LessonWindow& window, DrawingHistory& drawing);

    // Runs the menu item as a click does (nothing for a disabled item or one with no
    // procedure); true when it became a step, that is when it wrote, drew or changed anything.
    // The steps undone are dropped then. The user's typing in the table before it is a step
    // of its own.
    bool run(std::string_view menuName);
    // The user's typing in the table since the last step, if any, as a step; true if there was.
    bool noteTableTyping();

    // The steps; the first `done()` are on screen, the rest can be done again.
    const std::vector<Step>& steps() const { return steps_; }
    std::size_t done() const { return snapshots_.size(); }
    bool canUndo() { return done() > 0 || typingPending(); }
    bool canRedo() { return done() < steps_.size() && !typingPending(); }

    // The figures step `index` (one of those done) built, in world coordinates.
    std::span<const Figure> figuresOf(std::size_t index) const;

    // Takes back the typing since the last step or else the last step; false when there is
    // none.
    bool undo();
    // Does the next undone step again; false when there is none. A step that no longer takes
    // its answers (which deterministic commands never do) is done all the same.
    bool redo();
    // Back before the first step, every step kept for redo.
    void toStart();

    // The steps on screen, the typing since the last one included, as a lesson file's text.
    std::string text();
    // The lesson on screen is the one last saved or opened (or the empty one at the start).
    void markSaved();
    // Whether the steps on screen differ from those last saved or opened, the typing since
    // the last step included: what must not be lost without a question.
    bool hasUnsavedSteps();
    // Replaces the lesson with the file's, all done; on any problem (a bad line, a command
    // that does not take its answers as written, one that changes nothing) the error, the
    // lesson and the screen untouched.
    std::optional<LessonError> open(std::string_view fileText);
    // The lesson without step `index`: the remaining steps replayed from the start, the same
    // number of them on screen. On a problem the error, its line the number (from 1) of the
    // step that no longer works, and nothing changed.
    std::optional<LessonError> remove(std::size_t index);

private:
    struct Snapshot {
        Form1State form;
        WindowState window;
        DrawingHistory::Mark drawing = 0;
        // The table: its first `tablePrefix` characters after the step when it only added
        // to the table, the whole text otherwise.
        std::optional<std::string> table;
        std::size_t tablePrefix = 0;
        std::size_t figures = 0; // how many the form had built
    };
    Snapshot snapshot();
    bool typingPending();
    // Whether anything changed since the snapshot, the table being `after` now.
    bool changedSince(const Snapshot& before, const std::string& after) const;
    // Keeps the snapshot as the one before the step done now, the table being `after`.
    void keep(Snapshot before, std::string after);
    // The screen and state as before step `index`.
    void rewindTo(std::size_t index);
    // Runs the step by its answers; what did not match, if anything.
    std::optional<std::string> replay(const Step& step);
    // The steps tried from the start on a window of no screen; the first problem.
    std::optional<LessonError> tryOut(const std::vector<Step>& steps,
                                      const std::vector<std::size_t>& lines) const;
    // Replaces every step with these, the first `onScreen` of them done.
    void adopt(std::vector<Step> steps, std::size_t onScreen);

    Form1& form_;
    LessonWindow& window_;
    DrawingHistory& drawing_;
    Snapshot start_; // the table in full
    std::vector<Step> steps_;
    std::vector<Snapshot> snapshots_; // one before each step done
    std::string known_;               // the table as the last step left it
    std::vector<Step> saved_;         // the steps on screen when last saved or opened
};

} // namespace cg::lesson
