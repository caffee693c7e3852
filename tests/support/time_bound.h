#pragma once

#include <chrono>
#include <ctime>

namespace cg::test {

// The sanitizers make the program some tenfold slower; a bound on time written for the
// optimised build is this much wider under them.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr int sanitizerSlowdown = 10;
#else
inline constexpr int sanitizerSlowdown = 1;
#endif

// The processor time the calling thread has taken, which the other tests running beside it
// on a busy machine do not blur as they blur a wall clock.
inline std::chrono::nanoseconds threadCpuTime() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

// The processor time `work` takes on this thread.
template <class Work> std::chrono::nanoseconds cpuTimeOf(Work&& work) {
    const std::chrono::nanoseconds start = threadCpuTime();
    work();
    return threadCpuTime() - start;
}

// A bound for the optimised build, widened under the sanitizers.
constexpr std::chrono::milliseconds within(std::chrono::milliseconds optimised) {
    return optimised * sanitizerSlowdown;
}

} // namespace cg::test
