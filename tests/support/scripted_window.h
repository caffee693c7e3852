// A window that answers from queues and records everything drawn, asked and written, so that
// commands can be driven and checked without a screen.
#pragma once

#include "frame/window.h"

#include <cmath>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace cg::test {

struct RecordedLine {
    float x1, y1, x2, y2;
    std::optional<Colour> colour;
    int width;
    LineStyle style;
};

// Whether both ends of the line are finite positions.
inline bool finite(const RecordedLine& l) {
    return std::isfinite(l.x1) && std::isfinite(l.y1) && std::isfinite(l.x2) && std::isfinite(l.y2);
}

struct RecordedPrompt {
    std::string prompt, title, defaultText;
    std::optional<TwipPoint> position;
};

struct RecordedBox {
    std::string prompt, title;
};

class ScriptedWindow : public Window {
public:
    // Answers, taken in order; an input box with no answer left is cancelled (empty text),
    // a question with no answer left gets No.
    std::deque<std::string> answers;
    std::deque<bool> yesNo;
    bool loadSucceeds = true, saveSucceeds = true;
    PrintResult printResult = PrintResult::Printed;
    // The export dialog's answers, taken in order (none left cancels), and whether writing works.
    std::deque<ExportTarget> exportTargets;
    bool exportSucceeds = true;

    // Optional: answers chosen as each box opens (index counted from 0 over the boxes of that
    // kind), used instead of the queues when set.
    std::function<std::string(std::size_t index, const RecordedPrompt&)> respond;
    std::function<bool(std::size_t index, const RecordedBox&)> decide;
    // Optional: sees every line as it is drawn, before it is recorded.
    std::function<void(const RecordedLine&)> onLine;
    // False: lines are counted but neither kept in `lines` nor listed in `events`, for long
    // random runs whose checks need no more than the counts.
    bool keepLines = true;
    std::size_t linesDrawn = 0;            // every line ever drawn, kept or not
    std::size_t firstNotFinite = SIZE_MAX; // the count before the first line not finite
    // Optional: called before a line is drawn once linesDrawn has reached lineMark, to look
    // at a long drawing now and then; it moves the mark on, or throws to cut the drawing off.
    std::size_t lineMark = SIZE_MAX;
    std::function<void()> atLineMark;
    // Boxes after this many (input boxes and questions together) are cancelled or answered No,
    // so that a command asking again and again is cut off; a command still asking a hundred
    // boxes after that never ends, and the box throws std::logic_error instead of answering.
    std::size_t boxLimit = SIZE_MAX;
    std::size_t boxesAsked() const { return prompts.size() + questions.size(); }
    bool cutOff() const { return boxesAsked() > boxLimit; }

    // What happened, in order of kind.
    std::vector<RecordedLine> lines;
    // What the drawing was given to show beside its lines, clears or not.
    std::vector<Label> labels;
    std::vector<AxisTicks> ticks;
    std::vector<RecordedPrompt> prompts;
    std::vector<std::string> answered; // what each input box returned, in order
    std::vector<RecordedBox> questions, warnings;
    std::vector<std::string> events; // "line", "clear", "input", "yesno", "ok", "beep", "table"
    int clears = 0, beeps = 0, unanswered = 0;
    int lineWidth = 1;
    LineStyle lineStyle = LineStyle::Solid;
    std::string table;
    bool tableShown = true, pictureShown = false, quitRequested = false;
    std::string picture;
    std::vector<std::string> savedPaths;
    int prints = 0;
    int exportDialogs = 0;
    std::vector<std::string> exportedPaths;
    std::map<std::string, bool, std::less<>> enabled;
    std::map<std::string, std::string, std::less<>> captions;
    std::set<WindowId> shownWindows;
    std::vector<std::pair<WindowId, RecordedLine>> boxOutlines;

    // Queues several answers at once.
    ScriptedWindow& answer(std::initializer_list<std::string> texts);

    void line(float x1, float y1, float x2, float y2, std::optional<Colour> colour) override;
    // Recorded as its lines, each from a point back to the one before it (one point: a dot).
    void polyline(std::span<const TwipPoint> points, std::optional<Colour> colour) override;
    void setLineWidth(int pixels) override { lineWidth = pixels; }
    void setLineStyle(LineStyle style) override { lineStyle = style; }
    void clear() override;
    void label(const Label& l) override { labels.push_back(l); }
    void axisTicks(const AxisTicks& t) override { ticks.push_back(t); }
    void boxOutline(WindowId window, float x1, float y1, float x2, float y2) override;
    std::string inputBox(std::string_view prompt, std::string_view title,
                         std::string_view defaultText,
                         std::optional<TwipPoint> screenPosition) override;
    bool yesNoBox(std::string_view prompt, std::string_view title) override;
    void okBox(std::string_view prompt, std::string_view title) override;
    void beep() override;
    std::string tableText() override { return table; }
    void setTableText(std::string_view text) override;
    void appendTable(std::string_view text) override;
    void showTable(bool shown) override { tableShown = shown; }
    // A label that does not exist is a defect: it throws std::logic_error.
    void setCaption(std::string_view control, std::string_view text) override;
    // A name that is not in the menu table is a defect: it throws std::logic_error.
    void setEnabled(std::string_view menuItem, bool on) override;
    void showPicture(bool shown) override { pictureShown = shown; }
    bool loadPicture(std::string_view path) override;
    bool saveDrawing(std::string_view path) override;
    std::optional<ExportTarget> askExportTarget() override;
    bool exportDrawing(const ExportTarget& target) override;
    PrintResult printMainWindow() override;
    void show(WindowId window) override { shownWindows.insert(window); }
    void hide(WindowId window) override { shownWindows.erase(window); }
    void quit() override { quitRequested = true; }

    // Forgets what was recorded (lines, events, boxes, answers), as if nothing had happened yet.
    void forgetRecords();

    // The lines drawn since the last clear.
    std::vector<RecordedLine> linesSinceClear() const;
    std::size_t linesAtClear() const { return linesAtClear_; }
    // The drawing back to its first `count` lines, the last clear after `atClear` of them.
    void rewindLines(std::size_t count, std::size_t atClear);

private:
    std::size_t linesAtClear_ = 0;
};

} // namespace cg::test
