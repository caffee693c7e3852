// A started main window watched by a lesson, on a scripted window whose lines are the drawing,
// and what is on its screen, to compare two of them.
#pragma once

#include "commands/menu.h"
#include "commands/startup.h"
#include "lesson/lesson.h"
#include "lesson/lesson_file.h"
#include "support/random_use.h"
#include "support/scripted_window.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace cg::lesson {
// A step in a failure's report as its line of a lesson file.
inline void PrintTo(const Step& step, std::ostream* os) {
    const std::string text = writeLesson(std::span(&step, 1));
    *os << text.substr(text.find('\n') + 1);
}
} // namespace cg::lesson

namespace cg::test {

// The scripted window's lines as the drawing's past.
class ScriptedDrawing final : public lesson::DrawingHistory {
public:
    explicit ScriptedDrawing(ScriptedWindow& win)
        : win_(win) {}
    Mark mark() override {
        marks_.emplace_back(win_.lines.size(), win_.linesAtClear());
        return marks_.size() - 1;
    }
    void restore(Mark m) override { win_.rewindLines(marks_.at(m).first, marks_.at(m).second); }

private:
    ScriptedWindow& win_;
    std::vector<std::pair<std::size_t, std::size_t>> marks_;
};

struct LessonSession {
    ScriptedWindow win;
    lesson::LessonWindow watched{win};
    Form1 form{watched};
    ScriptedDrawing drawing{win};
    lesson::Lesson lesson{started(form), watched, drawing};

    static Form1& started(Form1& f) {
        form1Load(f);
        return f;
    }

    // Runs the command with these answers and questions queued.
    bool run(std::string_view command, std::vector<std::string> answers = {},
             std::vector<bool> yesNo = {}) {
        win.answers.assign(answers.begin(), answers.end());
        win.yesNo.assign(yesNo.begin(), yesNo.end());
        return lesson.run(command);
    }
};

// A random session as a user makes it: commands from the menu with answers good and bad, and
// now and then some typing in the table between them.
inline void useRandomly(LessonSession& s, std::uint64_t seed) {
    std::mt19937_64 random(seed);
    for (const test::Step& step : RandomUse(seed).sequence()) {
        if (random() % 6 == 0) s.win.table += "\r\nnota " + std::to_string(random() % 100) + " sì";
        s.win.answers.assign(step.answers.begin(), step.answers.end());
        s.win.yesNo.assign(step.yesNo.begin(), step.yesNo.end());
        // The same files are there when the lesson is opened again.
        s.win.saveSucceeds = step.saveSucceeds;
        s.lesson.run(step.row->name);
    }
    if (random() % 2 == 0) s.win.table += "\r\nfine";
    s.lesson.noteTableTyping();
}

// Everything a user sees and the commands go on from.
struct Screen {
    std::string table;
    std::vector<RecordedLine> drawing; // since the last clear
    Form1State form;
    lesson::WindowState watched;
    std::vector<bool> enabled; // each row of the menu table, as the scripted window holds it
    bool tableShown, pictureShown;
    std::string picture;
    int lineWidth;
    LineStyle lineStyle;
    std::vector<Figure> figures;
    std::vector<Given> givens;
};

// The help window's flag is left out: it says whether that window's text is set, which no
// step changes.
inline Screen screenOf(LessonSession& s) {
    Form1State form = s.form;
    form.helpLoaded = false;
    std::vector<bool> enabled;
    for (const MenuItem& item : menuTable()) {
        const auto at = s.win.enabled.find(item.name);
        enabled.push_back(at == s.win.enabled.end() ? item.enabledAtStart : at->second);
    }
    return {s.win.table,
            s.win.linesSinceClear(),
            form,
            s.watched.state(),
            enabled,
            s.win.tableShown,
            s.win.pictureShown,
            s.win.picture,
            s.win.lineWidth,
            s.win.lineStyle,
            s.form.figures,
            s.form.givens};
}

inline std::ostream& operator<<(std::ostream& os, const RecordedLine& l) {
    os << "(" << l.x1 << ";" << l.y1 << ")-(" << l.x2 << ";" << l.y2 << ") colour ";
    if (l.colour)
        os << *l.colour;
    else
        os << "of the pen";
    return os << " width " << l.width << " style " << int(l.style);
}

inline bool sameLine(const RecordedLine& a, const RecordedLine& b) {
    return std::memcmp(&a.x1, &b.x1, sizeof a.x1) == 0 &&
           std::memcmp(&a.y1, &b.y1, sizeof a.y1) == 0 &&
           std::memcmp(&a.x2, &b.x2, sizeof a.x2) == 0 &&
           std::memcmp(&a.y2, &b.y2, sizeof a.y2) == 0 && a.colour == b.colour &&
           a.width == b.width && a.style == b.style;
}

// The first difference between two screens.
inline ::testing::AssertionResult sameScreen(const Screen& a, const Screen& b) {
    if (a.table != b.table)
        return ::testing::AssertionFailure() << "tables differ:\n"
                                             << a.table << "\n---\n"
                                             << b.table;
    if (a.drawing.size() != b.drawing.size())
        return ::testing::AssertionFailure()
               << "drawings of " << a.drawing.size() << " and " << b.drawing.size() << " lines";
    for (std::size_t k = 0; k < a.drawing.size(); ++k)
        if (!sameLine(a.drawing[k], b.drawing[k]))
            return ::testing::AssertionFailure()
                   << "line " << k << " differs: " << a.drawing[k] << " and " << b.drawing[k];
    if (!(a.form == b.form)) return ::testing::AssertionFailure() << "form states differ";
    if (!(a.watched == b.watched)) return ::testing::AssertionFailure() << "watched states differ";
    if (a.enabled != b.enabled) return ::testing::AssertionFailure() << "enabled items differ";
    if (a.tableShown != b.tableShown || a.pictureShown != b.pictureShown || a.picture != b.picture)
        return ::testing::AssertionFailure() << "table or picture shown differently";
    if (a.lineWidth != b.lineWidth || a.lineStyle != b.lineStyle)
        return ::testing::AssertionFailure() << "pens differ";
    if (a.figures != b.figures)
        return ::testing::AssertionFailure()
               << "figures differ: " << a.figures.size() << " and " << b.figures.size();
    if (a.givens != b.givens)
        return ::testing::AssertionFailure()
               << "givens differ: " << a.givens.size() << " and " << b.givens.size();
    return ::testing::AssertionSuccess();
}

} // namespace cg::test
