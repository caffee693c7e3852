// The shared frame of the seeded fuzz runs: `--seed N`, `--seconds S` and a count option
// (`--sequences K`, `--pictures K`); item k is tried from seed N + k, so that a failure can be
// tried again alone with --seed N+k and a count of 1. The environment variable
// CONIGRAFO_FUZZ_SCALE multiplies the count and the seconds, to lengthen the bounded runs of
// the test suite by hand.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

namespace cg::test {

// An item that hangs cannot be cut off from inside: while a watchdog lives, the process ends
// after that many seconds with a failure line saying what hung.
class Watchdog {
public:
    Watchdog(unsigned seconds, const std::string& what) {
        std::snprintf(message(), messageSize, "FAILURE: %s\n", what.c_str());
        std::signal(SIGALRM, bark);
        alarm(seconds);
    }
    ~Watchdog() { alarm(0); }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    static constexpr std::size_t messageSize = 512;
    static char* message() {
        static char text[messageSize] = "";
        return text;
    }
    static void bark(int) {
        [[maybe_unused]] auto n = write(STDOUT_FILENO, message(), std::strlen(message()));
        _exit(1);
    }
};

class FuzzRun {
public:
    // False, after printing the usage, when the arguments are not understood.
    bool parse(int argc, char** argv, const char* countOption) {
        for (int k = 1; k < argc; k += 2) {
            if (k + 1 >= argc) return usage(argv[0], countOption);
            if (!std::strcmp(argv[k], "--seed"))
                seed = std::strtoull(argv[k + 1], nullptr, 10);
            else if (!std::strcmp(argv[k], "--seconds"))
                seconds = std::strtod(argv[k + 1], nullptr);
            else if (!std::strcmp(argv[k], countOption))
                count = std::strtoull(argv[k + 1], nullptr, 10);
            else
                return usage(argv[0], countOption);
        }
        if (const char* scale = std::getenv("CONIGRAFO_FUZZ_SCALE")) {
            const double s = std::strtod(scale, nullptr);
            if (s > 0) {
                seconds *= s;
                if (count != UINT64_MAX) count = std::uint64_t(double(count) * s);
            }
        }
        return true;
    }

    // Tries items from the seed on until the count is reached or the time is up; `tryOne`
    // takes an item's seed and reports whether it failed. Progress goes out every ten seconds
    // through `progress`.
    void run(const std::function<bool(std::uint64_t)>& tryOne,
             const std::function<void(double seconds)>& progress) {
        double nextReport = 10;
        for (; done < count && elapsed() < seconds; ++done) {
            if (tryOne(seed + done)) ++failures;
            if (elapsed() >= nextReport) {
                progress(elapsed());
                std::fflush(stdout);
                // One line after an item that took long, not one for each ten seconds it took.
                while (nextReport <= elapsed())
                    nextReport += 10;
            }
        }
    }

    double elapsed() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

    std::uint64_t seed = 1;
    double seconds = 1e18;
    std::uint64_t count = UINT64_MAX;
    std::uint64_t done = 0, failures = 0;

private:
    bool usage(const char* program, const char* countOption) {
        std::fprintf(stderr, "usage: %s --seed N [--seconds S] [%s K]\n", program, countOption);
        return false;
    }
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

} // namespace cg::test
