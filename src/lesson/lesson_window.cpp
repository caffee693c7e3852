/*
 * Sits between the commands and the real window, forwarding calls while keeping a copy of the
 * state that an undo compares against. A command is run between a begin call and its matching end
 * call: live, the answers given at the boxes pile up in answers_ and endLive hands them out; in a
 * replay the same list is read back through nextAnswer, with given_ as the cursor. The first
 * disagreement is held in mismatch_ until endReplay returns it. Outside such a pair, boxes are
 * shown but nothing is recorded.
 */
#include "lesson/lesson_window.h"

#include "commands/menu.h"
#include "frame/numbers.h"

#include <utility>

namespace cg::lesson {

WindowState startState() {
    WindowState s;
    // One flag per menu row, in table order, so that an index from rowOf addresses the same row
    // here.
    for (const MenuItem& item : menuTable())
        s.enabled.push_back(item.enabledAtStart);
    return s;
}

namespace {
std::optional<std::size_t> rowOf(std::string_view name) {
    const std::span<const MenuItem> rows = menuTable();
    for (std::size_t k = 0; k < rows.size(); ++k)
        if (rows[k].name == name) return k;
    return std::nullopt;
}
} // namespace

LessonWindow::LessonWindow(Window& real, WindowState state)
    : real_(real)
    , state_(std::move(state)) {}

// Goes through this class's own setters, so state_ follows each change as the real window is told
// of it. Menu rows beyond the end of s.enabled are left as they are.
void LessonWindow::restore(const WindowState& s) {
    const std::span<const MenuItem> rows = menuTable();
    // A row state_ has no flag for counts as different, which also keeps the index within bounds.
    for (std::size_t k = 0; k < rows.size() && k < s.enabled.size(); ++k)
        if (k >= state_.enabled.size() || state_.enabled[k] != s.enabled[k])
            setEnabled(rows[k].name, s.enabled[k]);
    if (s.tableShown != state_.tableShown) showTable(s.tableShown);
    if (s.pictureShown != state_.pictureShown) showPicture(s.pictureShown);
    // A picture that can no longer be read is shown no more: the box stays empty.
    if (s.picture != state_.picture && !loadPicture(s.picture)) loadPicture("");
    if (s.lineWidth != state_.lineWidth) setLineWidth(s.lineWidth);
    if (s.lineStyle != state_.lineStyle) setLineStyle(s.lineStyle);
}

void LessonWindow::beginLive() {
    mode_ = Mode::Live;
    drew_ = false;
    answers_.clear();
}

void LessonWindow::beginCorrection(std::vector<Answer> defaults) {
    beginLive();
    defaults_ = std::move(defaults);
}

// Dropping the defaults here keeps a later plain beginLive from offering those of an earlier
// correction.
std::vector<Answer> LessonWindow::endLive() {
    mode_ = Mode::Idle;
    defaults_.clear();
    return std::exchange(answers_, {});
}

// Bounds set by forceBounds and the drawingShown_ flag are not reset here; they hold from one
// replay to the next until set again.
void LessonWindow::beginReplay(std::vector<Answer> answers) {
    mode_ = Mode::Replay;
    drew_ = false;
    answers_ = std::move(answers);
    given_ = 0;
    mismatch_.reset();
}

std::optional<std::string> LessonWindow::endReplay() {
    mode_ = Mode::Idle;
    // Leftovers are counted only without an earlier mismatch, since nextAnswer stops advancing
    // after one. With three answers and two taken, the text says 2 out of 3.
    if (!mismatch_ && given_ < answers_.size())
        mismatch_ = "il comando ha preso " + std::to_string(given_) + " risposte su " +
                    std::to_string(answers_.size());
    answers_.clear();
    return std::exchange(mismatch_, {});
}

// The pointer returned points into answers_, so it must be used before the list is replaced or
// cleared. A refused answer is not counted as given.
const Answer* LessonWindow::nextAnswer(bool text) {
    if (mismatch_) return nullptr;
    if (given_ >= answers_.size()) {
        mismatch_ =
            "il comando chiede più risposte delle " + std::to_string(answers_.size()) + " date";
        return nullptr;
    }
    const Answer& a = answers_[given_];
    if (std::holds_alternative<std::string>(a) != text) {
        mismatch_ = "la risposta " + std::to_string(given_ + 1) + " è " +
                    (text ? "un sì o no, ma il comando chiede un testo"
                          : "un testo, ma il comando chiede sì o no");
        return nullptr;
    }
    ++given_;
    return &a;
}

void LessonWindow::line(float x1, float y1, float x2, float y2, std::optional<Colour> colour) {
    drew_ = true;
    if (drawingShown_) real_.line(x1, y1, x2, y2, colour);
}

void LessonWindow::polyline(std::span<const TwipPoint> points, std::optional<Colour> colour) {
    // An empty polyline leaves no mark, so it does not count as drawing.
    drew_ = drew_ || !points.empty();
    if (drawingShown_) real_.polyline(points, colour);
}

void LessonWindow::setLineWidth(int pixels) {
    state_.lineWidth = pixels;
    real_.setLineWidth(pixels);
}

void LessonWindow::setLineStyle(LineStyle style) {
    state_.lineStyle = style;
    real_.setLineStyle(style);
}

void LessonWindow::clear() {
    drew_ = true;
    if (drawingShown_) real_.clear();
}

// Neither counts as drawing nor heeds drawingShown_.
void LessonWindow::boxOutline(WindowId window, float x1, float y1, float x2, float y2) {
    real_.boxOutline(window, x1, y1, x2, y2);
}

std::string LessonWindow::inputBox(std::string_view prompt, std::string_view title,
                                   std::string_view defaultText,
                                   std::optional<TwipPoint> screenPosition) {
    if (mode_ == Mode::Replay) {
        if (forced_ && title == boundTitle)
            for (std::size_t k = 0; k < std::size(boundPrompts); ++k)
                if (prompt == boundPrompts[k]) {
                    // The recorded text is stepped over so that the boxes after this one still
                    // meet their own answers.
                    if (given_ < answers_.size() &&
                        std::holds_alternative<std::string>(answers_[given_]))
                        ++given_;
                    // The order must match boundPrompts: a match at index 2 answers with ymin.
                    const double bounds[] = {forced_->xmin, forced_->xmax, forced_->ymin,
                                             forced_->ymax};
                    return exactText(bounds[k]);
                }
        // After a mismatch every box is cancelled, so that the command ends soon.
        const Answer* a = nextAnswer(true);
        return a ? std::get<std::string>(*a) : std::string();
    }
    // Boxes of both kinds append to answers_, so its size is this box's place in the step: after a
    // text and a yes, the next input box looks at defaults_[2]. A default of the other kind is
    // ignored and the command's own text stays.
    const std::size_t at = answers_.size();
    if (mode_ == Mode::Live && at < defaults_.size())
        if (const std::string* recorded = std::get_if<std::string>(&defaults_[at]))
            defaultText = *recorded;
    std::string text = real_.inputBox(prompt, title, defaultText, screenPosition);
    if (mode_ == Mode::Live) answers_.emplace_back(text);
    return text;
}

bool LessonWindow::yesNoBox(std::string_view prompt, std::string_view title) {
    if (mode_ == Mode::Replay) {
        const Answer* a = nextAnswer(false);
        return a && std::get<bool>(*a);
    }
    const bool yes = real_.yesNoBox(prompt, title);
    if (mode_ == Mode::Live) answers_.emplace_back(yes);
    return yes;
}

// Takes no place among the answers, live or replayed.
void LessonWindow::okBox(std::string_view prompt, std::string_view title) {
    if (mode_ != Mode::Replay) real_.okBox(prompt, title);
}

void LessonWindow::beep() {
    if (mode_ != Mode::Replay) real_.beep();
}

void LessonWindow::showTable(bool shown) {
    state_.tableShown = shown;
    real_.showTable(shown);
}

void LessonWindow::setEnabled(std::string_view menuItem, bool enabled) {
    real_.setEnabled(menuItem, enabled);
    if (const std::optional<std::size_t> row = rowOf(menuItem)) {
        // Growing fills the gap with false: with two flags held, setting row 4 makes five, rows 2
        // and 3 disabled. A name not in the table is forwarded but not remembered.
        if (*row >= state_.enabled.size()) state_.enabled.resize(*row + 1);
        state_.enabled[*row] = enabled;
    }
}

void LessonWindow::showPicture(bool shown) {
    state_.pictureShown = shown;
    real_.showPicture(shown);
}

bool LessonWindow::loadPicture(std::string_view path) {
    const bool loaded = real_.loadPicture(path);
    // A failed load leaves the previous path in the state.
    if (loaded) state_.picture = path;
    return loaded;
}

// Files are written and the printer used only by the user's own click, never by a replay.
bool LessonWindow::saveDrawing(std::string_view path) {
    // A replay reports success, so the command goes on as if the file had been written.
    return mode_ == Mode::Replay || real_.saveDrawing(path);
}

std::optional<Window::ExportTarget> LessonWindow::askExportTarget() {
    if (mode_ == Mode::Replay) {
        // An export target is not among the recorded answers, so a replay cannot supply one; an
        // earlier mismatch is kept, being the first cause.
        if (!mismatch_) mismatch_ = "il comando chiede dove esportare il disegno";
        return std::nullopt;
    }
    return real_.askExportTarget();
}

bool LessonWindow::exportDrawing(const ExportTarget& target) {
    return mode_ == Mode::Replay || real_.exportDrawing(target);
}

Window::PrintResult LessonWindow::printMainWindow() {
    return mode_ == Mode::Replay ? PrintResult::Printed : real_.printMainWindow();
}

void LessonWindow::quit() {
    if (mode_ != Mode::Replay) real_.quit();
}

} // namespace cg::lesson
