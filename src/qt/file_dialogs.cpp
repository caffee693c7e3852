#include "qt/file_dialogs.h"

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

} // namespace cg::qt
