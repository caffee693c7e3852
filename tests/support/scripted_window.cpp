/*
 * Stands in for the real window in tests: it records what a command draws, asks and sets, and
 * answers from queues or callbacks the test has filled. Most calls also append a word to events,
 * which keeps the order across the separate record lists. Input and yes/no boxes are recorded
 * first, then checked against the box limit, then answered. forgetRecords() and rewindLines() trim
 * the records while keeping the mark left by clear() within the kept lines.
 */
#include "support/scripted_window.h"

#include "commands/menu.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace cg::test {

ScriptedWindow& ScriptedWindow::answer(std::initializer_list<std::string> texts) {
    answers.insert(answers.end(), texts);
    return *this;
}

namespace {
// Past the limit a box gives no answer; far past it the command is taken to ask forever.
constexpr std::size_t askingForever = 100;
// SIZE_MAX means no limit and is tested first, because adding 100 to it would wrap round to 99.
// With a limit of 50, the throw comes once boxesAsked() reaches 151.
void throwIfAskingForever(const ScriptedWindow& w) {
    if (w.boxLimit != SIZE_MAX && w.boxesAsked() > w.boxLimit + askingForever)
        throw std::logic_error("the command keeps asking after every box was cancelled");
}
} // namespace

void ScriptedWindow::line(float x1, float y1, float x2, float y2, std::optional<Colour> colour) {
    const RecordedLine l{x1, y1, x2, y2, colour, lineWidth, lineStyle};
    if (onLine) onLine(l);
    // linesDrawn does not yet include this line, so a mark of 10 is first met by the eleventh
    // line, and again by each later one while the callback stays set.
    if (linesDrawn >= lineMark && atLineMark) atLineMark();
    if (firstNotFinite == SIZE_MAX && !finite(l)) firstNotFinite = linesDrawn;
    ++linesDrawn;
    // The count and the finiteness check above work even when lines are not kept; the "line" event
    // is then left out too.
    if (!keepLines) return;
    lines.push_back(l);
    events.emplace_back("line");
}

void ScriptedWindow::polyline(std::span<const TwipPoint> points, std::optional<Colour> colour) {
    // A single point has no segment, so it is drawn as a line from the point to itself; an empty
    // span draws nothing.
    if (points.size() == 1) line(points[0].x, points[0].y, points[0].x, points[0].y, colour);
    for (std::size_t k = 1; k < points.size(); ++k)
        line(points[k].x, points[k].y, points[k - 1].x, points[k - 1].y, colour);
}

void ScriptedWindow::clear() {
    ++clears;
    // The earlier lines stay recorded; only the place where the new picture begins is noted, for
    // linesSinceClear().
    linesAtClear_ = lines.size();
    events.emplace_back("clear");
}

void ScriptedWindow::boxOutline(WindowId window, float x1, float y1, float x2, float y2) {
    boxOutlines.push_back({window, {x1, y1, x2, y2, std::nullopt, lineWidth, lineStyle}});
}

std::string ScriptedWindow::inputBox(std::string_view prompt, std::string_view title,
                                     std::string_view defaultText,
                                     std::optional<TwipPoint> screenPosition) {
    prompts.push_back(
        {std::string(prompt), std::string(title), std::string(defaultText), screenPosition});
    events.emplace_back("input");
    throwIfAskingForever(*this);
    // A cancelled box still adds an empty entry to answered, so that prompts and answered match
    // index by index. When respond is set it is used instead of the queue, which stays untouched.
    if (cutOff() || (!respond && answers.empty())) {
        ++unanswered;
        answered.emplace_back();
        return {};
    }
    if (respond) {
        answered.push_back(respond(prompts.size() - 1, prompts.back()));
    } else {
        answered.push_back(std::move(answers.front()));
        answers.pop_front();
    }
    return answered.back();
}

// The answer is No past the box limit and when the queue is empty; decide, if set, goes before the
// queue.
bool ScriptedWindow::yesNoBox(std::string_view prompt, std::string_view title) {
    questions.push_back({std::string(prompt), std::string(title)});
    events.emplace_back("yesno");
    throwIfAskingForever(*this);
    if (cutOff()) return false;
    if (decide) return decide(questions.size() - 1, questions.back());
    if (yesNo.empty()) return false;
    const bool a = yesNo.front();
    yesNo.pop_front();
    return a;
}

void ScriptedWindow::okBox(std::string_view prompt, std::string_view title) {
    warnings.push_back({std::string(prompt), std::string(title)});
    events.emplace_back("ok");
}

void ScriptedWindow::beep() {
    ++beeps;
    events.emplace_back("beep");
}

void ScriptedWindow::setTableText(std::string_view text) {
    table = text;
    events.emplace_back("table");
}

void ScriptedWindow::appendTable(std::string_view text) {
    table += text;
    events.emplace_back("table");
}

void ScriptedWindow::setCaption(std::string_view control, std::string_view text) {
    // An unknown name throws, so a misspelt control fails the test instead of quietly adding a
    // caption.
    if (std::find(std::begin(labels::all), std::end(labels::all), control) == std::end(labels::all))
        throw std::logic_error("no label named \"" + std::string(control) + "\"");
    captions[std::string(control)] = text;
}

void ScriptedWindow::setEnabled(std::string_view menuItem, bool on) {
    if (!findMenuItem(menuItem))
        throw std::logic_error("no menu item named \"" + std::string(menuItem) + "\"");
    enabled[std::string(menuItem)] = on;
}

bool ScriptedWindow::loadPicture(std::string_view path) {
    // An empty path removes the picture and succeeds even when loadSucceeds is false; a failed
    // load leaves the former picture in place.
    if (path.empty()) {
        picture.clear();
        return true;
    }
    if (!loadSucceeds) return false;
    picture = path;
    return true;
}

bool ScriptedWindow::saveDrawing(std::string_view path) {
    if (!saveSucceeds || path.empty()) return false;
    savedPaths.emplace_back(path);
    return true;
}

std::optional<Window::ExportTarget> ScriptedWindow::askExportTarget() {
    ++exportDialogs;
    if (exportTargets.empty()) return std::nullopt;
    ExportTarget t = exportTargets.front();
    exportTargets.pop_front();
    return t;
}

bool ScriptedWindow::exportDrawing(const ExportTarget& target) {
    if (!exportSucceeds) return false;
    exportedPaths.push_back(target.path);
    return true;
}

Window::PrintResult ScriptedWindow::printMainWindow() {
    ++prints;
    return printResult;
}

// Only the record lists go. Counters such as linesDrawn and beeps, and state such as captions,
// enabled items and the table, carry on. The clear mark must return to 0 with the lines, or
// linesSinceClear() would start past their end.
void ScriptedWindow::forgetRecords() {
    lines.clear();
    labels.clear();
    ticks.clear();
    linesAtClear_ = 0;
    events.clear();
    prompts.clear();
    questions.clear();
    warnings.clear();
    answered.clear();
    boxOutlines.clear();
    savedPaths.clear();
}

std::vector<RecordedLine> ScriptedWindow::linesSinceClear() const {
    return {lines.begin() + static_cast<std::ptrdiff_t>(linesAtClear_), lines.end()};
}

// Only ever shortens: with 10 lines kept, a count of 6 and a mark of 8 leave 6 lines and a mark of
// 6.
void ScriptedWindow::rewindLines(std::size_t count, std::size_t atClear) {
    lines.resize(std::min(count, lines.size()));
    linesAtClear_ = std::min(atClear, lines.size());
}

} // namespace cg::test
