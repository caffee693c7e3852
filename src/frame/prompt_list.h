// The one way a command asks a list of values: in order, each prompt with its own rule for
// an empty answer, and a way to ask a prompt again for an answer the command cannot take.
#pragma once

#include "frame/form1.h"

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cg {

enum class Empty {
    End,  // the command ends with its failure (the notice, under the usual policy)
    Back, // the prompt before is asked again (the first prompt: as End)
    Take, // the empty text is taken untested, to fail where it is first used
};

struct Prompt {
    std::string_view prompt, title;
    Empty ifEmpty = Empty::End;
    bool atDefaultPlace = false; // true: the toolkit places the box, not chiedi's (6000, 6000)
};

// Called with the prompt's index and a non-empty answer; true asks that prompt again.
using AskAgain = std::function<bool(std::size_t, const std::string&)>;

std::vector<std::string> askAll(Form1& f, std::span<const Prompt> prompts,
                                const AskAgain& again = {});

template <std::size_t N>
std::array<std::string, N> askAll(Form1& f, const Prompt (&prompts)[N],
                                  const AskAgain& again = {}) {
    std::vector<std::string> answers = askAll(f, std::span<const Prompt>(prompts, N), again);
    std::array<std::string, N> out;
    for (std::size_t k = 0; k < N; ++k)
        out[k] = std::move(answers[k]);
    return out;
}

} // namespace cg
