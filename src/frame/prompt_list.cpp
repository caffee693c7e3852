/*
 * Walks the prompts by an index that can stay or step back as well as advance, until each has an
 * answer its rules let through.
 */
#include "frame/prompt_list.h"

#include "frame/failure.h"
#include "frame/prompts.h"

namespace cg {

std::vector<std::string> askAll(Form1& f, std::span<const Prompt> prompts, const AskAgain& again) {
    std::vector<std::string> answers(prompts.size());
    std::size_t k = 0;
    while (k < prompts.size()) {
        const Prompt& p = prompts[k];
        answers[k] = p.atDefaultPlace ? f.win.inputBox(p.prompt, p.title, "", {})
                                      : chiedi(f, p.prompt, p.title);
        if (answers[k].empty() && p.ifEmpty != Empty::Take) {
            if (p.ifEmpty == Empty::End || k == 0) throw Failure{};
            // k is at least 1 here; the earlier answer is overwritten when its prompt comes round
            // again.
            --k;
        } else if (answers[k].empty() || !again || !again(k, answers[k])) {
            ++k;
        }
    }
    return answers;
}

} // namespace cg
