/*
 * Fills a tree with one row for each figure entry the lesson gives and turns clicks on the rows
 * and buttons into calls on that lesson. The step kept in each row ties it to the lesson, so the
 * handlers read the step back and pass it on instead of using row positions. After a hide, delete
 * or correct attempt the rows are built again from the lesson, which holds the real state. The
 * dialog keeps only a reference to the lesson, which must outlive it.
 */
#include "qt/figure_list.h"

#include "qt/working_window.h"

#include <QColor>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace cg::qt {

namespace {

// The order must match the header labels set in the constructor.
enum Column { Shown, Number, Line };
// The step is stored under this role in the Shown column; the number displayed is a separate
// value.
constexpr int stepRole = Qt::UserRole;

// The colour 0x00BBGGRR as Qt takes it.
QColor colourOf(Colour c) {
    // Red is in the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255.
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}

QIcon swatch(Colour c) {
    QPixmap square(14, 14);
    square.fill(colourOf(c));
    return QIcon(square);
}

} // namespace

FigureList::FigureList(lesson::Lesson& lesson, std::function<void()> changed, QWidget* parent)
    : QDialog(parent)
    , lesson_(lesson)
    , changed_(std::move(changed))
    , rows_(new QTreeWidget(this))
    , delete_(new QPushButton(QStringLiteral("&Elimina"), this))
    , correct_(new QPushButton(QStringLiteral("&Correggi"), this))
    , working_(new QPushButton(QStringLiteral("&Svolgimento"), this)) {
    setWindowTitle(QStringLiteral("Figure della lezione"));
    rows_->setColumnCount(3);
    rows_->setHeaderLabels(
        {QStringLiteral("Mostrata"), QStringLiteral("N."), QStringLiteral("Figura")});
    rows_->setRootIsDecorated(false);
    rows_->setAllColumnsShowFocus(true);
    rows_->header()->setStretchLastSection(true);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(delete_, QDialogButtonBox::ActionRole);
    buttons->addButton(correct_, QDialogButtonBox::ActionRole);
    buttons->addButton(working_, QDialogButtonBox::ActionRole);
    QPushButton* close =
        buttons->addButton(QStringLiteral("C&hiudi"), QDialogButtonBox::RejectRole);
    close->setAutoDefault(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rows_);
    layout->addWidget(buttons);
    resize(560, 320);

    connect(rows_, &QTreeWidget::itemChanged, this, &FigureList::toggled);
    connect(rows_, &QTreeWidget::currentItemChanged, this, &FigureList::updateButtons);
    connect(rows_, &QTreeWidget::itemActivated, this, &FigureList::correctSelected);
    connect(delete_, &QPushButton::clicked, this, &FigureList::deleteSelected);
    connect(correct_, &QPushButton::clicked, this, &FigureList::correctSelected);
    connect(working_, &QPushButton::clicked, this, &FigureList::showSelectedWorking);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    refresh();
}

// Setting a row's data, check state, text or icon emits itemChanged, so filling_ stays true while
// the rows are built; otherwise toggled would take the filling for clicks by the user.
void FigureList::refresh() {
    // Read before clear(), which deletes the rows and the selection with them.
    const std::optional<std::size_t> selected = selectedStep();
    filling_ = true;
    rows_->clear();
    QTreeWidgetItem* current = nullptr;
    for (const lesson::FigureEntry& e : lesson_.figureList()) {
        auto* row = new QTreeWidgetItem(rows_);
        row->setData(Shown, stepRole, QVariant::fromValue<qulonglong>(e.step));
        row->setCheckState(Shown, e.hidden ? Qt::Unchecked : Qt::Checked);
        row->setText(Number, QString::number(e.number));
        row->setIcon(Number, swatch(e.colour));
        row->setText(Line, QString::fromStdString(e.firstLine).trimmed());
        if (selected == e.step) current = row;
    }
    // The selected step may be gone, for instance after a deletion, and then the first row is
    // taken. With an empty list this is null, nothing is selected and updateButtons disables the
    // three buttons.
    if (!current) current = rows_->topLevelItem(0);
    rows_->setCurrentItem(current);
    rows_->resizeColumnToContents(Shown);
    rows_->resizeColumnToContents(Number);
    filling_ = false;
    updateButtons();
}

std::optional<std::size_t> FigureList::selectedStep() const {
    const QTreeWidgetItem* row = rows_->currentItem();
    if (!row) return std::nullopt;
    return static_cast<std::size_t>(row->data(Shown, stepRole).toULongLong());
}

void FigureList::updateButtons() {
    const bool any = rows_->currentItem() != nullptr;
    delete_->setEnabled(any);
    correct_->setEnabled(any);
    working_->setEnabled(any);
}

// Only a change in the check box column counts. The refresh runs even if the lesson did not take
// the change, so the box goes back to what the lesson says. It is queued because refreshing here
// would delete the item whose signal is still being handled.
void FigureList::toggled(QTreeWidgetItem* item, int column) {
    if (filling_ || column != Shown) return;
    const auto step = static_cast<std::size_t>(item->data(Shown, stepRole).toULongLong());
    const bool hidden = item->checkState(Shown) != Qt::Checked;
    if (lesson_.setHidden(step, hidden) && changed_) changed_();
    // Rows are rebuilt once the check box's own signal has returned.
    QMetaObject::invokeMethod(this, &FigureList::refresh, Qt::QueuedConnection);
}

void FigureList::refused(const lesson::LessonError& e) {
    QMessageBox::warning(this, windowTitle(), QString::fromStdString(e.what));
}

void FigureList::deleteSelected() {
    const std::optional<std::size_t> step = selectedStep();
    if (!step) return;
    if (std::optional<lesson::LessonError> e = lesson_.deleteFigure(*step))
        refused(*e);
    else if (changed_)
        changed_();
    refresh();
}

// A correction that fails with an empty message is passed over without a warning; one with a text
// is shown.
void FigureList::correctSelected() {
    const std::optional<std::size_t> step = selectedStep();
    if (!step) return;
    lesson::LessonError why;
    if (lesson_.correct(*step, &why)) {
        if (changed_) changed_();
    } else if (!why.what.empty()) {
        refused(why);
    }
    refresh();
}

void FigureList::showSelectedWorking() {
    const std::optional<std::size_t> step = selectedStep();
    if (!step) return;
    // The entry is looked up afresh by its step; if no entry has it, no window opens.
    for (const lesson::FigureEntry& e : lesson_.figureList()) {
        if (e.step != *step) continue;
        WorkingWindow working(this);
        working.showStep(lesson_, e);
        working.exec();
    }
}

std::optional<std::size_t> showFigureList(lesson::Lesson& lesson, QWidget* parent,
                                          const std::function<void()>& changed) {
    FigureList list(lesson, changed, parent);
    list.exec();
    // The rows still exist after the dialog closes, so the selection can be read until list goes
    // out of scope.
    return list.selectedStep();
}

} // namespace cg::qt
