// The handbook's pages as data: for each menu an introduction and, for each of its commands, a
// text and the worked example run to find its prompts and draw its figure.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cg::handbook {

// A menu item run with these answers, in the order the boxes open: an input box's text, or
// "Sì"/"No" for a question.
struct Step {
    std::string_view item;
    std::vector<std::string> answers = {};
};

// The command run on a fresh program after the steps that prepare it.
struct Example {
    std::string_view item;
    std::vector<std::string> answers = {};
    std::vector<Step> before = {};
};

struct Command {
    std::string_view item;          // the row of the menu table
    std::string text;               // what it does, in the handbook's words (HTML)
    std::optional<Example> example; // none for the commands that ask files or draw nothing
    std::string figure = {};        // the figure's file name without ".png"; empty for none
};

struct Page {
    std::string file;      // "rette.html"
    std::string_view menu; // the menu's row, whose caption is the page's title
    std::string intro;     // HTML
    std::vector<Command> commands;
};

// What running a command's example showed.
struct AskedBox {
    std::string kind; // "input", "question", "notice"
    std::string prompt, title, answer;
};
struct Ran {
    std::vector<AskedBox> asked;
    std::string table;
};

// The commands whose boxes are the toolkit's file dialogs, the printer or the end of the
// program: described, never run.
bool asksFiles(std::string_view item);

// In the menus' order.
const std::vector<Page>& pages();

std::string pageHtml(const Page& page, const std::vector<Ran>& ran);
std::string indexHtml();

} // namespace cg::handbook
