// The Qt layer's implementation of the core's window interface (frame/window.h): owns the
// program's three windows and runs the menu's and the buttons' commands through the runner.
#pragma once

#include "commands/menu.h"
#include "commands/runner.h"
#include "frame/form1.h"
#include "frame/window.h"
#include "qt/drawing_export.h"
#include "qt/manual_window.h"
#include "qt/windows.h"

#include <QMessageBox>

#include <QStringList>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace cg::qt {

class QtWindow : public cg::Window {
public:
    // The windows are built hidden, at the device pixel ratio of the primary screen unless
    // one is given. Only the start screen is built at once, so that it comes up quickly; the
    // main and help windows are built the first time something needs them. Until then the
    // main window's drawing and table text are kept without a window.
    explicit QtWindow(qreal devicePixelRatio = 0);
    ~QtWindow() override;

    // The state the commands work on; needed before a button or menu item can run anything.
    void attach(cg::Form1& form) { form_ = &form; }

    // Runs one command to its end, then shows what it drew in one repaint.
    void run(const std::function<void()>& command);
    void run(Procedure procedure, OnFailure onFailure, std::string_view warning = datiErrati);
    void run(const MenuItem& item) { run(item.procedure, item.onFailure, item.warning); }

    // What the program around the windows decides. A click on a menu row (or its key) calls
    // `clicked` instead of running the row's procedure; `mayQuit` is asked before the program
    // ends, and false keeps it going; `typed` follows the user's typing in the table (called
    // at least when typing begins after the program last wrote there).
    void onMenuClick(std::function<void(const MenuItem&)> clicked) {
        clicked_ = std::move(clicked);
    }
    void onQuit(std::function<bool()> mayQuit) { mayQuit_ = std::move(mayQuit); }
    void onTableTyping(std::function<void()> typed) { typed_ = std::move(typed); }
    // Whether the table is shown beside the drawing (the view's tableBeside) or over it.
    bool tableBeside() const { return main_ && main_->tableBeside(); }
    // Qt's print preview of the drawing and the table's text, laid out on pages; printing
    // from there goes through Qt's print dialog.
    void printPreview();
    // What the preview shows and prints: the drawing and the table's text on the printer's
    // pages, as the PDF export lays them out; false when painting failed.
    bool paintSheetsOn(QPagedPaintDevice& printer);
    // Called once, when the main window is built (at the latest when it is first shown).
    void onMainWindowBuilt(std::function<void(MainWindow&)> built) { built_ = std::move(built); }
    // Brings every surface up to date on screen at once, as after a command.
    void showDrawn() { updateSurfaces(); }

    // How the main window shows its drawing and table: the surface's numbers and labels, the
    // table's text size, the view's items ticked.
    void setView(const cg::ViewSettings& view);
    const cg::ViewSettings& view() const { return view_; }

    // The pictures (by path) that could not be loaded since the last call.
    QStringList takeMissingPictures() { return std::exchange(missingPictures_, {}); }
    // The last of them refused for its size since the last call, if any.
    std::optional<QString> takeTooLargePicture() { return std::exchange(tooLargePicture_, {}); }

    enum class SaveAnswer { Save, Discard, Cancel };
    // Whether to save something before it is lost: "Sì", "No" or "Annulla" (Escape).
    SaveAnswer askToSave(std::string_view prompt, std::string_view title);
    // Where a dialog of the program's own goes: over the active window, or a shown one.
    QWidget* dialogParent();

    MainWindow& mainWindow();
    StartWindow& startWindow() { return *start_; }
    HelpWindow& helpWindow();
    ManualWindow& manualWindow();
    Surface& surface(WindowId window);
    // Whether that window has been built yet.
    bool isBuilt(WindowId window) const;
    // The main window's client area on the printer, the drawing from its vectors at the
    // printer's resolution; false when printing failed.
    bool printClientArea(QPagedPaintDevice& printer);

    // cg::Window
    void line(float x1, float y1, float x2, float y2, std::optional<Colour> colour) override;
    void polyline(std::span<const TwipPoint> points, std::optional<Colour> colour) override;
    void setLineWidth(int pixels) override;
    void setLineStyle(LineStyle style) override;
    void clear() override;
    void label(const Label& label) override;
    void axisTicks(const AxisTicks& ticks) override;
    void boxOutline(WindowId window, float x1, float y1, float x2, float y2) override;
    std::string inputBox(std::string_view prompt, std::string_view title,
                         std::string_view defaultText,
                         std::optional<TwipPoint> screenPosition) override;
    bool yesNoBox(std::string_view prompt, std::string_view title) override;
    void okBox(std::string_view prompt, std::string_view title) override;
    void beep() override;
    std::string tableText() override;
    void setTableText(std::string_view text) override;
    void appendTable(std::string_view text) override;
    void showTable(bool shown) override;
    void setCaption(std::string_view control, std::string_view text) override;
    void setEnabled(std::string_view menuItem, bool enabled) override;
    void showPicture(bool shown) override;
    bool loadPicture(std::string_view path) override;
    bool saveDrawing(std::string_view path) override;
    std::optional<ExportTarget> askExportTarget() override;
    bool exportDrawing(const ExportTarget& target) override;
    PrintResult printMainWindow() override;
    void show(WindowId window) override;
    void hide(WindowId window) override;
    void quit() override;

private:
    QWidget& widget(WindowId window);
    Surface& mainSurface();
    // What the start screen's and the help window's buttons run: their procedures, silent on
    // failure.
    ButtonClick buttonClick();
    // What a row of the menu that acts on the window alone does.
    void windowAction(const MenuItem& item);
    // The windows built so far.
    std::vector<QWidget*> builtWindows() const;
    // Brings every surface up to date on screen; done before a modal box opens so that the
    // user sees what has been drawn so far.
    void updateSurfaces();
    // Ends a burst of entries written to the table: the table takes them in and shows the
    // newest.
    void settleTable();
    struct MessageButton {
        const char* text;
        QMessageBox::ButtonRole role;
    };
    // A modal message box; the index of the button pressed.
    int messageBox(QMessageBox::Icon icon, std::string_view prompt, std::string_view title,
                   std::initializer_list<MessageButton> buttons);

    qreal dpr_;
    std::unique_ptr<StartWindow> start_;
    std::unique_ptr<MainWindow> main_;
    std::unique_ptr<HelpWindow> help_;
    std::unique_ptr<ManualWindow> manual_;
    // The main window's drawing and table text while it is not built.
    std::unique_ptr<Surface> surfaceBeforeWindow_;
    QString tableText_;
    // The table's text as the commands read it, kept while nothing but the program's own
    // appending changes it: read back from the widget at every step, a long lesson's opening
    // would take a time growing with the square of its steps.
    std::optional<std::string> tableRead_;
    cg::Form1* form_ = nullptr;
    bool quitting_ = false;
    bool tableBurst_ = false;
    std::function<void(const MenuItem&)> clicked_;
    std::function<bool()> mayQuit_;
    std::function<void()> typed_;
    std::function<void(MainWindow&)> built_;
    QStringList missingPictures_;
    std::optional<QString> tooLargePicture_;
    cg::ViewSettings view_;
    QFont tableFont_; // the table's own, at size 1
    void showView();
    // Whether a checkable row's setting is on in the view.
    static bool shows(const cg::ViewSettings& view, ViewAction action);
    ExportDialogState exportDialog_;
};

} // namespace cg::qt
