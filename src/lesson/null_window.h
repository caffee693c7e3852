// A window that shows nothing, answers nothing and keeps only the table's text: where a lesson
// is tried out before it is shown.
#pragma once

#include "frame/window.h"

#include <string>

namespace cg::lesson {

class NullWindow final : public Window {
public:
    std::string table;

    void line(float, float, float, float, std::optional<Colour>) override {}
    void polyline(std::span<const TwipPoint>, std::optional<Colour>) override {}
    void setLineWidth(int) override {}
    void setLineStyle(LineStyle) override {}
    void clear() override {}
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

} // namespace cg::lesson
