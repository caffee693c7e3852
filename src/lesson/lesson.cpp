#include "lesson/lesson.h"

#include "commands/menu.h"
#include "lesson/null_window.h"

#include <algorithm>
#include <span>
#include <utility>

namespace cg::lesson {

namespace {

// The command row of that name, when it can be clicked in that state.
const MenuItem* clickable(std::string_view name, const WindowState& state,
                          std::string* problem = nullptr) {
    const MenuItem* item = findMenuItem(name);
    if (!item || item->kind != MenuItem::Kind::Command || !item->procedure) {
        if (problem) *problem = "\"" + std::string(name) + "\" non è un comando del menu";
        return nullptr;
    }
    const auto row = static_cast<std::size_t>(item - menuTable().data());
    if (row < state.enabled.size() && !state.enabled[row]) {
        if (problem)
            *problem = "la voce \"" + std::string(item->caption) +
                       "\" del menu non è attiva a questo punto della lezione";
        return nullptr;
    }
    return item;
}

// Runs the row, the window's mode ended however the command ends.
template <class End> auto runThen(Form1& f, const MenuItem& item, End end) {
    try {
        runMenuItem(f, item);
    } catch (...) {
        end();
        throw;
    }
    return end();
}

// The state a step can change. The colour last chosen is read by no command before it chooses
// again, and the help window's text is loaded once whatever the lesson does: neither makes a
// command a step.
Form1State stepPart(Form1State s) {
    s.colorefig = 0;
    s.helpLoaded = false;
    return s;
}

} // namespace

Lesson::Lesson(Form1& form, LessonWindow& window, DrawingHistory& drawing)
    : form_(form)
    , window_(window)
    , drawing_(drawing)
    , known_(window.tableText()) {
    start_ = snapshot();
    start_.table = known_;
}

Lesson::Snapshot Lesson::snapshot() {
    return {form_, window_.state(), drawing_.mark(), std::nullopt, 0, form_.figures.size()};
}

bool Lesson::typingPending() {
    return window_.tableText() != known_;
}

bool Lesson::changedSince(const Snapshot& before, const std::string& after) const {
    return window_.drew() || after != known_ || stepPart(form_) != stepPart(before.form) ||
           window_.state() != before.window || form_.figures.size() != before.figures;
}

void Lesson::keep(Snapshot before, std::string after) {
    // Most steps only add entries: the text before them is the start of the text after.
    if (after.starts_with(known_))
        before.tablePrefix = known_.size();
    else
        before.table = std::move(known_);
    known_ = std::move(after);
    snapshots_.push_back(std::move(before));
}

bool Lesson::noteTableTyping() {
    std::string now = window_.tableText();
    if (now == known_) return false;
    Snapshot before = snapshot();
    steps_.resize(done());
    steps_.push_back(tableStep(now));
    keep(std::move(before), std::move(now));
    return true;
}

bool Lesson::run(std::string_view menuName) {
    const MenuItem* item = clickable(menuName, window_.state());
    if (!item) return false;
    noteTableTyping();
    Snapshot before = snapshot();
    window_.beginLive();
    std::vector<Answer> answers = runThen(form_, *item, [&] { return window_.endLive(); });
    std::string after = window_.tableText();
    if (!changedSince(before, after)) {
        // A colour chosen by a command that then did nothing is no step: it goes, so that a
        // replay without the command ends in the same state.
        form_.colorefig = before.form.colorefig;
        return false;
    }
    steps_.resize(done());
    steps_.push_back(commandStep(std::string(menuName), std::move(answers)));
    keep(std::move(before), std::move(after));
    return true;
}

std::optional<std::string> Lesson::replay(const Step& step) {
    if (step.kind == Step::Kind::Table) {
        window_.beginReplay({});
        window_.setTableText(step.table);
        return window_.endReplay();
    }
    std::string problem;
    const MenuItem* item = clickable(step.command, window_.state(), &problem);
    if (!item) return problem;
    window_.beginReplay(step.answers);
    return runThen(form_, *item, [&] { return window_.endReplay(); });
}

bool Lesson::undo() {
    noteTableTyping();
    if (done() == 0) return false;
    rewindTo(done() - 1);
    return true;
}

bool Lesson::redo() {
    noteTableTyping();
    if (done() == steps_.size()) return false;
    Snapshot before = snapshot();
    replay(steps_[done()]);
    keep(std::move(before), window_.tableText());
    return true;
}

void Lesson::toStart() {
    noteTableTyping();
    if (done() > 0) rewindTo(0);
}

void Lesson::rewindTo(std::size_t index) {
    std::string table = known_;
    for (std::size_t k = done(); k-- > index;) {
        Snapshot& s = snapshots_[k];
        if (s.table)
            table = std::move(*s.table);
        else
            table.resize(s.tablePrefix);
    }
    const Snapshot& target = snapshots_[index];
    const bool helpLoaded = form_.helpLoaded; // the help window keeps its text
    static_cast<Form1State&>(form_) = target.form;
    form_.helpLoaded = helpLoaded;
    form_.figures.resize(target.figures);
    window_.restore(target.window);
    drawing_.restore(target.drawing);
    window_.setTableText(table);
    known_ = std::move(table);
    snapshots_.resize(index);
}

std::span<const Figure> Lesson::figuresOf(std::size_t index) const {
    if (index >= done()) return {};
    const std::size_t end =
        index + 1 < done() ? snapshots_[index + 1].figures : form_.figures.size();
    return std::span(form_.figures)
        .subspan(snapshots_[index].figures, end - snapshots_[index].figures);
}

std::string Lesson::text() {
    noteTableTyping();
    return writeLesson(std::span(steps_.data(), done()));
}

void Lesson::markSaved() {
    noteTableTyping();
    saved_.assign(steps_.begin(), steps_.begin() + static_cast<std::ptrdiff_t>(done()));
}

bool Lesson::hasUnsavedSteps() {
    if (typingPending()) return true;
    return !std::equal(steps_.begin(), steps_.begin() + static_cast<std::ptrdiff_t>(done()),
                       saved_.begin(), saved_.end());
}

std::optional<LessonError> Lesson::tryOut(const std::vector<Step>& steps,
                                          const std::vector<std::size_t>& lines) const {
    NullWindow screenless;
    screenless.table = *start_.table;
    LessonWindow window(screenless, start_.window);
    Form1 form(window);
    static_cast<Form1State&>(form) = start_.form;
    form.figures.assign(form_.figures.begin(),
                        form_.figures.begin() + static_cast<std::ptrdiff_t>(start_.figures));
    NoDrawingHistory drawing;
    Lesson probe(form, window, drawing);
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const Snapshot before = probe.snapshot();
        if (std::optional<std::string> problem = probe.replay(steps[k]))
            return LessonError{lines[k], std::move(*problem)};
        if (!probe.changedSince(before, screenless.table))
            return LessonError{lines[k], "il passo non disegna, non scrive e non cambia nulla"};
        probe.known_ = screenless.table;
    }
    return std::nullopt;
}

void Lesson::adopt(std::vector<Step> steps, std::size_t onScreen) {
    toStart();
    steps_ = std::move(steps);
    while (done() < onScreen && redo()) {
    }
}

std::optional<LessonError> Lesson::open(std::string_view fileText) {
    std::variant<ReadLesson, LessonError> read = readLesson(fileText);
    if (LessonError* e = std::get_if<LessonError>(&read)) return std::move(*e);
    ReadLesson& lesson = std::get<ReadLesson>(read);
    if (std::optional<LessonError> e = tryOut(lesson.steps, lesson.lines)) return e;
    const std::size_t all = lesson.steps.size();
    adopt(std::move(lesson.steps), all);
    markSaved();
    return std::nullopt;
}

std::optional<LessonError> Lesson::remove(std::size_t index) {
    noteTableTyping();
    if (index >= steps_.size())
        return LessonError{0, "la lezione non ha il passo " + std::to_string(index + 1)};
    std::vector<Step> rest = steps_;
    rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(index));
    std::vector<std::size_t> numbers;
    for (std::size_t k = 0; k < rest.size(); ++k)
        numbers.push_back(k < index ? k + 1 : k + 2);
    if (std::optional<LessonError> e = tryOut(rest, numbers)) return e;
    adopt(std::move(rest), done() - (index < done() ? 1 : 0));
    return std::nullopt;
}

} // namespace cg::lesson
