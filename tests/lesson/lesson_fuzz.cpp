// Random use of the lesson from a seed, for as long as asked: commands of the menu table with
// the random use's answers, typing in the table and every action of the lesson's rows mixed,
// then the lesson's round trips checked on what came of it:
//   lesson_fuzz --seed N [--seconds S] [--sequences K]
// saved and opened again it is the same screen; k undos and k redos come back to it; k undos
// are the lesson written without its last k steps; a figure hidden, deleted or corrected is
// the lesson written with it hidden, deleted or with the answers it was corrected to; drawn
// again in other bounds and back in the first ones it is the same screen. A failure names the
// seed and the lesson file it went wrong on.
#include "lesson_fixture.h"

#include "support/fuzz_run.h"
#include "support/random_use.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace cg::test {
namespace {

using lesson::Answer;
using lesson::FigureEntry;
using lesson::LessonError;
using lesson::readLesson;
using lesson::ReadLesson;
using lesson::writeLesson;
using LessonStep = lesson::Step;

// Bounds a redraw is asked for: ordinary ones, a far and a tiny window, and some that give no
// mapping, which it refuses.
const std::array<WorldBounds, 7> redrawBounds = {{
    {-20, 20, -15, 15},
    {0, 5, -1, 3},
    {-1e6, 1e6, -1e6, 1e6},
    {1e-3, 2e-3, -1e-3, 1e-3},
    {5, 5, 1, 2},
    {1e308, -1e308, 0, 1},
    {-2.5, 7.25, -3, 0.5},
}};

// The lessons written by this run and opened again.
std::uint64_t lessonsOpened = 0;

class LessonFuzz {
public:
    explicit LessonFuzz(std::uint64_t seed)
        : seed_(seed)
        , random_(seed ^ 0x9E3779B97F4A7C15ull) {}

    // The random use and then the round trips; the first fault, if any.
    std::optional<std::string> run(std::size_t& commands) {
        use(commands);
        used_.lesson.noteTableTyping();
        note();
        file_ = used_.lesson.text();
        for (auto check : {&LessonFuzz::savedAndOpened, &LessonFuzz::undoAndRedo,
                           &LessonFuzz::figureChanged, &LessonFuzz::redrawnAndBack})
            if (std::optional<std::string> fault = (this->*check)()) return fault;
        return std::nullopt;
    }

    // The lesson the round trips started from, as its file.
    const std::string& file() const { return file_; }

private:
    std::size_t pick(std::size_t n) { return n == 0 ? 0 : std::size_t(random_() % n); }

    // Keeps the lesson's text at the number of steps done; those in between, when one action
    // did several, are not known.
    void note() {
        const std::size_t done = used_.lesson.done();
        texts_.resize(done + 1);
        texts_[done] = used_.lesson.text();
    }

    void queue(const Step& step) {
        used_.win.answers.assign(step.answers.begin(), step.answers.end());
        used_.win.yesNo.assign(step.yesNo.begin(), step.yesNo.end());
        used_.win.saveSucceeds = step.saveSucceeds;
    }

    void use(std::size_t& commands) {
        std::vector<const MenuItem*> actions;
        for (const MenuItem& row : menuTable())
            if (row.lessonAction != LessonAction::None) actions.push_back(&row);
        for (const Step& step : RandomUse(seed_).sequence()) {
            ++commands;
            if (pick(8) == 0) {
                used_.win.table += "\r\nnota " + std::to_string(pick(100)) + " sì";
                used_.lesson.noteTableTyping();
                note();
            }
            queue(step);
            if (pick(3) == 0)
                act(actions[pick(actions.size())]->lessonAction);
            else
                used_.lesson.run(step.row->name);
            note();
        }
    }

    void act(LessonAction action) {
        lesson::Lesson& l = used_.lesson;
        switch (action) {
        case LessonAction::None:
            break;
        case LessonAction::Undo:
            for (std::size_t n = 1 + pick(3); n > 0; --n)
                l.undo();
            break;
        case LessonAction::Redo:
            for (std::size_t n = 1 + pick(3); n > 0; --n)
                l.redo();
            break;
        case LessonAction::FromStart:
            l.toStart();
            break;
        case LessonAction::FigureList: {
            const std::vector<FigureEntry> list = l.figureList();
            if (list.empty()) break;
            const FigureEntry& e = list[pick(list.size())];
            switch (pick(3)) {
            case 0:
                l.setHidden(e.step, !e.hidden);
                break;
            case 1:
                l.deleteFigure(e.step);
                break;
            default:
                l.correct(e.step);
                break;
            }
            break;
        }
        case LessonAction::Redraw:
            l.askAndRedraw();
            break;
        case LessonAction::InitialReference:
            l.initialReference();
            break;
        case LessonAction::Open:
            // A lesson opened is a lesson of its own: what was known of the one before goes.
            if (!saved_.empty() && !l.open(saved_)) texts_.clear();
            break;
        case LessonAction::Save:
            saved_ = l.text();
            l.markSaved();
            break;
        default:
            // An action the window layer does without the lesson (a view of the window) has
            // nothing here to check; one that changes the lesson is to be added above.
            break;
        }
    }

    // The screen of the lesson file opened on a fresh window; the error when it is refused.
    std::optional<std::string> opened(const std::string& text, LessonSession& into) {
        ++lessonsOpened;
        if (std::optional<LessonError> e = into.lesson.open(text))
            return "the lesson written is refused: " + e->message();
        return std::nullopt;
    }

    static std::optional<std::string> differ(const char* what,
                                             const ::testing::AssertionResult& same) {
        if (same) return std::nullopt;
        return std::string(what) + ": " + same.message();
    }

    std::optional<std::string> savedAndOpened() {
        LessonSession again;
        if (auto e = opened(file_, again)) return e;
        if (again.lesson.text() != file_) return "opened again, the lesson is written otherwise";
        return differ("saved and opened again", sameScreen(screenOf(again), screenOf(used_)));
    }

    std::optional<std::string> undoAndRedo() {
        const Screen whole = screenOf(used_);
        const std::size_t n = used_.lesson.done();
        const std::size_t k = pick(n + 1);
        for (std::size_t j = 0; j < k; ++j)
            if (!used_.lesson.undo()) return "undo " + std::to_string(j + 1) + " did nothing";
        if (used_.lesson.done() != n - k) return "undo took back more than one step";
        if (texts_.size() > n - k && texts_[n - k]) {
            LessonSession shorter;
            if (auto e = opened(*texts_[n - k], shorter)) return e;
            if (auto d = differ("undo of the last steps",
                                sameScreen(screenOf(used_), screenOf(shorter))))
                return *d + " (" + std::to_string(k) + " of " + std::to_string(n) + ")";
        }
        for (std::size_t j = 0; j < k; ++j)
            if (!used_.lesson.redo()) return "redo " + std::to_string(j + 1) + " did nothing";
        return differ("undo then redo", sameScreen(screenOf(used_), whole));
    }

    static std::vector<LessonStep> stepsOf(const std::string& text) {
        const auto read = readLesson(text);
        if (const ReadLesson* r = std::get_if<ReadLesson>(&read)) return r->steps;
        return {};
    }

    // The one line where the lesson file after a change differs from the one before, when
    // they differ there alone (one line fewer when the step is no longer written at all).
    static std::optional<std::size_t> changedLine(const std::vector<LessonStep>& before,
                                                  const std::vector<LessonStep>& after) {
        std::size_t at = 0;
        while (at < before.size() && at < after.size() && before[at] == after[at])
            ++at;
        if (at == before.size()) return std::nullopt;
        const std::size_t skip = after.size() == before.size() ? 1 : 0;
        if (after.size() + 1 != before.size() && skip == 0) return std::nullopt;
        if (!std::equal(before.begin() + std::ptrdiff_t(at + 1), before.end(),
                        after.begin() + std::ptrdiff_t(at + skip), after.end()))
            return std::nullopt;
        return at;
    }

    // A figure of the list hidden or shown, deleted or corrected: the lesson file is the one
    // before with that figure's line changed so and nothing else, and its screen the one that
    // file opens to. A deletion or correction refused leaves everything as it was.
    std::optional<std::string> figureChanged() {
        const std::vector<FigureEntry> list = used_.lesson.figureList();
        if (list.empty()) return std::nullopt;
        const FigureEntry entry = list[pick(list.size())];
        const std::string command = used_.lesson.steps()[entry.step].command;
        const std::string file = used_.lesson.text();
        const std::vector<LessonStep> before = stepsOf(file);
        const Screen unchanged = screenOf(used_);
        const auto untouched = [&](const std::string& what) -> std::optional<std::string> {
            if (used_.lesson.text() != file) return what + " changed the lesson";
            return differ(what.c_str(), sameScreen(screenOf(used_), unchanged));
        };
        enum { Hidden, Deleted, Corrected } change;
        std::string what;
        switch (pick(3)) {
        case 0:
            change = Hidden;
            what = entry.hidden ? "a figure shown again" : "a figure hidden";
            if (!used_.lesson.setHidden(entry.step, !entry.hidden)) return what + " was refused";
            break;
        case 1:
            change = Deleted;
            what = "a figure deleted";
            if (std::optional<LessonError> e = used_.lesson.deleteFigure(entry.step))
                return untouched("a deletion refused (" + e->message() + ")");
            break;
        default: {
            change = Corrected;
            what = "a figure corrected";
            // Its first answers again, one of them changed.
            const std::vector<Answer>& answers = used_.lesson.steps()[entry.step].answers;
            used_.win.answers.clear();
            used_.win.yesNo.clear();
            const std::size_t changed = pick(answers.size() + 1);
            for (std::size_t k = 0; k < answers.size(); ++k)
                if (const std::string* text = std::get_if<std::string>(&answers[k]))
                    used_.win.answers.push_back(k == changed ? std::to_string(pick(9) + 1) : *text);
                else
                    used_.win.yesNo.push_back(std::get<bool>(answers[k]));
            if (!used_.lesson.correct(entry.step)) return untouched("a correction not made");
            break;
        }
        }
        const std::string written = used_.lesson.text();
        const std::vector<LessonStep> after = stepsOf(written);
        const std::optional<std::size_t> at = changedLine(before, after);
        if (!at) return what + ": the lesson file changed in more than one line";
        const LessonStep& was = before[*at];
        bool right = was.command == command;
        if (change == Hidden) {
            LessonStep flipped = was;
            flipped.hidden = !entry.hidden;
            right = right && after.size() == before.size() && after[*at] == flipped;
        } else if (change == Deleted) {
            // Written as deleted when it held entry numbers, else not written at all.
            right = right && (after.size() < before.size() ||
                              after[*at] == lesson::deletedStep(after[*at].numbers));
        } else {
            LessonStep corrected = was;
            corrected.answers = after.size() == before.size() ? after[*at].answers : was.answers;
            right = right && after.size() == before.size() && after[*at] == corrected;
        }
        if (!right) return what + ": another line of the lesson file changed, or otherwise";
        LessonSession fresh;
        if (auto e = opened(written, fresh)) return what + ": " + *e;
        return differ(what.c_str(), sameScreen(screenOf(used_), screenOf(fresh)));
    }

    std::optional<std::string> redrawnAndBack() {
        const Screen start = screenOf(used_);
        const WorldBounds initial = boundsOf(used_.form);
        if (!used_.lesson.redrawIn(redrawBounds[pick(redrawBounds.size())])) return std::nullopt;
        if (!used_.lesson.redrawIn(initial) && !used_.lesson.initialReference())
            return "the figures could not be drawn again in the first bounds";
        return differ("drawn in other bounds and back", sameScreen(screenOf(used_), start));
    }

    std::uint64_t seed_;
    std::mt19937_64 random_;
    LessonSession used_;
    std::vector<std::optional<std::string>> texts_;
    std::string saved_, file_;
};

// A sequence that computes without drawing or asking cannot be cut off from inside.
constexpr unsigned secondsASequence = 300;

} // namespace
} // namespace cg::test

int main(int argc, char** argv) {
    using namespace cg::test;
    cg::test::FuzzRun run;
    if (!run.parse(argc, argv, "--sequences")) return 2;
    std::size_t commands = 0;
    std::printf("lesson_fuzz: random lessons from seed %llu\n", (unsigned long long)run.seed);
    run.run(
        [&](std::uint64_t own) {
            const Watchdog watchdog(secondsASequence,
                                    "this lesson never ended: seed " + std::to_string(own));
            LessonFuzz fuzz(own);
            const std::optional<std::string> fault = fuzz.run(commands);
            if (!fault) return false;
            std::printf("FAILURE: lesson of seed %llu: %s\n  the lesson it started from:\n",
                        (unsigned long long)own, fault->c_str());
            const std::string& file = fuzz.file();
            std::printf("%.*s%s\n", int(std::min<std::size_t>(file.size(), 3000)), file.c_str(),
                        file.size() > 3000 ? "..." : "");
            return true;
        },
        [&](double seconds) {
            std::printf("lesson_fuzz: %.0f s: %llu sequences, %zu commands, %llu lessons, %llu "
                        "failures\n",
                        seconds, (unsigned long long)run.done + 1, commands,
                        (unsigned long long)lessonsOpened, (unsigned long long)run.failures);
        });
    std::printf("lessons: %llu sequences, %zu commands, %llu lessons, %llu failures\n",
                (unsigned long long)run.done, commands, (unsigned long long)lessonsOpened,
                (unsigned long long)run.failures);
    return run.failures == 0 ? 0 : 1;
}
