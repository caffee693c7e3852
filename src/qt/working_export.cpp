/*
 * Builds a lesson's answer key as a PDF and as a LaTeX string from one list of entries. Table text
 * is first cut into single entries by entryLines, and both exporters then split each entry into
 * its first line, used as heading, and the rest. The PDF puts the drawing alone on page one and
 * lays the remaining pages out from the HTML that workingHtml makes. The LaTeX is only returned,
 * so saving it is the caller's task.
 */
#include "qt/working_export.h"

#include "qt/picture_files.h"
#include "qt/working_window.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextDocument>

#include <algorithm>

namespace cg::qt {

namespace {

constexpr int dotsPerInch = 1200;
constexpr qreal margin = dotsPerInch * 0.6; // about 15 mm

// Where a line starts an entry: its number, then ")".
bool startsEntry(const QString& line) {
    // Anchored at the line's start: "12) x" and "  -3) y" match, "r = 3)" does not.
    static const QRegularExpression number(R"(^\s*-?\d+\))");
    return number.match(line).hasMatch();
}

QString bodyHtml(std::span<const AnswerKeyEntry> entries) {
    QString out;
    for (const AnswerKeyEntry& e : entries) {
        // For a one-line entry the second section is empty, and workingHtml then leaves out its
        // preformatted block.
        out += workingHtml(e.entry.section('\n', 0, 0), e.workings, e.entry.section('\n', 1));
    }
    return out;
}

} // namespace

QString entryLines(const QString& tableText, const QString& firstLine) {
    const QStringList lines = tableText.split('\n');
    // The whole line must be equal; of duplicates the first wins.
    const qsizetype first = lines.indexOf(firstLine);
    if (first < 0) return {};
    QStringList entry{lines[first]};
    for (qsizetype k = first + 1; k < lines.size() && !startsEntry(lines[k]); ++k)
        entry << lines[k];
    // Drops the blank lines before the next entry but keeps the first line. From "1) A", "r = 3",
    // "", "2) B", asking for "1) A" gives "1) A\nr = 3".
    while (entry.size() > 1 && entry.back().trimmed().isEmpty())
        entry.removeLast();
    return entry.join('\n');
}

bool exportAnswerKeyPdf(const ClientArea& drawing, std::span<const AnswerKeyEntry> entries,
                        const QFont& font, const QString& path) {
    return writeAtomically(path, [&](QIODevice& file) {
        QPdfWriter pdf(&file);
        pdf.setResolution(dotsPerInch);
        pdf.setCreator("Conigrafo");
        pdf.setTitle("Svolgimento della lezione");
        pdf.setPageSize(QPageSize(QPageSize::A4));
        // With no margins of its own the writer reports the full sheet, so the margin is taken off
        // just once, in room.
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        const QRectF page(QPointF(0, 0), QSizeF(pdf.width(), pdf.height()));
        const QRectF room = page.adjusted(margin, margin, -margin, -margin);

        QPainter painter;
        if (!painter.begin(&pdf)) return false;
        // 1200 / 96 = 12.5 dots a pixel. A drawing 800 pixels wide takes 10000 dots where room has
        // about 8480, so fit is about 0.85; the cap at 1 keeps a small drawing at its true size.
        const qreal dotsPerPixel = dotsPerInch / 96.0;
        const QSizeF size = QSizeF(drawing.surface.logicalSize()) * dotsPerPixel;
        const qreal fit = std::min(shrinkToFit(size, room.size()), 1.0);
        painter.save();
        painter.translate(room.topLeft());
        painter.scale(fit, fit);
        paintClientArea(painter, drawing, dotsPerPixel);
        painter.restore();

        QTextDocument text;
        // Measures the fonts at the PDF's resolution; at a screen's, 10 point text would come out
        // tiny among 1200 dots an inch.
        text.documentLayout()->setPaintDevice(&pdf);
        QFont body = font;
        body.setPointSizeF(10);
        text.setDefaultFont(body);
        text.setHtml(bodyHtml(entries));
        text.setPageSize(room.size());
        const int pages = std::max(1, text.pageCount());
        for (int k = 0; k < pages; ++k) {
            // Comes before each text page, the first included, because the drawing already fills
            // the current one.
            if (!pdf.newPage()) return false;
            painter.save();
            // Page k of the text spans k to k + 1 room heights in document coordinates; the shift
            // brings that slice to the top margin, and the rectangle clips away its neighbours.
            painter.translate(room.left(), room.top() - k * room.height());
            text.drawContents(&painter, QRectF(0, k * room.height(), room.width(), room.height()));
            painter.restore();
        }
        return painter.end();
    });
}

std::string answerKeyLatex(std::span<const AnswerKeyEntry> entries) {
    std::string out = "\\documentclass[a4paper]{article}\n"
                      "\\usepackage[utf8]{inputenc}\n"
                      "\\usepackage[T1]{fontenc}\n"
                      "\\usepackage{amsmath}\n"
                      "\\usepackage{amssymb}\n"
                      "\\begin{document}\n"
                      "\\section*{Svolgimento della lezione}\n";
    for (const AnswerKeyEntry& e : entries) {
        // Splitting an empty entry still gives one empty string, so front() is valid.
        const QStringList lines = e.entry.split('\n');
        out +=
            "\\subsection*{" + exact::latexEscaped(lines.front().trimmed().toStdString()) + "}\n";
        for (qsizetype k = 1; k < lines.size(); ++k)
            out += "\\noindent\\texttt{" + exact::latexEscaped(lines[k].trimmed().toStdString()) +
                   "}\\\\\n";
        for (const exact::Document& s : e.workings)
            out += exact::latex(s);
    }
    return out + "\\end{document}\n";
}

QString latexPathBeside(const QString& pdfPath) {
    const QFileInfo info(pdfPath);
    // Only the last suffix is replaced: "a.b.pdf" becomes "a.b.tex".
    return info.dir().filePath(info.completeBaseName() + ".tex");
}

} // namespace cg::qt
