// One step of a lesson: a command with every answer it was given, the user's own typing in
// the table between two commands, or a change made to the lesson itself (a figure hidden,
// shown, deleted or corrected, the figures redrawn in other bounds).
#pragma once

#include <compare>
#include <cstddef>
#include <string>
#include <variant>
#include <vector>

namespace cg::lesson {

// An input box's text exactly as typed (the empty text when cancelled), or a Yes/No answer.
using Answer = std::variant<std::string, bool>;

struct Step {
    enum class Kind {
        Command,
        Table,
        // What a deleted figure step leaves: the entry numbers it held stay taken.
        Deleted,
        // Every figure drawn again in other world bounds, the table's entries kept.
        Redraw,
        // Changes to an earlier step, `target`; a lesson file holds their outcome instead.
        Hide,
        Show,
        Delete,
        Correct,
    };
    Kind kind = Kind::Command;
    std::string command;         // the menu item's name, for a command
    std::vector<Answer> answers; // in the order the boxes were asked: a command's, a correction's
    std::string table;           // the whole table after the typing, for the typing
    bool hidden = false;         // a command whose drawing is left out
    std::size_t target = 0;      // the step a change is made to, by its index in the lesson
    int numbers = 0;             // the entry numbers a deleted step held
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0; // a redraw's bounds

    bool operator==(const Step&) const = default;
};

inline Step commandStep(std::string name, std::vector<Answer> answers = {}) {
    Step s;
    s.command = std::move(name);
    s.answers = std::move(answers);
    return s;
}
inline Step tableStep(std::string text) {
    Step s;
    s.kind = Step::Kind::Table;
    s.table = std::move(text);
    return s;
}
inline Step deletedStep(int numbers) {
    Step s;
    s.kind = Step::Kind::Deleted;
    s.numbers = numbers;
    return s;
}
inline Step redrawStep(double xmin, double xmax, double ymin, double ymax) {
    Step s;
    s.kind = Step::Kind::Redraw;
    s.xmin = xmin, s.xmax = xmax, s.ymin = ymin, s.ymax = ymax;
    return s;
}
inline Step changeStep(Step::Kind kind, std::size_t target, std::vector<Answer> answers = {}) {
    Step s;
    s.kind = kind;
    s.target = target;
    s.answers = std::move(answers);
    return s;
}

} // namespace cg::lesson
