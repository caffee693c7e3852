// One step of a lesson: a command with every answer it was given, or the user's own typing in
// the table between two commands.
#pragma once

#include <compare>
#include <string>
#include <variant>
#include <vector>

namespace cg::lesson {

// An input box's text exactly as typed (the empty text when cancelled), or a Yes/No answer.
using Answer = std::variant<std::string, bool>;

struct Step {
    enum class Kind { Command, Table };
    Kind kind = Kind::Command;
    std::string command;         // the menu item's name, for a command
    std::vector<Answer> answers; // in the order the boxes were asked, for a command
    std::string table;           // the whole table after the typing, for the typing

    bool operator==(const Step&) const = default;
};

inline Step commandStep(std::string name, std::vector<Answer> answers = {}) {
    return {Step::Kind::Command, std::move(name), std::move(answers), {}};
}
inline Step tableStep(std::string text) {
    return {Step::Kind::Table, {}, {}, std::move(text)};
}

} // namespace cg::lesson
