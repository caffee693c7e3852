// Lesson files on disk (lesson/lesson_file.h has their text): read whole only after the checks
// that keep a wrong choice from hanging or filling the memory, written whole or not at all, and
// chosen in the toolkit's file dialog.
#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

class QWidget;

namespace cg::qt {

// The file's bytes, or what is wrong with it in Italian, naming it: a folder or anything else
// that is no plain file, a file that cannot be read, one over the largest lesson.
std::variant<std::string, QString> readLessonFile(const QString& path);

// Through a temporary file beside it: on failure whatever stood at path is left as it was.
bool writeLessonFile(const QString& path, std::string_view text);

// The dialogs, in the folder last chosen (kept in `folder`); nothing when cancelled.
std::optional<QString> chooseLessonToOpen(QWidget* parent, QString& folder);
// `name` is proposed; the extension is added when the name has none of its own, and
// `replace` is asked before an existing file is chosen (on No the dialog opens again).
std::optional<QString> chooseLessonToSave(
    QWidget* parent, QString& folder, const QString& name,
    const std::function<bool(const QString& question, const QString& title)>& replace);

} // namespace cg::qt
