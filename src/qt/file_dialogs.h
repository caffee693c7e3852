// The toolkit's file dialog as the program asks with it: Qt's own on every desktop, so that it
// looks and speaks the same everywhere (and the window tests can answer it), in Italian, the
// program asking itself before a file is replaced.
#pragma once

#include <QFileDialog>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace cg::qt {

// Sets the dialog up for saving (replacing asked by the caller) or for opening an existing
// file, its buttons and labels in Italian, `accept` on the button that chooses.
void speakItalian(QFileDialog& dialog, QFileDialog::AcceptMode mode, const QString& accept);

// The question asked before the file at path is replaced.
QString replaceQuestion(const QString& path);

// A file to write, chosen in the save dialog.
struct SaveChoice {
    QString title;  // the dialog's title, also the replace question's
    QString filter; // "Lezioni di Conigrafo (*.conigrafo)"
    QString extension;
    QString name; // proposed
    // Files written beside it with the same name and these extensions instead: each that
    // exists is asked about too.
    QStringList companions = {};
};

// The dialog in the folder last chosen (kept in `folder`); the extension is added when the
// name has none of its own, and `replace` is asked before an existing file is chosen (on No
// the dialog opens again). Nothing when cancelled.
std::optional<QString>
chooseFileToSave(QWidget* parent, QString& folder, const SaveChoice& choice,
                 const std::function<bool(const QString& question, const QString& title)>& replace);

} // namespace cg::qt
