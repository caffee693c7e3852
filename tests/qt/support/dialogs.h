// Answers the real modal boxes as a user would, as soon as each one opens, and records them.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <optional>
#include <vector>

namespace cg::qt::test {

struct SeenBox {
    QString kind;                     // "input", "message", "file" or "other"
    QString title, text, defaultText; // a file dialog's folder as its default text
};

// A file picked in a file dialog, with the kind of file chosen in its list (none: as it opens).
struct FileAnswer {
    QString path;
    QString filter;
};

// Input boxes take the next queued answer (none left, or nullopt, cancels); questions take the
// button of the next queued role if there is one, else the next queued Yes or No (No once the
// queue is empty); other message boxes their default button;
// file dialogs the next queued file (none left, or nullopt, cancels).
class Dialogs : public QObject {
public:
    std::deque<std::optional<QString>> answers;
    std::deque<std::optional<FileAnswer>> files;
    std::deque<bool> yes;
    std::deque<QMessageBox::ButtonRole> roles;
    std::vector<SeenBox> seen;

    Dialogs() {
        connect(&timer_, &QTimer::timeout, this, &Dialogs::answerOpenBox);
        timer_.start(5);
    }

    QStringList titles() const {
        QStringList t;
        for (const SeenBox& b : seen)
            t << b.title;
        return t;
    }

private:
    void answerOpenBox() {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QInputDialog*>(modal)) {
            seen.push_back({"input", box->windowTitle(), box->labelText(), box->textValue()});
            std::optional<QString> answer;
            if (!answers.empty()) {
                answer = answers.front();
                answers.pop_front();
            }
            if (answer) {
                box->setTextValue(*answer);
                box->accept();
            } else {
                box->reject();
            }
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen.push_back({"message", box->windowTitle(), box->text(), {}});
            if (box->icon() == QMessageBox::Question) {
                QMessageBox::ButtonRole role = QMessageBox::NoRole;
                if (!roles.empty()) {
                    role = roles.front();
                    roles.pop_front();
                } else {
                    const bool y = !yes.empty() && yes.front();
                    if (!yes.empty()) yes.pop_front();
                    role = y ? QMessageBox::YesRole : QMessageBox::NoRole;
                }
                for (QAbstractButton* b : box->buttons())
                    if (box->buttonRole(b) == role) {
                        b->click();
                        return;
                    }
            }
            if (QPushButton* b = box->defaultButton())
                b->click();
            else
                box->reject();
        } else if (auto* box = qobject_cast<QFileDialog*>(modal)) {
            seen.push_back({"file", box->windowTitle(), {}, box->directory().absolutePath()});
            std::optional<FileAnswer> file;
            if (!files.empty()) {
                file = files.front();
                files.pop_front();
            }
            if (!file) {
                box->reject();
                return;
            }
            if (!file->filter.isEmpty()) box->selectNameFilter(file->filter);
            box->selectFile(file->path);
            static_cast<QDialog*>(box)->accept(); // the file dialog's own, as its button does
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            seen.push_back({"other", dialog->windowTitle(), {}, {}});
            dialog->reject();
        }
    }

    QTimer timer_;
};

} // namespace cg::qt::test
