// The window operations the commands need, and nothing more: the one interface the core draws
// and asks through, kept here with the core it serves. The Qt layer (src/qt/) implements it
// for the screen, the tests' scripted window (tests/support/) for the tests.
//
// Everything is in the program's own units: positions in twips (1440 per inch, 15 per
// logical pixel) from the top-left corner of a window's client area, y growing downward;
// colours as 0x00BBGGRR; answers as the texts the user typed.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cg {

using Colour = std::uint32_t; // 0x00BBGGRR, red in the low byte

enum class WindowId { Main, Start, Help, Manual }; // Form1, Form2, Form3, the handbook

struct TwipPoint {
    float x = 0;
    float y = 0;
};

// The labels a caption can be set on, named after their window and themselves.
namespace labels {
inline constexpr std::string_view startTitle = "Form2.Label2";
inline constexpr std::string_view startAuthor = "Form2.Label1";
inline constexpr std::string_view helpText = "Form3.Label1";
inline constexpr std::string_view all[] = {startTitle, startAuthor, helpText};
} // namespace labels

enum class LineStyle { Solid = 0, Dash = 1, Dot = 2 };

// A marked point is a cross of two lines one pixel wide, the horizontal one first, each
// reaching this many twips from the point either way; a window may show it larger.
inline constexpr float markReach = 50;

struct TwipBox {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const TwipBox&) const = default;
};

// A name the drawing can show beside what it names: a marked point's ("A", "F1") or a
// figure's entry number. It goes near the first place of `at` where it has room, inside the
// frame it was drawn in.
struct Label {
    enum class Kind { Mark, Entry };
    Kind kind = Kind::Mark;
    std::string text;
    std::vector<TwipPoint> at; // never empty
    Colour colour = 0;
    TwipBox frame;
    bool operator==(const Label&) const = default;
};

// The unit ticks just drawn along the axes, for the numbers that can go beside them: a tick
// at every whole unit from the origin (xo, yo), `scalax` and `scalay` twips apart, on each
// axis that lies in the frame.
struct AxisTicks {
    TwipBox frame;
    double xo = 0, yo = 0;
    double scalax = 0, scalay = 0;
    bool xAxis = false, yAxis = false;
    bool operator==(const AxisTicks&) const = default;
};

class Window {
public:
    virtual ~Window() = default;

    // The main window's persistent drawing surface. A missing colour means the window's
    // foreground colour. A line from a point to itself draws one dot. Width is in pixels; a
    // line wider than one pixel is always solid. Width and style stay in force until changed.
    virtual void line(float x1, float y1, float x2, float y2, std::optional<Colour> colour) = 0;
    // The points joined in order, as the lines from each point back to the one before it; a
    // single point draws one dot.
    virtual void polyline(std::span<const TwipPoint> points, std::optional<Colour> colour) = 0;
    virtual void setLineWidth(int pixels) = 0;
    virtual void setLineStyle(LineStyle style) = 0;
    virtual void clear() = 0;
    // What the drawing may show beside its lines; whether it does is the window's choice, and
    // a clear takes them away with the lines.
    virtual void label(const Label& label) = 0;
    virtual void axisTicks(const AxisTicks& ticks) = 0;

    // The outline of the box with corners (x1, y1) and (x2, y2) on a window's surface, in
    // that window's foreground colour.
    virtual void boxOutline(WindowId window, float x1, float y1, float x2, float y2) = 0;

    // Modal input box; the empty text when cancelled. Without a position it opens at the
    // toolkit's default place; a position is the box's top-left corner on the screen.
    virtual std::string inputBox(std::string_view prompt, std::string_view title,
                                 std::string_view defaultText,
                                 std::optional<TwipPoint> screenPosition) = 0;
    // Modal box with the question icon and the buttons Yes and No; true for Yes.
    virtual bool yesNoBox(std::string_view prompt, std::string_view title) = 0;
    // Modal box with the exclamation icon and an OK button.
    virtual void okBox(std::string_view prompt, std::string_view title) = 0;
    virtual void beep() = 0;

    // The results table. Line breaks are "\r\n" both ways.
    virtual std::string tableText() = 0;
    virtual void setTableText(std::string_view text) = 0;
    // Adds the text at the end of whatever the table holds, the user's own edits included.
    virtual void appendTable(std::string_view text) = 0;
    virtual void showTable(bool shown) = 0;

    // A label's caption; `control` is the window's name and the label's, as "Form2.Label1".
    virtual void setCaption(std::string_view control, std::string_view text) = 0;
    // Enables or disables the menu item of that name.
    virtual void setEnabled(std::string_view menuItem, bool enabled) = 0;

    // The picture box over the plot. An empty name clears the picture; false when the file
    // is missing, unreadable or not a picture, and then the previous picture stays.
    virtual void showPicture(bool shown) = 0;
    virtual bool loadPicture(std::string_view path) = 0;

    // Writes the persistent drawing as a Windows bitmap; false when it cannot, and then
    // nothing at that path has changed.
    virtual bool saveDrawing(std::string_view path) = 0;

    // Where and how to export the drawing: a vector file (PDF on a page fitted to what it
    // holds or on A4 pages, SVG) or an image with `scale` pixels to each logical pixel (PNG).
    enum class DrawingFormat { Pdf, Svg, Png, PdfA4 };
    struct ExportTarget {
        std::string path;
        DrawingFormat format = DrawingFormat::Pdf;
        int scale = 1;
    };
    // Asks with the toolkit's file dialog, opened in the folder used last; nothing when
    // cancelled.
    virtual std::optional<ExportTarget> askExportTarget() = 0;
    // Writes the drawing (with the picture box over it when shown, and for PDF the table's
    // text beside it); false when it cannot, and then nothing at that path has changed.
    virtual bool exportDrawing(const ExportTarget& target) = 0;

    enum class PrintResult { Printed, NoPrinter, Failed };
    // Prints the main window's image on the default printer.
    virtual PrintResult printMainWindow() = 0;

    // Modeless show, hide, and the end of the program.
    virtual void show(WindowId window) = 0;
    virtual void hide(WindowId window) = 0;
    virtual void quit() = 0;
};

} // namespace cg
