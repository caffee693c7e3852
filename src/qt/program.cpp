/*
 * Wires the window, the form and the lesson together and answers the menu. A click changes the
 * view, acts on the lesson or runs a command as a lesson step, inside window.run, and then the
 * undo items and the working window are brought up to date. Opening, saving and exporting the
 * working each have a plain method that only reports its result, and a dialog one that asks the
 * user and shows the boxes; the command line's export builds on the plain opening. The refused
 * command's data, the step picked in the figure list and the lesson's path are remembered between
 * calls.
 */
#include "qt/program.h"

#include "commands/startup.h"
#include "qt/application.h"
#include "qt/drawing_export.h"
#include "qt/figure_list.h"
#include "qt/file_dialogs.h"
#include "qt/lesson_files.h"
#include "qt/picture_files.h"
#include "qt/text.h"
#include "qt/working_export.h"
#include "qt/working_window.h"
#include "qt/zoom_pan.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <string>
#include <variant>

namespace cg::qt {

namespace {

constexpr std::string_view openTitle = "Apri lezione";
constexpr std::string_view saveTitle = "Salva lezione";
constexpr std::string_view answerKeyTitle = "Esporta svolgimento";
const QString refusedHeading = "Il comando non è stato eseguito";

} // namespace

Program::Program(qreal devicePixelRatio)
    : Program(std::make_unique<QtWindow>(devicePixelRatio)) {}

// The comma loads the translations before the first member is set. The rest relies on the
// declaration order in the header: window refers into owned_, watched wraps window, form is built
// on watched, and started() has to run before the lesson is constructed on the form. Reordering
// those members would use some of them before they exist.
Program::Program(std::unique_ptr<QtWindow> built)
    : owned_((loadQtTranslations(), std::move(built)))
    , window(*owned_)
    , watched(window)
    , form(watched)
    , history(window)
    , lesson(started(window, form), watched, history) {
    // The handlers capture this, which stays valid because a Program can be neither copied nor
    // moved and owns the window that holds them.
    window.onMenuClick([this](const MenuItem& item) { click(item); });
    window.onQuit([this] { return mayLeaveLesson("Esci"); });
    window.onTableTyping([this] { updateUndoItems(); });
    window.onMainWindowBuilt([this](MainWindow& main) {
        // The wheel and a drag over the drawing redraw the lesson in other bounds, as a
        // step of its own like every redraw.
        main.canvas().installEventFilter(new ZoomPan(
            form,
            [this](double xmin, double xmax, double ymin, double ymax) {
                // Run through the window so that the surfaces are repainted afterwards and an
                // exception is logged there instead of escaping into the event filter.
                window.run([&] {
                    lesson.redrawIn({xmin, xmax, ymin, ymax});
                    updateUndoItems();
                });
            },
            &main.canvas(), [&main] { return main.canvas().zoom(); }));
    });
}

Program::~Program() = default;

// Called from the constructor's initialiser list, hence static: it may touch only the two members
// handed to it, as the lesson does not exist yet. The form is attached before its load runs, and
// the flush comes last so that it covers what the load drew.
Form1& Program::started(QtWindow& window, Form1& form) {
    window.attach(form);
    form1Load(form);
    window.surface(WindowId::Main).flush();
    return form;
}

void Program::click(const MenuItem& item) {
    window.run([&] {
        if (item.viewAction != ViewAction::None) {
            changeView(viewAfter(form.view, item.viewAction));
        } else if (item.lessonAction != LessonAction::None) {
            runLessonAction(item.lessonAction);
        } else {
            // The result is dropped on purpose: a path left from earlier must not be reported
            // below as this command's picture.
            window.takeTooLargePicture();
            const bool stepped = lesson.run(item.name);
            refused_.clear();
            if (!stepped) {
                const std::span<const Given> given = lesson.givensNotKept();
                // Copied because the span only views the data, while refreshWorking() reads it now
                // and again later, until another click or lesson action clears it.
                refused_.assign(given.begin(), given.end());
            }
            // The picture chosen is kept out, the one shown before staying; unlike a file that
            // cannot be read, the user could not know why.
            if (const std::optional<QString> large = window.takeTooLargePicture())
                window.okBox(QString("Il disegno \"%1\" è troppo grande per essere mostrato: ha "
                                     "più di %2 milioni di punti e non è stato aperto.")
                                 .arg(QDir::toNativeSeparators(*large))
                                 .arg(mostPicturePixels / 1'000'000)
                                 .toStdString(),
                             "Apri disegno");
        }
        updateUndoItems();
        refreshWorking();
    });
}

void Program::changeView(const ViewSettings& view) {
    // Compared before form.view is overwritten; afterwards the two would be equal and the redraw
    // would never happen.
    const bool units = view.equalUnits != form.view.equalUnits;
    form.view = view;
    window.setView(view);
    // Equal units change the bounds, and so everything drawn.
    if (units) {
        // Lives to the end of the block, so it spans the whole reshow.
        SurfaceHistory::Burst burst(history);
        lesson.reshow();
    }
}

void Program::updateUndoItems() {
    // Straight to the window: these items are the lesson's, not part of what it keeps.
    window.setEnabled(findLessonItem(LessonAction::Undo)->name, lesson.canUndo());
    // Both rows must be in the menu table, since the pointer found is used without a check.
    window.setEnabled(findLessonItem(LessonAction::Redo)->name, lesson.canRedo());
}

void Program::runLessonAction(LessonAction action) {
    switch (action) {
    case LessonAction::None:
        break;
    case LessonAction::Undo:
        if (lesson.undo())
            // Once the screen is shown: the next undo finds an image near where it goes.
            QTimer::singleShot(0, &window.mainWindow(), [this] { history.prepareUndo(); });
        break;
    case LessonAction::Redo:
        lesson.redo();
        break;
    case LessonAction::FromStart:
        lesson.toStart();
        break;
    case LessonAction::FigureList:
        showFigureList();
        break;
    case LessonAction::Redraw:
        redrawInReference();
        break;
    case LessonAction::InitialReference:
        initialReference();
        break;
    case LessonAction::Open:
        openLessonByDialog();
        break;
    case LessonAction::Save:
        saveLessonByDialog();
        break;
    case LessonAction::Working:
        showWorking();
        break;
    case LessonAction::ExportWorking:
        exportWorkingByDialog();
        break;
    }
    // Showing the working is how the user reads why a command was refused, so that action alone
    // keeps the refusal; after the others it would be out of date.
    if (action != LessonAction::Working) refused_.clear();
}

void Program::showFigureList() {
    // The list is modal: each change it makes is shown at once, with the menu state.
    picked_ = cg::qt::showFigureList(lesson, window.dialogParent(), [this] {
        window.showDrawn();
        updateUndoItems();
    });
}

void Program::showWorking() {
    // Made at the first request and kept for the later ones. working_ is declared after owned_, so
    // it is destroyed before the main window it is given.
    if (!working_) working_ = std::make_unique<WorkingWindow>(&window.mainWindow());
    // Shown before it is filled: refreshing fills only a shown window.
    working_->show();
    refreshWorking();
    working_->raise();
    working_->activateWindow();
}

void Program::refreshWorking() {
    if (!working_ || !working_->isVisible()) return;
    // A refusal comes before any figure, even one picked in the list.
    if (!refused_.empty()) {
        return working_->showWorking(refusedHeading, workingsOf(refused_));
    }
    const std::vector<cg::lesson::FigureEntry> figures = lesson.figureList();
    if (figures.empty()) return working_->showNothing();
    // The last figure unless the picked one is still listed: with steps 2, 5 and 7 and 5 picked, 5
    // is shown; if 5 has gone, or nothing was picked, no entry matches and 7 stays. The pointer
    // refers into the local vector and is good only within this call.
    const cg::lesson::FigureEntry* shown = &figures.back();
    for (const cg::lesson::FigureEntry& e : figures)
        if (picked_ == e.step) shown = &e;
    working_->showStep(lesson, *shown);
}

bool Program::exportWorking(const QString& pdfPath) {
    const QString tableText = widgetText(window.tableText());
    std::vector<AnswerKeyEntry> entries;
    for (const cg::lesson::FigureEntry& e : lesson.figureList()) {
        QString lines = entryLines(tableText, QString::fromStdString(e.firstLine));
        // When the table yields no lines for the entry, the figure's own first line stands in, so
        // the heading is not left blank for want of a match.
        if (lines.isEmpty()) lines = QString::fromStdString(e.firstLine);
        entries.push_back({lines, workingsOfStep(lesson, e.step)});
    }
    window.surface(WindowId::Main).flush();
    QWidget* const picture[] = {&window.mainWindow().picture()};
    const ClientArea drawing{window.mainWindow().canvas().surface(), picture};
    const std::string latex = answerKeyLatex(entries);
    // The LaTeX first: when the PDF then fails, the LaTeX written is taken back.
    const QString latexPath = latexPathBeside(pdfPath);
    const bool hadLatex = QFileInfo::exists(latexPath);
    QByteArray oldLatex;
    // Read whole before anything is written, since it is needed if the PDF fails. A file that
    // cannot be opened ends the export here, with both files untouched.
    if (hadLatex) {
        QFile old(latexPath);
        if (!old.open(QIODevice::ReadOnly)) return false;
        oldLatex = old.readAll();
    }
    if (!writeLessonFile(latexPath, latex)) return false;
    if (exportAnswerKeyPdf(drawing, entries, window.mainWindow().table().font(), pdfPath))
        return true;
    // Decided by hadLatex and not by oldLatex being empty: a file that existed with no bytes is
    // written back empty, while one that did not exist is removed.
    if (hadLatex)
        writeLessonFile(latexPath, oldLatex.toStdString());
    else
        QFile::remove(latexPath);
    return false;
}

void Program::exportWorkingByDialog() {
    const std::optional<QString> path =
        chooseFileToSave(window.dialogParent(), answerKeyFolder_,
                         {QString::fromUtf8(answerKeyTitle),
                          "Documenti PDF (*.pdf)",
                          "pdf",
                          "svolgimento.pdf",
                          {"tex"}},
                         [this](const QString& question, const QString& title) {
                             return window.yesNoBox(question.toStdString(), title.toStdString());
                         });
    // The export runs inside this condition: a cancelled dialog and a successful export both end
    // here, and only a failure reaches the box.
    if (!path || exportWorking(*path)) return;
    window.okBox(QString("Impossibile scrivere il file \"%1\" o il file LaTeX accanto: lo "
                         "svolgimento non è stato esportato. I file già presenti con questi nomi "
                         "non sono stati modificati.")
                     .arg(QDir::toNativeSeparators(*path))
                     .toStdString(),
                 answerKeyTitle);
}

void Program::redrawInReference() {
    lesson.askAndRedraw();
}

void Program::initialReference() {
    lesson.initialReference();
}

Program::Opening Program::openLesson(const QString& path, bool bounded) {
    std::variant<std::string, QString> read = readLessonFile(path);
    if (const QString* problem = std::get_if<QString>(&read)) return {*problem, {}};
    // Empties the list of earlier failures, so that the notice below names a picture of this
    // lesson.
    window.takeMissingPictures();
    if (std::optional<cg::lesson::LessonError> e =
            lesson.open(std::get<std::string>(read), bounded))
        return {QString("Impossibile aprire la lezione \"%1\": %2.")
                    .arg(QDir::toNativeSeparators(path), toQString(e->message())),
                {},
                e->tooLong};
    // Reached only once the lesson has opened: after a problem the path still names the previous
    // file, which is the one on screen.
    lessonPath_ = path;
    // The view is kept with the lesson, so the menu's ticks, the table's place and the surface are
    // brought into line with it.
    window.setView(form.view);
    updateUndoItems();
    // As after an undo: the first undo finds an image near where it goes.
    QTimer::singleShot(0, &window.mainWindow(), [this] { history.prepareUndo(); });
    const QStringList missing = window.takeMissingPictures();
    if (missing.isEmpty()) return {};
    // With several pictures missing, only the last one noted is named.
    return {std::nullopt, QString("La lezione è aperta, ma il disegno \"%1\" non si trova o non "
                                  "si può leggere: il riquadro del disegno resta vuoto.")
                              .arg(QDir::toNativeSeparators(missing.back()))};
}

bool Program::saveLesson(const QString& path) {
    // The lesson is marked saved and the path taken only after the write succeeds, so a failed
    // save changes neither.
    if (!writeLessonFile(path, lesson.text())) return false;
    lesson.markSaved();
    lessonPath_ = path;
    return true;
}

bool Program::mayLeaveLesson(std::string_view title) {
    if (!lesson.hasUnsavedSteps()) return true;
    switch (window.askToSave("La lezione ha passi non salvati. Salvarla prima?", title)) {
    case QtWindow::SaveAnswer::Save:
        // Choosing to save is not enough: if the file dialog is then cancelled, or the write
        // fails, this is false and the lesson is not left.
        return saveLessonByDialog();
    case QtWindow::SaveAnswer::Discard:
        return true;
    case QtWindow::SaveAnswer::Cancel:
        break;
    }
    return false;
}

void Program::openLessonByDialog() {
    if (!mayLeaveLesson(openTitle)) return;
    const std::optional<QString> path = chooseLessonToOpen(window.dialogParent(), lessonFolder_);
    if (path) openLessonSaying(*path);
}

void Program::openLessonSaying(const QString& path) {
    Opening opened = openLesson(path);
    // A lesson of the user's own may draw that much: it opens when they choose to wait.
    if (opened.tooLong) {
        if (!window.yesNoBox(QString("La lezione \"%1\" è molto lunga: aprirla può richiedere "
                                     "parecchi secondi. Aprirla lo stesso?")
                                 .arg(QDir::toNativeSeparators(path))
                                 .toStdString(),
                             openTitle))
            return;
        // The refused attempt left the old lesson in place, so the file is simply read again, this
        // time without the bound.
        opened = openLesson(path, false);
    }
    // Bound only after the second attempt has replaced opened. A problem comes before a notice,
    // and an empty notice shows no box.
    const QString& said = opened.problem ? *opened.problem : opened.notice;
    if (!said.isEmpty()) window.okBox(said.toStdString(), openTitle);
}

void Program::startWith(const QString& lessonPath) {
    // Two separate runs: an exception in the first is logged by the window and the lesson is
    // opened all the same.
    window.run(startButton, OnFailure::Silent);
    window.run([&] { openLessonSaying(lessonPath); });
}

// An unknown extension returns 2 before any window is built; a lesson that cannot be opened or a
// file that cannot be written returns 1. The opening is bounded, so a lesson that is too long
// fails here, with no one to ask. A missing picture only warns and the drawing is exported without
// it. The scale matters to PNG alone.
int exportLessonDrawing(const QString& lessonPath, const QString& outPath, int scale) {
    const std::optional<Window::DrawingFormat> format = formatOfName(outPath);
    if (!format) {
        qWarning("conigrafo: the file to export to must end in .pdf, .svg or .png: %s",
                 qPrintable(outPath));
        return 2;
    }
    // Past the start screen only the windows shown differ, and none is shown here.
    Program program(1);
    const Program::Opening opened = program.openLesson(lessonPath);
    if (opened.problem) {
        qWarning("conigrafo: %s", qPrintable(*opened.problem));
        return 1;
    }
    if (!opened.notice.isEmpty()) qWarning("conigrafo: %s", qPrintable(opened.notice));
    program.window.surface(WindowId::Main).flush();
    if (!program.window.exportDrawing({outPath.toStdString(), *format, scale})) {
        qWarning("conigrafo: impossibile scrivere il file \"%s\": il disegno non è stato "
                 "esportato.",
                 qPrintable(QDir::toNativeSeparators(outPath)));
        return 1;
    }
    return 0;
}

bool Program::saveLessonByDialog() {
    const QString name =
        lessonPath_.isEmpty() ? QString("lezione.conigrafo") : QFileInfo(lessonPath_).fileName();
    // The lesson's folder is taken only when none is held yet. For a lesson opened from
    // /dati/cerchi.conigrafo, the dialog then starts in /dati and proposes cerchi.conigrafo; a
    // folder already held is kept.
    if (lessonFolder_.isEmpty() && !lessonPath_.isEmpty())
        lessonFolder_ = QFileInfo(lessonPath_).absolutePath();
    const std::optional<QString> path =
        chooseLessonToSave(window.dialogParent(), lessonFolder_, name,
                           [this](const QString& question, const QString& title) {
                               return window.yesNoBox(question.toStdString(), title.toStdString());
                           });
    // Cancelling returns false without a message, as a failed write does after its box:
    // mayLeaveLesson() treats both as staying.
    if (!path) return false;
    if (saveLesson(*path)) return true;
    window.okBox(QString("Impossibile scrivere il file \"%1\": la lezione non è stata salvata. "
                         "Un file già presente con questo nome non è stato modificato.")
                     .arg(QDir::toNativeSeparators(*path))
                     .toStdString(),
                 saveTitle);
    return false;
}

} // namespace cg::qt
