// A libFuzzer target over the answers: the input is a sequence of commands of the menu table,
// each told what to answer, run on a freshly started window and checked as random use is.
// Steps are separated by the byte 0x1E; a step's first byte picks the command, its second
// says the questions' answers (bits 0-2 Yes or No, bits 3-4 how many) and which file
// operations fail (bit 6 loading, bit 7 saving), and the rest is its answers, one a line.
#include "support/random_use.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace cg::test;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<const cg::MenuItem*> rows = commandRows();
    if (rows.empty()) return 0;
    std::vector<Step> steps;
    const std::string input(reinterpret_cast<const char*>(data), size);
    for (std::size_t at = 0; at < input.size() && steps.size() < 40;) {
        std::size_t end = input.find('\x1e', at);
        if (end == std::string::npos) end = input.size();
        const std::string text = input.substr(at, end - at);
        at = end + 1;
        if (text.size() < 2) continue;
        Step s;
        s.row = rows[std::uint8_t(text[0]) % rows.size()];
        const auto flags = std::uint8_t(text[1]);
        for (int k = 0; k < (flags >> 3 & 3); ++k)
            s.yesNo.push_back((flags >> k & 1) != 0);
        s.loadSucceeds = !(flags & 0x40);
        s.saveSucceeds = !(flags & 0x80);
        for (std::size_t from = 2; from <= text.size() && s.answers.size() < 32;) {
            std::size_t line = text.find('\n', from);
            if (line == std::string::npos) line = text.size();
            s.answers.push_back(text.substr(from, line - from));
            from = line + 1;
        }
        steps.push_back(std::move(s));
    }
    if (const std::optional<SequenceFault> fault = replay(steps)) {
        std::printf("FAILURE after command %zu:\n", fault->step + 1);
        for (std::size_t k = 0; k <= fault->step; ++k)
            std::printf("  %s\n", describe(steps[k]).c_str());
        for (const std::string& f : fault->faults)
            std::printf("  %s\n", f.c_str());
        std::fflush(stdout);
        std::abort();
    }
    return 0;
}
