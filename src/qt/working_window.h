// "Svolgimento": the worked solutions of one step of the lesson, to read, select and copy.
#pragma once

#include "exact/document.h"
#include "lesson/lesson.h"

#include <QDialog>
#include <QString>

#include <cstddef>
#include <span>
#include <vector>

class QLabel;
class QPushButton;
class QTextBrowser;

namespace cg::qt {

// The workings of a step under its heading (the first line the step wrote in the table) and
// the other lines of its entry, if given, as the window shows them: rich text with the
// sections as headings, one equation a line.
QString workingHtml(const QString& heading, std::span<const exact::Document> workings,
                    const QString& entryLines = {});
// The same as plain text, as "Copia" copies it.
QString workingPlain(const QString& heading, std::span<const exact::Document> workings);

// The workings of what the commands were given, made now by the working module (loaded on
// first use); when it cannot be loaded, a document that says so.
std::vector<exact::Document> workingsOf(std::span<const Given> given);
// Those of step `index` of the lesson (one of those done).
std::vector<exact::Document> workingsOfStep(const lesson::Lesson& lesson, std::size_t index);

class WorkingWindow final : public QDialog {
public:
    explicit WorkingWindow(QWidget* parent = nullptr);

    // Shows the step's workings; with none, the notice that there is nothing to work out.
    void showWorking(const QString& heading, std::span<const exact::Document> workings);
    void showNothing();
    // The workings of that figure step of the lesson, under the first line it wrote.
    void showStep(const lesson::Lesson& lesson, const lesson::FigureEntry& figure);

    QTextBrowser& text() { return *text_; }
    QPushButton& copyButton() { return *copy_; }
    // What "Copia" puts on the clipboard.
    const QString& plain() const { return plain_; }

private:
    QTextBrowser* text_;
    QPushButton* copy_;
    QString plain_;
};

} // namespace cg::qt
