// The program wired as it runs: the Qt windows, the lesson watching what the commands tell
// them, and the state the commands work on, attached to each other and started the way the
// main window's load starts them. main() runs one; the window tests and the benchmarks build
// theirs the same way.
#pragma once

#include "commands/menu.h"
#include "frame/form1.h"
#include "lesson/lesson.h"
#include "lesson/lesson_window.h"
#include "qt/qt_window.h"
#include "qt/surface_history.h"

#include <QString>

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace cg::qt {

class WorkingWindow;

class Program {
public:
    // The windows at the device pixel ratio of the primary screen unless one is given.
    explicit Program(qreal devicePixelRatio = 0);
    // On a window of the Qt window's kind that answers some boxes itself.
    explicit Program(std::unique_ptr<QtWindow> window);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // A click on a menu row: a command runs as a step of the lesson, a lesson row does what it
    // says; then the one repaint.
    void click(const MenuItem& item);

    // What opening a lesson file said: the problem that kept it from opening, naming the file
    // (and the line), the lesson on screen then as it was; or else a notice of what it opened
    // without (a picture no longer there), empty for none.
    struct Opening {
        std::optional<QString> problem;
        QString notice;
        // The problem is only the lesson's length: unbounded, it would open.
        bool tooLong = false;
    };
    // Replaces the lesson with the file's. Shows and asks nothing. Bounded, a file of more steps
    // than a lesson holds, or whose steps draw for more than a second or so, is refused
    // (cg::lesson::mostLessonSteps, mostWorkOpened).
    Opening openLesson(const QString& path, bool bounded = true);
    // Writes the lesson on screen to the file; false when it could not be written.
    bool saveLesson(const QString& path);

    // Straight to the main window, past the start screen, with the lesson file opened; a
    // problem is shown as when the lesson is opened from the menu.
    void startWith(const QString& lessonPath);

    // Whether the lesson may be left: nothing unsaved, or the user saved it or chose not to.
    bool mayLeaveLesson(std::string_view title);

    // The view of the drawing as the menu's view rows leave it, kept with the lesson.
    void changeView(const ViewSettings& view);

    // The figure list dialog; every figure redrawn in the bounds asked as "Nuovo Riferimento"
    // asks them; back to the bounds the lesson's own steps give. Each change is a step.
    void showFigureList();
    void redrawInReference();
    void initialReference();

    // "Svolgimento": the working of the figure last picked in the figure list while it is on
    // screen, else of the last figure; of a command refused just now, why it was.
    void showWorking();
    WorkingWindow* workingWindow() { return working_.get(); }
    // The answer key of the lesson on screen: the PDF at path and the LaTeX beside it; false
    // when either could not be written (and then neither changed).
    bool exportWorking(const QString& pdfPath);

private:
    // The form attached to the window and started, for the lesson to start from.
    static Form1& started(QtWindow& window, Form1& form);
    void runLessonAction(LessonAction action);
    void openLessonByDialog();
    // Opens the file, a problem or a notice shown in a box.
    void openLessonSaying(const QString& path);
    // Asks where, then saves; false when cancelled or when it failed (and said so).
    bool saveLessonByDialog();
    // Annulla and Ripeti enabled as the lesson can undo and redo now.
    void updateUndoItems();
    // The working window, when shown, again from the lesson as it now is.
    void refreshWorking();
    void exportWorkingByDialog();

    std::unique_ptr<QtWindow> owned_;

public:
    // After start-up: the start screen shown, the reference drawn on the hidden main window
    // and ready for the screen, the lesson empty.
    QtWindow& window;
    cg::lesson::LessonWindow watched;
    Form1 form;
    SurfaceHistory history;
    cg::lesson::Lesson lesson;

private:
    QString lessonPath_; // the file last opened or saved; empty for none
    QString lessonFolder_;
    QString answerKeyFolder_;
    std::unique_ptr<WorkingWindow> working_;
    std::optional<std::size_t> picked_; // the step last selected in the figure list
    std::vector<Given> refused_;        // what the command refused just now was given
};

// What `conigrafo --export OUT FILE` does: the lesson opened in a program whose windows no one
// sees, and its drawing exported to OUT (its format as the name's
// extension says) as "Esporta disegno..." does. The exit status: 0, or 1 with the message on
// the standard error.
int exportLessonDrawing(const QString& lessonPath, const QString& outPath, int scale);

} // namespace cg::qt
