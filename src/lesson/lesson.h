// The lesson: every command that changed anything is a step, kept with its answers, so that it
// can be undone (from a snapshot taken before it), done again (by replaying its answers),
// saved, opened and taken out.
#pragma once

#include "frame/form1.h"
#include "frame/reference.h"
#include "lesson/drawing_history.h"
#include "lesson/lesson_file.h"
#include "lesson/lesson_window.h"
#include "lesson/step.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace cg::lesson {

// A figure step of the lesson on screen, as the figure list shows it.
struct FigureEntry {
    std::size_t step; // its index in steps()
    int number;       // its entry number in the table
    std::string firstLine;
    Colour colour;
    bool hidden;
    bool operator==(const FigureEntry&) const = default;
};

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
    // What the commands of step `index` (one of those done) worked from, for their working.
    std::span<const Given> givensOf(std::size_t index) const;
    // What the last command run worked from when it made no step (it was refused before it
    // wrote or drew anything), so that its working can still say why; empty otherwise.
    std::span<const Given> givensNotKept() const { return notKept_; }

    // The steps on screen that built a figure and are not deleted, in order: the entry
    // number of their first figure, the first line they wrote in the table, its colour.
    std::vector<FigureEntry> figureList();

    // Each of these changes an earlier figure step, itself a step (undone and done again as
    // any other) whose outcome a lesson file keeps; the drawing becomes what the steps that
    // remain visible draw, in order.
    //
    // Hides or shows the figure step's drawing, its table entry kept; false when it is no
    // figure step on screen or already so.
    bool setHidden(std::size_t step, bool hidden);
    // Takes the figure step's drawing and its table entry away, the entry numbers of the
    // others kept. On a problem (a later step that no longer works without it) the error,
    // its line the number of that step in the lesson file from 1, and nothing changed.
    std::optional<LessonError> deleteFigure(std::size_t step);
    // Runs the figure step's command again in the state before it, its boxes showing the
    // answers it had as their defaults; the new answers replace its own, the steps after it
    // replayed. False when cancelled, unchanged or refused, and then nothing changed; a
    // refusal by a later step is told in `refused`.
    bool correct(std::size_t step, LessonError* refused = nullptr);

    // Every figure of the lesson drawn again in these world bounds, the table's heading
    // showing them and its entries kept; false (nothing changed) for bounds that give no
    // mapping on the frame or are the ones on screen.
    bool redrawIn(const WorldBounds& bounds);
    // Asks the four bounds as "Nuovo Riferimento" does, then redraws in them; false when an
    // answer is no number or the bounds give no mapping.
    bool askAndRedraw();
    // Redraws in the bounds the lesson's own steps give, as if it had never been redrawn;
    // false when those are the bounds on screen.
    bool initialReference();

    // Takes back the typing since the last step or else the last step; false when there is
    // none.
    bool undo();
    // Does the next undone step again; false when there is none. A step that no longer takes
    // its answers (which deterministic commands never do) is done all the same.
    bool redo();
    // Back before the first step, every step kept for redo.
    void toStart();
    // Everything on screen drawn again from the start as the form's view now shows it (its
    // units equal or not), as many steps done as before; nothing else changes.
    void reshow();

    // The steps on screen, the typing since the last one included, and the form's view, as a
    // lesson file's text.
    std::string text();
    // The lesson on screen is the one last saved or opened (or the empty one at the start).
    void markSaved();
    // Whether the steps on screen differ from those last saved or opened, the typing since
    // the last step included, or the view does: what must not be lost without a question.
    bool hasUnsavedSteps();
    // Replaces the lesson with the file's, all done, the form's view the file's; on any problem (a
    // bad line, a command that does not take its answers as written, one that changes nothing) the
    // error, the lesson and the screen as they were. Bounded, so are the steps a file may hold
    // and the drawing they ask (mostLessonSteps, mostWorkOpened): a file can ask minutes of it
    // in a few lines.
    std::optional<LessonError> open(std::string_view fileText, bool bounded = true);
    // The lesson without step `index`: the remaining steps replayed from the start, the same
    // number of them on screen. On a problem the error, its line the number (from 1) of the
    // step that no longer works, and nothing changed.
    std::optional<LessonError> remove(std::size_t index);

private:
    // What a step did, for the figure list.
    struct StepInfo {
        std::string firstLine; // the first line it added to the table
        int numbers = 0;       // how many entry numbers it took
    };
    // The figure record as a whole, which a deletion or correction rewrites.
    struct Record {
        std::vector<Figure> figures;
        std::vector<std::size_t> owners;
        std::vector<Given> givens;
        std::vector<std::size_t> givenOwners;
        std::vector<StepInfo> info;
    };
    struct Snapshot {
        Form1State form;
        WindowState window;
        DrawingHistory::Mark drawing = 0;
        // The table: its first `tablePrefix` characters after the step when it only added
        // to the table, the whole text otherwise.
        std::optional<std::string> table;
        std::size_t tablePrefix = 0;
        std::size_t figures = 0;      // how many the form had built
        std::size_t givens = 0;       // how many Givens the form held
        std::optional<Record> record; // before a step that rewrites it
    };
    // A step of the lesson as it now stands, with the index of the step in steps() it
    // comes from.
    struct Effective {
        Step step;
        std::size_t from;
    };
    struct Rebuilt;
    class Replay;

    Snapshot snapshot(bool wholeRecord = false);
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

    // The lesson the first `count` steps make, the changes to earlier steps applied to them.
    std::vector<Effective> effective(std::size_t count, const Step* then = nullptr) const;
    static std::vector<Step> stepsOf(const std::vector<Effective>& lesson);
    // A change to an earlier step, done now as a new step.
    std::optional<LessonError> change(Step step);
    // Applies a change to an earlier step; on a problem, the step of the lesson file that
    // no longer works and nothing changed.
    std::optional<LessonError> applyChange(const Step& change);
    // The lesson replayed from its start, drawn on the screen when asked; with `check`, the
    // first step that no longer works stops it, the screen as it was.
    std::variant<Rebuilt, LessonError> rebuild(const std::vector<Effective>& lesson, bool onScreen,
                                               bool check);
    // The drawing of those steps made again in the bounds, nothing else changed.
    void redrawFigures(const std::vector<Effective>& lesson, const WorldBounds& bounds);
    // The steps of a redraw: the bounds, the heading and the drawing.
    std::optional<std::string> redraw(const Step& step);
    // The figure step on screen at that index, in the lesson as it stands; null otherwise.
    const Effective* figureStep(const std::vector<Effective>& lesson, std::size_t step) const;

    Form1& form_;
    LessonWindow& window_;
    DrawingHistory& drawing_;
    Snapshot start_;               // the table in full
    WorldBounds startBounds_;      // as the form had them before any view widened them
    bool startEqualUnits_ = false; // whether start_ shows them widened
    // The start drawn again when the view's units changed since it was drawn.
    void startAsShown();
    std::vector<Step> steps_;
    std::vector<Snapshot> snapshots_;      // one before each step done
    std::string known_;                    // the table as the last step left it
    std::vector<Step> saved_;              // the lesson on screen when last saved or opened
    ViewSettings savedView_;               // and its view
    std::vector<std::size_t> owners_;      // the step that built each of form_.figures
    std::vector<std::size_t> givenOwners_; // the step that gave each of form_.givens
    std::vector<Given> notKept_;
    std::vector<StepInfo> info_; // one for each step done
};

} // namespace cg::lesson
