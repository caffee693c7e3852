#include "qt/qt_window.h"

#include "commands/startup.h"
#include "qt/application.h"
#include "qt/menu_bar.h"
#include "qt/picture_files.h"
#include "qt/printing_module.h"
#include "qt/text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <vector>

namespace cg::qt {

namespace {

// The table's raw text, or a stretch of it, as the commands read it: the raw text keeps what
// the user typed (no-break spaces included); only the block separators become line breaks.
std::string commandText(QString s) {
    s.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
    return s.replace(QStringLiteral("\n"), QStringLiteral("\r\n")).toStdString();
}

qreal primaryScreenRatio() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->devicePixelRatio() : 1;
}

// The table takes the keys of undo and redo for its own typing; they are the lesson's, which
// takes back the typing as a step of its own first. Those of the menu's rows go to the menu.
class LessonKeys final : public QObject {
public:
    LessonKeys(QObject& table, const MenuBar& menus)
        : QObject(&table) {
        for (const MenuItem& row : cg::menuTable())
            if (row.lessonAction == LessonAction::Undo || row.lessonAction == LessonAction::Redo)
                if (QAction* a = menus.action(row.name)) actions_.push_back(a);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const QKeySequence key(static_cast<QKeyEvent*>(event)->keyCombination());
        for (const QAction* a : actions_)
            if (a->shortcuts().contains(key)) {
                // Left unaccepted, the override lets the menu's shortcut have the key; a key
                // the menu did not take (its item disabled) does nothing in the table either.
                event->ignore();
                return true;
            }
        return QObject::eventFilter(watched, event);
    }

private:
    std::vector<QAction*> actions_;
};

} // namespace

QtWindow::QtWindow(qreal devicePixelRatio)
    : dpr_(devicePixelRatio > 0 ? devicePixelRatio : primaryScreenRatio()) {
    deferExtensionIcons();
    start_ = std::make_unique<StartWindow>(dpr_, buttonClick());
    // The main window built, hidden, while the user reads the start screen, so that "&Inizio"
    // only shows it; if pressed sooner, it builds it then.
    start_->onFirstPainted([this] {
        if (!quitting_ && start_->isVisible()) mainWindow();
    });
    surfaceBeforeWindow_ = newMainSurface(dpr_);
}

ButtonClick QtWindow::buttonClick() {
    return [this](Procedure procedure) { run(procedure, OnFailure::Silent); };
}

MainWindow& QtWindow::mainWindow() {
    if (!main_) {
        main_ = std::make_unique<MainWindow>(std::move(surfaceBeforeWindow_));
        main_->menus().build(cg::menuTable(), [this](const MenuItem& item) {
            if (item.windowAction != WindowAction::None)
                windowAction(item);
            else if (clicked_)
                clicked_(item);
            else
                run(item);
        });
        // Closing the main window ends the program, whatever else is shown, unless the user
        // chooses to stay.
        main_->onClose([this] {
            quit();
            return quitting_;
        });
        QPlainTextEdit& table = main_->table();
        table.setPlainText(tableText_);
        table.moveCursor(QTextCursor::End);
        tableText_.clear();
        tableRead_.reset();
        // Whatever changes the text, the user's typing included, makes it to be read again.
        QObject::connect(table.document(), &QTextDocument::contentsChanged, &table,
                         [this] { tableRead_.reset(); });
        table.installEventFilter(new LessonKeys(table, main_->menus()));
        static_assert(mostTableCharacters == 500'000, "the notice names the limit");
        main_->onTooLongPaste([this] {
            okBox("Il testo è troppo lungo per la tabella, che tiene al più mezzo milione di "
                  "caratteri: non è stato inserito.",
                  "Tabella dei calcoli");
        });
        // The program's own writing empties the table's undo: the user's typing starts it.
        QObject::connect(&table, &QPlainTextEdit::undoAvailable, &table, [this](bool typing) {
            if (typed_ && typing) typed_();
        });
        tableFont_ = table.font();
        showView();
        if (built_) built_(*main_);
    }
    return *main_;
}

void QtWindow::setView(const cg::ViewSettings& view) {
    view_ = view;
    mainSurface().setView(view);
    if (main_) showView();
}

void QtWindow::showView() {
    QPlainTextEdit& table = main_->table();
    QFont font = tableFont_;
    if (font.pixelSize() > 0)
        font.setPixelSize(font.pixelSize() * view_.size);
    else
        font.setPointSizeF(font.pointSizeF() * view_.size);
    table.setFont(font);
    for (const MenuItem& row : cg::menuTable()) {
        if (!row.checkable) continue;
        if (QAction* a = main_->menus().action(row.name))
            a->setChecked(shows(view_, row.viewAction));
    }
    if (main_->tableBeside() != view_.tableBeside) {
        main_->setTableBeside(view_.tableBeside);
        updateSurfaces();
    }
    main_->canvas().update();
}

HelpWindow& QtWindow::helpWindow() {
    if (!help_) {
        help_ = std::make_unique<HelpWindow>(dpr_, buttonClick());
    }
    return *help_;
}

ManualWindow& QtWindow::manualWindow() {
    if (!manual_) manual_ = std::make_unique<ManualWindow>();
    return *manual_;
}

bool QtWindow::isBuilt(WindowId window) const {
    switch (window) {
    case WindowId::Start:
        return bool(start_);
    case WindowId::Help:
        return bool(help_);
    case WindowId::Manual:
        return bool(manual_);
    case WindowId::Main:
        break;
    }
    return bool(main_);
}

std::vector<QWidget*> QtWindow::builtWindows() const {
    std::vector<QWidget*> built;
    for (QWidget* w : {static_cast<QWidget*>(main_.get()), static_cast<QWidget*>(start_.get()),
                       static_cast<QWidget*>(help_.get()), static_cast<QWidget*>(manual_.get())})
        if (w) built.push_back(w);
    return built;
}

Surface& QtWindow::mainSurface() {
    return main_ ? main_->canvas().surface() : *surfaceBeforeWindow_;
}

QtWindow::~QtWindow() = default;

bool QtWindow::shows(const cg::ViewSettings& view, ViewAction action) {
    switch (action) {
    case ViewAction::AxisNumbers:
        return view.axisNumbers;
    case ViewAction::EqualUnits:
        return view.equalUnits;
    case ViewAction::Labels:
        return view.labels;
    case ViewAction::TableBeside:
        return view.tableBeside;
    default:
        return false;
    }
}

void QtWindow::run(Procedure procedure, OnFailure onFailure, std::string_view warning) {
    if (!form_ || !procedure) return;
    run([&] { cg::runCommand(*form_, procedure, onFailure, warning); });
}

void QtWindow::run(const std::function<void()>& command) {
    try {
        command();
    } catch (const std::exception& e) {
        // A defect of the program, not bad data: said where a developer looks, and the
        // program goes on with what was drawn and written so far.
        qCritical("conigrafo: errore interno: %s", e.what());
    }
    updateSurfaces();
}

Surface& QtWindow::surface(WindowId window) {
    switch (window) {
    case WindowId::Start:
        return start_->surface();
    case WindowId::Help:
        return helpWindow().surface();
    case WindowId::Manual: // pages, no drawing of its own
    case WindowId::Main:
        break;
    }
    return mainSurface();
}

QWidget& QtWindow::widget(WindowId window) {
    switch (window) {
    case WindowId::Start:
        return *start_;
    case WindowId::Help:
        return helpWindow();
    case WindowId::Manual:
        return manualWindow();
    case WindowId::Main:
        break;
    }
    return mainWindow();
}

void QtWindow::updateSurfaces() {
    settleTable();
    if (main_) main_->canvas().updateDirty();
    start_->updateDirty();
    if (help_) help_->updateDirty();
}

QWidget* QtWindow::dialogParent() {
    QWidget* active = QApplication::activeWindow();
    const std::vector<QWidget*> built = builtWindows();
    for (QWidget* w : built)
        if (w == active) return w;
    for (QWidget* w : built)
        if (w->isVisible()) return w;
    return nullptr;
}

void QtWindow::line(float x1, float y1, float x2, float y2, std::optional<Colour> colour) {
    mainSurface().line(x1, y1, x2, y2, colour);
}

void QtWindow::polyline(std::span<const TwipPoint> points, std::optional<Colour> colour) {
    mainSurface().polyline(points, colour);
}

void QtWindow::setLineWidth(int pixels) {
    mainSurface().setLineWidth(pixels);
}

void QtWindow::setLineStyle(LineStyle style) {
    mainSurface().setLineStyle(style);
}

void QtWindow::clear() {
    mainSurface().clear();
}

void QtWindow::label(const Label& label) {
    mainSurface().label(label);
}

void QtWindow::axisTicks(const AxisTicks& ticks) {
    mainSurface().axisTicks(ticks);
}

void QtWindow::boxOutline(WindowId window, float x1, float y1, float x2, float y2) {
    surface(window).boxOutline(x1, y1, x2, y2);
}

std::string QtWindow::inputBox(std::string_view prompt, std::string_view title,
                               std::string_view defaultText,
                               std::optional<TwipPoint> screenPosition) {
    updateSurfaces();
    QInputDialog box(dialogParent());
    box.setInputMode(QInputDialog::TextInput);
    box.setWindowTitle(toQString(title));
    box.setLabelText(widgetText(prompt));
    box.setTextValue(toQString(defaultText));
    box.setOkButtonText("OK");
    box.setCancelButtonText("Annulla");
    // Prompts are shown as written, never read as markup ("x<0", "a & b").
    if (auto* label = box.findChild<QLabel*>()) label->setTextFormat(Qt::PlainText);
    if (screenPosition) {
        box.adjustSize();
        placeWithin(box, QPoint(px(screenPosition->x), px(screenPosition->y)));
    }
    if (box.exec() != QDialog::Accepted) return {};
    return box.textValue().toStdString();
}

int QtWindow::messageBox(QMessageBox::Icon icon, std::string_view prompt, std::string_view title,
                         std::initializer_list<MessageButton> buttons) {
    updateSurfaces();
    QMessageBox box(icon, toQString(title), widgetText(prompt), QMessageBox::NoButton,
                    dialogParent());
    box.setTextFormat(Qt::PlainText);
    std::vector<QPushButton*> added;
    for (const MessageButton& b : buttons)
        added.push_back(box.addButton(b.text, b.role));
    // Enter presses the first button; Escape, or closing the box, the last.
    box.setDefaultButton(added.front());
    box.setEscapeButton(added.back());
    box.exec();
    const auto pressed = std::find(added.begin(), added.end(), box.clickedButton());
    return pressed == added.end() ? int(added.size()) - 1 : int(pressed - added.begin());
}

QtWindow::SaveAnswer QtWindow::askToSave(std::string_view prompt, std::string_view title) {
    switch (messageBox(QMessageBox::Question, prompt, title,
                       {{"&Sì", QMessageBox::YesRole},
                        {"&No", QMessageBox::NoRole},
                        {"Annulla", QMessageBox::RejectRole}})) {
    case 0:
        return SaveAnswer::Save;
    case 1:
        return SaveAnswer::Discard;
    default:
        return SaveAnswer::Cancel;
    }
}

bool QtWindow::yesNoBox(std::string_view prompt, std::string_view title) {
    return messageBox(QMessageBox::Question, prompt, title,
                      {{"&Sì", QMessageBox::YesRole}, {"&No", QMessageBox::NoRole}}) == 0;
}

void QtWindow::okBox(std::string_view prompt, std::string_view title) {
    messageBox(QMessageBox::Warning, prompt, title, {{"OK", QMessageBox::AcceptRole}});
}

void QtWindow::beep() {
    QApplication::beep();
}

std::string QtWindow::tableText() {
    if (!tableRead_)
        tableRead_ = commandText(main_ ? main_->table().document()->toRawText() : tableText_);
    return *tableRead_;
}

void QtWindow::setTableText(std::string_view t) {
    tableRead_.reset();
    if (!main_) {
        tableText_ = widgetText(t);
        return;
    }
    settleTable();
    QPlainTextEdit& table = main_->table();
    table.setPlainText(widgetText(t));
    table.moveCursor(QTextCursor::End);
    table.ensureCursorVisible();
}

void QtWindow::appendTable(std::string_view t) {
    // Inserted at the end rather than the whole text set again, so that an entry costs the
    // same at the thousandth as at the first. As with a text set anew, the program's writing
    // is not for the user to undo: switching undo off and on empties its stack.
    // The text read so far stays, with the stretch appended read as the widget holds it.
    std::optional<std::string> read = std::move(tableRead_);
    const QString added = widgetText(t);
    if (!main_) {
        tableText_ += added;
        if (read) {
            *read += commandText(added);
            tableRead_ = std::move(read);
        }
        return;
    }
    QPlainTextEdit& table = main_->table();
    QTextDocument& document = *table.document();
    // A command writes many entries in a row. Told of each, the table would lay out its
    // scroll bars, repaint and scroll to the newest line every time, at several times the
    // cost of the writing; the entries of a burst are one edit instead, which the table takes
    // in once, and scrolls to the end once: when the command ends, before a box opens or at
    // the latest before the table is painted again (a paint waits for an update posted at a
    // lower priority than this call). The text itself is whole at every entry.
    if (!tableBurst_) {
        tableBurst_ = true;
        document.setUndoRedoEnabled(false);
        QTextCursor(&document).beginEditBlock();
        QMetaObject::invokeMethod(
            &table, [this] { settleTable(); }, Qt::QueuedConnection);
    }
    QTextCursor end(&document);
    end.movePosition(QTextCursor::End);
    const int from = end.position();
    end.insertText(added);
    if (read) {
        end.setPosition(from, QTextCursor::KeepAnchor);
        *read += commandText(end.selectedText());
        tableRead_ = std::move(read);
    }
    // The user's cursor goes to the end too; one standing there, with nothing selected, has
    // moved along with the text already.
    const QTextCursor cursor = table.textCursor();
    if (!cursor.atEnd() || cursor.hasSelection()) table.moveCursor(QTextCursor::End);
}

void QtWindow::settleTable() {
    if (!main_ || !std::exchange(tableBurst_, false)) return;
    QPlainTextEdit& table = main_->table();
    QTextCursor(table.document()).endEditBlock();
    table.document()->setUndoRedoEnabled(true);
    // Keep the newest entry in view.
    table.ensureCursorVisible();
}

void QtWindow::showTable(bool shown) {
    mainWindow().showTable(shown);
}

void QtWindow::windowAction(const MenuItem& item) {
    switch (item.windowAction) {
    case WindowAction::None:
        break;
    case WindowAction::PrintPreview:
        printPreview();
        break;
    }
}

void QtWindow::printPreview() {
    updateSurfaces();
    const QString title = "Anteprima di stampa";
    const Printing* printing = qt::printing();
    if (!printing) {
        okBox("L'anteprima di stampa non è disponibile (" + printingProblem() + ").",
              title.toStdString());
        return;
    }
    const std::unique_ptr<QDialog> preview =
        printing->preview(dialogParent(),
                          QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter),
                          "Conigrafo", [this](QPagedPaintDevice& to) { return paintSheetsOn(to); });
    preview->setObjectName("anteprima");
    preview->setWindowTitle(title);
    preview->exec();
}

bool QtWindow::paintSheetsOn(QPagedPaintDevice& printer) {
    QWidget* const picture[] = {&mainWindow().picture()};
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const bool painted = paintSheets(painter, printer, {mainWindow().canvas().surface(), picture},
                                     widgetText(tableText()), mainWindow().table().font());
    return painter.end() && painted;
}

void QtWindow::setCaption(std::string_view control, std::string_view t) {
    if (control == labels::startTitle)
        start_->title().setText(widgetText(t));
    else if (control == labels::startAuthor)
        start_->author().setText(widgetText(t));
    else if (control == labels::helpText)
        helpWindow().setText(widgetText(t));
}

void QtWindow::setEnabled(std::string_view menuItem, bool enabled) {
    if (QAction* a = mainWindow().menus().action(menuItem)) a->setEnabled(enabled);
}

void QtWindow::showPicture(bool shown) {
    mainWindow().picture().setVisible(shown);
}

bool QtWindow::loadPicture(std::string_view path) {
    QLabel& box = mainWindow().picture();
    if (path.empty()) {
        box.clear();
        return true;
    }
    bool tooLarge = false;
    std::optional<QImage> picture = readPicture(toQString(path), &tooLarge);
    if (!picture) {
        if (!missingPictures_.contains(toQString(path))) missingPictures_ << toQString(path);
        if (tooLarge) tooLargePicture_ = toQString(path);
        return false;
    }
    // A drawing saved from a window at this pixel ratio comes back at the size it was drawn;
    // any other picture is shown a pixel for each logical pixel.
    const qreal ratio = mainSurface().devicePixelRatio();
    const bool ours = picture->dotsPerMeterX() == dotsPerMeter(ratio) &&
                      picture->dotsPerMeterY() == dotsPerMeter(ratio);
    picture->setDevicePixelRatio(ours ? ratio : 1);
    box.setPixmap(QPixmap::fromImage(std::move(*picture)));
    return true;
}

bool QtWindow::saveDrawing(std::string_view path) {
    if (path.empty()) return false;
    QImage drawing = mainSurface().image();
    drawing.setDotsPerMeterX(dotsPerMeter(drawing.devicePixelRatio()));
    drawing.setDotsPerMeterY(dotsPerMeter(drawing.devicePixelRatio()));
    return saveBitmap(drawing, toQString(path));
}

std::optional<Window::ExportTarget> QtWindow::askExportTarget() {
    updateSurfaces();
    return chooseExportTarget(dialogParent(), exportDialog_,
                              [this](const QString& question, const QString& title) {
                                  return yesNoBox(question.toStdString(), title.toStdString());
                              });
}

bool QtWindow::exportDrawing(const ExportTarget& target) {
    QWidget* const picture[] = {&mainWindow().picture()};
    const ClientArea drawing{mainWindow().canvas().surface(), picture};
    const QString path = toQString(target.path);
    switch (target.format) {
    case DrawingFormat::Pdf:
    case DrawingFormat::PdfA4:
        return exportPdf(drawing, widgetText(tableText()), mainWindow().table().font(), path,
                         target.format == DrawingFormat::PdfA4);
    case DrawingFormat::Svg:
        return exportSvg(drawing, path);
    case DrawingFormat::Png:
        return exportPng(drawing, target.scale, path);
    }
    return false;
}

bool QtWindow::printClientArea(QPagedPaintDevice& printer) {
    settleTable();
    // Everything lying on the drawing, in the order it is stacked.
    const QList<QWidget*> over =
        mainWindow().canvas().findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    return printArea(printer, {mainWindow().canvas().surface(), over});
}

Window::PrintResult QtWindow::printMainWindow() {
    updateSurfaces();
    if (!hasDefaultPrinter()) return PrintResult::NoPrinter;
    return printing()->printOnDefault(
               [this](QPagedPaintDevice& printer) { return printClientArea(printer); })
               ? PrintResult::Printed
               : PrintResult::Failed;
}

void QtWindow::show(WindowId window) {
    updateSurfaces();
    QWidget& w = widget(window);
    if (window == WindowId::Main)
        mainWindow().showFirstCentred();
    else if (window == WindowId::Help)
        helpWindow().showPlaced();
    else
        w.show();
    w.raise();
    w.activateWindow();
}

void QtWindow::hide(WindowId window) {
    if (isBuilt(window)) widget(window).hide();
}

void QtWindow::quit() {
    if (quitting_) return; // closing the main window below comes back here
    if (mayQuit_ && !mayQuit_()) return;
    quitting_ = true;
    for (QWidget* w : builtWindows())
        w->close();
    QCoreApplication::quit();
}

} // namespace cg::qt
