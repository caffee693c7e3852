// "Figure della lezione": the lesson's figure steps, each with its entry number, its first
// table line and its colour, to be hidden and shown again, deleted or corrected.
#pragma once

#include "lesson/lesson.h"

#include <QDialog>

#include <functional>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace cg::qt {

class FigureList final : public QDialog {
    Q_OBJECT
public:
    // `changed` is called after each change the lesson takes, so that the program repaints.
    FigureList(lesson::Lesson& lesson, std::function<void()> changed, QWidget* parent = nullptr);

    // The rows again from the lesson as it now is.
    void refresh();
    QTreeWidget* rows() const { return rows_; }
    QPushButton* deleteButton() const { return delete_; }
    QPushButton* correctButton() const { return correct_; }
    QPushButton* workingButton() const { return working_; }
    // The step of the row selected, if any.
    std::optional<std::size_t> selectedStep() const;

    // The selected row's figure deleted, or corrected through its boxes.
    void deleteSelected();
    void correctSelected();
    // The selected row's worked solution, in a window over the list.
    void showSelectedWorking();

private:
    void toggled(QTreeWidgetItem* item, int column);
    void refused(const lesson::LessonError& e);
    void updateButtons();

    lesson::Lesson& lesson_;
    std::function<void()> changed_;
    QTreeWidget* rows_;
    QPushButton* delete_;
    QPushButton* correct_;
    QPushButton* working_;
    bool filling_ = false;
};

// Shows the list, modal, until it is closed; the step of the row selected then, if any.
std::optional<std::size_t> showFigureList(lesson::Lesson& lesson, QWidget* parent,
                                          const std::function<void()>& changed);

} // namespace cg::qt
