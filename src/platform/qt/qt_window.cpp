/*
 * Joins the program's commands to three Qt windows: main, start and help. Menu and button clicks
 * reach run, which hands the form to runCommand; the command then calls back here to draw, ask
 * questions, change the table or move between windows. Lines and curves go to the main canvas's
 * surface, and updateSurfaces is called after each command, and also before the dialogs, so that a
 * waiting dialog does not hide work already done. Nothing runs while form_ is unset.
 */
#include "platform/qt/qt_window.h"

#include "frame/startup.h"
#include "platform/qt/menu_bar.h"
#include "platform/qt/picture_files.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <vector>

namespace cg::qt {

namespace {

QString text(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// The core writes line breaks as "\r\n"; the widgets want "\n".
QString widgetText(std::string_view s) {
    return text(s).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// With no screen attached the ratio is 1, one device pixel to each logical pixel.
qreal primaryScreenRatio() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->devicePixelRatio() : 1;
}

} // namespace

// A ratio of zero or less means "take the primary screen's". All three windows get the same ratio,
// whichever screen they later stand on.
QtWindow::QtWindow(qreal devicePixelRatio) {
    const qreal dpr = devicePixelRatio > 0 ? devicePixelRatio : primaryScreenRatio();
    main_ = std::make_unique<MainWindow>(dpr);
    start_ = std::make_unique<StartWindow>(dpr);
    help_ = std::make_unique<HelpWindow>(dpr);

    main_->menus().build(cg::menuTable(), [this](const MenuItem& item) { run(item); });

    // The button is also the connection's context object, so the slot goes away with it. Failures
    // of these four procedures are passed on as Silent.
    auto onClick = [this](QPushButton& b, Procedure p) {
        QObject::connect(&b, &QPushButton::clicked, &b, [this, p] { run(p, OnFailure::Silent); });
    };
    onClick(start_->startButton(), cg::startButton);
    onClick(start_->helpButton(), cg::startHelpButton);
    onClick(start_->exitButton(), cg::startExitButton);
    onClick(help_->backButton(), cg::helpBackButton);
}

QtWindow::~QtWindow() = default;

// Qt does not support exceptions that leave a slot, so those derived from std::exception stop
// here. The surfaces are updated after a failure too, which brings a half-finished drawing to the
// screen.
void QtWindow::run(Procedure procedure, OnFailure onFailure, std::string_view warning) {
    if (!form_ || !procedure) return;
    try {
        cg::runCommand(*form_, procedure, onFailure, warning);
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
        return help_->surface();
    case WindowId::Main:
        break;
    }
    return main_->canvas().surface();
}

QWidget& QtWindow::widget(WindowId window) {
    switch (window) {
    case WindowId::Start:
        return *start_;
    case WindowId::Help:
        return *help_;
    case WindowId::Main:
        break;
    }
    return *main_;
}

void QtWindow::updateSurfaces() {
    main_->canvas().updateDirty();
    start_->updateDirty();
    help_->updateDirty();
}

// The active window comes first, so that a dialog opens over the window in use. If none of the
// three is active, the first visible one serves, in the order main, start, help; with all hidden
// the dialog has no parent.
QWidget* QtWindow::dialogParent() {
    QWidget* active = QApplication::activeWindow();
    for (QWidget* w : {static_cast<QWidget*>(main_.get()), static_cast<QWidget*>(start_.get()),
                       static_cast<QWidget*>(help_.get())})
        if (w == active) return w;
    for (QWidget* w : {static_cast<QWidget*>(main_.get()), static_cast<QWidget*>(start_.get()),
                       static_cast<QWidget*>(help_.get())})
        if (w->isVisible()) return w;
    return nullptr;
}

void QtWindow::line(float x1, float y1, float x2, float y2, std::optional<Colour> colour) {
    main_->canvas().surface().line(x1, y1, x2, y2, colour);
}

void QtWindow::polyline(std::span<const TwipPoint> points, std::optional<Colour> colour) {
    main_->canvas().surface().polyline(points, colour);
}

void QtWindow::setLineWidth(int pixels) {
    main_->canvas().surface().setLineWidth(pixels);
}

void QtWindow::setLineStyle(LineStyle style) {
    main_->canvas().surface().setLineStyle(style);
}

void QtWindow::clear() {
    main_->canvas().surface().clear();
}

void QtWindow::boxOutline(WindowId window, float x1, float y1, float x2, float y2) {
    surface(window).boxOutline(x1, y1, x2, y2);
}

// Cancelling gives an empty string, just as accepting an empty field does, so a caller cannot tell
// the two apart.
std::string QtWindow::inputBox(std::string_view prompt, std::string_view title,
                               std::string_view defaultText,
                               std::optional<TwipPoint> screenPosition) {
    updateSurfaces();
    QInputDialog box(dialogParent());
    box.setInputMode(QInputDialog::TextInput);
    box.setWindowTitle(text(title));
    box.setLabelText(widgetText(prompt));
    box.setTextValue(text(defaultText));
    box.setOkButtonText("OK");
    box.setCancelButtonText("Annulla");
    // Prompts are shown as written, never read as markup ("x<0", "a & b").
    if (auto* label = box.findChild<QLabel*>()) label->setTextFormat(Qt::PlainText);
    if (screenPosition) box.move(px(screenPosition->x), px(screenPosition->y));
    if (box.exec() != QDialog::Accepted) return {};
    return box.textValue().toStdString();
}

// Returns the position of the pressed button in the list, counted from 0. The list must hold at
// least one button, since its first and last are taken without a check; with a single button they
// are the same one.
int QtWindow::messageBox(QMessageBox::Icon icon, std::string_view prompt, std::string_view title,
                         std::initializer_list<MessageButton> buttons) {
    updateSurfaces();
    QMessageBox box(icon, text(title), widgetText(prompt), QMessageBox::NoButton, dialogParent());
    box.setTextFormat(Qt::PlainText);
    std::vector<QPushButton*> added;
    for (const MessageButton& b : buttons)
        added.push_back(box.addButton(b.text, b.role));
    // Enter presses the first button; Escape, or closing the box, the last.
    box.setDefaultButton(added.front());
    box.setEscapeButton(added.back());
    box.exec();
    const auto pressed = std::find(added.begin(), added.end(), box.clickedButton());
    // A result that matches no added button counts as the last, the same answer as Escape.
    return pressed == added.end() ? int(added.size()) - 1 : int(pressed - added.begin());
}

// Sì is button 0 and No is button 1, so Escape or closing the box gives false.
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
    // The raw text keeps what the user typed (no-break spaces included); only the block
    // separators become line breaks.
    QString s = main_->table().document()->toRawText();
    s.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
    // By now every break is a single "\n", so each becomes exactly one "\r\n": two blocks "a" and
    // "b" give "a\r\nb". setTableText makes the opposite change, so text can go round through
    // both.
    return s.replace(QStringLiteral("\n"), QStringLiteral("\r\n")).toStdString();
}

void QtWindow::setTableText(std::string_view t) {
    QPlainTextEdit& table = main_->table();
    table.setPlainText(widgetText(t));
    // Keep the newest entry in view.
    table.moveCursor(QTextCursor::End);
    table.ensureCursorVisible();
}

// The whole text is read and set again, so the cost grows with the table, and the cursor ends up
// at the new entry. No line break is added between old and new text: t must bring its own.
void QtWindow::appendTable(std::string_view t) {
    setTableText(tableText() + std::string(t));
}

void QtWindow::showTable(bool shown) {
    main_->table().setVisible(shown);
}

// A control name other than these three is ignored.
void QtWindow::setCaption(std::string_view control, std::string_view t) {
    if (control == labels::startTitle)
        start_->title().setText(widgetText(t));
    else if (control == labels::startAuthor)
        start_->author().setText(widgetText(t));
    else if (control == labels::helpText)
        help_->setText(widgetText(t));
}

void QtWindow::setEnabled(std::string_view menuItem, bool enabled) {
    // An item name with no action is passed over without a word.
    if (QAction* a = main_->menus().action(menuItem)) a->setEnabled(enabled);
}

void QtWindow::showPicture(bool shown) {
    main_->picture().setVisible(shown);
}

namespace {

// A saved drawing carries the screen's pixel ratio as its resolution: 96 dots per inch for
// each logical pixel's worth of device pixels.
int dotsPerMeterAt(qreal devicePixelRatio) {
    // Rounded only after multiplying: ratio 1 gives 3780 and ratio 2 gives 7559, not twice 3780.
    // Saving and loading both use this function, so their values can be compared for equality.
    return qRound(96 / 0.0254 * devicePixelRatio);
}

} // namespace

// An empty path empties the box and counts as success. When reading fails, the picture already
// shown stays.
bool QtWindow::loadPicture(std::string_view path) {
    QLabel& box = main_->picture();
    if (path.empty()) {
        box.clear();
        return true;
    }
    std::optional<QImage> picture = readPicture(text(path));
    if (!picture) return false;
    // A drawing saved from a window at this pixel ratio comes back at the size it was drawn;
    // any other picture is shown a pixel for each logical pixel.
    const qreal ratio = main_->canvas().surface().devicePixelRatio();
    // Both axes must match. At ratio 2, a picture 800 pixels wide marked 7559 is shown 400 logical
    // pixels wide; with any other mark it takes 800.
    const bool ours = picture->dotsPerMeterX() == dotsPerMeterAt(ratio) &&
                      picture->dotsPerMeterY() == dotsPerMeterAt(ratio);
    picture->setDevicePixelRatio(ours ? ratio : 1);
    box.setPixmap(QPixmap::fromImage(*picture));
    return true;
}

bool QtWindow::saveDrawing(std::string_view path) {
    if (path.empty()) return false;
    // A QImage copy shares its pixels until it is changed, so setting the resolution below leaves
    // the surface's own image as it was.
    QImage drawing = main_->canvas().surface().image();
    drawing.setDotsPerMeterX(dotsPerMeterAt(drawing.devicePixelRatio()));
    drawing.setDotsPerMeterY(dotsPerMeterAt(drawing.devicePixelRatio()));
    return saveBitmap(drawing, text(path));
}

std::optional<Window::ExportTarget> QtWindow::askExportTarget() {
    updateSurfaces();
    // The chooser's questions come back through yesNoBox, so they have the same Sì and No buttons
    // and Escape still means No.
    return chooseExportTarget(dialogParent(), exportDialog_,
                              [this](const QString& question, const QString& title) {
                                  return yesNoBox(question.toStdString(), title.toStdString());
                              });
}

// Only the PDF takes the table's text and font along, and only the PNG uses the target's scale.
bool QtWindow::exportDrawing(const ExportTarget& target) {
    QWidget* const picture[] = {&mainWindow().picture()};
    const ClientArea drawing{mainWindow().canvas().surface(), picture};
    const QString path = text(target.path);
    switch (target.format) {
    case DrawingFormat::Pdf:
        return exportPdf(drawing, widgetText(tableText()), mainWindow().table().font(), path);
    case DrawingFormat::Svg:
        return exportSvg(drawing, path);
    case DrawingFormat::Png:
        return exportPng(drawing, target.scale, path);
    }
    return false;
}

bool QtWindow::printClientArea(QPrinter& printer) {
    // Everything lying on the drawing, in the order it is stacked.
    const QList<QWidget*> over =
        mainWindow().canvas().findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // The full name is needed: inside the class, the member of the same name hides the free
    // function.
    return cg::qt::printClientArea(printer, {mainWindow().canvas().surface(), over});
}

Window::PrintResult QtWindow::printMainWindow() {
    updateSurfaces();
    // Asked before the QPrinter is made, so that a missing printer is told apart from a print that
    // failed.
    if (!hasDefaultPrinter()) return PrintResult::NoPrinter;
    QPrinter printer(QPrinter::HighResolution);
    return printClientArea(printer) ? PrintResult::Printed : PrintResult::Failed;
}

void QtWindow::show(WindowId window) {
    updateSurfaces();
    QWidget& w = widget(window);
    if (window == WindowId::Main)
        main_->showFirstCentred();
    else
        w.show();
    // Showing a window that is already visible does not bring it forward, hence the raise and the
    // activation.
    w.raise();
    w.activateWindow();
}

void QtWindow::hide(WindowId window) {
    widget(window).hide();
}

// The event loop ends only once control returns to it, so a command that calls this still
// finishes, and run then updates the surfaces of all three windows, which must still exist.
void QtWindow::quit() {
    help_->close();
    start_->close();
    main_->close();
    QCoreApplication::quit();
}

} // namespace cg::qt
