/*
 * Records the commands run and the text typed as a list of steps, and undoes, redoes, edits,
 * checks and saves that list. The first done() entries of steps_ are on screen, each with a
 * snapshot of the state before it; those after can be redone. known_ is the table text last
 * accounted for, so a difference from the window is typing, which becomes a step of its own before
 * other work is recorded. Hide, Show, Delete and Correct steps refer to earlier ones by index;
 * effective folds them into a plain list, which a Replay runs on a separate form to rebuild the
 * state or the drawing.
 */
#include "lesson/lesson.h"

#include "commands/menu.h"
#include "frame/numbers.h"
#include "frame/reference.h"
#include "frame/work_meter.h"
#include "lesson/null_window.h"

#include <algorithm>
#include <limits>
#include <span>
#include <utility>

namespace cg::lesson {

namespace {

// The command row of that name, when it can be clicked in that state.
const MenuItem* clickable(std::string_view name, const WindowState& state,
                          std::string* problem = nullptr) {
    // Gives the reason in problem when the caller passes one; a null problem asks just for the yes
    // or no.
    const MenuItem* item = findMenuItem(name);
    if (!item || item->kind != MenuItem::Kind::Command || !item->procedure) {
        if (problem) *problem = "\"" + std::string(name) + "\" non è un comando del menu";
        return nullptr;
    }
    // The row number comes from the item's place in the menu table, so the item must point into
    // that table. A row past the end of the enabled list counts as active.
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
    // end runs once on either path. After an exception its result is dropped and the exception
    // goes on; otherwise its result is what the caller gets.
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

// The first line a step added to the table; nothing when it did not only add.
std::string firstLineAdded(std::string_view before, std::string_view after) {
    // With "A" before and "A\r\n\r\nB\r\nC" after, the blank lines are skipped and "B" is
    // returned. A step that rewrote earlier text gives an empty string.
    if (!after.starts_with(before)) return {};
    std::string_view added = after.substr(before.size());
    while (added.starts_with("\r\n"))
        added.remove_prefix(2);
    return std::string(added.substr(0, added.find("\r\n")));
}

// The kinds that act on an earlier step through its index. Redraw and Deleted are not among them:
// they stay in the effective lesson as entries.
bool changesAStep(Step::Kind kind) {
    return kind == Step::Kind::Hide || kind == Step::Kind::Show || kind == Step::Kind::Delete ||
           kind == Step::Kind::Correct;
}

// As an owner it marks what was there before the first step, and as a place it marks a step that
// is not in the lesson; no real index can equal it.
constexpr std::size_t none = std::numeric_limits<std::size_t>::max();

} // namespace

// What the lesson replayed from its start leaves.
struct Lesson::Rebuilt {
    Form1State form;
    Record record;
    WindowState window;
    std::string table;
};

// A lesson replayed from its start on a form and window of its own, on no screen: its drawing
// and pens go on to `drawing` and its boxes to `boxes`, when given.
class Lesson::Replay {
public:
    Replay(const Lesson& of, Window* drawing, Window* boxes, std::optional<WorldBounds> forced)
        : tap_(drawing, boxes)
        , window_(tap_, of.start_.window)
        , form_(window_) {
        // The table is dereferenced without a test because the constructor and startAsShown fill
        // it whenever they set start_.
        tap_.table = *of.start_.table;
        static_cast<Form1State&>(form_) = of.start_.form;
        // The view is the current one, not that of the start, and the figures copied are the
        // leading ones that the start counted; later steps add theirs after them.
        form_.view = of.form_.view;
        form_.figures.assign(of.form_.figures.begin(),
                             of.form_.figures.begin() +
                                 static_cast<std::ptrdiff_t>(of.start_.figures));
        record_.owners.assign(of.start_.figures, none);
        form_.givens.assign(of.form_.givens.begin(),
                            of.form_.givens.begin() +
                                static_cast<std::ptrdiff_t>(of.start_.givens));
        record_.givenOwners.assign(of.start_.givens, none);
        if (forced) setBounds(form_, *forced);
        window_.forceBounds(forced);
        // Comes last because the probe's constructor takes a snapshot of the form and the window,
        // which must already hold the start.
        probe_.emplace(form_, window_, none_);
    }

    // The drawing the lesson starts from: the reference form1Load drew.
    void drawStart(const WindowState& pens) {
        window_.clear();
        // The axes as form1Load drew them, with the pens of a window just opened, not with
        // those the last step left.
        const WindowState opened = startState();
        window_.setLineWidth(opened.lineWidth);
        window_.setLineStyle(opened.lineStyle);
        soloassi(form_);
        taratura(form_);
        window_.setLineWidth(pens.lineWidth);
        window_.setLineStyle(pens.lineStyle);
    }

    // Replays the step, drawn or not; what went wrong, if anything, `check` asking also
    // that it changed something.
    std::optional<std::string> step(const Effective& e, bool drawn, bool check) {
        Lesson& probe = *probe_;
        // The probe lends its replay and changedSince; its own list of steps stays empty, since
        // the steps come from the caller.
        const Snapshot before = probe.snapshot();
        const std::string table = tap_.table;
        window_.setDrawingShown(drawn);
        std::optional<std::string> problem = probe.replay(e.step);
        // Drawing is switched back on at once, so that an undrawn step does not silence what is
        // drawn after it.
        window_.setDrawingShown(true);
        if (!problem && check && !probe.changedSince(before, tap_.table))
            problem = "il passo non disegna, non scrive e non cambia nulla";
        // The next step's comparison, and the first line found for it, must start from the table
        // as this step left it.
        probe.known_ = tap_.table;
        // resize fills just the entries added: with 3 figures before and 5 after, the last two get
        // e.from. That is the index in the original list of steps, not the place in the effective
        // lesson.
        record_.owners.resize(form_.figures.size(), e.from);
        record_.givenOwners.resize(form_.givens.size(), e.from);
        // info is indexed by original step too, so indexes missing from the effective lesson leave
        // default entries between.
        if (record_.info.size() <= e.from) record_.info.resize(e.from + 1);
        record_.info[e.from] = {firstLineAdded(table, tap_.table),
                                static_cast<int>(form_.contatore - before.form.contatore)};
        return problem;
    }

    LessonWindow& window() { return window_; }
    Form1& form() { return form_; }

    // Moves the record out, so it is to be called once, after the last step.
    Rebuilt result() {
        record_.figures = form_.figures;
        record_.givens = form_.givens;
        return {form_, std::move(record_), window_.state(), tap_.table};
    }

private:
    // The order of these members matters: the window is built on the tap, the form on the window,
    // and the probe holds references to the form, the window and the history. They are destroyed
    // in the reverse order.
    TapWindow tap_;
    LessonWindow window_;
    Form1 form_;
    NoDrawingHistory none_;
    std::optional<Lesson> probe_;
    Record record_;
};

// The state and the table found now become the start that undo and replays go back to. The table
// is stored whole here because snapshot leaves it out.
Lesson::Lesson(Form1& form, LessonWindow& window, DrawingHistory& drawing)
    : form_(form)
    , window_(window)
    , drawing_(drawing)
    , startBounds_(boundsOf(form))
    , known_(window.tableText()) {
    start_ = snapshot();
    start_.table = known_;
}

// Takes a mark on the drawing, so it must come before the step draws. Counts of figures and givens
// are enough for steps that append; wholeRecord is for Delete and Correct, which rewrite those
// lists.
Lesson::Snapshot Lesson::snapshot(bool wholeRecord) {
    Snapshot s{form_, window_.state(),      drawing_.mark(),     std::nullopt,
               0,     form_.figures.size(), form_.givens.size(), {}};
    if (wholeRecord) s.record = Record{form_.figures, owners_, form_.givens, givenOwners_, info_};
    return s;
}

bool Lesson::typingPending() {
    return window_.tableText() != known_;
}

// To be asked after the step and before keep, while known_ still holds the table from before it.
// Givens are not compared: a command that adds nothing else is no step.
bool Lesson::changedSince(const Snapshot& before, const std::string& after) const {
    return window_.drew() || after != known_ || stepPart(form_) != stepPart(before.form) ||
           window_.state() != before.window || form_.figures.size() != before.figures;
}

// Records a step already carried out. done() is still the new step's index until the snapshot is
// pushed at the end, and the owners and info rely on that; the first line added must likewise be
// found before known_ is replaced.
void Lesson::keep(Snapshot before, std::string after) {
    owners_.resize(form_.figures.size(), done());
    givenOwners_.resize(form_.givens.size(), done());
    info_.resize(done());
    info_.push_back(
        {firstLineAdded(known_, after), static_cast<int>(form_.contatore - before.form.contatore)});
    // Most steps only add entries: the text before them is the start of the text after.
    if (after.starts_with(known_))
        before.tablePrefix = known_.size();
    else
        before.table = std::move(known_);
    known_ = std::move(after);
    snapshots_.push_back(std::move(before));
}

// The snapshot may be taken after the typing because it holds no table text; keep takes the old
// text from known_. A new step cuts off the steps waiting to be redone.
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
    // Typing is recorded first, so that its text is not credited to the command and can be undone
    // by itself.
    noteTableTyping();
    Snapshot before = snapshot();
    window_.beginLive();
    std::vector<Answer> answers = runThen(form_, *item, [&] { return window_.endLive(); });
    std::string after = window_.tableText();
    notKept_.clear();
    if (!changedSince(before, after)) {
        // A colour chosen by a command that then did nothing is no step: it goes, so that a
        // replay without the command ends in the same state. So do its Givens, kept aside
        // for its working.
        form_.colorefig = before.form.colorefig;
        notKept_.assign(form_.givens.begin() + static_cast<std::ptrdiff_t>(before.givens),
                        form_.givens.end());
        form_.givens.resize(before.givens);
        return false;
    }
    // The steps that could be redone are dropped here and not earlier, so a command that is
    // cancelled and changes nothing leaves them in place.
    steps_.resize(done());
    steps_.push_back(commandStep(std::string(menuName), std::move(answers)));
    keep(std::move(before), std::move(after));
    return true;
}

// Carries out a step without recording it; the caller takes the snapshot before and calls keep
// after. The return value is what went wrong, or nothing.
std::optional<std::string> Lesson::replay(const Step& step) {
    switch (step.kind) {
    case Step::Kind::Table:
        window_.beginReplay({});
        window_.setTableText(step.table);
        return window_.endReplay();
    case Step::Kind::Deleted:
        window_.beginReplay({});
        // A deleted figure leaves behind the numbers it had used, so that the figures after it
        // keep theirs.
        form_.contatore += step.numbers;
        return window_.endReplay();
    case Step::Kind::Redraw:
        return redraw(step);
    case Step::Kind::Hide:
    case Step::Kind::Show:
    case Step::Kind::Delete:
    case Step::Kind::Correct:
        if (std::optional<LessonError> e = applyChange(step)) return e->message();
        return std::nullopt;
    case Step::Kind::Command:
        break;
    }
    std::string problem;
    const MenuItem* item = clickable(step.command, window_.state(), &problem);
    if (!item) return problem;
    const bool shown = window_.drawingShown();
    // A hidden command still runs in full, with its effect on the table, the figures and the
    // counter; just its drawing is held back. The earlier setting returns even if the command
    // throws, through runThen.
    window_.setDrawingShown(shown && !step.hidden);
    window_.beginReplay(step.answers);
    return runThen(form_, *item, [&] {
        window_.setDrawingShown(shown);
        return window_.endReplay();
    });
}

// Pending typing becomes the last step first, so undo takes back that typing before any command.
bool Lesson::undo() {
    noteTableTyping();
    if (done() == 0) return false;
    rewindTo(done() - 1);
    return true;
}

// Noting typed text cuts off the undone steps, so after typing there is nothing to redo and this
// returns false.
bool Lesson::redo() {
    noteTableTyping();
    if (done() == steps_.size()) return false;
    const Step& step = steps_[done()];
    Snapshot before = snapshot(step.kind == Step::Kind::Delete || step.kind == Step::Kind::Correct);
    replay(step);
    keep(std::move(before), window_.tableText());
    return true;
}

// Both arguments are copies made before adopt rewinds, so the steps and the count on screen
// survive the rewind.
void Lesson::reshow() {
    noteTableTyping();
    adopt(steps_, done());
}

// To be called with no steps done, as both callers arrange by toStart: what the window shows at
// the end becomes the new start, and a step on it would be taken into the start.
void Lesson::startAsShown() {
    if (form_.view.equalUnits == startEqualUnits_) return;
    startEqualUnits_ = form_.view.equalUnits;
    // The reference the lesson starts from drawn again in its own bounds, as the view takes
    // them; what the lesson starts from is that.
    const WindowState pens = window_.state();
    window_.beginReplay({});
    window_.clear();
    // The bounds are the ones kept since the lesson was made, not the form's present ones, so
    // switching the view back and forth does not build one adjustment on another.
    setBounds(form_, startBounds_);
    const std::string table = window_.tableText();
    const std::string headed = withReferenceHeading(table, form_);
    if (headed != table) window_.setTableText(headed);
    soloassi(form_);
    taratura(form_);
    window_.setLineWidth(pens.lineWidth);
    window_.setLineStyle(pens.lineStyle);
    window_.endReplay();
    known_ = window_.tableText();
    start_ = snapshot();
    start_.table = known_;
}

void Lesson::toStart() {
    noteTableTyping();
    if (done() > 0) rewindTo(0);
}

// Needs index < done(), since the snapshot at index is the target. It walks back through each step
// between, because a snapshot may hold just the length of the older text within the newer one.
void Lesson::rewindTo(std::size_t index) {
    std::string table = known_;
    for (std::size_t k = done(); k-- > index;) {
        Snapshot& s = snapshots_[k];
        // With 40 characters now, a prefix of 25 in snapshot 2 and 10 in snapshot 1, going back to
        // step 1 cuts the text to 25 and then to 10. Cutting once would be wrong if a step between
        // had replaced the text.
        if (s.table)
            table = std::move(*s.table);
        else
            table.resize(s.tablePrefix);
        // Puts back the lists that a Delete or Correct replaced. This must happen before the cut
        // to the target's counts below, which is right just for lists that grew by appending.
        if (s.record) {
            form_.figures = std::move(s.record->figures);
            owners_ = std::move(s.record->owners);
            form_.givens = std::move(s.record->givens);
            givenOwners_ = std::move(s.record->givenOwners);
            info_ = std::move(s.record->info);
        }
    }
    const Snapshot& target = snapshots_[index];
    const bool helpLoaded = form_.helpLoaded; // the help window keeps its text
    static_cast<Form1State&>(form_) = target.form;
    form_.helpLoaded = helpLoaded;
    form_.figures.resize(target.figures);
    owners_.resize(target.figures);
    form_.givens.resize(target.givens);
    givenOwners_.resize(target.givens);
    info_.resize(index);
    window_.restore(target.window);
    drawing_.restore(target.drawing);
    window_.setTableText(table);
    known_ = std::move(table);
    // The snapshots go last, because target refers to one of them.
    snapshots_.resize(index);
}

namespace {

// The run of `all` that step `index` made, by the step that made each.
template <class T>
std::span<const T> madeBy(const std::vector<T>& all, const std::vector<std::size_t>& owners,
                          std::size_t index) {
    // Counts on one step's entries standing together, which holds because they are added at the
    // end. With owners none, 0, 0, 2 and index 0 it gives the 2 entries from position 1; an index
    // not found gives an empty run.
    const auto first = std::find(owners.begin(), owners.end(), index);
    const auto end = std::find_if(first, owners.end(), [&](std::size_t o) { return o != index; });
    return std::span(all).subspan(static_cast<std::size_t>(first - owners.begin()),
                                  static_cast<std::size_t>(end - first));
}

} // namespace

// The span looks into the form's own list, so it is good until that list next changes. An undone
// step has no figures.
std::span<const Figure> Lesson::figuresOf(std::size_t index) const {
    if (index >= done()) return {};
    return madeBy(form_.figures, owners_, index);
}

std::span<const Given> Lesson::givensOf(std::size_t index) const {
    if (index >= done()) return {};
    return madeBy(form_.givens, givenOwners_, index);
}

// Writes the effective lesson: undone steps are left out, and changes appear as their result and
// not as steps.
std::string Lesson::text() {
    noteTableTyping();
    return writeLesson(stepsOf(effective(done())), form_.view);
}

void Lesson::markSaved() {
    noteTableTyping();
    saved_ = stepsOf(effective(done()));
    savedView_ = form_.view;
}

// Compares effective lessons and not histories: hiding a figure and showing it again, or undoing
// back to the saved point, leaves nothing unsaved. It tests for typing without recording it.
bool Lesson::hasUnsavedSteps() {
    if (typingPending()) return true;
    return stepsOf(effective(done())) != saved_ || form_.view != savedView_;
}

// Runs the steps on a window with no screen and stops at the first that fails or changes nothing.
// lines[k] is the number reported for steps[k], so the two lists must have the same length.
std::optional<LessonError> Lesson::tryOut(const std::vector<Step>& steps,
                                          const std::vector<std::size_t>& lines) const {
    NullWindow screenless;
    screenless.table = *start_.table;
    LessonWindow window(screenless, start_.window);
    Form1 form(window);
    static_cast<Form1State&>(form) = start_.form;
    form.figures.assign(form_.figures.begin(),
                        form_.figures.begin() + static_cast<std::ptrdiff_t>(start_.figures));
    form.givens.assign(form_.givens.begin(),
                       form_.givens.begin() + static_cast<std::ptrdiff_t>(start_.givens));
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

// steps_ is replaced after toStart, which may itself record typing there. redo returns false at
// the end of the list, so the loop stops even if onScreen is larger than the list.
void Lesson::adopt(std::vector<Step> steps, std::size_t onScreen) {
    toStart();
    startAsShown();
    steps_ = std::move(steps);
    while (done() < onScreen && redo()) {
    }
}

std::optional<LessonError> Lesson::open(std::string_view fileText, bool bounded) {
    std::variant<ReadLesson, LessonError> read = readLesson(fileText, bounded);
    // Text that cannot be read returns here, before anything of the present lesson is touched.
    if (LessonError* e = std::get_if<LessonError>(&read)) return std::move(*e);
    ReadLesson& lesson = std::get<ReadLesson>(read);
    // Replayed once, on the screen, each step checked as it is done: a long lesson of curves
    // is mostly the time its sweeps take. A step that no longer works puts back the lesson
    // that was on screen, which refusals, being rare, can afford.
    noteTableTyping();
    std::vector<Step> before = steps_;
    const std::size_t shown = done();
    const ViewSettings view = form_.view;
    // The file's view must be in place before startAsShown, which draws the starting reference by
    // it.
    form_.view = lesson.view;
    const ManyMarks many(drawing_);
    toStart();
    startAsShown();
    steps_ = std::move(lesson.steps);
    // workDone is a running count, so the limit applies to the growth since here.
    const std::uint64_t workBefore = workDone;
    for (std::size_t k = 0; k < steps_.size(); ++k) {
        const Step& step = steps_[k];
        Snapshot s = snapshot(step.kind == Step::Kind::Delete || step.kind == Step::Kind::Correct);
        std::optional<std::string> problem = replay(step);
        std::string after = window_.tableText();
        if (!problem && !changedSince(s, after))
            problem = "il passo non disegna, non scrive e non cambia nulla";
        const bool tooMuch = !problem && bounded && workDone - workBefore > mostWorkOpened;
        if (tooMuch)
            problem = "il disegno della lezione richiede troppi calcoli: è troppo lunga per "
                      "essere aperta";
        // Even a failed step is kept, so that the rewind below takes back what it did; otherwise
        // the text it left in the table would pass for typing.
        keep(std::move(s), std::move(after));
        if (problem) {
            // The old view returns before the old steps, since adopt redraws the start by the view
            // in force. The steps undone before opening come back as well, still undone.
            form_.view = view;
            adopt(std::move(before), shown);
            return LessonError{lesson.lines[k], std::move(*problem), tooMuch};
        }
    }
    markSaved();
    return std::nullopt;
}

// Tries the shortened lesson off screen first, so a refusal leaves the present one as it was.
std::optional<LessonError> Lesson::remove(std::size_t index) {
    noteTableTyping();
    if (index >= steps_.size())
        return LessonError{0, "la lezione non ha il passo " + std::to_string(index + 1)};
    std::vector<Step> rest = steps_;
    if (std::any_of(steps_.begin(), steps_.end(),
                    [](const Step& s) { return changesAStep(s.kind); })) {
        // Changes refer to steps by their place: the lesson as it stands on screen instead,
        // the steps undone dropped.
        const std::vector<Effective> lesson = effective(done());
        // index counts the steps recorded, while the effective list is shorter when changes were
        // folded in; the step is found again by its origin.
        const auto at = std::find_if(lesson.begin(), lesson.end(),
                                     [&](const Effective& e) { return e.from == index; });
        if (at == lesson.end())
            return LessonError{0, "il passo " + std::to_string(index + 1) +
                                      " non è più nella lezione"};
        index = static_cast<std::size_t>(at - lesson.begin());
        rest = stepsOf(lesson);
        if (std::optional<LessonError> e = [&] {
                std::vector<Step> without = rest;
                without.erase(without.begin() + static_cast<std::ptrdiff_t>(index));
                std::vector<std::size_t> numbers;
                for (std::size_t k = 0; k < without.size(); ++k)
                    numbers.push_back(k < index ? k + 1 : k + 2);
                return tryOut(without, numbers);
            }())
            return e;
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(index));
        // Read before the call because the move may empty rest before its other argument is worked
        // out.
        const std::size_t shown = rest.size();
        adopt(std::move(rest), shown);
        return std::nullopt;
    }
    rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(index));
    std::vector<std::size_t> numbers;
    // Keeps the numbers the user knows: with the second of four steps removed, the three left are
    // reported as 1, 3 and 4.
    for (std::size_t k = 0; k < rest.size(); ++k)
        numbers.push_back(k < index ? k + 1 : k + 2);
    if (std::optional<LessonError> e = tryOut(rest, numbers)) return e;
    // With 3 of 5 steps on screen, removing one of those leaves 2 shown; removing an undone one
    // leaves 3.
    adopt(std::move(rest), done() - (index < done() ? 1 : 0));
    return std::nullopt;
}

// Folds the first count steps, and then one more not yet recorded, into a list without changes. A
// Command at 0, a Command at 1, a Hide of 0 and a Delete of 1 that used 2 numbers become the first
// command, hidden, and a Deleted step of 2 numbers. from keeps each entry's original index.
std::vector<Lesson::Effective> Lesson::effective(std::size_t count, const Step* then) const {
    std::vector<Effective> lesson;
    std::vector<std::size_t> at(count, none); // each step's place in the lesson
    std::vector<bool> gone;
    const auto apply = [&](const Step& s, std::size_t from) {
        if (!changesAStep(s.kind)) {
            // The extra step has from equal to count, one past the end of at, so it gets no place.
            if (from < count) at[from] = lesson.size();
            lesson.push_back({s, from});
            gone.push_back(false);
            return;
        }
        // A change aimed at a step that is out of range, itself a change, or already deleted is
        // passed over.
        if (s.target >= count || at[s.target] == none) return;
        Effective& target = lesson[at[s.target]];
        switch (s.kind) {
        case Step::Kind::Hide:
        case Step::Kind::Show:
            target.step.hidden = s.kind == Step::Kind::Hide;
            break;
        case Step::Kind::Delete:
            if (s.numbers > 0)
                target.step = deletedStep(s.numbers);
            else
                gone[at[s.target]] = true;
            at[s.target] = none;
            break;
        default:
            target.step.answers = s.answers;
            break;
        }
    };
    for (std::size_t k = 0; k < count; ++k)
        apply(steps_[k], k);
    if (then) apply(*then, count);
    // A redraw straight after another makes it redundant: the later one draws everything.
    std::vector<Effective> kept;
    for (std::size_t k = 0; k < lesson.size(); ++k) {
        if (gone[k]) continue;
        if (lesson[k].step.kind == Step::Kind::Redraw && !kept.empty() &&
            kept.back().step.kind == Step::Kind::Redraw)
            kept.pop_back();
        kept.push_back(std::move(lesson[k]));
    }
    return kept;
}

std::vector<Step> Lesson::stepsOf(const std::vector<Effective>& lesson) {
    std::vector<Step> steps;
    steps.reserve(lesson.size());
    for (const Effective& e : lesson)
        steps.push_back(e.step);
    return steps;
}

// Returns a pointer into the caller's lesson, which must outlive it. A step that built no figure,
// or whose place a Deleted step has taken, gives null.
const Lesson::Effective* Lesson::figureStep(const std::vector<Effective>& lesson,
                                            std::size_t step) const {
    if (step >= done() || figuresOf(step).empty()) return nullptr;
    for (const Effective& e : lesson)
        if (e.from == step && e.step.kind == Step::Kind::Command) return &e;
    return nullptr;
}

std::vector<FigureEntry> Lesson::figureList() {
    noteTableTyping();
    std::vector<FigureEntry> list;
    for (const Effective& e : effective(done())) {
        if (e.step.kind != Step::Kind::Command) continue;
        const std::span<const Figure> built = figuresOf(e.from);
        if (built.empty()) continue;
        list.push_back({e.from, static_cast<int>(built.front().entry), info_[e.from].firstLine,
                        built.front().colour, e.step.hidden});
    }
    return list;
}

// Runs the effective lesson from the start on a separate form and returns the state it ends in;
// the live form is left to the caller. With check set, the first failing step puts back the
// drawing and pens and is reported.
std::variant<Lesson::Rebuilt, LessonError> Lesson::rebuild(const std::vector<Effective>& lesson,
                                                           bool onScreen, bool check) {
    const WindowState pens = window_.state();
    const DrawingHistory::Mark mark = drawing_.mark();
    // Only the last redraw's drawing stays on the screen: the steps before it are drawn
    // there in its bounds, and before it nothing is drawn.
    std::size_t last = none;
    if (onScreen)
        for (std::size_t k = 0; k < lesson.size(); ++k)
            if (lesson[k].step.kind == Step::Kind::Redraw) last = k;
    Replay replay(*this, onScreen ? &window_ : nullptr, nullptr, std::nullopt);
    if (onScreen && last == none) replay.drawStart(start_.window);
    for (std::size_t k = 0; k < lesson.size(); ++k) {
        // Steps up to the last redraw run undrawn, for their state alone; redrawFigures draws them
        // when that redraw is reached.
        std::optional<std::string> problem =
            replay.step(lesson[k], last == none || k > last, check);
        if (problem && check) {
            if (onScreen) {
                drawing_.restore(mark);
                window_.setLineWidth(pens.lineWidth);
                window_.setLineStyle(pens.lineStyle);
            }
            return LessonError{k + 2, std::move(*problem)}; // its line, after the first
        }
        if (k == last) {
            const Step& r = lesson[k].step;
            redrawFigures({lesson.begin(), lesson.begin() + static_cast<std::ptrdiff_t>(k)},
                          {r.xmin, r.xmax, r.ymin, r.ymax});
            // The steps after the redraw go on drawing on the same screen, so they need the pens
            // the replay has reached at this point.
            window_.setLineWidth(replay.window().state().lineWidth);
            window_.setLineStyle(replay.window().state().lineStyle);
        }
    }
    return replay.result();
}

// Runs the steps again with the bounds forced, so that curves are drawn in the new reference.
// Redraw steps are skipped, as their bounds are replaced by these, and the caller's pens are put
// back.
void Lesson::redrawFigures(const std::vector<Effective>& lesson, const WorldBounds& bounds) {
    const WindowState pens = window_.state();
    Replay replay(*this, &window_, nullptr, bounds);
    replay.drawStart(start_.window);
    for (const Effective& e : lesson)
        if (e.step.kind != Step::Kind::Redraw) replay.step(e, true, false);
    window_.setLineWidth(pens.lineWidth);
    window_.setLineStyle(pens.lineStyle);
}

std::optional<std::string> Lesson::redraw(const Step& step) {
    const WorldBounds bounds{step.xmin, step.xmax, step.ymin, step.ymax};
    window_.beginReplay({});
    // Tested before anything is changed. This path needs its own endReplay, to match the
    // beginReplay above.
    if (!usableBounds(form_, bounds)) {
        window_.endReplay();
        return "i limiti " + exactText(bounds.xmin) + " " + exactText(bounds.xmax) + " " +
               exactText(bounds.ymin) + " " + exactText(bounds.ymax) +
               " non danno un riferimento su questo quadro";
    }
    setBounds(form_, bounds);
    const std::string table = window_.tableText();
    const std::string headed = withReferenceHeading(table, form_);
    if (headed != table) window_.setTableText(headed);
    // The redraw being carried out is not yet counted in done(), so this is the lesson before it.
    redrawFigures(effective(done()), bounds);
    return window_.endReplay();
}

// Carries out a change by rebuilding the lesson as it would be with it. known_ keeps the old table
// text, which the caller's keep still needs for undo.
std::optional<LessonError> Lesson::applyChange(const Step& change) {
    const std::vector<Effective> lesson = effective(done(), &change);
    const bool rewrites = change.kind == Step::Kind::Delete || change.kind == Step::Kind::Correct;
    const WindowState pens = window_.state();
    std::variant<Rebuilt, LessonError> rebuilt = rebuild(lesson, true, rewrites);
    if (LessonError* e = std::get_if<LessonError>(&rebuilt)) return std::move(*e);
    // Hide and Show alter the drawing alone; the form, the table and the figures on record stay,
    // so just the pens need putting back.
    if (!rewrites) {
        window_.setLineWidth(pens.lineWidth);
        window_.setLineStyle(pens.lineStyle);
        return std::nullopt;
    }
    Rebuilt& r = std::get<Rebuilt>(rebuilt);
    const bool helpLoaded = form_.helpLoaded;
    static_cast<Form1State&>(form_) = r.form;
    form_.helpLoaded = helpLoaded;
    form_.figures = std::move(r.record.figures);
    owners_ = std::move(r.record.owners);
    form_.givens = std::move(r.record.givens);
    givenOwners_ = std::move(r.record.givenOwners);
    info_ = std::move(r.record.info);
    // The rebuilt info ends at the last step still in the effective lesson; it is brought back to
    // one entry for each step done.
    info_.resize(done());
    window_.restore(r.window);
    window_.setLineWidth(r.window.lineWidth);
    window_.setLineStyle(r.window.lineStyle);
    if (window_.tableText() != r.table) window_.setTableText(r.table);
    return std::nullopt;
}

// Carries out the step first and records it after: a refusal returns before steps_ is cut, so the
// steps that could be redone survive it.
std::optional<LessonError> Lesson::change(Step step) {
    Snapshot before = snapshot(step.kind == Step::Kind::Delete || step.kind == Step::Kind::Correct);
    if (changesAStep(step.kind)) {
        if (std::optional<LessonError> e = applyChange(step)) return e;
    } else if (std::optional<std::string> problem = replay(step))
        return LessonError{0, std::move(*problem)};
    steps_.resize(done());
    steps_.push_back(std::move(step));
    keep(std::move(before), window_.tableText());
    return std::nullopt;
}

bool Lesson::setHidden(std::size_t step, bool hidden) {
    noteTableTyping();
    const std::vector<Effective> lesson = effective(done());
    const Effective* e = figureStep(lesson, step);
    // Asking for the state the figure is already in records nothing and returns false.
    if (!e || e->step.hidden == hidden) return false;
    return !change(changeStep(hidden ? Step::Kind::Hide : Step::Kind::Show, step));
}

std::optional<LessonError> Lesson::deleteFigure(std::size_t step) {
    noteTableTyping();
    const std::vector<Effective> lesson = effective(done());
    const Effective* e = figureStep(lesson, step);
    if (!e) return LessonError{0, "il passo " + std::to_string(step + 1) + " non è una figura"};
    Step deletion = changeStep(Step::Kind::Delete, step);
    // The count of numbers used is stored in the step itself, so replays can advance the counter
    // without running the deleted command.
    deletion.numbers = info_[step].numbers;
    return change(std::move(deletion));
}

// Asks the step's questions again, starting from its old answers, on a replay stopped just before
// it. false with refused untouched means no figure step, a cancelled command or the same answers;
// refused is filled when the lesson would not work with the new ones.
bool Lesson::correct(std::size_t step, LessonError* refused) {
    noteTableTyping();
    const std::vector<Effective> lesson = effective(done());
    const Effective* target = figureStep(lesson, step);
    if (!target) return false;
    std::string problem;
    const MenuItem* item = nullptr;
    std::vector<Answer> answers;
    {
        // The state before the step, on no screen; only the boxes shown.
        Replay replay(*this, nullptr, &window_, std::nullopt);
        for (const Effective& e : lesson) {
            // target points into this same list, so comparing addresses finds its place.
            if (&e == target) break;
            replay.step(e, false, false);
        }
        item = clickable(target->step.command, replay.window().state(), &problem);
        if (!item) return false;
        const std::size_t figures = replay.form().figures.size();
        replay.window().beginCorrection(target->step.answers);
        answers = runThen(replay.form(), *item, [&] { return replay.window().endLive(); });
        // A figure step stays one: cancelled or failed before it built its figure, it is no
        // correction.
        if (replay.form().figures.size() == figures) return false;
    }
    if (answers == target->step.answers) return false;
    // The trial ran off screen; change now rebuilds the whole lesson with the new answers, which
    // also checks that the later steps still work.
    if (std::optional<LessonError> e =
            change(changeStep(Step::Kind::Correct, step, std::move(answers)))) {
        if (refused) *refused = std::move(*e);
        return false;
    }
    return true;
}

bool Lesson::redrawIn(const WorldBounds& bounds) {
    noteTableTyping();
    // Bounds equal to the present ones, or unusable, record no step.
    if (bounds == boundsOf(form_) || !usableBounds(form_, bounds)) return false;
    return !change(redrawStep(bounds.xmin, bounds.xmax, bounds.ymin, bounds.ymax));
}

bool Lesson::askAndRedraw() {
    noteTableTyping();
    WorldBounds bounds = boundsOf(form_);
    if (!askBounds(form_, bounds)) return false;
    return redrawIn(bounds);
}

// Finds the reference the commands alone would lead to, by replaying the lesson off screen without
// its redraws, and then redraws in it as a new step that can be undone.
bool Lesson::initialReference() {
    noteTableTyping();
    std::vector<Effective> lesson = effective(done());
    std::erase_if(lesson, [](const Effective& e) { return e.step.kind == Step::Kind::Redraw; });
    Replay replay(*this, nullptr, nullptr, std::nullopt);
    for (const Effective& e : lesson)
        replay.step(e, false, false);
    return redrawIn(boundsOf(replay.form()));
}

} // namespace cg::lesson
