// The window the main window state is built on when the lesson watches it: every call goes on
// to the real window, and the lesson learns from them what a command was told, whether it
// changed anything, and the window's state that an undo puts back. While a step is replayed,
// the boxes are answered from the step instead of being shown.
#pragma once

#include "frame/reference.h"
#include "frame/window.h"
#include "lesson/step.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace cg::lesson {

// What the commands have told the window and cannot ask it back.
struct WindowState {
    std::vector<bool> enabled; // each row of the menu table, in its order
    bool tableShown = true;
    bool pictureShown = false;
    std::string picture; // the path of the picture last loaded; empty for none
    int lineWidth = 1;
    LineStyle lineStyle = LineStyle::Solid;

    bool operator==(const WindowState&) const = default;
};

// At start-up: every menu item as the menu table starts it, the table shown, no picture.
WindowState startState();

class LessonWindow final : public Window {
public:
    // The real window, in the state given.
    explicit LessonWindow(Window& real, WindowState state = startState());

    const WindowState& state() const { return state_; }
    // Tells the real window whatever differs from the state given, and keeps it.
    void restore(const WindowState& state);

    // Live: the boxes are shown and their answers kept.
    void beginLive();
    // Live, each input box showing the text of the answer at its place as its default.
    void beginCorrection(std::vector<Answer> defaults);
    std::vector<Answer> endLive();

    // Replay: the boxes are answered from the list; warnings, beeps, printing, writing files
    // and quitting are left out, since the user saw them when the step was made.
    void beginReplay(std::vector<Answer> answers);
    // What did not match, in Italian: a box asked beyond the answers, a box of the other
    // kind, answers left over; nothing when the command took exactly the answers.
    std::optional<std::string> endReplay();

    // Whether the command running drew or cleared anything, since beginLive or beginReplay.
    bool drew() const { return drew_; }

    // Whether lines and clears go on to the real window; a hidden figure's are left out (and
    // still count as drawn), its pens kept.
    void setDrawingShown(bool shown) { drawingShown_ = shown; }
    bool drawingShown() const { return drawingShown_; }
    // In a replay, the boxes asking the world bounds are answered with these instead of
    // their recorded answers, which are passed over: the steps drawn again in other bounds.
    void forceBounds(std::optional<WorldBounds> bounds) { forced_ = bounds; }

    void line(float x1, float y1, float x2, float y2, std::optional<Colour> colour) override;
    void polyline(std::span<const TwipPoint> points, std::optional<Colour> colour) override;
    void setLineWidth(int pixels) override;
    void setLineStyle(LineStyle style) override;
    void clear() override;
    void label(const Label& label) override {
        if (drawingShown_) real_.label(label);
    }
    void axisTicks(const AxisTicks& ticks) override {
        if (drawingShown_) real_.axisTicks(ticks);
    }
    void boxOutline(WindowId window, float x1, float y1, float x2, float y2) override;
    std::string inputBox(std::string_view prompt, std::string_view title,
                         std::string_view defaultText,
                         std::optional<TwipPoint> screenPosition) override;
    bool yesNoBox(std::string_view prompt, std::string_view title) override;
    void okBox(std::string_view prompt, std::string_view title) override;
    void beep() override;
    std::string tableText() override { return real_.tableText(); }
    void setTableText(std::string_view text) override { real_.setTableText(text); }
    void appendTable(std::string_view text) override { real_.appendTable(text); }
    void showTable(bool shown) override;
    void setCaption(std::string_view control, std::string_view text) override {
        real_.setCaption(control, text);
    }
    void setEnabled(std::string_view menuItem, bool enabled) override;
    void showPicture(bool shown) override;
    bool loadPicture(std::string_view path) override;
    bool saveDrawing(std::string_view path) override;
    std::optional<ExportTarget> askExportTarget() override;
    bool exportDrawing(const ExportTarget& target) override;
    PrintResult printMainWindow() override;
    void show(WindowId window) override { real_.show(window); }
    void hide(WindowId window) override { real_.hide(window); }
    void quit() override;

private:
    enum class Mode { Idle, Live, Replay };
    // The next recorded answer for a box of that kind, or why there is none.
    const Answer* nextAnswer(bool text);

    Window& real_;
    WindowState state_;
    Mode mode_ = Mode::Idle;
    bool drew_ = false;
    std::vector<Answer> answers_; // live: those given so far; replay: those to give
    std::size_t given_ = 0;       // replay: how many have been given
    std::optional<std::string> mismatch_;
    std::vector<Answer> defaults_; // live: the defaults of a correction
    bool drawingShown_ = true;
    std::optional<WorldBounds> forced_;
};

} // namespace cg::lesson
