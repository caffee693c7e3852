/*
 * Sets up Qt's file dialog with Italian labels and runs the save dialogue until a path is settled
 * or the user cancels. Each round completes the extension, works out every file that would be
 * written and asks the caller's replace function about those that exist. Nothing is written here;
 * the caller gets only the main path.
 */
#include "qt/file_dialogs.h"

#include <QDir>
#include <QFileInfo>

namespace cg::qt {

void speakItalian(QFileDialog& dialog, QFileDialog::AcceptMode mode, const QString& accept) {
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                       : QFileDialog::ExistingFile);
    dialog.setLabelText(QFileDialog::LookIn, "Cerca in:");
    dialog.setLabelText(QFileDialog::FileName, "Nome del file:");
    dialog.setLabelText(QFileDialog::FileType, "Tipo di file:");
    dialog.setLabelText(QFileDialog::Accept, accept);
    dialog.setLabelText(QFileDialog::Reject, "Annulla");
}

QString replaceQuestion(const QString& path) {
    return QString("Il file \"%1\" esiste già. Sostituirlo?").arg(QFileInfo(path).fileName());
}

std::optional<QString> chooseFileToSave(
    QWidget* parent, QString& folder, const SaveChoice& choice,
    const std::function<bool(const QString& question, const QString& title)>& replace) {
    QFileDialog dialog(parent, choice.title, folder.isEmpty() ? QDir::homePath() : folder);
    speakItalian(dialog, QFileDialog::AcceptSave, "Salva");
    dialog.setNameFilters({choice.filter});
    dialog.selectFile(choice.name);
    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        QString path = dialog.selectedFiles().front();
        // Case is ignored, so "a.PDF" stays as it is for "pdf", while "a.txt" becomes "a.txt.pdf".
        if (QFileInfo(path).suffix().compare(choice.extension, Qt::CaseInsensitive) != 0)
            path += "." + choice.extension;
        // Updated before the questions, so the folder is remembered even if replacing is refused.
        folder = QFileInfo(path).absolutePath();
        QStringList written{path};
        // The dot stays on the stem: "a.pdf" leaves "a.", so extensions are given without a dot.
        const QString stem = path.left(path.size() - choice.extension.size());
        for (const QString& other : choice.companions)
            written << stem + other;
        bool refused = false;
        // The first No ends the questions, and the same dialog is shown again.
        for (const QString& file : written)
            if (!refused && QFileInfo::exists(file))
                refused = !replace(replaceQuestion(file), choice.title);
        if (!refused) return path;
    }
}

} // namespace cg::qt
