// A window whose input boxes are answered from a list, in order, and whose questions are
// answered No: a command run by a benchmark as a user who knows the answers runs it.
#pragma once

#include "frame/window.h"

#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace cg::bench {

template <class Window> class Answering final : public Window {
public:
    using Window::Window;
    std::deque<std::string> answers;
    std::string inputBox(std::string_view, std::string_view, std::string_view,
                         std::optional<cg::TwipPoint>) override {
        if (answers.empty()) return {};
        std::string a = answers.front();
        answers.pop_front();
        return a;
    }
    bool yesNoBox(std::string_view, std::string_view) override { return false; }
};

} // namespace cg::bench
