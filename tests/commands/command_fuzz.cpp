// Random use of the whole menu table from a seed, for as long as asked:
//   command_fuzz --seed N [--seconds S] [--sequences K]
// Sequence k is generated from seed N + k, so that a failure can be run again alone with
// --seed N+k --sequences 1. Every failure is reported with that seed and the shortest sequence
// of commands that still fails; the last line counts what was tried.
#include "support/random_use.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace cg::test;

int main(int argc, char** argv) {
    std::uint64_t seed = 1;
    double seconds = 1e18;
    std::uint64_t sequences = UINT64_MAX;
    for (int k = 1; k + 1 < argc; k += 2) {
        if (!std::strcmp(argv[k], "--seed")) seed = std::strtoull(argv[k + 1], nullptr, 10);
        else if (!std::strcmp(argv[k], "--seconds")) seconds = std::strtod(argv[k + 1], nullptr);
        else if (!std::strcmp(argv[k], "--sequences"))
            sequences = std::strtoull(argv[k + 1], nullptr, 10);
        else {
            std::fprintf(stderr, "usage: %s --seed N [--seconds S] [--sequences K]\n", argv[0]);
            return 2;
        }
    }
    using clock = std::chrono::steady_clock;
    const auto start = clock::now();
    const auto elapsed = [&] { return std::chrono::duration<double>(clock::now() - start).count(); };
    double nextReport = 10;
    std::uint64_t done = 0, commands = 0, failures = 0;
    std::printf("command_fuzz: %zu commands of the menu table, from seed %llu\n",
                commandRows().size(), (unsigned long long)seed);
    for (; done < sequences && elapsed() < seconds; ++done) {
        const std::uint64_t own = seed + done;
        const std::vector<Step> steps = RandomUse(own).sequence();
        const std::optional<SequenceFault> fault = replay(steps);
        commands += fault ? fault->step + 1 : steps.size();
        if (fault) {
            ++failures;
            std::printf("FAILURE: sequence of seed %llu, after command %zu (%s):\n",
                        (unsigned long long)own, fault->step + 1, describe(steps[fault->step]).c_str());
            for (const std::string& f : fault->faults)
                std::printf("  %s\n", f.c_str());
            const std::vector<Step> shortest = shrink(steps);
            std::printf("  shortest sequence that still fails (%zu commands):\n", shortest.size());
            for (const Step& s : shortest)
                std::printf("    %s\n", describe(s).c_str());
        }
        if (elapsed() >= nextReport) {
            std::printf("command_fuzz: %.0f s: %llu sequences, %llu commands, %llu failures\n",
                        elapsed(), (unsigned long long)done + 1, (unsigned long long)commands,
                        (unsigned long long)failures);
            std::fflush(stdout);
            nextReport += 10;
        }
    }
    std::printf("commands: %llu sequences, %llu commands, %llu failures, %.1f commands a second\n",
                (unsigned long long)done, (unsigned long long)commands,
                (unsigned long long)failures, double(commands) / std::max(elapsed(), 1e-9));
    return failures == 0 ? 0 : 1;
}
