// The Qt layer's three windows: the main window with the plot, the results table and the
// picture box; the start screen; the help window. Each window's drawing lives on a Surface
// that its paint event copies to the screen. The start screen's and the help window's buttons
// are built from the button table of commands/startup.h.
#pragma once

#include "commands/startup.h"
#include "qt/scaled_drawing.h"
#include "qt/surface.h"

#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace cg::qt {

class MenuBar;

// Twips to logical pixels, for positions and sizes of windows and controls.
inline int px(double twips) {
    return int(twips / twipsPerPixel + 0.5);
}
QRect pxRect(double left, double top, double width, double height);
QRect pxRect(const TwipRect& r);

// Moves a window to its place on the screen (top-left corner, screen coordinates), or as
// near to it as keeps the whole window, frame included, on the screen's available area. A
// window larger than that area goes to the area's top-left corner, so that its caption and
// menus can be reached.
void placeWithin(QWidget& window, QPoint place);
// The scale, at most 1, that brings a window of that size, frame included, within its
// screen's available area.
qreal fitOnScreen(const QWidget& window, QSize size);
// Shows a window; the first time (placed false, then true) at its place as placeWithin puts
// it, and once more when the frame, known only once shown, would leave the screen.
void showPlaced(QWidget& window, QPoint place, bool& placed);

// A widget whose background is a persistent surface of its own size.
class SurfaceView : public QWidget {
    Q_OBJECT

public:
    SurfaceView(QSize size, qreal devicePixelRatio, QColor background, QColor foreground,
                QWidget* parent = nullptr);
    // Shows a surface drawn on before the view existed.
    explicit SurfaceView(std::unique_ptr<Surface> surface, QWidget* parent = nullptr);
    Surface& surface() { return *surface_; }
    // Paints what changed on the surface since the last call, in one update.
    void updateDirty();
    // Shows the drawing `zoom` times its logical size, painted again from its vectors at that
    // size, the view as large; 1 shows the surface's own image, unless the surface's view
    // asks for its lines and marks larger (cg::ViewSettings::size): that is painted again too.
    void setZoom(qreal zoom);
    qreal zoom() const { return zoom_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The logical-pixel area of the view that changed since the last call.
    QRect takeDirty();
    // Whether what is shown is painted again from the record rather than the surface's image.
    bool replayed() const;
    int magnification() const;

    std::unique_ptr<Surface> surface_;
    std::uint64_t annotationsShown_ = 0;
    qreal zoom_ = 1;
    ScaledDrawing scaled_;
};

// A new drawing surface of the main window's size and colours, before any window shows it.
std::unique_ptr<Surface> newMainSurface(qreal devicePixelRatio);

// Form1. The drawing at its described size with the table over it, the window as large as
// that and the menu bar need; larger or smaller, the drawing fills it, painted again at the
// size it is shown, the table at its place over it, as large as the drawing makes it. Beside
// the drawing, the table takes what the drawing leaves.
// The most characters the results table takes from a paste or a drop: many times what a lesson
// writes in it, while the text laid out, kept with every step and written into a PDF stays
// within a second.
inline constexpr qsizetype mostTableCharacters = 500'000;

class MainWindow : public QMainWindow {
public:
    // The window takes over a surface made by newMainSurface().
    explicit MainWindow(std::unique_ptr<Surface> surface, QWidget* parent = nullptr);
    SurfaceView& canvas() { return *canvas_; }
    MenuBar& menus() { return *menus_; }
    QPlainTextEdit& table() { return *table_; }
    QLabel& picture() { return *picture_; }
    // Centres the window on its screen the first time it is shown, at its size for the way the
    // table lies, within the screen's available area.
    void showFirstCentred();
    // Called when the user closes the window; false keeps it open.
    void onClose(std::function<bool()> closed) { closed_ = std::move(closed); }
    // Called instead of a paste or a drop into the table that would make its text longer than
    // mostTableCharacters, none of which is then inserted.
    void onTooLongPaste(std::function<void()> refused);

    // The table beside the drawing, or over it where it is described; a shown window takes
    // the size that way needs, as far as its screen allows, unless it fills the screen.
    void setTableBeside(bool beside);
    bool tableBeside() const { return beside_; }
    void showTable(bool shown);
    // The room below the menu bar the window takes for the drawing and the table, lying as
    // they lie now, at the drawing's true size.
    QSize naturalClientSize() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Lays the drawing and the table out in the room they have.
    void arrange();
    // The window's size for its client area, brought within the screen's available area.
    QSize fittedSize() const;
    // The menu bar's own font where its entries fit the screen's width, else the largest
    // smaller one at which they do: on a small screen every top menu stays in sight, not
    // behind the bar's extension arrow.
    void fitMenus();

    std::function<bool()> closed_;
    QWidget* area_;
    SurfaceView* canvas_;
    MenuBar* menus_;
    QPlainTextEdit* table_;
    QLabel* picture_;
    QFont menuFont_;
    bool placed_ = false;
    bool beside_ = false;
};

// What a click on a window's button runs: the procedure of the button's row.
using ButtonClick = std::function<void(Procedure)>;

// The buttons of one window, one for each of its rows of the button table, named after the
// row and built in the table's order.
class WindowButtons {
public:
    WindowButtons() = default;
    // Laid out `zoom` times as large as described.
    WindowButtons(QWidget& window, WindowId id, const ButtonClick& clicked, qreal zoom = 1);
    // The button whose row runs that procedure, and the row.
    QPushButton& operator[](Procedure procedure) const { return *find(procedure).widget; }
    const WindowButton& row(Procedure procedure) const { return *find(procedure).row; }

private:
    struct Built {
        const WindowButton* row;
        QPushButton* widget;
    };
    const Built& find(Procedure procedure) const;
    std::vector<Built> built_;
};

// Form2.
class StartWindow : public SurfaceView {
public:
    StartWindow(qreal devicePixelRatio, const ButtonClick& clicked, QWidget* parent = nullptr);
    QLabel& title() { return *title_; }
    QLabel& author() { return *author_; }
    QPushButton& startButton() { return buttons_[cg::startButton]; }
    QPushButton& helpButton() { return buttons_[cg::startHelpButton]; }
    QPushButton& exitButton() { return buttons_[cg::startExitButton]; }
    // Run from the event loop once the screen has painted for the first time and taken its
    // icon: what the user may ask for next can be made ready then, unseen.
    void onFirstPainted(std::function<void()> then) { painted_ = std::move(then); }

protected:
    bool event(QEvent* event) override;

private:
    bool iconAsked_ = false;
    std::function<void()> painted_;
    QLabel* title_;
    QLabel* author_;
    WindowButtons buttons_;
};

// Form3.
class HelpWindow : public SurfaceView {
public:
    HelpWindow(qreal devicePixelRatio, const ButtonClick& clicked, QWidget* parent = nullptr);
    // The help text; the label keeps its width and grows in height to fit it.
    void setText(const QString& text);
    QLabel& text() { return *text_; }
    QPushButton& backButton() { return buttons_[cg::helpBackButton]; }
    // Shows the window, the first time at its place.
    void showPlaced();

private:
    bool placed_ = false;
    qreal fit_ = 1; // the scale it is laid out at, to fit the screen
    QLabel* text_;
    WindowButtons buttons_;
};

// A drawing of our own for the start screen: axes, a circle, an ellipse and a parabola; at its
// full size and ratios 1 and 2 the kept pixels of that drawing (qt/kept_pixels.h).
QPixmap startIllustration(QSize size, qreal devicePixelRatio);
// The same drawn now, whatever the size.
QImage drawStartIllustration(QSize size, qreal devicePixelRatio);
// Its size in logical pixels on a screen that holds the start screen whole.
QSize startIllustrationSize();

} // namespace cg::qt
