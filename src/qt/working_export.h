// The answer key of a lesson: the drawing on the first page, then each figure's table entry
// and its worked solution in order, as a PDF of real text and as a LaTeX document.
#pragma once

#include "exact/document.h"
#include "qt/drawing_export.h"

#include <QString>

#include <span>
#include <string>
#include <vector>

class QFont;

namespace cg::qt {

struct AnswerKeyEntry {
    QString entry; // the lines the step wrote in the table, "\n" between them
    std::vector<exact::Document> workings;
};

// The lines of the entry that starts with `firstLine` in the table's text ("\n" between
// lines): that line and those after it up to the next entry's number; empty when the table
// holds no such line (the user edited it away).
QString entryLines(const QString& tableText, const QString& firstLine);

// An A4 page with the drawing fitted to it, then the entries with their workings, the text
// flowing over as many pages as it takes; written whole or not at all.
bool exportAnswerKeyPdf(const ClientArea& drawing, std::span<const AnswerKeyEntry> entries,
                        const QFont& font, const QString& path);

// A LaTeX document (amsmath, one align* a step of a working), the entries as verbatim text.
std::string answerKeyLatex(std::span<const AnswerKeyEntry> entries);

// The LaTeX beside the PDF: the path with the extension ".tex" instead of ".pdf".
QString latexPathBeside(const QString& pdfPath);

} // namespace cg::qt
