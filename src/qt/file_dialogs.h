// The toolkit's file dialog as the program asks with it: Qt's own on every desktop, so that it
// looks and speaks the same everywhere (and the window tests can answer it), in Italian, the
// program asking itself before a file is replaced.
#pragma once

#include <QFileDialog>
#include <QString>

namespace cg::qt {

// Sets the dialog up for saving (replacing asked by the caller) or for opening an existing
// file, its buttons and labels in Italian, `accept` on the button that chooses.
void speakItalian(QFileDialog& dialog, QFileDialog::AcceptMode mode, const QString& accept);

// The question asked before the file at path is replaced.
QString replaceQuestion(const QString& path);

} // namespace cg::qt
