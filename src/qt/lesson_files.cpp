/*
 * Moves lesson text between disk and memory and asks the user for the paths. Reading gives either
 * the bytes or a ready Italian message, so a caller only has to see which of the two it holds.
 * Writing goes through writeAtomically, and both dialogs share the caller's `folder`, which is
 * where the next one opens.
 */
#include "qt/lesson_files.h"

#include "lesson/lesson_file.h"
#include "qt/file_dialogs.h"
#include "qt/picture_files.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

namespace cg::qt {

namespace {

const QString extension = "conigrafo";
const QString filter = "Lezioni di Conigrafo (*.conigrafo)";
const QString anyFile = "Tutti i file (*)";

QString startFolder(const QString& folder) {
    // An empty folder means none has been chosen yet.
    return folder.isEmpty() ? QDir::homePath() : folder;
}

} // namespace

std::variant<std::string, QString> readLessonFile(const QString& path) {
    const QFileInfo info(path);
    const QString shown = QDir::toNativeSeparators(path);
    if (info.isDir()) return QString("\"%1\" è una cartella, non una lezione.").arg(shown);
    // Asked before isFile, which is false for a missing path too and would give the wrong message.
    if (!info.exists()) return QString("Il file \"%1\" non esiste.").arg(shown);
    // A device or a pipe could be read for ever.
    if (!info.isFile()) return QString("\"%1\" non è un file di lezione.").arg(shown);
    // Built once for the two size checks; the shift turns bytes into whole MiB, 8388608 into 8.
    const QString tooLarge =
        QString("Il file \"%1\" è troppo grande per una lezione (più di %2 MiB).")
            .arg(shown)
            .arg(cg::lesson::largestLessonFile >> 20);
    if (std::size_t(info.size()) > cg::lesson::largestLessonFile) return tooLarge;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString("Impossibile leggere il file \"%1\".").arg(shown);
    // The size can change between the look and the reading: never more than one byte over.
    const QByteArray bytes = file.read(qint64(cg::lesson::largestLessonFile) + 1);
    if (file.error() != QFileDevice::NoError)
        return QString("Impossibile leggere il file \"%1\".").arg(shown);
    // The extra byte asked for tells a file that grew past the limit from one exactly at it.
    if (std::size_t(bytes.size()) > cg::lesson::largestLessonFile) return tooLarge;
    return bytes.toStdString();
}

bool writeLessonFile(const QString& path, std::string_view text) {
    return writeAtomically(path, [&](QIODevice& file) {
        // A short write counts as failure, so writeAtomically drops the temporary file.
        return file.write(text.data(), qint64(text.size())) == qint64(text.size());
    });
}

std::optional<QString> chooseLessonToOpen(QWidget* parent, QString& folder) {
    QFileDialog dialog(parent, "Apri lezione", startFolder(folder));
    speakItalian(dialog, QFileDialog::AcceptOpen, "Apri");
    dialog.setNameFilters({filter, anyFile});
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const QString path = dialog.selectedFiles().front();
    // Reached only on acceptance: cancelling leaves the remembered folder alone.
    folder = QFileInfo(path).absolutePath();
    return path;
}

std::optional<QString> chooseLessonToSave(
    QWidget* parent, QString& folder, const QString& name,
    const std::function<bool(const QString& question, const QString& title)>& replace) {
    return chooseFileToSave(parent, folder, {"Salva lezione", filter, extension, name}, replace);
}

} // namespace cg::qt
