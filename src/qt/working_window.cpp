/*
 * Gets worked solutions from the working module, renders them as rich text and as plain text, and
 * shows them in a dialog. The dialog keeps the plain text beside the rich one, so that the copy
 * button gives the whole working whatever is selected. The rendering functions stand apart from
 * the dialog and need no window.
 */
#include "qt/working_window.h"

#include "commands/working_module.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace cg::qt {

namespace {

const QString nothingToShow =
    "Nessuno svolgimento da mostrare: costruisci prima una figura da uno dei menu.";

// Escaped so that a "<" in a formula is shown and not read as the start of a tag.
QString html(const std::string& text) {
    return QString::fromStdString(text).toHtmlEscaped();
}

} // namespace

QString workingHtml(const QString& heading, std::span<const exact::Document> workings,
                    const QString& entryLines) {
    QString out = "<h3>" + heading.trimmed().toHtmlEscaped() + "</h3>";
    // Preformatted, which keeps the line breaks and runs of spaces of the table.
    if (!entryLines.isEmpty()) out += "<pre>" + entryLines.toHtmlEscaped() + "</pre>";
    for (const exact::Document& s : workings) {
        if (!s.heading.empty()) out += "<p><i>" + html(s.heading) + "</i></p>";
        for (const exact::Section& section : s.sections) {
            out += "<p style=\"margin-bottom:2px\"><b>" + html(section.title) + "</b></p>";
            // The indent is Qt's own rich text property. The section's lines share this one
            // paragraph, parted by line breaks, so no paragraph spacing comes between equations.
            out += "<p style=\"margin-top:0px; -qt-block-indent:1\">";
            for (std::size_t k = 0; k < section.lines.size(); ++k)
                out += (k ? "<br>" : "") + html(section.lines[k].plain);
            out += "</p>";
        }
    }
    return out;
}

QString workingPlain(const QString& heading, std::span<const exact::Document> workings) {
    QString out = heading.trimmed();
    for (const exact::Document& s : workings)
        out += "\n\n" + QString::fromStdString(exact::plainText(s));
    return out + "\n";
}

// Gives one document for each given, in the same order, even where the module returns none.
std::vector<exact::Document> workingsOf(std::span<const Given> given) {
    std::vector<exact::Document> workings;
    for (const Given& g : given) {
        std::optional<exact::Document> d = programWorkingModule().workingOf(g);
        if (!d) {
            d.emplace();
            d->refused = true;
            d->reason =
                "lo svolgimento non è disponibile (" + programWorkingModule().problem() + ")";
            // The reason is repeated as a section because workingHtml reads only headings and
            // sections; without it the window would show an empty working.
            d->sections.push_back({std::string(exact::resultTitle), {exact::words(d->reason)}});
        }
        workings.push_back(std::move(*d));
    }
    return workings;
}

std::vector<exact::Document> workingsOfStep(const lesson::Lesson& lesson, std::size_t index) {
    return workingsOf(lesson.givensOf(index));
}

WorkingWindow::WorkingWindow(QWidget* parent)
    : QDialog(parent) {
    setObjectName("Svolgimento");
    setWindowTitle("Svolgimento");
    resize(640, 560);

    text_ = new QTextBrowser(this);
    text_->setObjectName("svolgimento");
    // Keeps a click on a link from replacing the working with another page.
    text_->setOpenLinks(false);
    text_->setAccessibleName("Svolgimento della figura");
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    copy_ = new QPushButton("&Copia", this);
    // Buttons in a QDialog are auto-default, so Enter could otherwise press one while the user
    // reads.
    copy_->setAutoDefault(false);
    // Reads plain_ at the moment of the click, so it copies what was shown last.
    connect(copy_, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(plain_); });
    auto* close = new QPushButton("C&hiudi", this);
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copy_);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_, 1);
    layout->addLayout(buttons);
    // Must come last: it uses both text_ and copy_.
    showNothing();
}

// The shown text, plain_ and the copy button's state change together here and in showNothing, so
// the button is enabled only while there is a working to copy.
void WorkingWindow::showWorking(const QString& heading, std::span<const exact::Document> workings) {
    if (workings.empty()) return showNothing();
    text_->setHtml(workingHtml(heading, workings));
    plain_ = workingPlain(heading, workings);
    copy_->setEnabled(true);
}

// The workings are made anew at each call, not kept with the figure.
void WorkingWindow::showStep(const lesson::Lesson& lesson, const lesson::FigureEntry& figure) {
    showWorking(QString::fromStdString(figure.firstLine), workingsOfStep(lesson, figure.step));
}

void WorkingWindow::showNothing() {
    text_->setPlainText(nothingToShow);
    plain_.clear();
    copy_->setEnabled(false);
}

} // namespace cg::qt
