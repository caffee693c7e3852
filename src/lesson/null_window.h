// A window that shows nothing, answers nothing and keeps only the table's text: where a lesson
// is tried out before it is shown.
#pragma once

#include "frame/window.h"

#include <string>

namespace cg::lesson {

class NullWindow : public Window {
public:
    std::string table;

    void line(float, float, float, float, std::optional<Colour>) override {}
    void polyline(std::span<const TwipPoint>, std::optional<Colour>) override {}
    void setLineWidth(int) override {}
    void setLineStyle(LineStyle) override {}
    void clear() override {}
    void label(const Label&) override {}
    void axisTicks(const AxisTicks&) override {}
    void boxOutline(WindowId, float, float, float, float) override {}
    std::string inputBox(std::string_view, std::string_view, std::string_view,
                         std::optional<TwipPoint>) override {
        return {};
    }
    bool yesNoBox(std::string_view, std::string_view) override { return false; }
    void okBox(std::string_view, std::string_view) override {}
    void beep() override {}
    std::string tableText() override { return table; }
    void setTableText(std::string_view text) override { table = text; }
    void appendTable(std::string_view text) override { table += text; }
    void showTable(bool) override {}
    void setCaption(std::string_view, std::string_view) override {}
    void setEnabled(std::string_view, bool) override {}
    void showPicture(bool) override {}
    // Every picture is taken to be there: whether it still is only matters on the screen.
    bool loadPicture(std::string_view) override { return true; }
    bool saveDrawing(std::string_view) override { return false; }
    std::optional<ExportTarget> askExportTarget() override { return std::nullopt; }
    bool exportDrawing(const ExportTarget&) override { return false; }
    PrintResult printMainWindow() override { return PrintResult::Failed; }
    void show(WindowId) override {}
    void hide(WindowId) override {}
    void quit() override {}
};

// A window of no screen of its own that hands its drawing and pens on to one window and its
// boxes on to another, each when given: where a lesson is replayed drawing only, or a step is
// run again with its boxes shown and nothing else.
class TapWindow final : public NullWindow {
public:
    TapWindow(Window* drawing, Window* boxes)
        : drawing_(drawing)
        , boxes_(boxes) {}

    void line(float x1, float y1, float x2, float y2, std::optional<Colour> colour) override {
        if (drawing_) drawing_->line(x1, y1, x2, y2, colour);
    }
    void polyline(std::span<const TwipPoint> points, std::optional<Colour> colour) override {
        if (drawing_) drawing_->polyline(points, colour);
    }
    void setLineWidth(int pixels) override {
        if (drawing_) drawing_->setLineWidth(pixels);
    }
    void setLineStyle(LineStyle style) override {
        if (drawing_) drawing_->setLineStyle(style);
    }
    void clear() override {
        if (drawing_) drawing_->clear();
    }
    void label(const Label& label) override {
        if (drawing_) drawing_->label(label);
    }
    void axisTicks(const AxisTicks& ticks) override {
        if (drawing_) drawing_->axisTicks(ticks);
    }
    std::string inputBox(std::string_view prompt, std::string_view title,
                         std::string_view defaultText,
                         std::optional<TwipPoint> screenPosition) override {
        return boxes_ ? boxes_->inputBox(prompt, title, defaultText, screenPosition)
                      : std::string();
    }
    bool yesNoBox(std::string_view prompt, std::string_view title) override {
        return boxes_ && boxes_->yesNoBox(prompt, title);
    }
    void okBox(std::string_view prompt, std::string_view title) override {
        if (boxes_) boxes_->okBox(prompt, title);
    }
    void beep() override {
        if (boxes_) boxes_->beep();
    }

private:
    Window* drawing_;
    Window* boxes_;
};

} // namespace cg::lesson
