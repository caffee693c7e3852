// Random use of the whole menu table from a seed, for as long as asked:
//   command_fuzz --seed N [--seconds S] [--sequences K]
// Every failure is reported with its sequence's seed and the shortest sequence of commands
// that still fails; the last line counts what was tried.
#include "support/fuzz_run.h"
#include "support/random_use.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>

using namespace cg::test;

namespace {

// A sequence that computes without drawing or asking cannot be cut off from inside: after
// this long the run ends with the sequence's seed.
constexpr unsigned secondsASequence = 300;
char current[64] = "";

void tooSlow(int) {
    static const char text[] = "FAILURE: this sequence never ended: seed ";
    [[maybe_unused]] auto a = write(STDOUT_FILENO, text, sizeof text - 1);
    [[maybe_unused]] auto b = write(STDOUT_FILENO, current, std::strlen(current));
    [[maybe_unused]] auto c = write(STDOUT_FILENO, "\n", 1);
    _exit(1);
}

} // namespace

int main(int argc, char** argv) {
    FuzzRun run;
    if (!run.parse(argc, argv, "--sequences")) return 2;
    std::uint64_t commands = 0;
    std::signal(SIGALRM, tooSlow);
    std::printf("command_fuzz: %zu commands of the menu table, from seed %llu\n",
                commandRows().size(), (unsigned long long)run.seed);
    run.run(
        [&](std::uint64_t own) {
            std::snprintf(current, sizeof current, "%llu", (unsigned long long)own);
            const std::vector<Step> steps = RandomUse(own).sequence();
            alarm(secondsASequence);
            const std::optional<SequenceFault> fault = replay(steps);
            alarm(0);
            commands += fault ? fault->step + 1 : steps.size();
            if (!fault) return false;
            std::printf("FAILURE: sequence of seed %llu, after command %zu (%s):\n",
                        (unsigned long long)own, fault->step + 1,
                        describe(steps[fault->step]).c_str());
            for (const std::string& f : fault->faults)
                std::printf("  %s\n", f.c_str());
            const std::vector<Step> shortest = shrink(steps);
            std::printf("  shortest sequence that still fails (%zu commands):\n", shortest.size());
            for (const Step& s : shortest)
                std::printf("    %s\n", describe(s).c_str());
            return true;
        },
        [&](double seconds) {
            std::printf("command_fuzz: %.0f s: %llu sequences, %llu commands, %llu failures\n",
                        seconds, (unsigned long long)run.done + 1, (unsigned long long)commands,
                        (unsigned long long)run.failures);
        });
    std::printf("commands: %llu sequences, %llu commands, %llu failures, %.0f commands a second\n",
                (unsigned long long)run.done, (unsigned long long)commands,
                (unsigned long long)run.failures, double(commands) / std::max(run.elapsed(), 1e-9));
    return run.failures == 0 ? 0 : 1;
}
